#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "port_clock.h"
#include "temp_folder.h"

namespace kvt::testing {

using namespace std::chrono_literals;

namespace {

// Wine's own export: the Linux path of a Windows one, which a Linux program understands.
std::string unixPath(const std::filesystem::path& path) {
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  static const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (unixFileName == nullptr) throw std::runtime_error("not running under Wine");
  char* name = unixFileName(path.wstring().c_str());
  if (name == nullptr) throw std::runtime_error("no Linux path for " + path.string());
  std::string text = name;
  HeapFree(GetProcessHeap(), 0, name);
  return text;
}

// The Wine prefix's link for COM<n>, as a Windows path through the drive Z:, which is /.
std::filesystem::path dosDevice(unsigned com) {
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix == nullptr) throw std::runtime_error("WINEPREFIX is not set");
  return std::filesystem::path("Z:" + std::string(prefix)) / "dosdevices" /
         ("com" + std::to_string(com));
}

bool fileHolds(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str().find(text) != std::string::npos;
}

template <typename Done>
bool waitFor(Done done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  return done();
}

// Appends text to a command line in double quotes (no argument here holds a quote).
void appendQuoted(std::wstring& line, const std::string& text) {
  if (!line.empty()) line += L' ';
  line += L'"' + std::filesystem::path(text).wstring() + L'"';
}

}  // namespace

// Wine starts a Linux program but gives nothing to wait on or to stop it with: the script
// unix_clock.sh links COM<n> of the prefix to the port quorclock publishes, and meets this side
// in files of the clock's folder (STATE.ready, STATE.log with quorclock's own report, STATE.stop,
// STATE.status). quorclock prints once and ends when the port is closed again.
struct PortClock::Plugged {
  TempFolder folder;
  unsigned com = 0;
  std::filesystem::path state;  // the files' common name, without their endings

  std::filesystem::path file(const char* ending) const { return state.string() + ending; }
};

PortClock::PortClock(unsigned com, ClockPrintout printout) : plugged_(std::make_unique<Plugged>()) {
  plugged_->com = com;
  plugged_->state = plugged_->folder.path() / "clock";
  const std::filesystem::path lines = plugged_->folder.path() / "printout.txt";
  {
    std::ofstream out(lines, std::ios::binary);
    for (const std::string& line : printout.lines) out << line << "\n";
  }
  std::wstring command;
  appendQuoted(command, "/usr/bin/env");
  appendQuoted(command, "XDG_CONFIG_HOME=" + unixPath(plugged_->folder.path()));
  appendQuoted(command, "/bin/sh");
  appendQuoted(command, QUORKVT_UNIX_CLOCK);
  appendQuoted(command, std::to_string(com));
  appendQuoted(command, unixPath(plugged_->folder.path()) + "/clock");
  appendQuoted(command, QUORKVT_NATIVE_QUORCLOCK);
  // Under Wine the link's opening of the port, up to its flush of the line, can take longer than
  // the clock's usual wait after the opening: the clock waits for that flush before it prints.
  for (const std::string& option :
       {std::string("--com"), std::to_string(com), std::string("--once"), std::string("--byte-us"),
        std::to_string(printout.perByte.count()), std::string("--flush-wait"),
        std::string("2000")}) {
    appendQuoted(command, option);
  }
  if (!printout.formFeed || printout.lines.empty()) appendQuoted(command, "--no-form-feed");
  appendQuoted(command, unixPath(lines));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    throw std::runtime_error("the clock cannot be started (error " +
                             std::to_string(GetLastError()) + ")");
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!waitFor([&] { return std::filesystem::exists(plugged_->file(".ready")); }, 10s)) {
    throw std::runtime_error("the clock did not publish COM" + std::to_string(com));
  }
}

PortClock::~PortClock() {
  std::ofstream(plugged_->file(".stop")).close();
  waitFor([&] { return std::filesystem::exists(plugged_->file(".status")); }, 30s);
  // What the clock did (opened, printed, stopped), for the reader of a failed test.
  std::ifstream report(plugged_->file(".log"), std::ios::binary);
  std::ostringstream text;
  text << report.rdbuf();
  std::cout << text.str() << std::flush;
}

std::string PortClock::portText() const {
  return "COM" + std::to_string(plugged_->com);
}

bool PortClock::waitUntilOpened(std::chrono::milliseconds timeout) const {
  return waitFor([&] { return fileHolds(plugged_->file(".log"), "port opened"); }, timeout);
}

bool PortClock::printed() const {
  return fileHolds(plugged_->file(".log"), "printout sent");
}

bool PortClock::waitUntilPrinted(std::chrono::milliseconds timeout) const {
  return waitFor([&] { return printed(); }, timeout);
}

bool PortClock::waitUntilClosed(std::chrono::milliseconds timeout) const {
  return waitFor([&] { return std::filesystem::exists(plugged_->file(".status")); }, timeout);
}

// Without its link in the prefix, COM<n> is the Linux serial port ttyS<n-1>, which this computer
// lacks (only COM1 has one, and the tests plug their clocks in there).
std::string unpluggedPort(unsigned com) {
  std::error_code ignored;
  std::filesystem::remove(dosDevice(com), ignored);
  return "COM" + std::to_string(com);
}

}  // namespace kvt::testing
