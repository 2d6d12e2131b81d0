// Why a call failed (quorlinkLastError): the reason each failure a host can meet leaves behind, on
// the thread that met it, and the text as it fits the host's buffer.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "answering_clock.h"
#include "clock_data.h"
#include "data_store.h"
#include "link.h"
#include "link_test_support.h"
#include "quorlink.h"
#include "result.h"

namespace quorlink {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorclock::AnsweringClock;
using quorclock::AnswerOptions;
using quorclock::ClockData;
using quorclock::Dialect;

constexpr unsigned kCom = 12;

struct LastError {
  int32_t reason;
  std::string text;
};

LastError lastError() {
  char text[QUORLINK_ERROR_TEXT_SIZE];
  const int32_t reason = quorlinkLastError(text, sizeof text);
  return {reason, text};
}

fs::path portEntry(unsigned com) {
  return fs::path(testing::testPortsFolder()) / "quorlink/ports" / ("COM" + std::to_string(com));
}

// COM<com> names target, as an entry of the ports folder does.
class PortEntry {
 public:
  PortEntry(unsigned com, const fs::path& target) : entry_(portEntry(com)) {
    fs::create_directories(entry_.parent_path());
    fs::remove(entry_);
    fs::create_symlink(target, entry_);
  }
  ~PortEntry() { fs::remove(entry_); }

 private:
  fs::path entry_;
};

// Devices that are no clock's port, each opened as COM<kCom>: the reason and the text that names
// the port and the system's own error number.
TEST(LastError, APortThatDoesNotOpenIsToldWhy) {
  const fs::path scratch = fs::path(testing::testPortsFolder()) / "not-a-port";
  fs::create_directories(scratch);
  const fs::path plainFile = scratch / "printout.txt";
  std::ofstream(plainFile) << "LISTA DE ENCESTAR\r\n";
  struct Case {
    const char* what;
    fs::path device;
    int32_t reason;
    const char* text;
  };
  for (const Case& c : {
           Case{"a device that is not there", "/nonexistent/ttyUSB0", QUORLINK_ERROR_NO_SUCH_PORT,
                "COM12: no such port (system error 2)"},
           Case{"a plain file", plainFile, QUORLINK_ERROR_NOT_SERIAL,
                "COM12: not a serial port (system error 25)"},
           Case{"a folder", scratch, QUORLINK_ERROR_NOT_SERIAL,
                "COM12: not a serial port (system error 21)"},
           Case{"a device that is no terminal", "/dev/null", QUORLINK_ERROR_NOT_SERIAL,
                "COM12: not a serial port (system error 25)"},
       }) {
    SCOPED_TRACE(c.what);
    const PortEntry entry(kCom, c.device);
    EXPECT_EQ(openQuorConnection(std::to_string(kCom).c_str()), 0);
    const LastError why = lastError();
    EXPECT_EQ(why.reason, c.reason);
    EXPECT_EQ(why.text, c.text);
  }
  // Text without a number names COM0, which is no port (nor an entry here).
  EXPECT_EQ(openQuorConnection("abc"), 0);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NO_SUCH_PORT);
  EXPECT_EQ(lastError().text, "no such port (system error 2)");
  fs::remove_all(scratch);
}

// Root opens every device, whatever its mode, and past another program's exclusive hold: ctest
// runs these cases once more as an unprivileged user (cmake/unprivileged.sh).
TEST(LastError, ADeviceThisUserMayNotOpenIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may open any device";
  const quorclock::PtyClock clock(kCom);
  ASSERT_EQ(::chmod(clock.slavePath().c_str(), 0), 0);
  EXPECT_EQ(openQuorConnection(std::to_string(kCom).c_str()), 0);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_ACCESS_DENIED);
  EXPECT_EQ(lastError().text, "COM12: access denied (system error 13)");
}

TEST(LastError, APortAnotherProgramHoldsIsBusy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens a port past another program's hold";
  const quorclock::PtyClock clock(kCom);
  // Held as the library holds a port it has open: exclusively.
  const int held = ::open(clock.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::ioctl(held, TIOCEXCL), 0);
  EXPECT_EQ(openQuorConnection(std::to_string(kCom).c_str()), 0);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_PORT_BUSY);
  EXPECT_EQ(lastError().text, "COM12: port busy, held by another program (system error 16)");
  // Let go as the library lets a port go: the hold ends before the device is closed.
  ASSERT_EQ(::ioctl(held, TIOCNXCL), 0);
  ::close(held);
  EXPECT_EQ(openQuorConnection(std::to_string(kCom).c_str()), 1);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NONE);
  closeQuorConnection();
}

