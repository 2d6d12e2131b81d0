#include "burst_reader.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "link_test_support.h"
#include "serial_port.h"

namespace quorlink {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using quorclock::PtyClock;

// Records the bursts and chunks the reader hands over.
class RecordingSink final : public BurstSink {
 public:
  explicit RecordingSink(bool live) : live_(live) {}
  std::atomic<bool> running{true};

  bool connected() const override { return running; }
  BurstTaking burstStarted() override { return {.live = live_}; }
  void burstSoFar(const std::uint8_t*, std::size_t, bool) override {}
  void chunk(const std::uint8_t* data, std::size_t length) override {
    std::lock_guard lock(mutex_);
    chunks_.emplace_back(reinterpret_cast<const char*>(data), length);
    chunkTimes_.push_back(Clock::now());
  }
  void burstEnded(const std::uint8_t* data, std::size_t length) override {
    if (length == 0) return;  // a wake-up that found no bytes
    std::lock_guard lock(mutex_);
    bursts_.push_back(data != nullptr ? std::string(reinterpret_cast<const char*>(data), length)
                                      : std::to_string(length) + " live bytes");
    burstEnd_ = Clock::now();
  }

  std::vector<std::string> bursts() const {
    std::lock_guard lock(mutex_);
    return bursts_;
  }
  std::vector<std::string> chunks() const {
    std::lock_guard lock(mutex_);
    return chunks_;
  }
  Clock::time_point firstChunk() const {
    std::lock_guard lock(mutex_);
    return chunkTimes_.front();
  }
  Clock::time_point burstEnd() const {
    std::lock_guard lock(mutex_);
    return burstEnd_;
  }

 private:
  bool live_;
  mutable std::mutex mutex_;
  std::vector<std::string> bursts_;
  std::vector<std::string> chunks_;
  std::vector<Clock::time_point> chunkTimes_;
  Clock::time_point burstEnd_;
};

// The port as the reader uses it, counting the bytes read, so that a test can wait until the
// reader has taken what the clock sent.
class CountingPort final : public SerialPort {
 public:
  explicit CountingPort(std::unique_ptr<SerialPort> port) : port_(std::move(port)) {}
  Wait waitForData() override { return port_->waitForData(); }
  void wake() override { port_->wake(); }
  std::size_t readQueued(std::uint8_t* buffer, std::size_t maxBytes) override {
    const std::size_t n = port_->readQueued(buffer, maxBytes);
    read += n;
    return n;
  }
  bool write(const std::uint8_t* data, std::size_t length) override {
    return port_->write(data, length);
  }
  std::atomic<std::size_t> read{0};

