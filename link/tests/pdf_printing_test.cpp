// Printing on a real PDF device: the pages as they come out, read back from the PDF.
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "capture.h"
#include "link.h"
#include "link_test_support.h"
#include "pdf_device.h"
#include "pdf_reading.h"
#include "print_device.h"
#include "printing.h"
#include "quorlink.h"

namespace quorlink {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Read by chooseDestination, which as a plain function pointer cannot capture; it must be set
// before openQuorKVT calls the chooser.
std::string chosenDestination;

// Fills the chooser's buffer with the destination, cut to size by snprintf, and returns 1 to
// report a choice.
int32_t QUORLINK_CALL chooseDestination(char* buffer, uint32_t size) {
  std::snprintf(buffer, size, "%s", chosenDestination.c_str());
  return 1;
}

// Returns 0 to report a cancelled choice and leaves the buffer untouched.
int32_t QUORLINK_CALL cancelChoice(char*, uint32_t) {
  return 0;
}

// The chosen printer, drawing all but the logo: the page as it would be without it.
class WithoutLogo final : public PrintDevice {
 public:
  // Takes ownership of the real device and forwards every call except drawLogo, so the output
  // differs from a normal printout only by the logo.
  explicit WithoutLogo(std::unique_ptr<PrintDevice> device) : device_(std::move(device)) {}
  Extent measureLetterA() override { return device_->measureLetterA(); }
  void requestPortrait() override { device_->requestPortrait(); }
  void selectCaptureFont(int height, int width, int weight) override {
    device_->selectCaptureFont(height, width, weight);
  }
  bool canCopyBitmaps() override { return device_->canCopyBitmaps(); }
  void startDocument(const std::string& name) override { device_->startDocument(name); }
  void startPage() override { device_->startPage(); }
  void printText(int x, int y, std::string_view text) override { device_->printText(x, y, text); }
  void drawLogo(int, int, int, int) override {}
  void endPage() override { device_->endPage(); }
  void endDocument() override { device_->endDocument(); }

 private:
  std::unique_ptr<PrintDevice> device_;
};

class WithoutLogoBackend final : public PrinterBackend {
 public:
  // The platform backend chooses as usual; when it gives no device, there is nothing to wrap.
  std::unique_ptr<PrintDevice> choose(const std::string& name, bool ask) override {
    std::unique_ptr<PrintDevice> device = platformPrinterBackend().choose(name, ask);
    if (device == nullptr) return nullptr;
    return std::make_unique<WithoutLogo>(std::move(device));
  }
};

class PdfPrinting : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in the pattern's own buffer, so pattern names the new unique
  // folder. The first printout goes to printout.pdf in it, and the layout's cell size becomes the
  // unit of every position that the tests expect.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorlink-pdf-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    chosenDestination = "file:" + pdf(1);
    regPrinterChooser(chooseDestination);
    linkFlags().linkOpen = true;
    ASSERT_EQ(openQuorKVT(1), 1);
    ASSERT_TRUE(printing().hasDevice());
    cellWidth_ = printing().layout().charWidth;
    cellHeight_ = printing().layout().charHeight;
    ASSERT_GT(cellHeight_, 0);
  }
  void TearDown() override {
    // Closing first ends any printout before the folder is removed; the rest restores the global
    // backend, chooser, idle tick and link flag for the next test.
    closeQuorKVT();
    installPrinterBackend(nullptr);
    regPrinterChooser(nullptr);
    capture::setIdleTick(100ms);
    linkFlags().linkOpen = false;
    fs::remove_all(folder_);
  }

  // Document 1 is printout.pdf and document n is printout-n.pdf, the names the tests expect for
  // the later printouts of one session.
  std::string pdf(int document) const {
    return (folder_ / (document == 1 ? std::string("printout.pdf")
                                     : "printout-" + std::to_string(document) + ".pdf"))
        .string();
  }
  // Feeds the bytes as printer text, then marks the end of the burst, as the capture would see a
  // real one.
  static void burst(std::string_view bytes) {
    capture::takePrinterText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    capture::burstEnded();
  }
  // Prints the bytes as a printout of their own into the file at path, through the backend
  // (nullptr: the platform's). Without a form feed at its end the printout is finished by silence.
  void printAlone(const std::string& bytes, const std::string& path, PrinterBackend* backend) {
    closeQuorKVT();
    installPrinterBackend(backend);
    chosenDestination = "file:" + path;
    ASSERT_EQ(openQuorKVT(1), 1);
    // A short idle tick ends a printout without a form feed quickly; bytes must not be empty here.
    if (bytes.back() != '\f') capture::setIdleTick(2ms);
    burst(bytes);
    // Waits up to 5 s (500 x 10 ms) for the file to appear before closing.
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(10ms);
    closeQuorKVT();
    capture::setIdleTick(100ms);
    installPrinterBackend(nullptr);
  }
  // Gives "LINE1\rLINE2\r..." with each line ended by a carriage return.
  static std::string numberedLines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) lines += "LINE" + std::to_string(i) + "\r";
    return lines;
  }

  fs::path folder_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
};

