/*
 * Converts between single-byte Windows-1252 text and Unicode with a fixed table instead of the C
 * locale. Bytes outside 0x80..0x9F map to the code point of the same number. Inside that range
 * kHighControls gives the character, and a zero entry falls back to the byte's own number, so
 * every byte has a character and windows1252Of can map it back. windows1252FromUtf8 decodes with
 * nextUtf8, which rejects malformed, overlong, surrogate and out-of-range sequences. It then maps
 * each character to its byte and fails the whole text at the first character that has none.
 */
#include "windows1252.h"

#include <array>

namespace kvt {

namespace {

// The characters of 0x80..0x9F; 0 marks the five unused bytes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Example: 0xF1 becomes 0xC3 0xB1, the top five bits going into the lead byte and the low six
    // into the continuation byte.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {  // every character of Windows-1252 lies in the basic plane
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The next character of a UTF-8 text, advancing at; none when the bytes there are no UTF-8.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // Bytes 0x80..0xC1 get no follow count and are refused. Continuation bytes cannot start a
  // character, and 0xC0 or 0xC1 would only start overlong forms.
  const std::size_t follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
  // Length is checked before any continuation byte is read, so a sequence cut off at the end of
  // the text never reads past it.
  if (follow == 0 || lead > 0xF4 || at + follow > text.size()) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for four.
  char32_t c = lead & (0x3F >> follow);
  for (std::size_t i = 0; i < follow; ++i) {
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Example: E0 80 AF decodes to 0x2F, below the 0x800 a three-byte form needs, so it is refused
  // as overlong.
  if (c < kSmallest[follow] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

}  // namespace

char16_t unicodeOfWindows1252(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  // Only 0x80..0x9F consult the table; a zero entry there, and every other byte, yields the byte's
  // own number.
  const char16_t high = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : 0;
  return high != 0 ? high : b;
}

std::optional<char> windows1252Of(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    const char16_t held = kHighControls[i];
    // A zero entry matches its own byte number, which keeps the round trip for the unused bytes;
    // any other entry matches its character.
    if (held == 0 ? c == 0x80 + i : held == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

std::string utf8FromWindows1252(std::string_view bytes) {
  std::string utf8;
  // Each byte becomes at most three UTF-8 bytes; the reserve is only a first guess.
  utf8.reserve(bytes.size() * 2);
  for (const char byte : bytes) appendUtf8(utf8, unicodeOfWindows1252(byte));
  return utf8;
}

std::optional<std::string> windows1252FromUtf8(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = nextUtf8(utf8, at);
    const std::optional<char> byte = c ? windows1252Of(*c) : std::nullopt;
    // A single unconvertible character fails the whole text, so no partial result is returned.
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

}  // namespace kvt
