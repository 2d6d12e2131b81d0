// Saved captures: where they go, what they hold, what refuses them, and reading them back.
#include "saved_capture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "printouts.h"
#include "temp_folder.h"
#include "windows1252.h"

namespace kvt {
namespace {

namespace fs = std::filesystem;

class SavedCaptureTest : public ::testing::Test {
 protected:
  testing::TempFolder root_;
  const CaptureText capture_{std::vector<std::string>{"LISTA DE ENCESTAR", "", "  1 ES 12"}};
};

// An empty capture still creates the contest folder but leaves no file at the returned path; the
// code and licence are trimmed before use.
TEST_F(SavedCaptureTest, SavesUnderTheContestFolderWithOneMoreLineEndAndOverwrites) {
  const Result<fs::path> first = saveCapture(CaptureText{}, root_.path(), " 12 ", " 345 ");
  ASSERT_TRUE(first.has_value()) << first.error();
  EXPECT_TRUE(fs::is_directory(root_.path() / "Quor" / "12"));  // created even for nothing
  EXPECT_FALSE(fs::exists(*first));

  // Two rounds with the same capture give the same bytes, so a second save replaces the file
  // rather than adding to it.
  for (int round = 0; round < 2; ++round) {
    const Result<fs::path> saved = saveCapture(capture_, root_.path(), " 12 ", " 345 ");
    ASSERT_TRUE(saved.has_value()) << saved.error();
    EXPECT_EQ(*saved, root_.path() / "Quor" / "12" / "IC345");
    // Every line ends in CR LF, and one more CR LF follows the last line.
    EXPECT_EQ(testing::fileBytes(saved->string()), "LISTA DE ENCESTAR\r\n\r\n  1 ES 12\r\n\r\n");
  }
  // With an empty code and licence the file goes straight into Quor and is named IC.
  EXPECT_EQ(*saveCapture(capture_, root_.path(), "", ""), root_.path() / "Quor" / "IC");
}

TEST_F(SavedCaptureTest, RefusesACodeOrLicenceThatLeadsOutsideItsFolder) {
  // Dot-dot, a slash or a backslash in either value is refused.
  for (const auto& [code, licence] : std::vector<std::pair<std::string, std::string>>{
           {"..", "345"}, {"../x", "345"}, {"12", "/etc"}, {"a/b", "1"}, {"12", "3\\4"}}) {
    const Result<fs::path> saved = saveCapture(capture_, root_.path(), code, licence);
    EXPECT_FALSE(saved.has_value()) << code << " " << licence;
  }
  // No refused pair creates even the Quor folder.
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

TEST_F(SavedCaptureTest, LoadsTheSavedLinesAndTellsWhyNothingLoaded) {
  const Result<fs::path> saved = saveCapture(capture_, root_.path(), "12", "345");
  ASSERT_TRUE(saved.has_value()) << saved.error();
  const Result<CaptureText> loaded = loadCapture(*saved);
  ASSERT_TRUE(loaded.has_value()) << loaded.error();
  // The extra line end reads back as one more empty line, hence the trailing CR LF.
  EXPECT_EQ(loaded->joined(), capture_.joined() + "\r\n");

  std::ofstream(root_.path() / "empty").close();
  // A missing file, an empty file and a folder each fail, and each message names the path.
  for (const fs::path& file : {root_.path() / "missing", root_.path() / "empty", root_.path()}) {
    const Result<CaptureText> failed = loadCapture(file);
    EXPECT_FALSE(failed.has_value()) << file;
    EXPECT_NE(failed.error().find(file.string()), std::string::npos) << failed.error();
  }
}

TEST_F(SavedCaptureTest, GoesIntoTheFolderAsTypedAndNamesItByTheClubsText) {
  // A folder whose name is outside ASCII must be used as it is.
  const fs::path accented = root_.path() / fs::path(u8"Colombófilo Peña");
  fs::create_directory(accented);
  // The contest code and the licence as the club's Windows-1252 text.
  const Result<fs::path> saved =
      saveCapture(capture_, accented, *windows1252FromUtf8("Ñ1"), *windows1252FromUtf8("3Ñ"));
  ASSERT_TRUE(saved.has_value()) << saved.error();
  // The Windows-1252 code and licence come out in the path as the same characters in UTF-8.
  EXPECT_EQ(*saved, accented / "Quor" / fs::path(u8"Ñ1") / fs::path(u8"IC3Ñ"));
  const Result<CaptureText> loaded = loadCapture(*saved);
  ASSERT_TRUE(loaded.has_value()) << loaded.error();

  // A folder that does not exist fails, and the message names it and gives the reason.
  const Result<fs::path> missing = saveCapture(capture_, root_.path() / fs::path(u8"Peña"), "", "");
  EXPECT_NE(missing.error().find("Peña"), std::string::npos) << missing.error();
  EXPECT_NE(missing.error().find(": la ruta no existe."), std::string::npos) << missing.error();
}

}  // namespace
}  // namespace kvt
