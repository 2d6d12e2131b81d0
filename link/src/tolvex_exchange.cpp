// The Tolvex dialect: one framed request per record, and before every frame the library sends,
// a wait for the clock (its opening frame, or its answer to the frame before).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "clock_exchanges.h"
#include "clock_replies.h"
#include "command_exchange.h"
#include "data_store.h"
#include "liberation_points.h"
#include "link.h"
#include "tolvex_frame.h"

namespace quorlink {

namespace {

using Bytes = std::vector<std::uint8_t>;
using tolvex::Code;

// Every answer of a Tolvex clock is one reply frame, which ends the wait as soon as it is whole.
void resetForFrame() {
  resetReply(tolvexReplyWhole);
}

// Waits for the clock; fails on time-out (which ends the Tolvex exchange) or a closed link.
Result clockReady() {
  const Result answered = waitForReply();
  if (answered && !linkFlags().tolvexDialect) return QUORLINK_ERROR_NO_ANSWER;
  return answered;
}

// A frame that ends an exchange; the clock does not answer it.
Result send(Code code, std::span<const std::uint8_t> data) {
  return command::write(tolvex::request(code, data));
}

// A frame that the clock answers; the next clockReady waits for that answer.
Result post(Code code, std::span<const std::uint8_t> data) {
  return command::post(tolvex::request(code, data), tolvexReplyWhole);
}

// Sends a request and waits for the clock's answer to it; fails when none came, when it stops
// before its code, or when it answers another code. The answer is then in reply.
Result request(Code code, std::span<const std::uint8_t> data, Bytes& reply) {
  if (const Result posted = post(code, data); !posted) return posted;
  if (const Result ready = clockReady(); !ready) return ready;
  reply = command::answer();
  if (reply.size() <= 4) return QUORLINK_ERROR_ANSWER_CUT;
  return reply[4] == code ? kDone : Result(QUORLINK_ERROR_WRONG_ANSWER);
}

Bytes withRecordNumber(Bytes prefix, std::size_t number) {
  const Bytes digits = tolvex::recordDigits(number);
  prefix.insert(prefix.end(), digits.begin(), digits.end());
  return prefix;
}

// What the exchange read is already known: a session end that the port refused changes nothing
// of it.
void endSession() {
  static_cast<void>(send(tolvex::kEndOfSession, Bytes{0x00}));
}

std::size_t boundedCount(const std::uint8_t* countField) {
  const long long total = announcedCount(countField);
  return total < 0 ? 0 : static_cast<std::size_t>(total);
}

Result readStock() {
  if (const Result entered = command::enterTolvex(); !entered) return entered;
  command::Session session;
  StockData& stock = dataStore().stock;
  stock.clearRecords();
  stock.owner.fill(0);
  resetForFrame();
  if (const Result ready = clockReady(); !ready) return ready;  // the clock's opening frame
  Bytes reply;
  if (const Result asked = request(tolvex::kAskOwner, Bytes{0x00}, reply); !asked) return asked;
  tolvexReplyData(reply.data(), reply.size(), tolvex::kAskOwner, stock.owner.data(),
                  kOwnerRecordSize);
  const std::size_t total = boundedCount(stock.owner.data() + kOwnerCountAt);
  for (std::size_t i = 0; i < std::min(total, kMaxRecords); ++i) {
    if (const Result asked = request(tolvex::kAskStock, withRecordNumber({}, i + 1), reply);
        !asked) {
      return asked;
    }
    if (tolvexReplyRecord(reply.data(), reply.size(), tolvex::kAskStock, stock.records[i].data(),
                          kStockRecordSize)) {
      ++stock.count;
    }
  }
  endSession();
  // A record frame that stops before the record's end leaves the list short.
  stock.valid = stock.count == total;
  return stock.valid ? kDone : Result(QUORLINK_ERROR_ANSWER_CUT);
}

Result readRace(std::uint8_t race) {
  if (const Result entered = command::enterTolvex(); !entered) return entered;
  command::Session session;
  RaceData& store = dataStore().race;
  store.clear();
  // No reset first: what an earlier exchange left in the reply buffer ends this wait at once.
  if (const Result ready = clockReady(); !ready) return ready;
  Bytes reply;
  if (const Result asked = request(tolvex::kAskRaceHeader, Bytes{race}, reply); !asked) {
    return asked;
  }
  tolvexReplyData(reply.data(), reply.size(), tolvex::kAskRaceHeader, store.header.data(),
                  kRaceHeaderSize);
  const std::size_t total = boundedCount(store.header.data() + kRaceCountAt);
  for (std::uint8_t j = 1; j < kPouleSlots; ++j) {
    if (const Result asked = request(tolvex::kAskPoule, Bytes{race, j}, reply); !asked) {
      return asked;
    }
    tolvexReplyRecord(reply.data(), reply.size(), tolvex::kAskPoule, store.poules[j].data(),
                      kPouleRecordSize);
  }
  for (std::size_t i = 0; i < std::min(total, kMaxRecords); ++i) {
    if (const Result asked = request(tolvex::kAskPigeon, withRecordNumber({race}, i + 1), reply);
        !asked) {
      return asked;
    }
    if (tolvexReplyRecord(reply.data(), reply.size(), tolvex::kAskPigeon, store.pigeons[i].data(),
                          kPigeonRecordSize)) {
      ++store.count;
    }
  }
  endSession();
  store.valid = true;
  return kDone;
}

// Waits for the clock's opening frame or its answer to the frame before, then sends a frame that
// it answers.
Result whenReadyPost(Code code, std::span<const std::uint8_t> data) {
  if (const Result ready = clockReady(); !ready) return ready;
  return post(code, data);
}

}  // namespace

Result readTolvex(std::uint32_t selector) {
  return selector == kStockSelector ? readStock() : readRace(static_cast<std::uint8_t>(selector));
}

Result writeTolvexStock() {
  std::size_t count = 0;
  if (const Result counted = recordsToSend(count); !counted) return counted;
  if (const Result entered = command::enterTolvex(); !entered) return entered;
  command::Session session;
  const StockData& stock = dataStore().stock;
  resetForFrame();
  if (const Result sent = whenReadyPost(tolvex::kSendOwner, stock.owner); !sent) return sent;
  for (std::size_t i = 0; i < count; ++i) {
    if (const Result sent = whenReadyPost(tolvex::kSendStock, stock.records[i]); !sent) {
      return sent;
    }
  }
  if (const Result ready = clockReady(); !ready) return ready;
  return send(tolvex::kEndOfUpload, Bytes{0x00});
}

Result setTolvexLiberationPoint(const char* name, std::uint32_t point) {
  LiberationTable& table = liberationTable();
  if (point == 0) return QUORLINK_ERROR_BAD_ARGUMENT;
  if (point < kFirstLiberationSend) {
    table.setTolvex(point, name);
    return kDone;
  }
  if (const Result entered = command::enterTolvex(); !entered) return entered;
  command::Session session;
  resetForFrame();
  for (std::size_t n = 1; n < kLiberationPoints; ++n) {
    const LiberationEntry entry = table.entryToSend(n);
    char number[8];
    std::snprintf(number, sizeof number, "%03zu", n);
    Bytes data(number, number + 3);
    data.insert(data.end(), entry.begin() + 1, entry.end());
    // The table stays for another try when the clock stops answering.
    if (const Result sent = whenReadyPost(tolvex::kSendLiberationPoint, data); !sent) return sent;
  }
  if (const Result ready = clockReady(); !ready) return ready;
  endSession();
  table.clear();
  return kDone;
}

}  // namespace quorlink
