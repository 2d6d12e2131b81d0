/*
 * Builds Tolvex request frames, and computes the checksum that both the request builder and the
 * reply check use.
 */
#include "tolvex_frame.h"

#include <algorithm>
#include <numeric>

namespace quorlink::tolvex {

std::uint8_t checksum(const std::uint8_t* bytes, std::size_t count) {
  // Sums in unsigned and keeps the low eight bits, which is the sum modulo 256. For example, 0xFF
  // and 0x02 give 0x01.
  return static_cast<std::uint8_t>(std::accumulate(bytes, bytes + count, 0u));
}

std::vector<std::uint8_t> request(Code code, std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> frame(5 + data.size() + 1);
  frame[0] = 0x33;
  frame[1] = 0x21;
  frame[2] = 0xCE;
  // Counts the code byte plus the data. For example, 4 data bytes give 5 and a 10-byte frame.
  frame[3] = static_cast<std::uint8_t>(data.size() + 1);
  frame[4] = code;
  std::copy(data.begin(), data.end(), frame.begin() + 5);
  frame.back() = checksum(frame.data(), frame.size() - 1);
  return frame;
}

std::vector<std::uint8_t> recordDigits(std::size_t number) {
  // Keeps only the last four digits. For example, 7 gives "0007" and 12345 gives "2345".
  const unsigned value = static_cast<unsigned>(number % 10000);
  return {static_cast<std::uint8_t>('0' + value / 1000),
          static_cast<std::uint8_t>('0' + value / 100 % 10),
          static_cast<std::uint8_t>('0' + value / 10 % 10),
          static_cast<std::uint8_t>('0' + value % 10)};
}

}  // namespace quorlink::tolvex
