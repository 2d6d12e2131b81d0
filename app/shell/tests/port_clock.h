// A clock plugged in on a COM port, in place of a real one, for the program's tests: off Windows a
// pseudo-terminal published as COM<n> (port_clock_posix.cpp); on Windows, run under Wine, the
// native clock simulator quorclock, whose pseudo-terminal the Wine prefix maps to COM<n>
// (port_clock_win32.cpp).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace kvt::testing {

// 9600 baud, 10 bits a byte: the pace of a clock's line.
inline constexpr std::chrono::microseconds kClockLineRate{1042};

struct ClockPrintout {
  std::vector<std::string> lines;  // none: the clock prints nothing
  std::chrono::microseconds perByte = kClockLineRate;
  bool formFeed = true;  // a form feed ends the printout, as it ends a clock's list
};

class PortClock {
 public:
  // Plugs the clock in on COM<com>; the first time the port is opened, it prints the printout,
  // each line ended by CR LF, as a clock does when the official asks it for a list.
  explicit PortClock(unsigned com, ClockPrintout printout = {});
  ~PortClock();  // unplugged: a printout still on its way is cut off
  PortClock(const PortClock&) = delete;
  PortClock& operator=(const PortClock&) = delete;

  // The port as the capture window names it: COM<n>, off Windows followed by its device.
  std::string portText() const;

  // Waits until a program opens the port and has had the time to set its line up.
  bool waitUntilOpened(std::chrono::milliseconds timeout) const;
  // Whether the printout's last byte has gone out; waitUntilPrinted waits for it.
  bool printed() const;
  bool waitUntilPrinted(std::chrono::milliseconds timeout) const;
  // Waits until the program has closed the port again.
  bool waitUntilClosed(std::chrono::milliseconds timeout) const;

 private:
  struct Plugged;
  std::unique_ptr<Plugged> plugged_;
};

// Makes COM<com> name a device that is not there; gives the port as the capture window names it.
std::string unpluggedPort(unsigned com);

}  // namespace kvt::testing
