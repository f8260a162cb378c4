// The JSON form of one drawing pass: error, messages, point table, hit
// boxes, selected object and every recorded surface call; on a printer page
// also the page's size in pixels.
#pragma once

#include <QByteArray>

class Walker;
class RecordingSurface;

QByteArray traceJson(const Walker& walker, const RecordingSurface& surface, bool withSelected);
