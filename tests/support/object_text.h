// Object lines for test fixtures.
#pragma once

#include <QString>

// "OBJECT BEGIN;" + body + "OBJECT END;"
QString obj(const QString& body);
