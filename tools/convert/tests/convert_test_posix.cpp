// The command on what Linux shows of folders: links, and a disk that takes no more.
#include <fstream>

#include "convert_fixture.h"
#include "platform_steps.h"

namespace kvt {
namespace {

TEST_F(Convert, AFolderThatCannotBeLookedAtIsNotWrittenAndSaysWhy) {
  fs::create_symlink("Quor", root_.path() / "Quor");  // a link that leads back to itself
  const Outcome run = convert({"pigeons", "--root", root(), "--printed", kDemo + "/archive.txt"});
  EXPECT_EQ(run.status, kNotWritten);
  EXPECT_NE(run.err.find("Quor: la ruta tiene un enlace que vuelve sobre sí mismo."),
            std::string::npos)
      << run.err;
  EXPECT_EQ(testing::exitStatusOf(std::string(QUORKVT_CONVERT_PROGRAM) + " pigeons --root " +
                                  root() + " --printed " + kDemo + "/archive.txt"),
            kNotWritten);
}

TEST_F(Convert, AFileThatCannotBeWrittenLeavesNoContestFolderBehind) {
  // More pigeons than the disk takes.
  std::vector<std::string> pigeons;
  for (int tag = 1; tag <= 30; ++tag) {
    pigeons.push_back(" " + std::to_string(tag) + (tag < 10 ? "  " : " ") + "|ES-09-12345" +
                      (tag < 10 ? "0" : "") + std::to_string(tag) + "M |1234567890|");
  }
  const fs::path capture = root_.path() / "capture.txt";
  std::ofstream(capture, std::ios::binary) << testing::headWith("basketing", pigeons).joined();
  fs::create_directory(root_.path() / "Quor");
  Outcome run;
  {
    const testing::FailingReplacement full(root_.path() / "Quor" / "12" / "E120034501.Txt");
    run = convert({"contest", "--list", "basketing", "--contest", "12", "--licence", "345",
                   "--root", root(), capture.string()});
  }
  EXPECT_EQ(run.status, kNotWritten) << run.out;
  EXPECT_TRUE(fs::is_empty(root_.path() / "Quor")) << run.err;
}

}  // namespace
}  // namespace kvt
