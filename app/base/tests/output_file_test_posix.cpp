// The default documents folder off Windows, and folders as Linux shows them: names that are bytes,
// links, permissions and a disk that takes no more.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "output_file.h"
#include "platform_steps.h"
#include "temp_folder.h"
#include "windows1252.h"

namespace kvt {
namespace {

namespace fs = std::filesystem;

const CivilDate kToday{2009, 5, 14};

void touch(const fs::path& file) {
  std::ofstream(file).close();
}

TEST(DocumentsRoot, DefaultIsTheHomeFolderOffWindows) {
  testing::TempFolder home;
  const char* saved = std::getenv("HOME");
  const std::string previous = saved != nullptr ? saved : "";
  setenv("HOME", home.path().c_str(), 1);
  EXPECT_EQ(defaultDocumentsRoot(), home.path());
  setenv("HOME", previous.c_str(), 1);
}

TEST(ListFile, NeverGoesIntoTheFolderOfTheSameNameInWindows1252Bytes) {
  testing::TempFolder temp;
  const fs::path typed = temp.path() / "Colombófilo Peña";
  const fs::path mangled = temp.path() / *windows1252FromUtf8("Colombófilo Peña");
  fs::create_directory(typed);
  fs::create_directory(mangled);
  const Result<WrittenFile> written = writeListFile(typed, "12", "E.Txt", "H", {"a"}, kToday);
  ASSERT_TRUE(written.has_value()) << written.error();
  EXPECT_EQ(written->path, typed / "Quor" / "12" / "E.Txt");
  EXPECT_FALSE(fs::exists(mangled / "Quor"));
}

// Folders that cannot even be looked at; each is the user's message, nothing throws.
struct UnusableFolder {
  const char* what;
  void (*make)(const fs::path& temp);  // makes what stands in the way below temp
  const char* root;                    // the documents folder, below temp
  const char* reason;
};

TEST(ListFile, AFolderThatCannotBeLookedAtIsTheUsersMessage) {
  const UnusableFolder cases[] = {
      {"Quor is a link to itself",
       [](const fs::path& temp) {
         fs::create_directory(temp / "docs");
         fs::create_symlink("Quor", temp / "docs" / "Quor");
       },
       "docs", "la ruta tiene un enlace que vuelve sobre sí mismo"},
      {"a name longer than a folder name may be", [](const fs::path&) {},
       "docs-with-a-very-long-name-"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
       "la ruta es demasiado larga"},
      {"a file named Quor",
       [](const fs::path& temp) {
         fs::create_directory(temp / "docs");
         touch(temp / "docs" / "Quor");
       },
       "docs", "ya existe un archivo con ese nombre"},
  };
  for (const UnusableFolder& unusable : cases) {
    testing::TempFolder temp;
    unusable.make(temp.path());
    const Result<WrittenFile> written =
        writeListFile(temp.path() / unusable.root, "12", "E.Txt", "H", {"a"}, kToday);
    EXPECT_FALSE(written.has_value()) << unusable.what;
    EXPECT_NE(written.error().find(std::string(": ") + unusable.reason + "."), std::string::npos)
        << unusable.what << ": " << written.error();
  }
}

// Runs as an unprivileged user too (ctest runs it so when it runs as root).
TEST(ListFile, AFolderTheUserMayNotEnterIsTheUsersMessage) {
  if (geteuid() == 0) GTEST_SKIP() << "root may enter every folder";
  testing::TempFolder temp;
  const fs::path locked = temp.path() / "locked";
  fs::create_directories(locked / "docs");
  fs::permissions(locked, fs::perms::none);
  const Result<WrittenFile> written =
      writeListFile(locked / "docs", "12", "E.Txt", "H", {"a"}, kToday);
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_FALSE(written.has_value());
  EXPECT_NE(written.error().find("Quor: no hay permiso"), std::string::npos) << written.error();
}

TEST(ListFile, AFileThatCannotBeWrittenTakesBackTheFoldersItsWriteMade) {
  testing::TempFolder root;
  const std::vector<std::string> lines(40, std::string(57, 'x'));  // more than the disk takes
  const auto write = [&](const char* contest) {
    const testing::FailingReplacement full(root.path() / "Quor" / contest / "E.Txt");
    return writeListFile(root.path(), contest, "E.Txt", "H", lines, kToday);
  };
  EXPECT_FALSE(write("12").has_value());
  EXPECT_FALSE(fs::exists(root.path() / "Quor"));

  // A folder that was there before stays, and so does what it holds.
  fs::create_directories(root.path() / "Quor" / "13");
  touch(root.path() / "Quor" / "13" / "E.Txt");
  EXPECT_FALSE(write("13").has_value());
  EXPECT_FALSE(write("12").has_value());
  EXPECT_TRUE(fs::exists(root.path() / "Quor" / "13" / "E.Txt"));
  EXPECT_FALSE(fs::exists(root.path() / "Quor" / "12"));
}

}  // namespace
}  // namespace kvt
