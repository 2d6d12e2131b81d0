// The exported C interface: thin wrappers that fix the argument widths and results of the contract,
// hand over to the link, print capture and the data store, and keep each call's reason for the
// calling thread (quorlinkLastError).
#include "quorlink.h"

#include "capture.h"
#include "clock_exchanges.h"
#include "data_store.h"
#include "link.h"
#include "printer_chooser.h"
#include "quorkvt_version.h"
#include "result.h"

using namespace quorlink;

namespace {

// The 16-bit and 8-bit arguments are the low bits of their 32-bit slot.
std::uint16_t low16(uint32_t value) {
  return static_cast<std::uint16_t>(value & 0xFFFF);
}

std::uint8_t* bytesAt(void* address) {
  return static_cast<std::uint8_t*>(address);
}

const std::uint8_t* bytesAt(const void* address) {
  return static_cast<const std::uint8_t*>(address);
}

// 1 when the call is done, else failure (the close calls give 1 whatever happens). The result is
// the calling thread's reason from now on. No C++ exception crosses into the host: a call that
// fails that way (no memory left, a thread that cannot be started) gives its failure value.
template <typename Call>
int32_t reported(Call call, int32_t failure = 0) noexcept {
  Result result;
  try {
    result = call();
  } catch (...) {
    result = QUORLINK_ERROR_SYSTEM;
  }
  keepThreadResult(result);
  return result ? 1 : failure;
}

Result doneIf(bool done, QuorlinkError otherwise) {
  return done ? kDone : Result(otherwise);
}

// A get call that copied nothing: nothing of the kind was read, or no record lies at the index.
Result copied(bool done, bool held) {
  return doneIf(done, held ? QUORLINK_ERROR_NO_RECORD : QUORLINK_ERROR_NO_DATA);
}

}  // namespace

extern "C" {

// The header that hosts compile against states the version too; the two must never part.
static_assert(QUORKVT_VERSION_NUMBER == QUORLINK_VERSION_NUMBER);

int32_t QUORLINK_CALL quorlinkVersion(void) {
  return QUORKVT_VERSION_NUMBER;
}

int32_t QUORLINK_CALL quorlinkLastError(char* buffer, uint32_t size) {
  const Result last = threadResult();
  writeResultText(last, buffer, size);
  return last.reason;
}

int32_t QUORLINK_CALL openQuorConnection(const char* portText) {
  return reported([&] { return openConnection(portText); });
}

int32_t QUORLINK_CALL closeQuorConnection(void) {
  return reported(
      [&] {
        closeConnection();
        return kDone;
      },
      1);
}

int32_t QUORLINK_CALL openQuorKVT(uint32_t ask) {
  return reported(
      [&] { return doneIf(capture::open(false, (ask & 0xFF) != 0), QUORLINK_ERROR_NOT_OPEN); });
}

int32_t QUORLINK_CALL closeQuorKVT(void) {
  return reported(
      [&] {
        capture::close(false);
        return kDone;
      },
      1);
}

int32_t QUORLINK_CALL regPrinterChooser(QuorPrinterChooser chooser) {
  return reported(
      [&] {
        setPrinterChooser(chooser);
        return kDone;
      },
      1);
}

int32_t QUORLINK_CALL openQuorKVTtolvex(uint32_t ask) {
  return reported(
      [&] { return doneIf(capture::open(true, (ask & 0xFF) != 0), QUORLINK_ERROR_NOT_OPEN); });
}

int32_t QUORLINK_CALL closeQuorKVTtolvex(void) {
  return reported(
      [&] {
        capture::close(true);
        return kDone;
      },
      1);
}

int32_t QUORLINK_CALL regUpdateProc(QuorUpdateProc proc) {
  return reported(
      [&] { return doneIf(capture::registerUpdateProc(proc), QUORLINK_ERROR_BAD_ARGUMENT); });
}

int32_t QUORLINK_CALL getUpdateData(char* buffer) {
  return reported([&] {
    if (buffer == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    capture::copyLine(buffer);
    return kDone;
  });
}

int32_t QUORLINK_CALL regOptionBase(int32_t base) {
  return reported([&] { return doneIf(setOptionBase(base), QUORLINK_ERROR_BAD_ARGUMENT); });
}

int32_t QUORLINK_CALL readQuor(uint32_t selector) {
  return reported([&] { return quorlink::readQuor(selector); });
}

int32_t QUORLINK_CALL readQuorTolvex(uint32_t selector) {
  return reported([&] { return readTolvex(selector); });
}

int32_t QUORLINK_CALL writeQuor(void) {
  return reported([&] { return writeQuorStock(); });
}

int32_t QUORLINK_CALL writeQuorTolvex(void) {
  return reported([&] { return writeTolvexStock(); });
}

int32_t QUORLINK_CALL buildQuor(void) {
  return reported([&] { return buildQuorRecovery(); });
}

int32_t QUORLINK_CALL setLiberationPoints(const char* name, uint32_t point) {
  return reported([&] { return setQuorLiberationPoint(name, point); });
}

int32_t QUORLINK_CALL setLiberationPointsTolvex(const char* name, uint32_t point) {
  return reported([&] { return setTolvexLiberationPoint(name, point); });
}

int32_t QUORLINK_CALL setQuorRecoveryData(const void* record, uint32_t index) {
  return reported([&] {
    return doneIf(record != nullptr && storeRecoveryRecord(bytesAt(record), low16(index)),
                  QUORLINK_ERROR_BAD_ARGUMENT);
  });
}

int32_t QUORLINK_CALL setQuorStockData(const void* record, uint32_t index) {
  return reported([&] {
    return doneIf(record != nullptr && storeStockRecord(bytesAt(record), low16(index)),
                  QUORLINK_ERROR_BAD_ARGUMENT);
  });
}

int32_t QUORLINK_CALL setQuorStockOwnerData(const void* record) {
  return reported([&] {
    if (record == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    storeOwnerRecord(bytesAt(record));
    return kDone;
  });
}

int32_t QUORLINK_CALL getQuorData(void* buffer) {
  return reported([&] {
    if (buffer == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    return copied(copyRaceHeader(bytesAt(buffer)), false);
  });
}

int32_t QUORLINK_CALL getPigeonData(void* buffer, uint32_t index) {
  return reported([&] {
    if (buffer == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    return copied(copyPigeonRecord(bytesAt(buffer), low16(index)), dataStore().race.valid);
  });
}

int32_t QUORLINK_CALL getQuorPoulData(void* buffer, uint32_t index) {
  return reported([&] {
    if (buffer == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    return copied(copyPouleRecord(bytesAt(buffer), index & 0xFF), dataStore().race.valid);
  });
}

int32_t QUORLINK_CALL getQuorStockData(void* buffer, uint32_t index) {
  return reported([&] {
    if (buffer == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    return copied(copyStockRecord(bytesAt(buffer), low16(index)), dataStore().stock.valid);
  });
}

int32_t QUORLINK_CALL getQuorStockOwnerData(void* buffer) {
  return reported([&] {
    if (buffer == nullptr) return Result(QUORLINK_ERROR_BAD_ARGUMENT);
    return copied(copyOwnerRecord(bytesAt(buffer)), false);
  });
}

}  // extern "C"
