// The library found where a Linux installation puts it: beside the program first, else in the
// library folder beside the program's bin.
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "app_state.h"
#include "link_binding.h"
#include "link_library_file.h"
#include "shell_fixture.h"

namespace kvt {
namespace {

using LinkBindingTest = testing::ShellTest;

TEST_F(LinkBindingTest, TheLibraryBesideTheProgramComesBeforeTheInstalledOne) {
  // An installed prefix, moved anywhere: bin/ and, beside it, the library folder.
  const QString bin = path("prefix/bin");
  const QStringList locations = link::libraryLocations();
  ASSERT_EQ(locations.size(), 2);
  const QString beside = bin + "/" + locations[0];
  const QString installed = QDir::cleanPath(bin + "/" + locations[1]);
  ASSERT_TRUE(installed.startsWith(path("prefix/lib"))) << installed.toStdString();
  QDir().mkpath(bin);
  EXPECT_EQ(link::libraryPathIn(bin), beside);  // none there: the one named in the message

  QDir().mkpath(QFileInfo(installed).path());
  std::filesystem::create_symlink(QUORLINK_LIBRARY, installed.toStdString());
  EXPECT_EQ(link::libraryPathIn(bin), installed);
  const link::LibraryCheck check = link::checkLibrary(bin);
  EXPECT_EQ(check.path, installed);
  ASSERT_TRUE(check.version) << check.version.error();
  EXPECT_EQ(*check.version, QUORLINK_VERSION_NUMBER);

  std::filesystem::create_symlink(PARTIAL_LINK_LIBRARY, beside.toStdString());
  EXPECT_EQ(link::libraryPathIn(bin), beside);
  EXPECT_EQ(link::checkLibrary(bin).version.error(), "no tiene la función quorlinkVersion");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace kvt
