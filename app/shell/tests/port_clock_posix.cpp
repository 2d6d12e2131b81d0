#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "port_clock.h"
#include "port_names.h"
#include "pty_clock.h"

namespace kvt::testing {

using namespace std::chrono_literals;

// The pseudo-terminal, and a thread that prints once the port is opened. It prints line by line,
// so that an unplugging cuts the printout off after the line on its way.
struct PortClock::Plugged {
  Plugged(unsigned com, ClockPrintout printout) : clock(com), printout(std::move(printout)) {}

  void print() {
    while (!clock.waitUntilOpened(50ms)) {
      if (unplugged) return;
    }
    try {
      for (const std::string& line : printout.lines) {
        if (unplugged) return;
        clock.sendAtLineRate(line + "\r\n", printout.perByte);
      }
      if (printout.formFeed && !printout.lines.empty()) {
        clock.sendAtLineRate("\f", printout.perByte);
      }
    } catch (const std::runtime_error&) {
      return;  // the port went away under the clock
    }
    printed = true;
  }

  quorclock::PtyClock clock;
  const ClockPrintout printout;
  std::atomic<bool> unplugged{false};
  std::atomic<bool> printed{false};
  std::thread printer;
};

PortClock::PortClock(unsigned com, ClockPrintout printout)
    : plugged_(std::make_unique<Plugged>(com, std::move(printout))) {
  plugged_->printer = std::thread([this] { plugged_->print(); });
}

PortClock::~PortClock() {
  plugged_->unplugged = true;
  plugged_->printer.join();
}

std::string PortClock::portText() const {
  const std::string entry = plugged_->clock.entryPath();
  return entry.substr(entry.rfind('/') + 1) + ": " + plugged_->clock.slavePath();
}

bool PortClock::waitUntilOpened(std::chrono::milliseconds timeout) const {
  return plugged_->clock.waitUntilOpened(timeout);
}

bool PortClock::printed() const {
  return plugged_->printed;
}

bool PortClock::waitUntilPrinted(std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!printed() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  return printed();
}

bool PortClock::waitUntilClosed(std::chrono::milliseconds timeout) const {
  return plugged_->clock.waitUntilClosed(timeout);
}

// The entry COM<n> of the link's ports folder names a device that is not there.
std::string unpluggedPort(unsigned com) {
  const std::string missing = "/nonexistent/tty" + std::to_string(com);
  std::filesystem::create_directories(quorlink::portsFolder());
  std::filesystem::create_symlink(missing, quorlink::portsFolder() + "/COM" + std::to_string(com));
  return "COM" + std::to_string(com) + ": " + missing;
}

}  // namespace kvt::testing