TEST_F(PdfPrinting, LinesStartTwoCellsDownAndStepByTheLineHeight) {
  burst("FIRST LINE\rSECOND\rTHIRD\r\f");
  const auto lines = testing::printedLines(pdf(1));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "FIRST LINE");
  EXPECT_NEAR(lines[0].top, 2 * cellHeight_, 0.25 * cellHeight_);
  EXPECT_NEAR(lines[1].top - lines[0].top, cellHeight_, 1);
  EXPECT_NEAR(lines[2].top - lines[1].top, cellHeight_, 1);
  // pdfinfo reports the page size name, so "(A4)" shows the page format.
  EXPECT_NE(testing::commandOutput("pdfinfo '" + pdf(1) + "'").find("(A4)"), std::string::npos);
}

// The printout is drawn in a temporary file first; a TMPDIR that names no folder (there the
// standard library throws) gives way to /tmp.
TEST_F(PdfPrinting, ATmpdirThatIsNoFolderStillGivesThePrintout) {
  const char* saved = std::getenv("TMPDIR");
  // Copied because setenv can invalidate the pointer that getenv returned.
  const std::string previous = saved != nullptr ? saved : "";
  const std::string notAFolder = (folder_ / "not-a-folder").string();
  // Creates an empty regular file, so TMPDIR names something that exists but is not a folder.
  std::fclose(std::fopen(notAFolder.c_str(), "w"));
  setenv("TMPDIR", notAFolder.c_str(), 1);
  burst("FIRST LINE\r\f");
  // TMPDIR is restored before the PDF is read back, so later tests are unaffected.
  if (saved != nullptr) {
    setenv("TMPDIR", previous.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  const auto lines = testing::printedLines(pdf(1));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "FIRST LINE");
}

TEST_F(PdfPrinting, EveryLineIsPrintedWholeUpTo132Characters) {
  std::string longest;
  for (int i = 0; i < 132; ++i) longest.push_back(static_cast<char>('0' + i % 10));
  // A 100-character line with an H at each end, so a cut at either end shows in the text.
  const std::string hundred = "H" + std::string(98, '-') + "H";
  burst(longest + hundred + "\r\f");
  const auto lines = testing::printedLines(pdf(1));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, longest);
  EXPECT_EQ(lines[1].text, hundred);
}

TEST_F(PdfPrinting, AFullPageStartsTheNextOneAtTheTopMargin) {
  burst(numberedLines(70) + "\f");
  const auto lines = testing::printedLines(pdf(1));
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(lines[65].page, 1);
  EXPECT_EQ(lines[65].text, "LINE66");
  // Page 1 holds 66 lines; the tolerance allows one device unit of drift per line step.
  EXPECT_NEAR(lines[65].top - lines[0].top, 65 * cellHeight_, 65);
  EXPECT_EQ(lines[66].page, 2);
  EXPECT_EQ(lines[66].text, "LINE67");
  // The second page starts one cell down, while the first starts two cells down.
  EXPECT_NEAR(lines[66].top, cellHeight_, 0.25 * cellHeight_);
}

