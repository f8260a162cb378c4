// Clearing temporary files at program exit. Files are kept by class when
// "PreserveTemporaryPictures" or "PreserveWorkFiles" is set; subfolders that
// end up empty are removed, the folder itself never is. Whatever cannot be
// deleted stays and is logged; nothing is shown to the user.
#pragma once

#include <QString>

// Old program files in the working directory and the "tmp" folder; with the
// switch also the system's temporary and spool folders, which only a
// Windows system has and only there are touched.
void DeleteTemporaryFiles(bool systemFolders);

// Clears one folder by the rules above. Only a path longer than six
// characters that names an existing folder is touched.
void cleanFolder(const QString& folder);
