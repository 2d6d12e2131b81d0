// Reading back a printed PDF with poppler's command-line tools, to see where the lines and the
// logo came out, and the logo picture as the library holds it.
#pragma once

#include <string>
#include <vector>

namespace quorlink::testing {

// A printed line: its page (from 1), the box of its text in device units right of and below the
// printable corner, and its text (runs of blanks become one blank).
struct PrintedLine {
  int page;
  double top;
  std::string text;
  double left;
  double right;
  double bottom;
};
std::vector<PrintedLine> printedLines(const std::string& pdf);

// A picture on a page: its page and its size in pixels.
struct PrintedImage {
  int page;
  int width;
  int height;
};
std::vector<PrintedImage> printedImages(const std::string& pdf);

// A picture in grey levels (0 black, 255 white), rows from the top; -1 outside it.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int at(int x, int y) const;
};

// A page as a person sees it: rendered at the given resolution. Empty when there is no such page.
GreyPicture renderedPage(const std::string& pdf, int page, int dpi);

// The grey level of a page rendered at 60 dpi, at the point given in device units below and right
// of the printable corner.
int greyAt(const std::string& pdf, int page, int x, int y);

// The smallest box around the pixels that are not white; right and bottom are past the last ones.
// All zero for a white picture.
struct InkBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const InkBox&) const = default;
};
InkBox inkBox(const GreyPicture& picture);

// The logo picture built into the library; empty when it cannot be decoded.
GreyPicture builtInLogo();

// The standard output of a shell command.
std::string commandOutput(const std::string& command);

}  // namespace quorlink::testing