TEST_F(PdfPrinting, LogoEndsAFormFeedAndAnIdleFinishButNotTheEndOfPrinting) {
  burst("ENDED BY A FORM FEED\r\f");
  capture::setIdleTick(2ms);
  burst("ENDED BY SILENCE\r");
  // More than 50 ticks, however long the load makes them.
  EXPECT_TRUE(testing::waitUntil([] { return !capture::documentOpen(); }, 10s));
  capture::setIdleTick(100ms);
  burst("ENDED BY CLOSING\r");
  closeQuorKVT();

  // The printouts ended by a form feed and by silence each carry one logo image of 20 x 2 cells;
  // the one ended by closing carries none.
  for (int document : {1, 2}) {
    const auto images = testing::printedImages(pdf(document));
    ASSERT_EQ(images.size(), 1u) << document;
    EXPECT_EQ(images[0].width, 20 * cellWidth_);
    EXPECT_EQ(images[0].height, 2 * cellHeight_);
  }
  EXPECT_TRUE(testing::printedImages(pdf(3)).empty());
  EXPECT_EQ(testing::printedLines(pdf(3)).at(0).text, "ENDED BY CLOSING");

  // The logo's dark corner stands one cell in, below the last line (which ended at 4 cells).
  const int logoTop = 4 * cellHeight_;
  // A point 30 units right of and below the logo's corner must be dark, while 20 units to its left
  // or above it the page is still light.
  EXPECT_LT(testing::greyAt(pdf(1), 1, cellWidth_ + 30, logoTop + 30), 64);
  EXPECT_GT(testing::greyAt(pdf(1), 1, cellWidth_ - 20, logoTop + 30), 192);
  EXPECT_GT(testing::greyAt(pdf(1), 1, cellWidth_ + 30, logoTop - 20), 192);
}

