/*
 * Decides whether a Quor or Tolvex reply is whole, and copies the records of a Quor answer or the
 * data of a Tolvex frame into caller buffers or the data store. For Quor, the announced length is
 * worked out from the four-digit count that announcedCount reads from the owner record or race
 * header. For Tolvex, it comes from the frame's length byte and checksum. The store functions only
 * add to the count of the StockData or RaceData they are given and never reset it, so it starts
 * from whatever the caller left there.
 */
#include "clock_replies.h"

#include <algorithm>
#include <cstring>

#include "tolvex_frame.h"

namespace quorlink {

namespace {

// Tolvex data follows the three start bytes, the length byte and the command code byte.
constexpr std::size_t kTolvexDataAt = 5;

// Copies size bytes from offset at of the reply, with zero bytes where the reply ends first.
void copyPadded(const std::uint8_t* reply, std::size_t length, std::size_t at, std::uint8_t* out,
                std::size_t size) {
  // Zero when at is at or past the end. For example, length 10, at 8 and size 5 copy 2 bytes and
  // write 3 zero bytes.
  const std::size_t available = at < length ? std::min(size, length - at) : 0;
  if (available > 0) std::memcpy(out, reply + at, available);
  std::memset(out + available, 0, size - available);
}

bool holds(std::size_t length, std::size_t at, std::size_t size) {
  // The subtraction comes only after at <= length holds, so at + size is never formed and cannot
  // wrap around.
  return at <= length && size <= length - at;
}

std::size_t recordsAnnounced(const std::uint8_t* countField) {
  const long long total = announcedCount(countField);
  // A signed count such as "-003" is taken as no records.
  return total < 0 ? 0 : static_cast<std::size_t>(total);
}

// A Quor answer that begins with "1" and holds its count field; the bytes it then announces.
bool announcedLength(const std::uint8_t* reply, std::size_t length, std::size_t countAt,
                     std::size_t fixed, std::size_t perRecord, std::size_t& announced) {
  // The length test comes first, so it also guards reply[0] and the count field itself.
  if (length < countAt + kCountWidth || reply[0] != '1') return false;
  // For example, a count field of "0003" gives fixed + 3 * perRecord bytes.
  announced = fixed + perRecord * recordsAnnounced(reply + countAt);
  return true;
}

}  // namespace

bool quorStockAnswerWhole(const std::uint8_t* reply, std::size_t length) {
  std::size_t announced = 0;
  return announcedLength(reply, length, kOwnerCountAt, kOwnerRecordSize, kStockRecordSize,
                         announced) &&
         length == announced;
}

bool quorRaceAnswerWhole(const std::uint8_t* reply, std::size_t length) {
  std::size_t announced = 0;
  // The fixed part is the header plus kPouleSlots - 1 poule records, since slot 0 is never sent.
  return announcedLength(reply, length, kRaceCountAt,
                         kRaceHeaderSize + kPouleRecordSize * (kPouleSlots - 1), kPigeonRecordSize,
                         announced) &&
         length == announced;
}

bool tolvexReplyWhole(const std::uint8_t* reply, std::size_t length) {
  // The length test comes first, so reply[3] exists. A payload length byte of 2 requires exactly 7
  // bytes, with the checksum taken over the first 6.
  return length >= 5 && std::equal(tolvex::kReplyStart, tolvex::kReplyStart + 3, reply) &&
         length == 5 + std::size_t{reply[3]} &&
         tolvex::checksum(reply, length - 1) == reply[length - 1];
}

bool storeQuorStockAnswer(const std::uint8_t* reply, std::size_t length, StockData& stock) {
  if (length == 0 || reply[0] != '1') return false;
  copyPadded(reply, length, 0, stock.owner.data(), kOwnerRecordSize);
  // The count is read from the padded copy, so an answer cut before its count field reads zeros
  // and stores no records. The count is capped at the table size.
  const std::size_t total =
      std::min(recordsAnnounced(stock.owner.data() + kOwnerCountAt), kMaxRecords);
  for (std::size_t i = 0; i < total; ++i) {
    const std::size_t at = kOwnerRecordSize + kStockRecordSize * i;
    // Stops at the first record that does not lie wholly within the reply.
    if (!holds(length, at, kStockRecordSize)) break;
    // A record not starting with '1' is skipped, but i still advances, so every stored record
    // keeps its slot position.
    if (reply[at] != '1') continue;
    std::memcpy(stock.records[i].data(), reply + at, kStockRecordSize);
    ++stock.count;
  }
  return true;
}

bool storeQuorRaceAnswer(const std::uint8_t* reply, std::size_t length, RaceData& race) {
  if (length == 0 || reply[0] != '1') return false;
  copyPadded(reply, length, 0, race.header.data(), kRaceHeaderSize);
  // The poule records follow all the pigeon records announced, held or not.
  const std::size_t total = recordsAnnounced(race.header.data() + kRaceCountAt);
  // Pigeons are capped at the table size here, while total stays uncapped for the poule offset
  // below.
  for (std::size_t i = 0; i < std::min(total, kMaxRecords); ++i) {
    const std::size_t at = kRaceHeaderSize + kPigeonRecordSize * i;
    if (!holds(length, at, kPigeonRecordSize)) break;
    if (reply[at] != '1') continue;
    std::memcpy(race.pigeons[i].data(), reply + at, kPigeonRecordSize);
    ++race.count;
  }
  const std::size_t poulesAt = kRaceHeaderSize + kPigeonRecordSize * total;
  // j starts at 1, so poule slot 0 is never filled from an answer.
  for (std::size_t j = 1; j < kPouleSlots; ++j) {
    const std::size_t at = poulesAt + kPouleRecordSize * (j - 1);
    if (!holds(length, at, kPouleRecordSize)) break;
    std::memcpy(race.poules[j].data(), reply + at, kPouleRecordSize);
  }
  return true;
}

bool tolvexReplyData(const std::uint8_t* reply, std::size_t length, std::uint8_t code,
                     std::uint8_t* data, std::size_t size) {
  // length > 4 ensures that the code byte exists. The frame start and checksum are tested only by
  // tolvexReplyWhole.
  if (length <= 4 || reply[4] != code) return false;
  copyPadded(reply, length, kTolvexDataAt, data, size);
  return true;
}

bool tolvexReplyRecord(const std::uint8_t* reply, std::size_t length, std::uint8_t code,
                       std::uint8_t* data, std::size_t size) {
  // The holds test comes first, so a frame too short for the record returns false instead of being
  // padded with zeros.
  return holds(length, kTolvexDataAt, size) && tolvexReplyData(reply, length, code, data, size);
}

}  // namespace quorlink
