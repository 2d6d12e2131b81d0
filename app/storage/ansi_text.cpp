/*
 * Converts one UTF-16 unit or byte at a time through the Windows-1252 table: toAnsi writes '?' for
 * a unit with no byte, holdsInAnsi is false at the first such unit, and fromAnsi maps each byte
 * back to one character.
 */
#include "ansi_text.h"

#include "windows1252.h"

namespace kvt {

std::string toAnsi(const QString& text) {
  std::string ansi;
  ansi.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) ansi.push_back(windows1252Of(c.unicode()).value_or('?'));
  return ansi;
}

bool holdsInAnsi(const QString& text) {
  for (const QChar c : text) {
    if (!windows1252Of(c.unicode())) return false;
  }
  return true;
}

QString fromAnsi(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char byte : text) result.append(QChar(unicodeOfWindows1252(byte)));
  return result;
}

}  // namespace kvt
