/*
 * Tests the output-file helpers against real files in a temporary folder. The name and path
 * helpers are checked on their own. Each writeListFile test writes a list, then checks the
 * returned path, the raw bytes read back from disk, or the error message. The accented kAccented
 * root checks two things: folder and file names come out as the UTF-8 names they stand for, while
 * the file's content keeps its single-byte text unchanged.
 */
#include "output_file.h"

#include <gtest/gtest.h>

#include "civil_date.h"
#include "path_text.h"
#include "printouts.h"
#include "temp_folder.h"
#include "windows1252.h"

namespace kvt {
namespace {

// Surrounding blanks are removed before the path is built, and text made only of blanks counts as
// empty.
TEST(DocumentsRoot, BlanksAreTrimmedAndEmptyMeansTheDefault) {
  EXPECT_EQ(documentsRoot("  /srv/datos  "), std::filesystem::path("/srv/datos"));
  EXPECT_EQ(documentsRoot("   "), defaultDocumentsRoot());
  EXPECT_EQ(documentsRoot(""), defaultDocumentsRoot());
}

TEST(PlainName, RefusesWhatWouldLeadElsewhere) {
  // These all pass, including a lone ".", an inner blank and a single byte above 0x7F.
  for (const char* name : {"12", "AB C", "", ".", "E120034501.Txt", "\xD1"}) {
    EXPECT_TRUE(isPlainName(name)) << name;
  }
  // Refused here: two dots anywhere in the name, either slash, a drive-style colon, a tab and the
  // DEL byte.
  for (const char* name : {"..", "a..b", "a/b", "a\\b", "C:", "a\tb", "a\x7f"}) {
    EXPECT_FALSE(isPlainName(name)) << name;
  }
}

TEST(ShortDate, IsDayMonthTwoDigitYear) {
  // The year 2009 keeps only "09", and day and month are zero-padded to two digits.
  EXPECT_EQ(shortDate({2009, 5, 14}), "14/05/09");
  EXPECT_EQ(shortDate({2026, 12, 1}), "01/12/26");
}

TEST(ListFile, EndsEveryLineWithCrLfAndHasNoByteOrderMark) {
  testing::TempFolder root;
  const Result<WrittenFile> written =
      writeListFile(root.path(), "X", "F.Txt", "H\xD1", {"a", "b"}, CivilDate{2009, 5, 14});
  ASSERT_TRUE(written.has_value()) << written.error();
  // Binary mode keeps "\r\n" as written, so the test sees the exact bytes; the 64-byte buffer is
  // larger than the expected content.
  std::FILE* f = std::fopen(written->path.string().c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char bytes[64] = {};
  const std::size_t n = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  // The header comes first, then one line per entry, then "* " with the short date, each ending in
  // CR LF. Nothing comes before "H", so there is no byte-order mark.
  EXPECT_EQ(std::string(bytes, n), "H\xD1\r\na\r\nb\r\n* 14/05/09\r\n");
}

// A documents folder as a club in Spain names it.
const std::filesystem::path kAccented = std::filesystem::path(u8"Colombófilo Peña");

TEST(ListFile, GoesIntoTheFolderAsTypedAndNamesItsFolderAndFileByTheClubsText) {
  testing::TempFolder temp;
  const std::filesystem::path root = temp.path() / kAccented;
  // The accented root exists beforehand, so only "Quor" and the contest folder are created below
  // it.
  std::filesystem::create_directory(root);
  // The contest code and the file name as the club's Windows-1252 text.
  const Result<WrittenFile> written =
      writeListFile(root, *windows1252FromUtf8("Ñ1"), *windows1252FromUtf8("EÑ1.Txt"), "H\xD1",
                    {"a"}, CivilDate{2009, 5, 14});
  ASSERT_TRUE(written.has_value()) << written.error();
  // The names go in as Windows-1252 bytes but come back in the path as the UTF-8 names, below a
  // "Quor" folder.
  EXPECT_EQ(written->path,
            root / "Quor" / std::filesystem::path(u8"Ñ1") / std::filesystem::path(u8"EÑ1.Txt"));
  // What the file holds stays Windows-1252.
  EXPECT_EQ(testing::fileBytes(written->path), "H\xD1\r\na\r\n* 14/05/09\r\n");
}

TEST(ListFile, AMissingFolderIsNamedAsTypedInTheMessage) {
  testing::TempFolder temp;
  const std::filesystem::path root = temp.path() / kAccented;
  // root is never created here, so creating "Quor" below it fails.
  const Result<WrittenFile> written =
      writeListFile(root, "12", "E.Txt", "H", {"a"}, CivilDate{2009, 5, 14});
  EXPECT_FALSE(written.has_value());
  EXPECT_EQ(written.error(),
            "No se pudo crear la carpeta " + utf8Text(root / "Quor") + ": la ruta no existe.");
  EXPECT_NE(written.error().find("Colombófilo Peña"), std::string::npos) << written.error();
}

}  // namespace
}  // namespace kvt
