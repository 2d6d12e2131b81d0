// The club's Windows-1252 text and Unicode.
#include "windows1252.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

// Every one of the 256 bytes must survive both round trips, including the five unused ones in
// 0x80..0x9F.
TEST(Windows1252, EveryByteGoesToUnicodeAndBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    EXPECT_EQ(windows1252Of(unicodeOfWindows1252(c)), c) << byte;
    EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(std::string(1, c))), std::string(1, c))
        << byte;
  }
}

TEST(Windows1252, FromUtf8RefusesWhatItCannotHoldAndWhatIsNoUtf8) {
  EXPECT_EQ(windows1252FromUtf8("Peña €"), std::string("Pe\xF1") + "a \x80");
  // The refused inputs include characters Windows-1252 cannot hold, lead bytes with no
  // continuation, an overlong form and an encoded surrogate.
  for (const char* refused : {"Ł", "日本", "😀", "\xF1", "\xC3", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_EQ(windows1252FromUtf8(refused), std::nullopt) << refused;
  }
}

}  // namespace
}  // namespace kvt
