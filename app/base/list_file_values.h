// What a value may hold in the club's list files, the contest file and the pigeon file. They know
// no quoting: a "," or ";" inside a value would add a field for whoever reads the line, a CR or
// LF would split it, and NUL, BEL, ESC, a form feed or any other control byte has no place in a
// text that the club's programs read. The clock never prints them inside a value; they reach one
// from an edited or damaged saved capture. Each becomes a blank: the file has no way to carry the
// character itself, a blank is what a field holds where nothing was printed, and every fixed
// column stays in place, so the rest of the reading is written as it is.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

// The value at width (cut, or padded with blanks), every separator and control byte a blank,
// appended to out.
void appendFileValue(std::string& out, std::string_view value, std::size_t width);

// The header line as the file holds it: the ";" after each field of the given widths stays, and
// every other separator or control byte, in a field or where a ";" belongs, becomes a blank. The
// field after the last width runs to the end of the line.
std::string fileHeader(std::string_view header, std::span<const std::size_t> fieldWidths);

}  // namespace kvt
