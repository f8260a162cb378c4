// Who runs the program: the name the suite records in the configuration
// file and the log.
#pragma once

#include <QString>

// The value given after "--user" on the command line.
void setUserOverride(const QString& name);
// The override, else LogonUserName, else "anonymous"; fixed on first use.
QString CurrentUserName();
// The registry's logon name, or USERNAME when the registry has none.
QString LogonUserName();
// "LOGIN: " + logon name + "  node: " + computer + "." + domain.
QString loginDescription();
// Forgets the override and the remembered name, as at program start.
void resetUserNames();