// A pseudo-terminal (the clock simulator's port) lives on while its clock runs, and keeps an
// exclusive hold that its last holder did not end: the library's own hold must not refuse the
// library the next time it opens the port.
TEST(LastError, APortTheLinkClosedOpensAgain) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens a port past any hold";
  const quorclock::PtyClock clock(kCom);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    EXPECT_EQ(openQuorConnection(std::to_string(kCom).c_str()), 1);
    EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NONE) << lastError().text;
    EXPECT_EQ(closeQuorConnection(), 1);
  }
}

// What a host asks wrongly, or asks before anything was read, without a link.
TEST(LastError, ArgumentsAndRecordsOutOfRangeAreToldApart) {
  closeQuorConnection();
  DataStore& store = dataStore();
  store.race.clear();
  store.stock.clearRecords();
  store.stock.valid = false;
  char record[QUORLINK_RACE_HEADER_SIZE] = {};
  struct Case {
    const char* what;
    std::function<int32_t()> call;
    int32_t reason;
  };
  const std::string tooMany = [] {
    std::string owner(QUORLINK_OWNER_RECORD_SIZE, ' ');
    owner.replace(QUORLINK_OWNER_COUNT_OFFSET, QUORLINK_COUNT_WIDTH, "1002");
    return owner;
  }();
  for (const Case& c : {
           Case{"index base 2", [] { return regOptionBase(2); }, QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"no update procedure", [] { return regUpdateProc(nullptr); },
                QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"no line buffer", [] { return getUpdateData(nullptr); },
                QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"liberation point 0", [] { return setLiberationPoints("NORTE", 0); },
                QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"stock record 1001", [&] { return setQuorStockData(record, 1001); },
                QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"no record to set", [] { return setQuorRecoveryData(nullptr, 0); },
                QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"no buffer to copy into", [] { return getPigeonData(nullptr, 0); },
                QUORLINK_ERROR_BAD_ARGUMENT},
           Case{"no race read", [&] { return getQuorData(record); }, QUORLINK_ERROR_NO_DATA},
           Case{"no stock list read", [&] { return getQuorStockData(record, 0); },
                QUORLINK_ERROR_NO_DATA},
           Case{"a pigeon past those read",
                [&] {
                  store.race.valid = true;
                  store.race.count = 1;
                  return getPigeonData(record, 1);
                },
                QUORLINK_ERROR_NO_RECORD},
           Case{"an owner record counting 1002",
                [&] {
                  static_cast<void>(setQuorStockOwnerData(tooMany.data()));
                  return writeQuor();
                },
                QUORLINK_ERROR_BAD_RECORD_COUNT},
           Case{"capture without a link", [] { return openQuorKVT(0); }, QUORLINK_ERROR_NOT_OPEN},
           Case{"a read without a link", [] { return readQuor(7); }, QUORLINK_ERROR_NOT_OPEN},
           Case{"a Tolvex upload without a link", [] { return setLiberationPointsTolvex("", 100); },
                QUORLINK_ERROR_NOT_OPEN},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(lastError().reason, c.reason) << lastError().text;
    // The next call that succeeds clears it; the version query leaves it as it is.
    EXPECT_EQ(quorlinkVersion(), QUORLINK_VERSION_NUMBER);
    EXPECT_EQ(lastError().reason, c.reason);
    EXPECT_EQ(regOptionBase(0), 1);
    EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NONE);
    EXPECT_EQ(lastError().text, "no error");
  }
  store.race.clear();
}

// Each thread has its own reason: a failure on one is not seen on another, nor a success there.
TEST(LastError, EachThreadKeepsItsOwnReason) {
  EXPECT_EQ(regOptionBase(0), 1);
  int32_t failedThere = -1;
  std::thread([&] {
    EXPECT_EQ(regOptionBase(7), 0);
    failedThere = lastError().reason;
  }).join();
  EXPECT_EQ(failedThere, QUORLINK_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NONE);

  EXPECT_EQ(openQuorKVT(0), 0);
  int32_t beforeThere = -1;
  int32_t afterThere = -1;
  std::thread([&] {
    beforeThere = lastError().reason;  // a new thread has made no call
    EXPECT_EQ(regOptionBase(1), 1);
    afterThere = lastError().reason;
  }).join();
  EXPECT_EQ(beforeThere, QUORLINK_ERROR_NONE);
  EXPECT_EQ(afterThere, QUORLINK_ERROR_NONE);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NOT_OPEN);
  EXPECT_EQ(regOptionBase(0), 1);
}

