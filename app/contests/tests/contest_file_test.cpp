/*
 * Tests the contest file writer GrabaConcurso and the pigeon-line formatter contestPigeonLine
 * against stored expected files and fixed rows. The fixture tests build their request from a
 * printed demo list: the lines pass through the contest storing rule and the contest list parser,
 * and the request gets contest code 12, licence 345 and a temporary root. They then check the
 * written path, the pigeon count or the bytes. Two parameterised suites cover the column layout of
 * single rows and inputs that must be refused before any folder exists. The remaining tests make
 * the file system fail: an absent root, a file or folder in the way, and a write that cannot
 * finish.
 */
#include "contest_file.h"

#include <optional>

#include <gtest/gtest.h>

#include "contest_list_parser.h"
#include "platform_steps.h"
#include "printouts.h"
#include "storing_rules.h"
#include "temp_folder.h"

namespace kvt {
namespace {

namespace fs = std::filesystem;

// Reads the expected file whole from the folder named by the build macro QUORKVT_EXPECTED_DIR, so
// comparisons also cover line endings such as the "\r\n" expected below.
std::string expected(const std::string& name) {
  return testing::fileBytes(std::string(QUORKVT_EXPECTED_DIR) + "/" + name);
}

class ContestFile : public ::testing::Test {
 protected:
  // Header and rows come from printedLines, then storedLines with the contest rule, then
  // parseContestList for the given kind. The root is padded with a blank on each side and the
  // expected paths have none, so every test using this request also checks that the root is
  // trimmed. The date is 14/05/2009 for basketing and 15/05/2009 for checking.
  ContestFileRequest demoRequest(const std::string& printout, ListKind kind) const {
    const ContestListing listing = parseContestList(
        storedLines(testing::printedLines(printout), StoringRuleKind::Contest), kind);
    ContestFileRequest request;
    request.header = listing.header;
    request.rows = listing.rows;
    request.contestCode = "12";
    request.licence = "345";
    request.documentsRoot = " " + root_.path().string() + " ";
    request.today = kind == ListKind::Basketing ? CivilDate{2009, 5, 14} : CivilDate{2009, 5, 15};
    return request;
  }

  // gtest builds a new fixture for each test, so each test gets its own TempFolder as documents
  // root.
  testing::TempFolder root_;
};

// Worked name: kind letter E, contest code "12", licence "345" zero-filled to "00345", then "01"
// and ".Txt", inside root/Quor/12. The basketing printout yields 5 pigeon lines.
TEST_F(ContestFile, BasketingListIsWrittenByteForByte) {
  const Result<WrittenFile> written = GrabaConcurso(demoRequest("basketing", ListKind::Basketing));
  ASSERT_TRUE(written.has_value()) << written.error();
  EXPECT_EQ(written->path, root_.path() / "Quor" / "12" / "E120034501.Txt");
  EXPECT_EQ(written->pigeonLines, 5u);
  EXPECT_EQ(testing::fileBytes(written->path), expected("E120034501.Txt"));
}

TEST_F(ContestFile, CheckingListIsWrittenByteForByte) {
  const Result<WrittenFile> written = GrabaConcurso(demoRequest("checking", ListKind::Checking));
  ASSERT_TRUE(written.has_value()) << written.error();
  EXPECT_EQ(written->path.filename(), "C120034501.Txt");
  EXPECT_EQ(testing::fileBytes(written->path), expected("C120034501.Txt"));
}

// A root ending in "/" must lead to the same folder, with no doubled separator.
TEST_F(ContestFile, RootWithOrWithoutFinalSeparatorGivesTheSameFolder) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  request.documentsRoot = root_.path().string() + "/";
  EXPECT_EQ(GrabaConcurso(request)->path, root_.path() / "Quor" / "12" / "E120034501.Txt");
}

// With an empty code there is no code folder and nothing between the letter and the licence: "E" +
// "00345" + "01".
TEST_F(ContestFile, EmptyContestCodeWritesDirectlyInQuor) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  request.contestCode = "";
  const Result<WrittenFile> written = GrabaConcurso(request);
  ASSERT_TRUE(written.has_value()) << written.error();
  EXPECT_EQ(written->path, root_.path() / "Quor" / "E0034501.Txt");
}

