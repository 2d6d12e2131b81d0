/*
 * Fills and reads the liberation point table. setQuor and setTolvex differ only in the first byte
 * and the name length they pass to set. entryToSend substitutes a default entry for unset points.
 * The table is a single heap object that is never destroyed.
 */
#include "liberation_points.h"

#include "quorlink.h"

namespace quorlink {

void LiberationTable::set(std::size_t point, std::uint8_t first, const char* name,
                          std::size_t nameLength) {
  // point is not checked here and must stay below kLiberationPoints.
  LiberationEntry& entry = entries_[point];
  // Clears the entry first, so a shorter name leaves no tail of the previous one.
  entry.fill(0);
  entry[0] = first;
  // The host's name is read only as far as its terminating zero.
  for (std::size_t i = 0; name != nullptr && i < nameLength && name[i] != 0; ++i) {
    entry[1 + i] = static_cast<std::uint8_t>(name[i]);
  }
}

// For example, point 5 gets the first byte 0x85.
void LiberationTable::setQuor(std::size_t point, const char* name) {
  set(point, static_cast<std::uint8_t>(0x80 + point), name, QUORLINK_QUOR_POINT_NAME_LENGTH);
}

// The first byte is the point itself, so point 0 would read as unset.
void LiberationTable::setTolvex(std::size_t point, const char* name) {
  set(point, static_cast<std::uint8_t>(point), name, QUORLINK_TOLVEX_POINT_NAME_LENGTH);
}

LiberationEntry LiberationTable::entryToSend(std::size_t point) const {
  LiberationEntry entry = entries_[point];
  if (entry[0] == 0) {
    entry.fill(0);
    entry[0] = static_cast<std::uint8_t>(0x80 + point);
    entry[1] = ' ';
  }
  return entry;
}

LiberationTable& liberationTable() {
  static auto* table = new LiberationTable;
  return *table;
}

}  // namespace quorlink
