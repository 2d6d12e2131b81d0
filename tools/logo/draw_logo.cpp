// Draws the logo that the link library prints below the last line of every page, and writes it as
// the library's two pictures: logo.png (built into the library for cairo) and logo.bmp (the Windows
// resource). Both are committed; run this only to change the logo:
//
//   build/bin/draw_logo link/assets
//
// (In a build with the leak checker, add LSAN_OPTIONS=suppressions=cmake/lsan.supp, as the tests
// do: fontconfig keeps a little memory to the end.)
//
// A printer copies the picture's top-left 20 x 2 character cells one to one, and a 300-dpi
// printer has the smallest cells (an "A" of 25 x 50 dots gives 20 x 22 by 2 x 45 dots), so the
// whole mark is drawn inside that area and the rest of the picture stays white.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kPictureWidth = 1134;
constexpr int kPictureHeight = 174;
constexpr int kMarkWidth = 440;
constexpr int kMarkHeight = 90;
// Blank above the mark, so that its ink keeps clear of the line printed just above the logo.
constexpr int kTopMargin = 8;

void drawPigeon(cairo_t* cr) {
  // A pigeon in flight facing right, in a box of 80 x 80 whose corner is the origin.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 42, 50);
  cairo_scale(cr, 26, 13);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);  // body
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_arc(cr, 66, 37, 9, 0, 2 * std::numbers::pi);  // head
  cairo_fill(cr);
  const double beak[][2] = {{73, 33}, {84, 38}, {73, 42}};
  const double wing[][2] = {{30, 46}, {8, 6}, {58, 40}};
  const double tail[][2] = {{22, 48}, {0, 66}, {30, 58}};
  for (const auto* shape : {beak, wing, tail}) {
    cairo_move_to(cr, shape[0][0], shape[0][1]);
    cairo_line_to(cr, shape[1][0], shape[1][1]);
    cairo_line_to(cr, shape[2][0], shape[2][1]);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void drawMark(cairo_t* cr) {
  const double top = kTopMargin;
  const double height = kMarkHeight - kTopMargin - 2;
  const double radius = 10;
  // A black plate with rounded corners, as wide as the mark: black and white only, which every
  // printer prints crisp (a grey would be dithered).
  cairo_new_sub_path(cr);
  cairo_arc(cr, kMarkWidth - radius, top + radius, radius, -std::numbers::pi / 2, 0);
  cairo_arc(cr, kMarkWidth - radius, top + height - radius, radius, 0, std::numbers::pi / 2);
  cairo_arc(cr, radius, top + height - radius, radius, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, radius, top + radius, radius, std::numbers::pi, 1.5 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_save(cr);
  cairo_translate(cr, 34, top);
  drawPigeon(cr);
  cairo_restore(cr);

  // The name, in white, filling the plate right of the pigeon.
  const char* name = "QUOR KVT";
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, name, &extents);
  const double left = 128;                     // past the pigeon
  const double room = kMarkWidth - 14 - left;  // and the plate's right border
  const double capitals = 50;                  // high, leaving the plate's rim above and below
  const double scale = std::min(room / extents.width, capitals / extents.height);
  cairo_set_font_size(cr, 100 * scale);
  cairo_text_extents(cr, name, &extents);
  cairo_move_to(cr, left - extents.x_bearing,
                top + (height - extents.height) / 2 - extents.y_bearing);
  cairo_show_text(cr, name);
}

// The picture as grey levels, one byte a pixel, rows from the top.
std::vector<std::uint8_t> drawPicture() {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  drawMark(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::vector<std::uint8_t> grey(static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, data + y * stride + 4 * x, 4);
      // Drawn in greys only: the three channels agree.
      grey[static_cast<std::size_t>(y) * kPictureWidth + x] = pixel & 0xFF;
    }
  }
  cairo_surface_destroy(surface);
  return grey;
}

bool writePng(const std::vector<std::uint8_t>& grey, const std::filesystem::path& path) {
  // An A8 surface is written as an 8-bit grey PNG.
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, kPictureWidth, kPictureHeight);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kPictureHeight; ++y) {
    std::memcpy(data + y * stride, grey.data() + static_cast<std::size_t>(y) * kPictureWidth,
                kPictureWidth);
  }
  cairo_surface_mark_dirty(surface);
  const bool written =
      cairo_surface_write_to_png(surface, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A Windows bitmap of 8 bits a pixel with a palette of 256 greys, rows from the bottom, at
// 600 dpi.
bool writeBmp(const std::vector<std::uint8_t>& grey, const std::filesystem::path& path) {
  constexpr std::uint32_t kRowSize = (kPictureWidth + 3) / 4 * 4;
  constexpr std::uint32_t kPixelsOffset = 14 + 40 + 256 * 4;
  constexpr std::uint32_t kPixelsSize = kRowSize * kPictureHeight;
  constexpr std::uint32_t kDotsPerMetre = 23622;
  std::string out;
  out += "BM";
  put(out, kPixelsOffset + kPixelsSize, 4);
  put(out, 0, 4);
  put(out, kPixelsOffset, 4);
  put(out, 40, 4);
  put(out, kPictureWidth, 4);
  put(out, kPictureHeight, 4);
  put(out, 1, 2);  // planes
  put(out, 8, 2);  // bits a pixel
  put(out, 0, 4);  // no compression
  put(out, kPixelsSize, 4);
  put(out, kDotsPerMetre, 4);
  put(out, kDotsPerMetre, 4);
  put(out, 256, 4);  // colours used
  put(out, 0, 4);    // all of them important
  for (std::uint32_t level = 0; level < 256; ++level) put(out, level * 0x010101, 4);
  for (int y = kPictureHeight - 1; y >= 0; --y) {
    const auto* row = grey.data() + static_cast<std::size_t>(y) * kPictureWidth;
    out.append(reinterpret_cast<const char*>(row), kPictureWidth);
    out.append(kRowSize - kPictureWidth, '\0');
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::vector<std::uint8_t> grey = drawPicture();
  if (!writePng(grey, folder / "logo.png") || !writeBmp(grey, folder / "logo.bmp")) {
    std::fprintf(stderr, "%s: cannot write the logo into %s\n", argv[0], folder.c_str());
    return 1;
  }
  return 0;
}
