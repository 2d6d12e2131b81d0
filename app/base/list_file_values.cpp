/*
 * Cleans values for the club's list files by turning separators and control bytes into blanks.
 * fileHeader walks the header alongside the field widths to tell which positions hold the ";" that
 * must stay.
 */
#include "list_file_values.h"

#include "fixed_text.h"

namespace kvt {

namespace {

bool fitsInValue(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte != 0x7F && c != ',' && c != ';';
}

}  // namespace

void appendFileValue(std::string& out, std::string_view value, std::size_t width) {
  const std::size_t start = out.size();
  appendFit(out, value, width);
  for (std::size_t i = start; i < out.size(); ++i) {
    if (!fitsInValue(out[i])) out[i] = ' ';
  }
}

std::string fileHeader(std::string_view header, std::span<const std::size_t> fieldWidths) {
  std::string line(header);
  auto width = fieldWidths.begin();
  std::size_t separator = width == fieldWidths.end() ? line.size() : *width;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i == separator) {
      ++width;
      // The next separator lies one past this one plus the next field's width: widths {3, 4} put
      // separators at indexes 3 and 8.
      separator = width == fieldWidths.end() ? line.size() : i + 1 + *width;
      if (line[i] == ';') continue;
    }
    if (!fitsInValue(line[i])) line[i] = ' ';
  }
  return line;
}

}  // namespace kvt
