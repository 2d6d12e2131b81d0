/*
 * Holds the fixed layout facts of a clock's printed lists, all read by column position. Parsers
 * call titleNames first, to turn away a list of the wrong kind. They then walk lines from
 * firstPigeonLine, keeping only lines that pass hasPigeonDigit and fail isClosingCount.
 */
#include "list_layout.h"

#include "fixed_text.h"

namespace kvt {

char typeLetter(ListKind kind) {
  switch (kind) {
    case ListKind::Basketing:
      return 'E';
    case ListKind::Checking:
      return 'C';
    case ListKind::Archive:
      return 'P';
  }
  // Reached only with a value outside the enum.
  return '\0';
}

bool titleNames(const CaptureText& capture, ListKind kind) {
  const std::string_view title = trim(columns(capture.line(1), 21, 50));
  switch (kind) {
    case ListKind::Basketing:
      return title == "LISTA DE ENCESTAR";
    case ListKind::Checking:
      // The two blanks after "DE" must match as printed, since trimming only removes blanks at the
      // ends.
      return title == "LISTA DE  COMPROBACION";
    case ListKind::Archive:
      return title == "LISTA DEL ARCHIVO";
  }
  return false;
}

bool isEndMarker(std::string_view line) {
  return upper(trim(columns(line, 20, 59))) == "LISTA HASTA QUE AFILACION";
}

bool hasPigeonDigit(std::string_view line) {
  const std::string_view column2 = trim(columns(line, 2, 2));
  // A blank column 2 trims to empty and fails, and "0" fails too.
  return column2.size() == 1 && column2[0] >= '1' && column2[0] <= '9';
}

bool isClosingCount(std::string_view line, ListKind kind) {
  std::string_view text = trim(line);
  const std::size_t digits = text.find_first_not_of("0123456789");
  // A result of 0 means the text starts with no digit, and npos means it is all digits; either one
  // refuses. Example: "12 PALOMAS LLEGADAS" leaves " PALOMAS LLEGADAS".
  if (digits == 0 || digits == std::string_view::npos) return false;
  text.remove_prefix(digits);
  return text == (kind == ListKind::Checking ? " PALOMAS LLEGADAS" : " PALOMAS ENCESTADAS");
}

std::string identField(std::string_view line, std::size_t first, std::size_t last) {
  return fit(zeroFill(trim(columns(line, first, last)), 10), 10);
}

std::size_t firstPigeonLine(ListKind kind) {
  return kind == ListKind::Archive ? 14 : 21;
}

}  // namespace kvt
