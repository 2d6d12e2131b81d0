// Linux names files with bytes, which this system takes as UTF-8 throughout.
#include "path_text.h"

namespace kvt {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::string(utf8));
}

std::string utf8Text(const std::filesystem::path& path) {
  return path.native();
}

}  // namespace kvt
