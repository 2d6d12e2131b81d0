/*
 * Tests runConvert by running it in this process through the fixture's convert(), which captures
 * the status, standard output and error; each test gets a fresh folder and passes it as --root, so
 * anything written lands under root/Quor. One parameterised suite runs every demo printout with
 * and without --printed and compares the written bytes with the expected files. Other tests build
 * captures by hand to reach each refusal: wrong list, no pigeons, too large, unwritable root,
 * refused names, missing owner number and usage errors. The last test runs the installed program
 * to check that its exit statuses are the ConvertExit values.
 */
#include "convert.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "capture_text.h"
#include "convert_fixture.h"
#include "list_layout.h"
#include "path_text.h"
#include "platform_steps.h"
#include "quorkvt_version.h"
#include "storing_rules.h"

namespace kvt {
namespace {

// One demo run: the mode and its options, the printout in the demo folder, and where the file
// lands and what it must hold.
struct DemoCase {
  // Only the mode and its options; the test appends --root, the root and the printout's path, so a
  // contest case carries --list, --contest and --licence itself.
  std::vector<std::string> args;
  const char* printout;
  const char* written;   // relative to root/Quor
  const char* expected;  // expected file, below app/
};

// Each demo printout, read with --printed or taken whole as a capture text: the whole printout
// holds the clock's closing count line (" 5 PALOMAS ENCESTADAS"), which is no pigeon and no
// warning either.
class ConvertDemo : public Convert,
                    public ::testing::WithParamInterface<std::tuple<DemoCase, bool>> {};

TEST_P(ConvertDemo, WritesTheFileAndPrintsItsPathWithoutAWarning) {
  const auto& [demo, printed] = GetParam();
  std::vector<std::string> args = demo.args;
  args.insert(args.end(), {"--root", root(), kDemo + "/" + demo.printout});
  // end() - 1 is the printout's path, so --printed goes just before it; parseOptions takes options
  // and the file in any order.
  if (printed) args.insert(args.end() - 1, "--printed");
  const Outcome run = convert(args);
  ASSERT_EQ(run.status, kConverted) << run.err;
  // make_preferred turns the "/" inside demo.written into the platform's separator, so the
  // expected path text also matches on Windows.
  const fs::path written = (root_.path() / "Quor" / demo.written).make_preferred();
  EXPECT_EQ(run.out, written.string() + "\n");
  EXPECT_EQ(run.err, "");
  // The written file ends with the date of the run, so expectedWithToday keeps the expected file
  // up to its last "* " and appends today's short date and CRLF.
  EXPECT_EQ(testing::fileBytes(written), expectedWithToday(demo.expected));
}

// Combine yields 3 × 2 = 6 cases: each printout read with and without --printed.
INSTANTIATE_TEST_SUITE_P(
    Printouts, ConvertDemo,
    ::testing::Combine(::testing::Values(DemoCase{{"contest", "--list", "basketing", "--contest",
                                                   "12", "--licence", "345"},
                                                  "basketing.txt",
                                                  "12/E120034501.Txt",
                                                  "contests/tests/expected/E120034501.Txt"},
                                         DemoCase{{"contest", "--list", "checking", "--contest",
                                                   "12", "--licence", "345"},
                                                  "checking.txt",
                                                  "12/C120034501.Txt",
                                                  "contests/tests/expected/C120034501.Txt"},
                                         DemoCase{{"pigeons"},
                                                  "archive.txt",
                                                  "Palomas/P01234.Txt",
                                                  "members/tests/expected/P01234.Txt"}),
                       ::testing::Bool()));

// The capture is stored exactly as --printed would store the printout, then given without
// --printed; "ab" becomes "AB" through upper() in parseOptions, and licence "7" shows as 00007,
// giving "E" + "AB" + "00007" + "01".
TEST_F(Convert, CaptureTextIsTakenAsItStandsAndTheCodeUpperCased) {
  const fs::path capture = root_.path() / "capture.txt";
  std::ofstream(capture, std::ios::binary)
      << storedLines(testing::printedLines("basketing"), StoringRuleKind::Contest).joined();
  const Outcome run = convert({"contest", "--list", "basketing", "--contest", "ab", "--licence",
                               "7", "--root", root(), capture.string()});
  ASSERT_EQ(run.status, kConverted) << run.err;
  EXPECT_EQ(run.out, (root_.path() / "Quor" / "AB" / "EAB0000701.Txt").string() + "\n");
}

// parseContestList reports WrongList for a basketing printout read as checking, and refuseUnusable
// returns before GrabaConcurso runs, so not even root/Quor is made.
TEST_F(Convert, WrongListWritesNothing) {
  const Outcome run = convert({"contest", "--list", "checking", "--contest", "12", "--licence",
                               "345", "--root", root(), "--printed", kDemo + "/basketing.txt"});
  EXPECT_EQ(run.status, kWrongList);
  EXPECT_EQ(run.err, "El Tipo de Listado es Incorrecto\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

// headWith with no lines gives only the archive head, so the listing has no rows and
// refuseUnusable returns kNoPigeons.
TEST_F(Convert, ListWithoutPigeonsWritesNothing) {
  const fs::path capture = root_.path() / "head.txt";
  std::ofstream(capture, std::ios::binary) << testing::headWith("archive", {}).joined();
  const Outcome run = convert({"pigeons", "--root", root(), capture.string()});
  EXPECT_EQ(run.status, kNoPigeons);
  EXPECT_NE(run.err.find("no tiene palomas"), std::string::npos);
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

// A clock prints at most 1001 pigeons, well below the largest printout; a file far beyond that is
// refused with its own status before it is read whole, and writes nothing.
TEST_F(Convert, FileFarLargerThanAnyPrintoutIsRefused) {
  // readBounded keeps reading while it holds at most kLargestPrintout bytes, so exactly that size
  // is read whole and converted, while one byte more is read past the limit and refused; the "1
  // MB" in the message is kLargestPrintout / (1024 * 1024) in integer division.
  const std::string printout =
      storedLines(testing::printedLines("basketing"), StoringRuleKind::Contest).joined();
  const fs::path file = root_.path() / "printout.txt";
  const std::vector<std::string> contest{"contest", "--list",  "basketing", "--contest", "12",
                                         "--licence", "345", "--root",    root()};
  struct Case {
    const char* what;
    std::size_t size;  // the printout followed by blank lines up to this size
    int status;
  } cases[] = {{"one byte too many", kLargestPrintout + 1, kTooLarge},
               {"eight times the largest printout", 8 * kLargestPrintout, kTooLarge},
               {"as large as the largest printout", kLargestPrintout, kConverted}};
  for (const Case& c : cases) {
    std::string bytes = printout;
    // resize pads the printout with newlines, which are blank lines, up to each size; this needs
    // the printout to be shorter than every size here.
    bytes.resize(c.size, '\n');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::vector<std::string> args = contest;
    args.push_back(file.string());
    const Outcome run = convert(args);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
    // The accepted case writes root/Quor, so it must stay last: before a refused case it would
    // make that case's exists check fail.
    if (c.status != kTooLarge) continue;
    EXPECT_EQ(run.err, "El archivo " + file.string() +
                           " tiene más de 1 MB: no es el listado de un reloj, que guarda como "
                           "mucho 1001 palomas. No se ha grabado ningún archivo.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(root_.path() / "Quor")) << c.what;
  }
}

// A device that never ends, given by mistake, is refused once it has given more than any
// printout, instead of being read until memory runs out.
TEST_F(Convert, EndlessInputIsRefusedAtTheLimit) {
  const fs::path endless = testing::endlessInput();
  if (endless.empty()) GTEST_SKIP() << "no endless device on this system";
  // readBounded stops after at most one 64 KiB chunk beyond kLargestPrintout, so this run ends
  // with kTooLarge instead of blocking.
  const Outcome run = convert({"pigeons", "--root", root(), endless.string()});
  EXPECT_EQ(run.status, kTooLarge) << run.err;
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

// A saved capture, edited or damaged on its way, brings a place "A;B" and control bytes into the
// header and a "|" and control bytes into a chip: the contest file holds a blank for each, so that
// its lines keep their fields and columns.
TEST_F(Convert, SavedCaptureAddsNoFieldsOrLinesToTheFile) {
  std::vector<std::string> lines =
      storedLines(testing::printedLines("basketing"), StoringRuleKind::Contest).lines();
  // Only the first 21 stored lines are kept, so the line pushed below is the only pigeon line in
  // the expected file.
  lines.resize(21);
  // The length 9 is given because of the embedded zero byte; the expected header shows each of
  // ';', '\r', '\f', '\x1b', '\a' and '\0' as one blank: "A;B\r\f\x1b\a\0X" becomes "A B     X".
  lines[5].replace(58, std::string::npos, std::string("A;B\r\f\x1b\a\0X", 9));
  // The literal is split so that the hex escape \x1b does not take the digits 5678 into itself.
  lines.push_back(" 1  |ES-09-1234567M |12|4\x1b" "5678\a|");
  const fs::path capture = root_.path() / "IC345";
  std::ofstream(capture, std::ios::binary) << CaptureText(lines).joined();
  const Outcome run = convert({"contest", "--list", "basketing", "--contest", "12", "--licence",
                               "345", "--root", root(), capture.string()});
  ASSERT_EQ(run.status, kConverted) << run.err;
  const std::string expected =
      "E01;12   ;A B     X       ;0000123456;0000098765;14.05.09 10:20:30;00.00.00 00:00:00;"
      "00.00.00 00:00:00; 000;037\r\n"
      "  1  ,ES,09-1234567,12 4 5678   ,00:00:00,14,01,M,1  ;---\r\n"
      "* " + shortDate(localToday()) + "\r\n";
  EXPECT_EQ(testing::fileBytes(root_.path() / "Quor" / "12" / "E120034501.Txt"), expected);
}

// The absent folder is never made, so writing fails; reportWritten prints that error, naming
// root/Quor and the reason, and returns kNotWritten.
TEST_F(Convert, UnwritableRootNamesThePathAndTheReason) {
  const std::string absent = (root_.path() / "absent").string();
  const Outcome run = convert({"pigeons", "--root", absent, "--printed", kDemo + "/archive.txt"});
  EXPECT_EQ(run.status, kNotWritten);
  EXPECT_NE(run.err.find((fs::path(absent) / "Quor").string() + ": la ruta no existe"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
}

// "123456" passes parseOptions as a plain name and is refused only when the file is written, so
// the status is kNotWritten, not kUsageError.
TEST_F(Convert, RefusedLicenceIsNotWritten) {
  const Outcome run = convert({"contest", "--list", "basketing", "--contest", "12", "--licence",
                               "123456", "--root", root(), "--printed", kDemo + "/basketing.txt"});
  EXPECT_EQ(run.status, kNotWritten);
  EXPECT_NE(run.err.find("123456"), std::string::npos);
}

// The first line is a pigeon and is written; the second is only warned about, and the warning
// names its line in the capture, 15, while the status stays kConverted.
TEST_F(Convert, PigeonLinesThatCannotBeReadAreReported) {
  const fs::path capture = root_.path() / "capture.txt";
  std::ofstream(capture, std::ios::binary)
      << testing::headWith("archive", {" 1  |ES-09-1234567M |1234567890|", " 2  |??|"}).joined();
  const Outcome run = convert({"pigeons", "--root", root(), capture.string()});
  EXPECT_EQ(run.status, kConverted);
  EXPECT_NE(run.err.find("la línea 15"), std::string::npos) << run.err;
}

TEST_F(Convert, AFolderNamedWithAccentsIsTakenAsTyped) {
  const fs::path accented = root_.path() / fs::path(u8"Colombófilo Peña");
  fs::create_directory(accented);
  // utf8Text hands the folder over as UTF-8, as runConvert expects; namePart turns "Ñ1" into
  // Windows-1252 for the club's files.
  const Outcome run =
      convert({"contest", "--list", "basketing", "--contest", "Ñ1", "--licence", "345", "--root",
               utf8Text(accented), "--printed", kDemo + "/basketing.txt"});
  ASSERT_EQ(run.status, kConverted) << run.err;
  const fs::path written = accented / "Quor" / fs::path(u8"Ñ1") / fs::path(u8"EÑ10034501.Txt");
  EXPECT_EQ(run.out, utf8Text(written) + "\n");
  EXPECT_TRUE(fs::is_regular_file(written));
}

// Names that are no names: each a usage error, and nothing written.
TEST_F(Convert, NamesThatAreNoNamesAreRefusedAndNothingIsWritten) {
  // Each pair fails in namePart: blanks or dots alone (an empty value too, caught before front()
  // or back() is read), a blank at either end, a final dot, "Ł" with no Windows-1252 form, and the
  // byte \xF1 alone, which is not UTF-8.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {".", "345"},   {"", "345"},    {" ", "345"},  {"..", "345"}, {" 12", "345"},
      {"12 ", "345"}, {"12.", "345"}, {"12", "  "},  {"12", ""},    {"12", " 34"},
      {"12", "34."},  {"Ł", "345"},   {"12", "\xF1"}};
  for (const auto& [code, licence] : refused) {
    const Outcome run = convert({"contest", "--list", "basketing", "--contest", code, "--licence",
                                 licence, "--root", root(), "--printed", kDemo + "/basketing.txt"});
    EXPECT_EQ(run.status, kUsageError) << "'" << code << "' '" << licence << "': " << run.err;
    EXPECT_EQ(run.err.rfind("quorkvt-convert: ", 0), 0u) << run.err;
  }
  // The root stays empty: refusal comes before readBounded, so not even Quor is made.
  EXPECT_TRUE(fs::is_empty(root_.path()));
}

TEST_F(Convert, AnEmptyRootIsRefusedNotTakenForTheHomeFolder) {
  // trim empties both, so "  " is refused like "" instead of becoming a path of blanks.
  for (const char* empty : {"", "  "}) {
    const Outcome run = convert({"pigeons", "--root", empty, "--printed", kDemo + "/archive.txt"});
    EXPECT_EQ(run.status, kUsageError) << run.out;
    EXPECT_NE(run.err.find("--root no puede estar vacío"), std::string::npos) << run.err;
  }
}

TEST_F(Convert, AnArchiveWithoutItsOwnersNumberIsRefused) {
  std::vector<std::string> lines = testing::printedLines("archive");
  for (std::string& line : lines) {
    // Blanking "1234" leaves no digit in the header's owner columns, so namesItsOwner fails and
    // the run ends as a usage error before GrabaPalomas.
    if (line.rfind("PROPIETARIO", 0) == 0) line.replace(line.find("1234"), 4, "    ");
  }
  const fs::path printout = root_.path() / "printout.txt";
  std::ofstream(printout, std::ios::binary) << CaptureText(lines).joined();
  const Outcome run = convert({"pigeons", "--root", root(), "--printed", printout.string()});
  EXPECT_EQ(run.status, kUsageError) << run.out;
  EXPECT_NE(run.err.find("número del propietario"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(root_.path() / "Quor"));
}

class ConvertUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ConvertUsage, SaysWhatIsWrongThenTheUsage) {
  const Outcome run = convert(GetParam());
  EXPECT_EQ(run.status, kUsageError);
  EXPECT_EQ(run.err.rfind("quorkvt-convert: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("uso:"), std::string::npos);
}

// In order: no mode, an unknown mode, no file, --root with no value, two files, --list outside
// contest mode (an unknown option there), and contests missing --list, with a bad --list or
// missing --contest; the last names a file readBounded cannot open.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ConvertUsage,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"convert", "x"},
                      std::vector<std::string>{"pigeons"},
                      std::vector<std::string>{"pigeons", "--root"},
                      std::vector<std::string>{"pigeons", "a", "b"},
                      std::vector<std::string>{"pigeons", "--list", "checking", "a"},
                      std::vector<std::string>{"contest", "--contest", "1", "--licence", "2", "a"},
                      std::vector<std::string>{"contest", "--list", "archive", "--contest", "1",
                                               "--licence", "2", "a"},
                      std::vector<std::string>{"contest", "--list", "basketing", "--licence", "2",
                                               "a"},
                      std::vector<std::string>{"pigeons", "/nonexistent/printout.txt"}));

TEST(ConvertInformation, HelpAndVersionGoToStandardOutput) {
  // --help and --version count only when they stand alone; convert checks them before parsing any
  // options.
  const Outcome help = convert({"--help"});
  EXPECT_EQ(help.status, kConverted);
  EXPECT_EQ(help.out.rfind("uso:", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  const Outcome version = convert({"--version"});
  EXPECT_EQ(version.status, kConverted);
  EXPECT_EQ(version.out, "quorkvt-convert " QUORKVT_VERSION "\n");
  // Anywhere else they are unknown options, as before.
  EXPECT_EQ(convert({"pigeons", "--version", "a"}).status, kUsageError);
}

// The installed program, as a script would call it.
TEST_F(Convert, ProgramExitStatusesAreTheCommandsOwn) {
  const std::string program = QUORKVT_CONVERT_PROGRAM;
  auto status = [&](const std::string& args) {
    // The arguments are joined with blanks and no quoting, so each path given here has to be one
    // word for the shell.
    return testing::exitStatusOf(program + " " + args);
  };
  // 0, 1, 2 and 5 are kConverted, kWrongList, kUsageError and kTooLarge; checking.txt read as an
  // archive gives the wrong list.
  EXPECT_EQ(status("pigeons --root " + root() + " --printed " + kDemo + "/archive.txt"), 0);
  EXPECT_EQ(status("pigeons --root " + root() + " --printed " + kDemo + "/checking.txt"), 1);
  EXPECT_EQ(status("--bogus"), 2);
  const fs::path huge = root_.path() / "huge.txt";
  // kLargestPrintout + 1 newlines is one byte more than readBounded accepts.
  std::ofstream(huge, std::ios::binary) << std::string(kLargestPrintout + 1, '\n');
  EXPECT_EQ(status("pigeons --root " + root() + " " + huge.string()), 5);
}

}  // namespace
}  // namespace kvt
