/*
 * Turns a Result into the English line that quorlinkLastError reports: an optional "COMn: "
 * prefix, the reason's text and an optional system-error suffix, joined into the caller's buffer.
 */
#include <cstdio>

#include "result.h"

namespace quorlink {

namespace {

// A reason that no case names falls out of the switch to "unknown error".
const char* reasonText(QuorlinkError reason) {
  switch (reason) {
    case QUORLINK_ERROR_NONE: return "no error";
    case QUORLINK_ERROR_NO_SUCH_PORT: return "no such port";
    case QUORLINK_ERROR_ACCESS_DENIED: return "access denied";
    case QUORLINK_ERROR_PORT_BUSY: return "port busy, held by another program";
    case QUORLINK_ERROR_NOT_SERIAL: return "not a serial port";
    case QUORLINK_ERROR_LINE_SETTINGS: return "the port refused 9600 baud 8N1";
    case QUORLINK_ERROR_OPEN_FAILED: return "the port could not be opened";
    case QUORLINK_ERROR_NOT_OPEN: return "the link is not open";
    case QUORLINK_ERROR_CLOCK_PRINTING: return "the clock is printing a document";
    case QUORLINK_ERROR_WRITE_FAILED: return "the port did not take the bytes";
    case QUORLINK_ERROR_NO_ANSWER: return "the clock did not answer";
    case QUORLINK_ERROR_ANSWER_CUT: return "the clock's answer was cut short";
    case QUORLINK_ERROR_WRONG_ANSWER: return "the clock answered something else";
    case QUORLINK_ERROR_REFUSED: return "the clock did not accept the records";
    case QUORLINK_ERROR_BAD_ARGUMENT: return "bad argument";
    case QUORLINK_ERROR_BAD_RECORD_COUNT: return "the owner record's count is not 0..1001";
    case QUORLINK_ERROR_NO_DATA: return "nothing of that kind has been read";
    case QUORLINK_ERROR_NO_RECORD: return "no record at that index";
    case QUORLINK_ERROR_SYSTEM: return "out of memory or threads";
  }
  return "unknown error";
}

}  // namespace

void writeResultText(const Result& result, char* buffer, std::size_t size) {
  // With a null buffer or a size of 0 there is no room even for the closing zero, so nothing is
  // written.
  if (buffer == nullptr || size == 0) return;
  char port[16] = "";
  // The largest port, 255, gives "COM255: ", 8 characters plus the zero, well inside 16.
  if (result.port != 0) std::snprintf(port, sizeof port, "COM%u: ", unsigned{result.port});
  char system[32] = "";
  if (result.systemCode != 0) {
    // The largest code, 65535, gives " (system error 65535)", 21 characters plus the zero, inside
    // 32. For port 3, access denied and code 13, the result reads "COM3: access denied (system
    // error 13)".
    std::snprintf(system, sizeof system, " (system error %u)", unsigned{result.systemCode});
  }
  // snprintf cuts what does not fit and always ends with the zero.
  std::snprintf(buffer, size, "%s%s%s", port, reasonText(result.reason), system);
}

}  // namespace quorlink
