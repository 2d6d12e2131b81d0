// The command's arguments as UTF-8 text, whatever the platform hands a program.
#pragma once

#include <string>
#include <vector>

namespace kvt {

// The arguments after the program's name.
std::vector<std::string> commandArguments(int argc, char** argv);

}  // namespace kvt