// Worked: "7" becomes "00007" and gives E120000701; "12345" already fills five. A sixth digit is
// refused, as a RefusalCase below shows.
TEST_F(ContestFile, LicenceIsZeroFilledToFiveInTheName) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  for (auto [licence, name] :
       {std::pair{"7", "E120000701.Txt"}, std::pair{"1234", "E120123401.Txt"},
        std::pair{"12345", "E121234501.Txt"}}) {
    request.licence = licence;
    EXPECT_EQ(GrabaConcurso(request)->path.filename(), name);
  }
}

// The second write, with one row, replaces the first. Its bytes are a prefix of the five-row file
// followed by the closing line "* 14/05/09\r\n". The folder keeps exactly one entry, so no second
// file or leftover is allowed.
TEST_F(ContestFile, OneMoreWriteReplacesTheFile) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  ASSERT_TRUE(GrabaConcurso(request).has_value());
  request.rows.resize(1);
  const Result<WrittenFile> written = GrabaConcurso(request);
  ASSERT_TRUE(written.has_value());
  const std::string bytes = testing::fileBytes(written->path);
  EXPECT_EQ(bytes, expected("E120034501.Txt").substr(0, 113 + 59) + "* 14/05/09\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(written->path.parent_path()), {}), 1);
}

// One row, the type letter passed to contestPigeonLine, and the exact line expected back.
struct RowCase {
  ContestRow row;
  char type;
  const char* line;
};

class PigeonLineLayout : public ::testing::TestWithParam<RowCase> {};

TEST_P(PigeonLineLayout, FollowsTheFixedColumns) {
  EXPECT_EQ(contestPigeonLine(GetParam().row, GetParam().type), GetParam().line);
}

// In these cases the date "14/05" keeps only its day "14". "09-1" is padded to ten columns and "X"
// to twelve. An 'E' row ends ";---" whatever its last field holds, while a 'C' row ends with that
// field as a number in three columns, so "005" becomes "5  ".
INSTANTIATE_TEST_SUITE_P(
    Rows, PigeonLineLayout,
    ::testing::Values(
        RowCase{{"7    ", "7    ", "ES", "09-1234567", "1234567890  ", "00:00:00", "14/05", "01",
                 "M", "007", " "},
                'E',
                "  7  ,ES,09-1234567,1234567890  ,00:00:00,14,01,M,7  ;---"},
        RowCase{{"12", "12", "ES", "09-1234567", "1234567890  ", "12:34:56", "15/05", "01", "H",
                 " 12  ", "005"},
                'C',
                "  12 ,ES,09-1234567,1234567890  ,12:34:56,15,01,H,12 ;5  "},
        // "Enc" read as a number is cut to three; "OLLegada" keeps all of 123.
        RowCase{{"3", "3", "NL", "07-2201133", "", "12:00:00", "15/05", "01", "M", "1234", "123"},
                'C',
                "  3  ,NL,07-2201133,            ,12:00:00,15,01,M,123;123"},
        // "Ca" is written as the row holds it, not cut or padded.
        RowCase{{"1", "1", "ES", "09-1", "X", "12:00:00", "15/05", "1", "M", "1", "1"},
                'C',
                "  1  ,ES,09-1      ,X           ,12:00:00,15,1,M,1  ;1  "},
        // A separator or a control byte inside a value becomes a blank, and every field keeps
        // its columns.
        RowCase{{"1", "1\x1b", "E;", "09-12,4\r67",
                 std::string("12\f4\a6\0"
                             "890",
                             10),
                 "12:00:00", "15/05", "0;", "M", "1", "1"},
                'C',
                "  1  ,E ,09-12 4 67,12 4 6 890  ,12:00:00,15,0 ,M,1  ;1  "}));

// A header of "*" keeps the demo header, so only the code and the licence change.
struct RefusalCase {
  const char* header;
  const char* code;
  const char* licence;
};

class ContestFileRefusal : public ContestFile, public ::testing::WithParamInterface<RefusalCase> {};

