/*
 * Runs poppler's pdftotext, pdfimages and pdftoppm through a shell pipe and parses their output
 * into printed lines, images and grey pictures, turning PDF points into device units from the
 * printable corner. Words from pdftotext's box output are sorted by page, by top and then from the
 * left, and joined into lines. renderedPage writes a PGM file beside the PDF, reads it back and
 * removes it; greyAt samples such a render, and inkBox measures the non-white extent of any
 * picture, including builtInLogo's, which is the library's logo painted on white through cairo. A
 * tool that fails shows up as an empty result, or as -1 from greyAt.
 */
#include "pdf_reading.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "logo.h"
#include "pdf_device.h"

namespace quorlink::testing {

namespace {

double toDeviceUnits(double points) {
  // Points are 1/72 inch: they are scaled to device units, then shifted so that 0 is the printable
  // corner.
  return points * kDeviceUnitsPerInch / 72.0 - kPrintableOffset;
}

}  // namespace

// Reads the pipe to its end in 4 KB chunks; it is empty when popen fails, and the exit status is
// ignored.
std::string commandOutput(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, n);
    }
    ::pclose(pipe);
  }
  return output;
}

std::vector<PrintedLine> printedLines(const std::string& pdf) {
  const std::string html = commandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  struct Word {
    int page;
    double top;
    double left;
    std::string text;
    double right;
    double bottom;
  };
  std::vector<Word> words;
  int page = 0;
  // Each match is either a page start, which is only counted, or a word with xMin, yMin, xMax and
  // yMax and its text in groups 1 to 5.
  const std::regex token(R"re(<page |<word xMin="([^"]*)" yMin="([^"]*)" )re"
                         R"re(xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), token);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[0].str() == "<page ") {
      ++page;
      continue;
    }
    const auto at = [&](int field) { return toDeviceUnits(std::stod((*it)[field].str())); };
    words.push_back({page, at(2), at(1), (*it)[5].str(), at(3), at(4)});
  }
  // Words of one line share their top; lines in page order and from the top, words from the left.
  std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    if (a.page != b.page) return a.page < b.page;
    // Tops less than 5 device units apart count as one line, whose words are then ordered from the
    // left.
    if (std::abs(a.top - b.top) >= 5) return a.top < b.top;
    return a.left < b.left;
  });
  std::vector<PrintedLine> lines;
  for (const Word& word : words) {
    // A word joins the last line when it is on the same page and within 5 units of its top, after
    // one blank, which is why runs of blanks come back as one blank.
    if (!lines.empty() && lines.back().page == word.page &&
        std::abs(lines.back().top - word.top) < 5) {
      PrintedLine& line = lines.back();
      line.text += " " + word.text;
      line.top = std::min(line.top, word.top);
      line.right = std::max(line.right, word.right);
      line.bottom = std::max(line.bottom, word.bottom);
    } else {
      lines.push_back({word.page, word.top, word.text, word.left, word.right, word.bottom});
    }
  }
  return lines;
}

std::vector<PrintedImage> printedImages(const std::string& pdf) {
  std::istringstream list(commandOutput("pdfimages -list '" + pdf + "' 2>/dev/null"));
  std::vector<PrintedImage> images;
  std::string line;
  // The first two lines of pdfimages -list are the heading and the rule under it.
  std::getline(list, line);  // heading
  std::getline(list, line);  // rule
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    PrintedImage image{};
    int number = 0;
    std::string type;
    // Takes the first five columns (page, image number, type, width, height); any line that does
    // not parse is skipped.
    if (fields >> image.page >> number >> type >> image.width >> image.height) {
      images.push_back(image);
    }
  }
  return images;
}

int GreyPicture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  // Pixels are stored row by row from the top.
  return pixels[static_cast<std::size_t>(y) * width + x];
}

GreyPicture renderedPage(const std::string& pdf, int page, int dpi) {
  const std::string pgm = pdf + ".page";
  // A stale file from an earlier render is removed first, so a failed pdftoppm cannot pass off old
  // pixels; with -singlefile the tool itself appends ".pgm".
  std::remove((pgm + ".pgm").c_str());
  commandOutput("pdftoppm -r " + std::to_string(dpi) + " -gray -f " + std::to_string(page) +
                " -l " + std::to_string(page) + " -singlefile '" + pdf + "' '" + pgm +
                "' 2>/dev/null");
  std::ifstream in(pgm + ".pgm", std::ios::binary);
  GreyPicture picture;
  std::string magic;
  int maximum = 0;
  if (!(in >> magic >> picture.width >> picture.height >> maximum)) return {};
  // The header is magic, width, height and maximum; the single whitespace byte after it precedes
  // the binary grey bytes, one per pixel.
  in.get();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  in.read(reinterpret_cast<char*>(picture.pixels.data()),
          static_cast<std::streamsize>(picture.pixels.size()));
  const bool read = static_cast<bool>(in);
  in.close();
  std::remove((pgm + ".pgm").c_str());
  // A short read gives an empty picture rather than a partly filled one.
  return read ? picture : GreyPicture{};
}

int greyAt(const std::string& pdf, int page, int x, int y) {
  // 60 dpi: one pixel is ten device units.
  return renderedPage(pdf, page, 60).at((x + kPrintableOffset) / 10, (y + kPrintableOffset) / 10);
}

InkBox inkBox(const GreyPicture& picture) {
  // The box starts inverted (left and top at the far edges, right and bottom at 0), so the first
  // pixel that is not exactly 255 sets all four; right stays 0 only when there is no ink.
  InkBox box{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) == 255) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.right == 0 ? InkBox{} : box;
}

GreyPicture builtInLogo() {
  // The surface from loadLogo is owned here and destroyed at the end.
  cairo_surface_t* logo = loadLogo();
  if (logo == nullptr) return {};
  GreyPicture picture;
  picture.width = cairo_image_surface_get_width(logo);
  picture.height = cairo_image_surface_get_height(logo);
  // Painted on white in RGB, as the PDF device copies it; the picture is grey, so blue is its grey.
  cairo_surface_t* rgb =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  cairo_t* cr = cairo_create(rgb);
  // White is painted first, so the transparent parts of the logo come out white, as on paper.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, logo, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(rgb);
  const unsigned char* data = cairo_image_surface_get_data(rgb);
  const int stride = cairo_image_surface_get_stride(rgb);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t pixel = 0;
      // RGB24 keeps each pixel in a native-endian 32-bit word with blue in the low 8 bits; memcpy
      // reads it without alignment concerns.
      std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + 4 * x, sizeof pixel);
      picture.pixels.push_back(static_cast<unsigned char>(pixel & 0xFF));
    }
  }
  cairo_surface_destroy(rgb);
  cairo_surface_destroy(logo);
  return picture;
}

}  // namespace quorlink::testing
