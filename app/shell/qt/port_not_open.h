// What the user reads when the clock's port did not open: "com port not open", then why, in
// Spanish, from the reason the link library gave (quorlinkLastError) and what the user can do
// about it. Plain C++, so that every reason's message can be checked without a device.
#pragma once

#include <cstdint>
#include <string>

#include "serial_devices.h"

namespace kvt {

// reason: a QUORLINK_ERROR_ value; libraryText: the library's own text of it, shown as a detail
// when the reason is none the user can act on. A reason of none (a library that tells no reason)
// leaves "com port not open" alone.
std::string portNotOpenMessage(std::int32_t reason, const std::string& libraryText, unsigned port,
                               const DeviceFolders& folders);

}  // namespace kvt
