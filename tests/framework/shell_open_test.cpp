#include <QStringList>
#include <gtest/gtest.h>

#include "framework/shell_open.h"

TEST(ShellOpen, AddressesWithoutSchemeGetHttp) {
  QStringList opened;
  setShellLauncher([&](const QString& file, const QString& parameters, const QString& folder) {
    opened.append(file + "|" + parameters + "|" + folder);
  });
  OpenUrl("www.eksempel.no/side");
  OpenUrl("https://eksempel.no");
  OpenUrl("\\\\tenar\\deling\\fil.pdf");
  OpenUrl("mailto:post@eksempel.no");
  ShellOpen("C:\\prog\\kronoskop.exe", "\"a b.log\"", "C:\\prog");
  setShellLauncher({});
  EXPECT_EQ(opened, QStringList({"http://www.eksempel.no/side||", "https://eksempel.no||",
                                 "\\\\tenar\\deling\\fil.pdf||", "http://mailto:post@eksempel.no||",
                                 "C:\\prog\\kronoskop.exe|\"a b.log\"|C:\\prog"}));
}
