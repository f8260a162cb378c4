/*
 * Wraps a fixture body in the OBJECT BEGIN; and OBJECT END; markers.
 */
#include "support/object_text.h"

QString obj(const QString& body) { return QStringLiteral("OBJECT BEGIN;") + body + QStringLiteral("OBJECT END;"); }
