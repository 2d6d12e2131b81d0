/*
 * Holds the single data store and the host's index base, and carries out the get and set exports
 * on it. A copy succeeds only when its part is marked valid and the index, shifted by the base, is
 * below the count left by the last read. Storing a stock or recovery record also rewrites the
 * owner record's count field to that index plus one. normaliseDateTimes and normaliseNumberField
 * rewrite fields in place inside the store, not in the host's buffers.
 */
#include "data_store.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "record_text.h"

namespace quorlink {

namespace {

// Base 0 until setOptionBase is called. It is atomic, so optionBase may read it from any thread.
std::atomic<bool> indexBaseOne{false};

template <typename Table>
void zero(Table& table) {
  for (auto& record : table) record.fill(0);
}

// The host's index in the store's terms: with the index base 1, one less, in 16-bit arithmetic
// (so 0 becomes 65535, which no table holds).
std::uint16_t storeIndex(std::uint16_t hostIndex) {
  return optionBase() ? static_cast<std::uint16_t>(hostIndex - 1) : hostIndex;
}

template <std::size_t Size>
void copyOut(const Record<Size>& record, std::uint8_t* destination) {
  std::memcpy(destination, record.data(), Size);
}

// The last record set defines how many records a write sends.
void setOwnerCount(std::uint16_t index) {
  char digits[8];
  // The count is the index plus one, so a record stored at index 4 announces "0005". Only the
  // first kCountWidth characters are copied, without the terminating zero.
  std::snprintf(digits, sizeof digits, "%04d", index + 1);
  std::memcpy(dataStore().stock.owner.data() + kOwnerCountAt, digits, kCountWidth);
}

}  // namespace

// Unlike StockData::clearRecords, this also clears the header.
void RaceData::clear() {
  header.fill(0);
  zero(pigeons);
  zero(poules);
  valid = false;
  count = 0;
}

void StockData::clearRecords() {
  zero(records);
  valid = false;
  count = 0;
}

DataStore& dataStore() {
  // Allocated once and never deleted, so the reference stays usable during static destruction.
  static auto* store = new DataStore;
  return *store;
}

bool setOptionBase(std::int32_t base) {
  // Any other value is rejected and leaves the base unchanged.
  if (base != 0 && base != 1) return false;
  indexBaseOne = base == 1;
  return true;
}

bool optionBase() {
  return indexBaseOne;
}

long long announcedCount(const std::uint8_t* countField) {
  // For example, "0012" gives 12, and blanks or zero bytes give 0.
  return leadingNumber(countField, kCountWidth);
}

void normaliseDateTimes(Record<kRaceHeaderSize>& header) {
  static constexpr char kNoDate[] = "0101000000";
  // These are the three ten-character date-time fields (day-month, then time) that
  // decodeRaceDataSet writes at 115, 125 and 135.
  for (const std::size_t at : {115, 125, 135}) {
    if (std::memcmp(header.data() + at, kNoDate, 10) == 0) std::memset(header.data() + at, '0', 10);
  }
}

void normaliseNumberField(std::uint8_t* field) {
  constexpr std::size_t kWidth = 10;
  std::uint8_t* const end = field + kWidth;
  if (std::uint8_t* plus = std::find(field, end, '+'); plus != end) *plus = ' ';
  if (std::uint8_t* comma = std::find(field, end, ','); comma != end) *comma = '.';
  // Worked example for "  12,5    ": the comma becomes '.', the '5' moves into the point's place
  // and a zero byte follows it. leadingNumber then reads 125, which is written as "000000125". The
  // value therefore ends up in tenths.
  if (std::uint8_t* point = std::find(field, end, '.'); point != end) {
    // The tenth after the point takes its place; a point in the last place has none.
    const bool hasTenth = point + 1 != end;
    *point = hasTenth ? point[1] : 0;
    if (hasTenth) point[1] = 0;
  }
  const long long value = leadingNumber(field, kWidth);
  // Nine digits and a zero byte; a number of ten characters fills the field, without the zero.
  writeField(field, kWidth, "%09lld", value);
}

bool copyRaceHeader(std::uint8_t* destination) {
  RaceData& race = dataStore().race;
  if (!race.valid) return false;
  // Normalises the stored header itself, so later copies see the rewritten fields too.
  normaliseDateTimes(race.header);
  copyOut(race.header, destination);
  return true;
}

bool copyPigeonRecord(std::uint8_t* destination, std::uint16_t index) {
  RaceData& race = dataStore().race;
  const std::uint16_t at = storeIndex(index);
  // count comes from the last race read, not from the table size.
  if (!race.valid || at >= race.count) return false;
  normaliseDateTimes(race.header);
  copyOut(race.pigeons[at], destination);
  return true;
}

bool copyPouleRecord(std::uint8_t* destination, std::uint8_t index) {
  const RaceData& race = dataStore().race;
  // Poule indexes are not shifted by the index base; they run 0..kPouleSlots-1 directly.
  if (!race.valid || index >= kPouleSlots) return false;
  copyOut(race.poules[index], destination);
  return true;
}

bool copyOwnerRecord(std::uint8_t* destination) {
  const StockData& stock = dataStore().stock;
  if (!stock.valid) return false;
  copyOut(stock.owner, destination);
  return true;
}

bool copyStockRecord(std::uint8_t* destination, std::uint16_t index) {
  const StockData& stock = dataStore().stock;
  const std::uint16_t at = storeIndex(index);
  if (!stock.valid || at >= stock.count) return false;
  copyOut(stock.records[at], destination);
  return true;
}

void storeOwnerRecord(const std::uint8_t* source) {
  Record<kOwnerRecordSize>& owner = dataStore().stock.owner;
  std::memcpy(owner.data(), source, kOwnerRecordSize);
  // Offsets 88 and 98 are two adjacent ten-character number fields. They are normalised in the
  // store's copy after the host's bytes are taken.
  normaliseNumberField(owner.data() + 88);
  normaliseNumberField(owner.data() + 98);
}

bool storeStockRecord(const std::uint8_t* source, std::uint16_t index) {
  const std::uint16_t at = storeIndex(index);
  // Checks only against the table size. It neither sets nor requires the valid flag.
  if (at >= kMaxRecords) return false;
  std::memcpy(dataStore().stock.records[at].data(), source, kStockRecordSize);
  setOwnerCount(at);
  return true;
}

bool storeRecoveryRecord(const std::uint8_t* source, std::uint16_t index) {
  // Recovery indexes are used as given, without the index base applied to stock indexes.
  if (index >= kMaxRecords) return false;
  std::memcpy(dataStore().recovery[index].data(), source, kRecoveryRecordSize);
  setOwnerCount(index);
  return true;
}

}  // namespace quorlink
