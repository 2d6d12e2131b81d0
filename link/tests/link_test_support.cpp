/*
 * Shared test helpers live here. A global environment makes a temporary folder and points
 * XDG_CONFIG_HOME at it, so the ports published under it belong to this test program alone.
 * RecordingPrinter hands out devices that turn every drawing call into a line of text in its
 * locked log. HostLines registers a static update procedure that fetches each line with
 * getUpdateData and stores it in one process-wide list. Because that list is shared, each
 * HostLines empties it on construction.
 */
#include "link_test_support.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "quorlink.h"

namespace quorlink::testing {

namespace {

class PortsFolderEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorlink-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so each run gets a folder of
    // its own.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string folder_;
};

// Registered during static initialisation so it runs before any test. gtest takes ownership; the
// pointer is kept only to read the folder.
PortsFolderEnvironment* environment = static_cast<PortsFolderEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new PortsFolderEnvironment));

struct Received {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::string> lines;
};

// One list for every HostLines, since the update procedure is a plain static callback with no
// object to write to.
Received& received() {
  static Received state;
  return state;
}

class RecordingDevice final : public PrintDevice {
 public:
  explicit RecordingDevice(RecordingPrinter& printer) : printer_(printer) {}
  Extent measureLetterA() override { return printer_.letterA(); }
  void requestPortrait() override { printer_.record("portrait"); }
  void selectCaptureFont(int height, int width, int weight) override {
    printer_.record("font " + std::to_string(height) + "x" + std::to_string(width) + " " +
                    std::to_string(weight));
  }
  bool canCopyBitmaps() override { return printer_.canCopyBitmaps; }
  void startDocument(const std::string& name) override { printer_.record("startDoc " + name); }
  void startPage() override { printer_.record("startPage"); }
  void printText(int x, int y, std::string_view text) override {
    printer_.record("text " + std::to_string(x) + " " + std::to_string(y) + " " +
                    std::string(text));
  }
  void drawLogo(int x, int y, int width, int height) override {
    printer_.record("logo " + std::to_string(x) + " " + std::to_string(y) + " " +
                    std::to_string(width) + "x" + std::to_string(height));
  }
  void endPage() override { printer_.record("endPage"); }
  void endDocument() override { printer_.record("endDoc"); }

 private:
  RecordingPrinter& printer_;
};

}  // namespace

const std::string& testPortsFolder() {
  return environment->folder_;
}

// The deadline is checked only after done() fails, so a condition that already holds returns true
// even with a zero timeout.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void tryOnASteadyLine(const std::function<bool()>& tryOnce) {
  for (int attempt = 1; attempt <= 8; ++attempt) {
    // A fatal failure inside a try ends the retries, since repeating it would only repeat the
    // failure.
    if (tryOnce() || ::testing::Test::HasFatalFailure()) return;
    // Shown in the test's output, so that a machine that often needs more tries can be seen.
    std::printf("try %d of a steady line did not count\n", attempt);
  }
  ADD_FAILURE() << "no try both kept the clock's pauses below "
                << kClearlyShortOfABurstEnd.count() << " ms and came out as it must";
}

RecordingPrinter::~RecordingPrinter() {
  // Uninstalls itself so the library holds no pointer to a destroyed printer.
  installPrinterBackend(nullptr);
}

std::unique_ptr<PrintDevice> RecordingPrinter::choose(const std::string& documentName, bool ask) {
  record("choose " + documentName + (ask ? " ask" : " default"));
  // The device keeps a reference to this printer, which must outlive it.
  return std::make_unique<RecordingDevice>(*this);
}

// Returns a copy taken under the lock, so callers can inspect it while the library's threads keep
// recording.
std::vector<std::string> RecordingPrinter::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void RecordingPrinter::clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void RecordingPrinter::record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

HostLines::HostLines() {
  {
    std::lock_guard lock(received().mutex);
    received().lines.clear();
  }
  reregister();
}

// Closes both capture kinds and the connection, whichever the test opened.
HostLines::~HostLines() {
  closeQuorKVT();
  closeQuorKVTtolvex();
  closeQuorConnection();
}

void HostLines::reregister() {
  regUpdateProc(&HostLines::onLine);
}

// Ignores the line it is passed and fetches the line through getUpdateData, as the desktop program
// does. The 132-byte buffer matches the size that getUpdateData keeps to.
void QUORLINK_CALL HostLines::onLine(const char*) {
  char buffer[132];
  getUpdateData(buffer);
  Received& r = received();
  std::lock_guard lock(r.mutex);
  r.lines.emplace_back(buffer);
  r.arrived.notify_all();
}

std::vector<std::string> HostLines::lines() const {
  std::lock_guard lock(received().mutex);
  return received().lines;
}

bool HostLines::waitFor(std::size_t count, std::chrono::milliseconds timeout) const {
  Received& r = received();
  std::unique_lock lock(r.mutex);
  // The predicate is tested first, so lines that already arrived return at once.
  return r.arrived.wait_for(lock, timeout, [&] { return r.lines.size() >= count; });
}

}  // namespace quorlink::testing