// The text as it fits the host's buffer: cut and ended with its zero, never written past size,
// not written at all without a buffer or a size; the reason comes back every time.
TEST(LastError, TheTextIsCutToTheBufferAndAlwaysEnded) {
  EXPECT_EQ(regOptionBase(2), 0);
  struct Case {
    uint32_t size;
    const char* written;  // nullptr: nothing written
  };
  for (const Case c : {Case{0, nullptr}, Case{1, ""}, Case{5, "bad "}, Case{13, "bad argument"},
                       Case{QUORLINK_ERROR_TEXT_SIZE, "bad argument"}}) {
    SCOPED_TRACE(c.size);
    char buffer[QUORLINK_ERROR_TEXT_SIZE + 8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(quorlinkLastError(buffer, c.size), QUORLINK_ERROR_BAD_ARGUMENT);
    const std::size_t length = c.written != nullptr ? std::strlen(c.written) + 1 : 0;
    if (c.written != nullptr) {
      EXPECT_STREQ(buffer, c.written);
    }
    EXPECT_EQ(std::string(buffer + length, sizeof buffer - length),
              std::string(sizeof buffer - length, 'x'));
  }
  EXPECT_EQ(quorlinkLastError(nullptr, 64), QUORLINK_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(regOptionBase(0), 1);
}

// Every reason's text, with the longest port and system code, fits the size the header names.
TEST(LastError, EveryTextFitsTheNamedSize) {
  for (int reason = QUORLINK_ERROR_NONE; reason <= QUORLINK_ERROR_SYSTEM; ++reason) {
    Result result(static_cast<QuorlinkError>(reason), 65535);
    result.port = 255;
    char text[QUORLINK_ERROR_TEXT_SIZE + 64];
    writeResultText(result, text, sizeof text);
    EXPECT_LT(std::strlen(text), QUORLINK_ERROR_TEXT_SIZE) << text;
    EXPECT_EQ(std::string(text).find("unknown"), std::string::npos) << reason;
  }
}

// The clocks answer at line rate, as a real one does.
class LastErrorOfAnExchange : public ::testing::Test {
 protected:
  void start(AnswerOptions options, ClockData data = clockData()) {
    clock_.emplace(kCom, std::move(data), options);
    ASSERT_EQ(openQuorConnection(std::to_string(kCom).c_str()), 1);
    ASSERT_TRUE(clock_->pty().waitUntilOpened(1s));
    resetReply();
  }
  void TearDown() override {
    closeQuorConnection();
    clock_.reset();
  }
  // A stock list of one record, and race data set 5, which does not tell its length.
  static ClockData clockData() {
    ClockData data;
    data.owner = std::string(QUORLINK_OWNER_RECORD_SIZE, 'O');
    data.owner[0] = '1';
    data.owner.replace(QUORLINK_OWNER_COUNT_OFFSET, QUORLINK_COUNT_WIDTH, "0001");
    data.stock.push_back(quorclock::record("1ES22-0765432H", QUORLINK_STOCK_RECORD_SIZE));
    std::string block(0x47 + 20, '\0');
    block[0] = '1';
    block[0x32] = 1;
    block[0x47] = 0x49;
    data.dataSets[5] = block;
    return data;
  }
  std::optional<AnsweringClock> clock_;
};

TEST_F(LastErrorOfAnExchange, AClockThatDoesNotAnswerOrAnswersAmissIsToldApart) {
  struct Case {
    const char* what;
    AnswerOptions options;
    uint32_t selector;
    int32_t reason;
  };
  for (const Case& c : {
           Case{"a silent Quor clock", {.silent = true}, 999, QUORLINK_ERROR_NO_ANSWER},
           Case{"a silent Tolvex clock",
                {.dialect = Dialect::Tolvex, .silent = true},
                999,
                QUORLINK_ERROR_NO_ANSWER},
           Case{"a race data set cut before its header ends", {.cutAt = 40}, 105,
                QUORLINK_ERROR_ANSWER_CUT},
           Case{"Tolvex frames cut before their code",
                {.dialect = Dialect::Tolvex, .cutAt = 3},
                999,
                QUORLINK_ERROR_ANSWER_CUT},
           Case{"a Tolvex clock that answers another command",
                {.dialect = Dialect::Tolvex, .wrongCode = true},
                999,
                QUORLINK_ERROR_WRONG_ANSWER},
       }) {
    SCOPED_TRACE(c.what);
    start(c.options);
    const auto read = c.options.dialect == Dialect::Tolvex ? readQuorTolvex : readQuor;
    EXPECT_EQ(read(c.selector), 0);
    EXPECT_EQ(lastError().reason, c.reason) << lastError().text;
    TearDown();
  }
  // The same clock answering whole: the read succeeds and clears the reason.
  start({});
  EXPECT_EQ(readQuor(999), 1);
  EXPECT_EQ(lastError().reason, QUORLINK_ERROR_NONE);
}

}  // namespace
}  // namespace quorlink
