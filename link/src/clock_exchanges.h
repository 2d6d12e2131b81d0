// The exchanges behind the command exports, one complete exchange per call on the host's thread.
// What they read goes into the data store; what they send comes from it and from the liberation
// point table. Every one fails, saying why, when it did not do all it was asked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "result.h"

namespace quorlink {

inline constexpr std::uint32_t kStockSelector = 999;
inline constexpr std::uint32_t kFirstLiberationSend = 100;  // a point number that sends the table

// Quor: selector 999 reads the stock list, 1..100 a race, above 100 the binary race data set
// (selector - 100).
Result readQuor(std::uint32_t selector);
Result writeQuorStock();
Result buildQuorRecovery();
Result setQuorLiberationPoint(const char* name, std::uint32_t point);

// Tolvex: selector 999 reads the stock list, any other its low 8 bits' race.
Result readTolvex(std::uint32_t selector);
Result writeTolvexStock();
Result setTolvexLiberationPoint(const char* name, std::uint32_t point);

// The number of records a write sends: the owner record's count. Fails when it lies outside
// 0..1001 (the records it names do not exist).
Result recordsToSend(std::size_t& count);

}  // namespace quorlink
