// The Quor dialect: short ASCII commands beginning with ">", each answered with one block.
#include <cstring>

#include "clock_exchanges.h"
#include "clock_replies.h"
#include "command_exchange.h"
#include "data_store.h"
#include "liberation_points.h"

namespace quorlink {

namespace {

using Bytes = std::vector<std::uint8_t>;

template <std::size_t Size>
void append(Bytes& bytes, const Record<Size>& record) {
  bytes.insert(bytes.end(), record.begin(), record.end());
}

Result readStock() {
  StockData& stock = dataStore().stock;
  stock.clearRecords();
  if (const Result entered = command::enterQuor(); !entered) return entered;
  command::Session session;
  if (const Result asked = command::ask(Bytes{'>', 'B'}, quorStockAnswerWhole); !asked) {
    return asked;
  }
  const Bytes reply = command::answer();
  if (!storeQuorStockAnswer(reply.data(), reply.size(), stock)) return QUORLINK_ERROR_WRONG_ANSWER;
  stock.valid = true;
  return kDone;
}

Result readRace(std::uint32_t selector) {
  RaceData& race = dataStore().race;
  race.clear();
  const bool dataSet = selector > 100;
  const Bytes command = dataSet ? Bytes{'>', '5', static_cast<std::uint8_t>(selector - 100)}
                                : Bytes{'>', 'K', static_cast<std::uint8_t>(selector)};
  if (const Result entered = command::enterQuor(); !entered) return entered;
  command::Session session;
  // A packed race data set does not tell its length: only the quiet line ends it.
  if (const Result asked = command::ask(command, dataSet ? nullptr : quorRaceAnswerWhole);
      !asked) {
    return asked;
  }
  const Bytes reply = command::answer();
  // A data set too short to hold its header was cut; a race answer that does not begin as one
  // answers something else.
  const bool stored = dataSet ? decodeRaceDataSet(reply.data(), reply.size(), race)
                              : storeQuorRaceAnswer(reply.data(), reply.size(), race);
  race.valid = stored;
  if (stored) return kDone;
  return dataSet ? QUORLINK_ERROR_ANSWER_CUT : QUORLINK_ERROR_WRONG_ANSWER;
}

// Sends the command, the owner record and the records the owner record counts; done when the
// clock accepts them with an answer beginning with ">".
template <typename Table>
Result sendRecords(std::uint8_t command, const Table& table) {
  std::size_t count = 0;
  if (const Result counted = recordsToSend(count); !counted) return counted;
  if (const Result entered = command::enterQuor(); !entered) return entered;
  command::Session session;
  Bytes bytes{'>', command};
  append(bytes, dataStore().stock.owner);
  for (std::size_t i = 0; i < count; ++i) append(bytes, table[i]);
  if (const Result asked = command::ask(bytes); !asked) return asked;
  const Bytes reply = command::answer();
  return !reply.empty() && reply[0] == '>' ? kDone : Result(QUORLINK_ERROR_REFUSED);
}

}  // namespace

Result recordsToSend(std::size_t& count) {
  const long long announced = announcedCount(dataStore().stock.owner.data() + kOwnerCountAt);
  if (announced < 0 || announced > static_cast<long long>(kMaxRecords)) {
    return QUORLINK_ERROR_BAD_RECORD_COUNT;
  }
  count = static_cast<std::size_t>(announced);
  return kDone;
}

Result readQuor(std::uint32_t selector) {
  return selector == kStockSelector ? readStock() : readRace(selector);
}

Result writeQuorStock() {
  return sendRecords('A', dataStore().stock.records);
}

Result buildQuorRecovery() {
  return sendRecords('^', dataStore().recovery);
}

Result setQuorLiberationPoint(const char* name, std::uint32_t point) {
  LiberationTable& table = liberationTable();
  if (point == 0) return QUORLINK_ERROR_BAD_ARGUMENT;
  if (point < kFirstLiberationSend) {
    table.setQuor(point, name);
    return kDone;
  }
  if (const Result entered = command::enterQuor(); !entered) return entered;
  command::Session session;
  Bytes bytes{'>', 'L'};
  for (std::size_t n = 1; n < kLiberationPoints; ++n) {
    const LiberationEntry entry = table.entryToSend(n);
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  bytes.push_back('>');
  // No answer is awaited; the table stays for another try when the port refused it.
  if (const Result written = command::write(bytes); !written) return written;
  table.clear();
  return kDone;
}

}  // namespace quorlink