// Every refusal must carry a non-empty message and leave the root untouched, with not even the
// Quor folder created. This means the checks run before any folder is made.
TEST_P(ContestFileRefusal, WritesNothingAndSaysWhy) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  if (*GetParam().header != '*') request.header = GetParam().header;
  request.contestCode = GetParam().code;
  request.licence = GetParam().licence;
  const Result<WrittenFile> written = GrabaConcurso(request);
  EXPECT_FALSE(written.has_value());
  EXPECT_FALSE(written.error().empty());
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

// Refused inputs: codes with "..", "/", "\\", ":" or a line break; a licence that is empty, longer
// than five or holds a slash; and the headers "E0", "" and "E/.;rest".
INSTANTIATE_TEST_SUITE_P(
    Inputs, ContestFileRefusal,
    ::testing::Values(RefusalCase{"*", "../12", "345"}, RefusalCase{"*", "..", "345"},
                      RefusalCase{"*", "A/B", "345"}, RefusalCase{"*", "A\\B", "345"},
                      RefusalCase{"*", "C:", "345"}, RefusalCase{"*", "1\n2", "345"},
                      RefusalCase{"*", "12", ""}, RefusalCase{"*", "12", "123456"},
                      RefusalCase{"*", "12", "a/b"}, RefusalCase{"E0", "12", "345"},
                      RefusalCase{"", "12", "345"}, RefusalCase{"E/.;rest", "12", "345"}));

// The absent root is not created: the write fails, and its message contains the full path
// root/absent/Quor.
TEST_F(ContestFile, MissingRootIsAnErrorThatNamesTheFolder) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  request.documentsRoot = (root_.path() / "absent").string();
  const Result<WrittenFile> written = GrabaConcurso(request);
  EXPECT_FALSE(written.has_value());
  EXPECT_NE(written.error().find((root_.path() / "absent" / "Quor").string()), std::string::npos)
      << written.error();
}

// A plain file named Quor takes the folder's place, so creating the folder must fail with a
// message containing "No se pudo crear la carpeta".
TEST_F(ContestFile, FileWhereTheFolderShouldBeIsAnError) {
  std::FILE* blocker = std::fopen((root_.path() / "Quor").string().c_str(), "w");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  const Result<WrittenFile> written = GrabaConcurso(demoRequest("basketing", ListKind::Basketing));
  EXPECT_FALSE(written.has_value());
  EXPECT_NE(written.error().find("No se pudo crear la carpeta"), std::string::npos);
}

// FailingReplacement is set up on the first file's path. It is held in an optional so that reset()
// ends it before the checks read the file. The failed write must name the file, leave the old
// bytes unchanged and leave the folder with only its one entry.
TEST_F(ContestFile, FailedWriteKeepsThePreviousFileAndLeavesNoTemporary) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  const Result<WrittenFile> first = GrabaConcurso(request);
  ASSERT_TRUE(first.has_value());
  const std::string before = testing::fileBytes(first->path);

  // A new content (larger than a file size limit) that cannot be written whole.
  request.rows.resize(200, request.rows[0]);
  std::optional<testing::FailingReplacement> failing(std::in_place, first->path);
  const Result<WrittenFile> failed = GrabaConcurso(request);
  failing.reset();

  EXPECT_FALSE(failed.has_value());
  EXPECT_NE(failed.error().find(first->path.string()), std::string::npos) << failed.error();
  EXPECT_EQ(testing::fileBytes(first->path), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(first->path.parent_path()), {}), 1);
}

// A folder with the file's own name blocks the write. The message must contain "No se pudo grabar
// el archivo", and the code folder must still hold only that folder.
TEST_F(ContestFile, FolderInTheWayOfTheFileIsAnError) {
  ContestFileRequest request = demoRequest("basketing", ListKind::Basketing);
  fs::create_directories(root_.path() / "Quor" / "12" / "E120034501.Txt");
  const Result<WrittenFile> written = GrabaConcurso(request);
  EXPECT_FALSE(written.has_value());
  EXPECT_NE(written.error().find("No se pudo grabar el archivo"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(root_.path() / "Quor" / "12"), {}), 1);
}

}  // namespace
}  // namespace kvt
