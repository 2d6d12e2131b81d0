// Where a clock's printed lists hold their values: the title that names the list, the end marker
// of the pigeons, the test that tells a pigeon line, and the fixed texts of empty fields.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "capture_text.h"

namespace kvt {

enum class ListKind { Basketing, Checking, Archive };

// The type letter of a list, which also starts the header line and the output file's name.
char typeLetter(ListKind kind);

// The list whose title stands on line 1, cols 21-50 (trimmed, compared exactly), if any.
bool titleNames(const CaptureText& capture, ListKind kind);

// cols 20-59, trimmed and upper-cased, read "LISTA HASTA QUE AFILACION".
bool isEndMarker(std::string_view line);

// Column 2, trimmed and upper-cased, is one of the digits 1 to 9.
bool hasPigeonDigit(std::string_view line);

// The line with which the clock closes a basketing (kind Basketing) or checking (kind Checking)
// list, the count of its pigeons: " 5 PALOMAS ENCESTADAS", "12 PALOMAS LLEGADAS". Its column 2
// holds a digit, yet it is no pigeon line. (The archive list closes with "TOTAL PALOMAS ...",
// which never passes the digit test.)
bool isClosingCount(std::string_view line, ListKind kind);

// An identification field of the head: cols first..last, trimmed and zero-filled to 10.
std::string identField(std::string_view line, std::size_t first, std::size_t last);

// The first line that may hold a pigeon: the head of a basketing or checking list is 21 lines,
// that of an archive list 14.
std::size_t firstPigeonLine(ListKind kind);

// A clock holds at most 1001 pigeons and prints no line of more than 75 characters, so its
// longest list, head and closing lines included, stays below 100 KB. A text of more than ten
// times that is no clock's printout.
inline constexpr std::size_t kLargestPrintout = 1024 * 1024;

// The widths of the header line's fields, which ";" joins, the last field left out (it runs to the
// end of the line): of a basketing or checking list the type letter with Ca, numero, texto,
// ident1, ident2, fecha1, fecha2, fecha3 and valor4, before total; of an archive list the type
// letter with numero8, texto and ident1, before ident2.
inline constexpr std::array<std::size_t, 9> kContestHeaderWidths{3, 5, 16, 10, 10, 17, 17, 17, 4};
inline constexpr std::array<std::size_t, 3> kArchiveHeaderWidths{9, 16, 10};

inline constexpr std::string_view kEmptyDateTime = "00.00.00 00:00:00";
inline constexpr std::string_view kEmptyValor4 = " 000";
inline constexpr std::string_view kWrongListMessage = "El Tipo de Listado es Incorrecto";

}  // namespace kvt
