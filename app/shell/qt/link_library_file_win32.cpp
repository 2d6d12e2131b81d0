#include "link_library_file.h"

namespace kvt::link {

QStringList libraryLocations() {
  // Installed, the program's folder is C:\QuorKVT, where quorlink.dll is the 32-bit drop-in that
  // the clubs' 32-bit hosts load by that fixed path; this 64-bit program's own copy lies in x64\,
  // where only it looks. In the build's bin folder the library beside the program is its own.
  return {QStringLiteral("x64/quorlink.dll"), QStringLiteral("quorlink.dll")};
}

}  // namespace kvt::link
