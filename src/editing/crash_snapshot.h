// The autosave copy prepared ahead for the moment the program dies of a
// fault (a bad memory access, an abort). A fault handler may not allocate,
// lock or call into Qt, so the file's bytes and its names are made while the
// program is sound, and writing them takes only open, write, close and
// rename, which are safe inside a signal handler.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/diagram_file.h"

struct CrashSnapshot {
  struct Target {
    QByteArray path;     // the copy, in the system's file-name encoding
    QByteArray partial;  // written first, then renamed to `path`
  };
  QByteArray bytes;
  std::vector<Target> targets;  // tried in order until one is written
};

// The document's copy for the places given, encoded like a save.
std::unique_ptr<CrashSnapshot> makeCrashSnapshot(const QStringList& targets, const DiagramText& text);

// Writes the snapshot to the first place that takes it; a place where the
// write fails keeps its old copy. Safe to call from a signal handler.
bool writeCrashSnapshot(const CrashSnapshot& snapshot) noexcept;

// The snapshot a fault handler writes: replaced from the main thread,
// read at any moment. nullptr clears it (nothing unsaved).
void publishCrashSnapshot(std::unique_ptr<CrashSnapshot> snapshot);
const CrashSnapshot* publishedCrashSnapshot() noexcept;
