// Why a step of the library failed, carried up to the export that reports it (quorlinkLastError):
// the reason of quorlink.h, and what the system said, where it said anything.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quorlink.h"

namespace quorlink {

struct [[nodiscard]] Result {
  QuorlinkError reason = QUORLINK_ERROR_NONE;
  std::uint16_t systemCode = 0;  // errno, or GetLastError on Windows; 0 when none was given
  std::uint8_t port = 0;         // the COM number an opening concerns; 0 for other steps

  constexpr Result() = default;
  constexpr Result(QuorlinkError why, std::uint16_t code = 0) : reason(why), systemCode(code) {}

  explicit constexpr operator bool() const { return reason == QUORLINK_ERROR_NONE; }
};

inline constexpr Result kDone{};

// The reason of the calling thread's last export (thread_result_posix.cpp,
// thread_result_win32.cpp): set by every export but the version query and quorlinkLastError.
void keepThreadResult(const Result& result);
Result threadResult();

// The English text of a result, as quorlinkLastError writes it ("COM3: access denied (system
// error 13)"), cut to size - 1 characters and zero-terminated; nothing when size is 0.
void writeResultText(const Result& result, char* buffer, std::size_t size);

}  // namespace quorlink
