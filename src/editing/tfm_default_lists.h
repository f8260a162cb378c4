// The code lists of the TFM tag builder as the program ships them. Five lists
// live as editable text files in the TFM data folder and are written from
// these defaults when a file is missing; the main systems and the component
// groups are fixed and never read from a file.
//
// Entries keep the codes, and their order, of the tagging system's tables.
// Where the tables give no name, an entry carries the name of its group (a
// system takes its system group's, a group its main system's). The two lines
// that continue the CG entry start with "- " so that no code rule, cascade or
// search takes them for a code.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TfmDefaultList {
  QString name;  // "lokalisering": the file is "tfm-lokalisering.txt"
  QStringList lines;
};

// The five file lists in the order the window reloads them: locations,
// systems, system groups, components, texts.
const std::vector<TfmDefaultList>& tfmDefaultLists();
// The defaults of one list by name; empty for a name without defaults.
QStringList tfmDefaultList(const QString& name);

// The fixed lists: 8 main systems, the component groups.
const QStringList& tfmMainSystems();
const QStringList& tfmComponentGroups();