// The printout as a person reads it, rendered: every line's text whole where it was printed, the
// logo (what a page shows beyond the same printout without it) on every page, in none of the
// lines' boxes, and whole.
TEST_F(PdfPrinting, TheLogoCoversNoLineAndShowsWhole) {
  struct Printout {
    const char* what;
    std::string bytes;
    // Its size is the number of pages expected, and each entry is added to that page's top in
    // cells to give where the logo starts.
    std::vector<int> cellsAboveLogo;  // on every page: the lines printed above its logo
  };
  const Printout printouts[] = {
      // The form feed prints an empty line of its own.
      {"a list ended by a form feed", "LISTA DE ENCESTAR\r1 |ES-09-1234567M |1234567890|\r\f", {3}},
      {"a list ended by silence", "LISTA DEL ARCHIVO\r1 |ES-09-1234568H |\r", {2}},
      {"two full pages and two lines more", numberedLines(134) + "\f", {66, 66, 3}},
  };
  constexpr int kDpi = 150;
  constexpr int kUnitsPerPixel = static_cast<int>(kDeviceUnitsPerInch) / kDpi;
  // Converts device units from the printable corner into pixels of a page rendered at kDpi, by
  // adding back the printable offset.
  const auto pixel = [](double units) { return (units + kPrintableOffset) / kUnitsPerPixel; };
  const testing::InkBox mark = testing::inkBox(testing::builtInLogo());
  ASSERT_NE(mark, testing::InkBox{});

  for (const Printout& printout : printouts) {
    SCOPED_TRACE(printout.what);
    const std::string shown = (folder_ / "shown.pdf").string();
    const std::string plain = (folder_ / "plain.pdf").string();
    // Old files are removed so that printAlone's wait for the file sees this printout, not the
    // last one.
    fs::remove(shown);
    fs::remove(plain);
    WithoutLogoBackend withoutLogo;
    printAlone(printout.bytes, shown, nullptr);
    // The same bytes are printed a second time with the logo dropped, so the pixel difference
    // between the two renders is the logo alone.
    printAlone(printout.bytes, plain, &withoutLogo);

    std::vector<std::string> captured;
    std::istringstream clockLines(printout.bytes);
    // The expected lines are the pieces between carriage returns; the trailing form feed piece is
    // no line of text.
    for (std::string line; std::getline(clockLines, line, '\r');) {
      if (line != "\f") captured.push_back(line);
    }
    const auto lines = testing::printedLines(shown);
    ASSERT_EQ(lines.size(), captured.size());
    // The first page starts two cells down, every later page one cell down.
    const auto pageTop = [&](int page) { return (page == 1 ? 2 : 1) * cellHeight_; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // 66 lines a page: for example, index 66 is the first line of page 2.
      const int page = static_cast<int>(i) / 66 + 1;
      EXPECT_EQ(lines[i].text, captured[i]);
      EXPECT_EQ(lines[i].page, page) << captured[i];
      EXPECT_NEAR(lines[i].top, pageTop(page) + static_cast<int>(i % 66) * cellHeight_,
                  0.25 * cellHeight_)
          << captured[i];
    }

    for (int page = 1; page <= static_cast<int>(printout.cellsAboveLogo.size()); ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const testing::GreyPicture withLogo = testing::renderedPage(shown, page, kDpi);
      const testing::GreyPicture without = testing::renderedPage(plain, page, kDpi);
      ASSERT_FALSE(withLogo.pixels.empty());
      ASSERT_EQ(withLogo.pixels.size(), without.pixels.size());
      // Whatever the logo changes on the page, darker or lighter, is its ink.
      testing::GreyPicture logoInk = withLogo;
      for (std::size_t i = 0; i < logoInk.pixels.size(); ++i) {
        // Any pixel that differs becomes black ink and the rest white, so inkBox finds the logo's
        // extent.
        logoInk.pixels[i] = withLogo.pixels[i] == without.pixels[i] ? 255 : 0;
      }
      for (const testing::PrintedLine& line : lines) {
        if (line.page != page) continue;
        int covered = 0;
        // Each line's text box is rounded outward to whole pixels before counting logo ink inside
        // it.
        for (int y = static_cast<int>(pixel(line.top)); y < std::ceil(pixel(line.bottom)); ++y) {
          for (int x = static_cast<int>(pixel(line.left)); x < std::ceil(pixel(line.right)); ++x) {
            if (logoInk.at(x, y) == 0) ++covered;
          }
        }
        EXPECT_EQ(covered, 0) << "logo ink on the line " << line.text;
      }
      const testing::InkBox logo = testing::inkBox(logoInk);
      const int logoTop = pageTop(page) + printout.cellsAboveLogo[page - 1] * cellHeight_;
      // The logo is expected one cell in from the left, placed by the mark's own ink box, within
      // 1.5 pixels.
      EXPECT_NEAR(logo.left, pixel(cellWidth_ + mark.left), 1.5);
      EXPECT_NEAR(logo.right, pixel(cellWidth_ + mark.right), 1.5);
      EXPECT_NEAR(logo.top, pixel(logoTop + mark.top), 1.5);
      EXPECT_NEAR(logo.bottom, pixel(logoTop + mark.bottom), 1.5);
    }
  }
}

// With the choice cancelled there is no device, yet captured lines still reach the host (the form
// feed as an empty line) and no PDF is written.
TEST_F(PdfPrinting, CancelledChoiceMeansNoPrinterButCaptureGoesOn) {
  closeQuorKVT();
  regPrinterChooser(cancelChoice);
  ASSERT_EQ(openQuorKVT(1), 1);
  EXPECT_FALSE(printing().hasDevice());
  testing::HostLines host;
  burst("STILL CAPTURED\r\f");
  EXPECT_EQ(host.lines(), (std::vector<std::string>{"STILL CAPTURED", ""}));
  EXPECT_FALSE(fs::exists(pdf(1)));
}

}  // namespace
}  // namespace quorlink
