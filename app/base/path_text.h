// File-system paths and the text they are made from or shown as. A path is Unicode on every
// platform (UTF-8 bytes on Linux, UTF-16 on Windows); only what the club's files hold is
// Windows-1252. None of these conversions throws: a character that cannot be converted becomes
// the replacement character.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kvt {

std::filesystem::path pathFromUtf8(std::string_view utf8);

// A folder or file name made of the club's Windows-1252 text (a contest code, a licence).
std::filesystem::path pathFromWindows1252(std::string_view bytes);

// The path as UTF-8 text, for messages.
std::string utf8Text(const std::filesystem::path& path);

}  // namespace kvt
