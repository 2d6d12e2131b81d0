// A clock on a pseudo-terminal, in place of a real one on a serial port: the slave side is
// published as COM<n> in the link's ports folder, and what is written to the master side arrives
// at the link as if the clock had sent it. Used by the clock simulator quorclock and by the tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorclock {

// How long the clock lets the link set its line up after opening it, before it sends.
inline constexpr std::chrono::milliseconds kLinkSetUpTime{100};

// When bytes sent at line rate went out, as the machine's load left it: the first and the last
// write, and the longest time between two writes. That is the pause the link saw, however much
// longer than asked for the sender's sleeps turned out.
struct LineWrites {
  std::chrono::steady_clock::time_point first{};
  std::chrono::steady_clock::time_point last{};
  std::chrono::steady_clock::duration longestGap{0};
};

class PtyClock {
 public:
  // Opens a pseudo-terminal in raw mode and publishes its slave as COM<comNumber>, replacing an
  // entry of that name. Throws std::runtime_error when that cannot be done.
  explicit PtyClock(unsigned comNumber);
  ~PtyClock();  // removes the entry and closes the pseudo-terminal
  PtyClock(const PtyClock&) = delete;
  PtyClock& operator=(const PtyClock&) = delete;

  const std::string& slavePath() const { return slavePath_; }
  const std::string& entryPath() const { return entryPath_; }
  int masterFd() const { return master_; }

  // True while some program holds the slave side open.
  bool slaveOpen() const;
  // Waits until the slave side is opened and the link has had time to set its line up; false on
  // time-out. The link purges the line right after opening it, and a byte sent before that purge
  // would be lost as it would from a real clock that started printing in that instant.
  bool waitUntilOpened(std::chrono::milliseconds timeout) const;
  // Waits until the slave side is closed again; false on time-out.
  bool waitUntilClosed(std::chrono::milliseconds timeout) const;

  // From now on the master side is told when the program flushes the line, as the link does when
  // it opens the port and when it closes it (packet mode). A program that closes the port and
  // opens it again at once is never seen with the port closed, but is seen flushing it. What the
  // program writes is no longer read by receive() then.
  void watchFlushes();
  // Whether the program has flushed the line since the last call; waits up to timeout for it.
  bool waitForFlush(std::chrono::milliseconds timeout) const;

  // Sends bytes at once.
  void send(std::string_view bytes) const;
  // Sends bytes at line rate: perByte for each byte, as a clock on a 9600-baud line does
  // (about 1.04 ms a byte).
  LineWrites sendAtLineRate(std::string_view bytes, std::chrono::microseconds perByte) const;

  // What the link has written to the clock so far, waiting up to timeout for at least
  // minBytes.
  std::string receive(std::size_t minBytes, std::chrono::milliseconds timeout) const;

 private:
  int master_ = -1;
  std::string slavePath_;
  std::string entryPath_;
};

inline constexpr std::chrono::microseconds kLineRate{1042};  // 9600 baud, 10 bits a byte

}  // namespace quorclock
