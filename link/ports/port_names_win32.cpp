#include <string>

#include "port_names.h"

namespace quorlink {

// The device name is COM followed by the number, as users know it; the link opens it by its
// device-namespace name (\\.\COM12).
std::string portDevicePath(unsigned portNumber) {
  return "COM" + std::to_string(portNumber);
}

}  // namespace quorlink
