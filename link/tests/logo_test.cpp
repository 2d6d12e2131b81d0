// The logo picture as printers copy it: one to one, only the top-left 20 x 2 character cells.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "pdf_device.h"
#include "pdf_reading.h"
#include "printing.h"

namespace quorlink {
namespace {

using testing::GreyPicture;
using testing::InkBox;

// A printer as far as the logo goes: its letter "A", and the area the logo is copied into.
class LogoArea final : public PrintDevice {
 public:
  // Keeps the letter "A" extent that Printing reads through measureLetterA, so each test printer
  // can be sized differently.
  explicit LogoArea(Extent letterA) : letterA_(letterA) {}
  Extent measureLetterA() override { return letterA_; }
  void requestPortrait() override {}
  void selectCaptureFont(int, int, int) override {}
  bool canCopyBitmaps() override { return true; }
  void startDocument(const std::string&) override {}
  void startPage() override {}
  void printText(int, int, std::string_view) override {}
  // Only the size that Printing asks to copy is kept; the position is ignored, because the test
  // checks whether the mark fits, not where it lands.
  void drawLogo(int, int, int width, int height) override { copied = {width, height}; }
  void endPage() override {}
  void endDocument() override {}

  Extent copied;

 private:
  Extent letterA_;
};

// Reads size bytes from at as a little-endian number, folding from the last byte down: the bytes
// 0x2E 0x04 with size 2 give 0x042E = 1070. bytes.at throws std::out_of_range past the end.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  }
  return value;
}

// The Windows resource: 8 bits a pixel through a palette of greys, rows from the bottom.
GreyPicture windowsLogo() {
  std::ifstream file(QUORLINK_ASSETS_DIR "/logo.bmp", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // The picture is empty unless the file has the 54-byte BMP headers, the "BM" signature and 8
  // bits per pixel (the field at 28); the size checks in the test then fail.
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0 || littleEndian(bytes, 28, 2) != 8) {
    return {};
  }
  const std::uint32_t pixelsAt = littleEndian(bytes, 10, 4);
  // The palette follows the 14-byte file header and the info header, whose own size is stored at
  // 14.
  const std::uint32_t paletteAt = 14 + littleEndian(bytes, 14, 4);
  GreyPicture picture;
  picture.width = static_cast<int>(littleEndian(bytes, 18, 4));
  picture.height = static_cast<int>(littleEndian(bytes, 22, 4));
  // BMP rows are padded to a multiple of 4 bytes, so a width of 1134 takes 1136 bytes a row.
  const std::size_t rowSize = (static_cast<std::size_t>(picture.width) + 3) / 4 * 4;
  for (int y = 0; y < picture.height; ++y) {
    // Rows are stored bottom first, so picture row y is stored row height - 1 - y.
    const std::size_t row = pixelsAt + (picture.height - 1 - y) * rowSize;
    for (int x = 0; x < picture.width; ++x) {
      const auto index = static_cast<unsigned char>(bytes.at(row + x));
      // A grey's blue, green and red are equal.
      picture.pixels.push_back(static_cast<unsigned char>(bytes.at(paletteAt + 4 * index)));
    }
  }
  return picture;
}

// For each printer, the copy area that Printing hands to drawLogo must reach the right and bottom
// edges of the logo's ink; those edges are exclusive, so equality still fits.
TEST(LogoPicture, WholeMarkFitsTheAreaThatUsualPrintersCopy) {
  struct Printer {
    const char* name;
    PrintDevice::Extent letterA;
  };
  PdfDevice pdf(kA4, nullptr);
  const Printer printers[] = {
      {"a 300-dpi printer whose base font is of 12 points", {25, 50}},
      {"a 600-dpi printer whose base font is of 12 points", {50, 100}},
      {"the PDF printout", pdf.measureLetterA()},
  };
  const InkBox mark = testing::inkBox(testing::builtInLogo());
  ASSERT_NE(mark, InkBox{}) << "the logo picture shows nothing";
  for (const Printer& printer : printers) {
    auto device = std::make_unique<LogoArea>(printer.letterA);
    // The reference is taken before the device is moved into Printing, so the recorded size can
    // still be read once Printing owns it.
    const LogoArea& area = *device;
    Printing printing;
    printing.setup(std::move(device), "quorKVT");
    printing.drawLogo();
    EXPECT_LE(mark.right, area.copied.width) << printer.name;
    EXPECT_LE(mark.bottom, area.copied.height) << printer.name;
  }
}

TEST(LogoPicture, WindowsResourceIsThePictureBuiltIntoTheLibrary) {
  const GreyPicture windows = windowsLogo();
  const GreyPicture builtIn = testing::builtInLogo();
  EXPECT_EQ(windows.width, 1134);
  EXPECT_EQ(windows.height, 174);
  EXPECT_EQ(builtIn.width, windows.width);
  EXPECT_EQ(builtIn.height, windows.height);
  EXPECT_TRUE(builtIn.pixels == windows.pixels);
}

}  // namespace
}  // namespace quorlink
