/*
 * Turns the club's Windows-1252 bytes into UTF-8, then a path.
 */
#include "path_text.h"

#include "windows1252.h"

namespace kvt {

std::filesystem::path pathFromWindows1252(std::string_view bytes) {
  return pathFromUtf8(utf8FromWindows1252(bytes));
}

}  // namespace kvt
