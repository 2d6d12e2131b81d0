// The club's single-byte text (Windows-1252: what the clock prints and the club's files hold) and
// Unicode, without the C locale. Windows-1252 is Latin-1 but for 0x80..0x9F, where it has the euro
// sign, typographic quotes and a few letters; five of those bytes stand for no character and are
// taken as the control characters of the same number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvt {

char16_t unicodeOfWindows1252(char byte);

// The byte of a character, or none when Windows-1252 cannot hold it.
std::optional<char> windows1252Of(char32_t character);

std::string utf8FromWindows1252(std::string_view bytes);

// None when the text is no UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> windows1252FromUtf8(std::string_view utf8);

}  // namespace kvt
