// The names that Windows reads as something else: a contest folder so named would send the club's
// files to a device, or to a folder of another name.
#include <gtest/gtest.h>

#include "output_file.h"

namespace kvt {
namespace {

TEST(PlainNameOnWindows, RefusesDevicesTrimmedNamesAndRefusedCharacters) {
  for (const char* name : {"CON", "nul", "Aux.Txt", "COM1", "lpt9.x", "COM\xB9", "CONOUT$", "NUL ",
                           "12.", "12 ", "a?b", "a*b", "a<b", "a|b", "a\"b"}) {
    EXPECT_FALSE(isPlainName(name)) << name;
  }
  for (const char* name : {"12", ".", "CONCURSO", "COM10", "COM", "LPT", "ECON0034501.Txt",
                           "NULO", "\xD1U"}) {
    EXPECT_TRUE(isPlainName(name)) << name;
  }
}

}  // namespace
}  // namespace kvt
