// The working folders of the suite: one per-user tree below the data folder
// APPDATA/Ossora. Folder names are relative ("log", "data\tfm"; a backslash
// separates levels, also on systems whose paths use "/") and each is
// registered under name + "_folder" in section "FOLDERS" of the
// configuration file. Paths come back in the system's own separators.
#pragma once

#include <QString>
#include <QStringList>

// APPDATA/Ossora/ with a trailing separator.
QString dataFolder();

// The folder's absolute path with a trailing separator. A registered folder
// that exists is used as it is; otherwise the default below the data folder
// is created and registered. Every call writes the configuration file.
QString GetFolder(const QString& name);
// Registers the path (given a trailing separator) for the folder name; the
// current settings section is kept.
void SetFolder(const QString& name, const QString& path);
// Creates one folder level, logs the outcome and returns the system's error
// code (0 on success; an existing folder is a failure).
int mkdirsafe(const QString& path);
// Creates and registers the whole tree (command-line option "-install").
void InstallFolders();
// The folders "-install" creates below the data folder, parents first.
const QStringList& installFolderNames();

// "logo.jpg" of the working directory when it is there, else the one of the
// folder "etc". The caller checks whether the file exists.
QString LogoFile();