 private:
  std::unique_ptr<SerialPort> port_;
};

// The reader loop on a real port, in a thread of its own, for one test.
class ReaderOnPort {
 public:
  explicit ReaderOnPort(bool live) : sink(live) {
    if (OpenedPort opened = openSerialPort(6); opened.device) {
      port_ = std::make_unique<CountingPort>(std::move(opened.device));
    }
    if (port_) thread_ = std::thread([this] { runBurstReader(*port_, sink); });
  }
  ~ReaderOnPort() { stop(); }
  bool opened() const { return port_ != nullptr; }
  // Ends the loop as closing the link does; the time it took.
  std::chrono::milliseconds stop() {
    const auto start = Clock::now();
    if (thread_.joinable()) {
      sink.running = false;
      port_->wake();
      thread_.join();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  }
  // Waits until count bursts were handed over.
  bool waitForBursts(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (sink.bursts().size() < count) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  // Waits until the reader has read count bytes.
  bool waitUntilRead(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (port_->read < count) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  RecordingSink sink;

 private:
  std::unique_ptr<CountingPort> port_;
  std::thread thread_;
};

// Sends the chunks pause apart; the longest time that actually passed between two of them.
Clock::duration sendApart(const PtyClock& clock, const std::vector<std::string>& chunks,
                          std::chrono::milliseconds pause) {
  Clock::duration longest{0};
  Clock::time_point last;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(pause);
    const auto now = Clock::now();
    if (i > 0) longest = std::max(longest, now - last);
    last = now;
    clock.send(chunks[i]);
  }
  return longest;
}

TEST(BurstReader, ChunksCloserThan30MillisecondsFormOneBurst) {
  const std::vector<std::string> whole{"ABCDEF"};
  std::vector<std::string> bursts;
  testing::tryOnASteadyLine([&] {
    PtyClock clock(6);
    ReaderOnPort reader(false);
    if (!reader.opened()) return false;
    const auto longestGap = sendApart(clock, {"AB", "CD", "EF"}, 10ms);
    // Once every byte is read and a burst has ended, a split would show as a shorter burst.
    reader.waitUntilRead(6, 5s);
    reader.waitForBursts(1, 5s);
    bursts = reader.sink.bursts();
    return longestGap < testing::kClearlyShortOfABurstEnd && bursts == whole;
  });
  EXPECT_EQ(bursts, whole);
}

TEST(BurstReader, PauseOf30MillisecondsOrMoreSplitsTheBurst) {
  PtyClock clock(6);
  ReaderOnPort reader(false);
  ASSERT_TRUE(reader.opened());
  sendApart(clock, {"AB", "CD"}, 80ms);
  ASSERT_TRUE(reader.waitForBursts(2, 5s));
  EXPECT_EQ(reader.sink.bursts(), (std::vector<std::string>{"AB", "CD"}));
}

TEST(BurstReader, BurstIsCutAt40000BytesAndTheRestFollows) {
  PtyClock clock(6);
  ReaderOnPort reader(false);
  ASSERT_TRUE(reader.opened());
  std::string bytes(50000, 'x');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  std::thread writer([&] { clock.send(bytes); });  // blocks while the line is full
  ASSERT_TRUE(reader.waitForBursts(2, 10s));
  writer.join();
  const auto bursts = reader.sink.bursts();
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[0], bytes.substr(0, 40000));
  EXPECT_EQ(bursts[1], bytes.substr(40000));
}

// A printout of 300 bytes, about 310 ms at line rate: ten steps of the reader.
TEST(BurstReader, LiveBurstHandsOverEachChunkAsItIsRead) {
  const std::string printout(300, 'P');
  const std::vector<std::string> oneBurst{"300 live bytes"};
  std::vector<std::string> chunks;
  std::vector<std::string> bursts;
  bool whileSending = false;  // the first chunk came while the clock was still sending
  testing::tryOnASteadyLine([&] {
    PtyClock clock(6);
    ReaderOnPort reader(true);
    if (!reader.opened()) return false;
    const quorclock::LineWrites writes = clock.sendAtLineRate(printout, quorclock::kLineRate);
    reader.waitForBursts(1, 5s);
    chunks = reader.sink.chunks();
    bursts = reader.sink.bursts();
    whileSending = !chunks.empty() && reader.sink.firstChunk() < writes.last;
    return writes.longestGap < testing::kClearlyShortOfABurstEnd && bursts == oneBurst &&
           whileSending;
  });
  EXPECT_GE(chunks.size(), 2u);
  std::string joined;
  for (const auto& chunk : chunks) joined += chunk;
  EXPECT_EQ(joined, printout);
  EXPECT_EQ(bursts, oneBurst);
  EXPECT_TRUE(whileSending);
}

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(BurstReader, VanishedDeviceEndsTheBurstWithoutSpinningAndStillCloses) {
  auto clock = std::make_unique<PtyClock>(6);
  ReaderOnPort reader(false);
  ASSERT_TRUE(reader.opened());
  clock->send("HALF A LI");
  // A hang-up drops what the reader has not read yet.
  ASSERT_TRUE(reader.waitUntilRead(9, 5s));
  clock.reset();  // the adapter is pulled mid-burst: the device hangs up
  ASSERT_TRUE(reader.waitForBursts(1, 5s));
  const double before = processCpuSeconds();
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(processCpuSeconds() - before, 0.05);
  EXPECT_LT(reader.stop(), 500ms);
}

}  // namespace
}  // namespace quorlink
