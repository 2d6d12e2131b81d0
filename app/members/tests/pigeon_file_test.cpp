/*
 * Tests GrabaPalomas, which writes the pigeon file for an archive listing under the documents root
 * at Quor/Palomas, with a name taken from the header by pigeonFileName and one line per pigeon
 * built by archivePigeonLine. The fixture parses the printed "archive" capture and roots each
 * request in a temporary folder, with a fixed date. The tests check the written bytes against an
 * expected file, a rewrite that replaces the file, how the name is derived, the blanking of
 * separators and control bytes, and how a short header or a missing root is refused.
 */
#include "pigeon_file.h"

#include <gtest/gtest.h>

#include "archive_list_parser.h"
#include "capture_text.h"
#include "printouts.h"
#include "storing_rules.h"
#include "temp_folder.h"

namespace kvt {
namespace {

namespace fs = std::filesystem;

class PigeonFile : public ::testing::Test {
 protected:
  PigeonFileRequest demoRequest() const {
    // The capture goes through storedLines with the archive rules first, so the listing is the one
    // a stored capture gives; the fixed date makes the closing "* 14/05/09" line predictable.
    const ArchiveListing listing =
        parseArchiveList(storedLines(testing::printedLines("archive"), StoringRuleKind::Archive));
    return {listing.header, listing.rows, root_.path().string(), CivilDate{2009, 5, 14}};
  }

  // Each test gets its own fixture and so its own temporary folder, so files written by one test
  // never reach another.
  testing::TempFolder root_;
};

TEST_F(PigeonFile, ArchiveListIsWrittenByteForByte) {
  const Result<WrittenFile> written = GrabaPalomas(demoRequest());
  ASSERT_TRUE(written.has_value()) << written.error();
  // The header "P    1234;" gives P01234.Txt, as the name cases further down trace.
  EXPECT_EQ(written->path, root_.path() / "Quor" / "Palomas" / "P01234.Txt");
  EXPECT_EQ(written->pigeonLines, 5u);
  // The comparison is of raw bytes, so the CRLF endings and the padding of every column count.
  EXPECT_EQ(testing::fileBytes(written->path),
            testing::fileBytes(std::string(QUORKVT_EXPECTED_DIR) + "/P01234.Txt"));
}

TEST_F(PigeonFile, OnePigeonGivesThreeLinesAndASecondWriteReplacesThem) {
  PigeonFileRequest request = demoRequest();
  ASSERT_TRUE(GrabaPalomas(request).has_value());
  // Only the first pigeon is kept, and the root gains a trailing slash; the three expected lines
  // show that the second write replaced the first file instead of adding to it.
  request.rows.resize(1);
  request.documentsRoot = root_.path().string() + "/";
  const Result<WrittenFile> written = GrabaPalomas(request);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(testing::fileBytes(written->path),
            "P    1234;C.D. LA PALOMA  ;0000123456;0000098765\r\n"
            "  1  ,ES,09-1234567,M,1234567890  \r\n"
            "* 14/05/09\r\n");
}

struct NameCase {
  const char* header;
  const char* name;
};

class PigeonFileName : public ::testing::TestWithParam<NameCase> {};

// For "P    1234;" the digits 1234 are padded to five as P01234; "12345678" keeps only its last
// seven digits, and a header with no digits gives P00000.
TEST_P(PigeonFileName, ComesFromCharactersThreeToTen) {
  EXPECT_EQ(pigeonFileName(GetParam().header), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PigeonFileName,
    ::testing::Values(NameCase{"P    1234;", "P01234.Txt"}, NameCase{"P   12345;", "P12345.Txt"},
                      NameCase{"P 0000007;", "P00007.Txt"}, NameCase{"P        ;", "P00000.Txt"},
                      NameCase{"P12345678;", "P2345678.Txt"},  // numero8's first digit is not used
                      NameCase{"PABCDEFGH;", "P00000.Txt"}));

// A "|" the clock printed inside the chip is cut as a "," into the chip; a printed club name such
// as "A;B", or control bytes from an edited saved capture, stand in the header. Written as they
// are, they would add fields to a line or split it: each becomes a blank in its column.
TEST_F(PigeonFile, ValuesHoldNeitherSeparatorsNorControlBytes) {
  std::vector<std::string> lines = testing::printedLines("archive");
  lines.resize(14);
  // The replacement is built with an explicit length of 11 so that the NUL byte stays in the club
  // name.
  lines[5].replace(58, std::string::npos, std::string("A;B,C\r\f\x1b\a\0D", 11));
  // A pigeon row whose chip holds a "|", which the expected line shows as a blank in "12345 7890".
  lines.push_back(" 1  |ES-09-1234567M |12345|7890|");
  // Parsed straight from CaptureText, without storedLines, so the edited bytes reach the parser as
  // they are.
  const ArchiveListing listing = parseArchiveList(CaptureText(lines));
  const Result<WrittenFile> written =
      GrabaPalomas({listing.header, listing.rows, root_.path().string(), CivilDate{2009, 5, 14}});
  ASSERT_TRUE(written.has_value()) << written.error();
  EXPECT_EQ(testing::fileBytes(written->path),
            "P    1234;A B C     D     ;0000123456;0000098765\r\n"
            "  1  ,ES,09-1234567,M,12345 7890  \r\n"
            "* 14/05/09\r\n");
}

TEST(PigeonFileLine, HasThirtyFourColumns) {
  const ArchiveRow row{" 12  ", " 12  ", "ES", "09-1234567890", "H", "1234567890123", "  "};
  // The 34 columns are 5 for the number, 1 comma, 2 for the country, 1 comma, 10 for the ring (cut
  // from "09-1234567890"), 1 comma, 1 for the sex, 1 comma and 12 for the chip (cut from 13
  // digits).
  EXPECT_EQ(archivePigeonLine(row), "  12 ,ES,09-1234567,H,123456789012");
}

TEST_F(PigeonFile, ShortHeaderIsRefused) {
  PigeonFileRequest request = demoRequest();
  // Nine characters, without the closing ";", are too few; the refusal must come before any folder
  // is made, so no Quor folder exists afterwards.
  request.header = "P    1234";
  const Result<WrittenFile> written = GrabaPalomas(request);
  EXPECT_FALSE(written.has_value());
  EXPECT_FALSE(written.error().empty());
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

TEST_F(PigeonFile, MissingRootIsAnError) {
  PigeonFileRequest request = demoRequest();
  // The error has to name the missing folder.
  request.documentsRoot = (root_.path() / "absent").string();
  const Result<WrittenFile> written = GrabaPalomas(request);
  EXPECT_FALSE(written.has_value());
  EXPECT_NE(written.error().find("absent"), std::string::npos);
}

}  // namespace
}  // namespace kvt
