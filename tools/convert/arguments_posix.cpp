// Linux hands a program its arguments as the bytes typed, UTF-8 in this system.
#include "arguments.h"

namespace kvt {

std::vector<std::string> commandArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace kvt
