/*
 * ClubConfig reads the fields of the configuration record where the shared record set stands, and
 * collects changes in a pending list until save() writes them. save() first begins an edit of the
 * record, or adds the record again with the first start's values if it is gone. It then writes
 * every pending value and updates the record, and it clears the pending list only when all of that
 * succeeded. addFirstRecord runs separately on its own record set, so that a new config.db starts
 * with its one record.
 */
#include "club_config.h"

#include "config_fields.h"

namespace kvt {

namespace {

using namespace config_fields;

// The record a new config.db starts with.
const FieldValues& firstStartValues() {
  // Built once and shared by two paths: addFirstRecord stores it in an empty table, and begin()
  // uses it to make a lost record again, before save() writes the pending values over it.
  static const FieldValues values{{QLatin1String(kSystemName), QStringLiteral("QuorKVT")},
                                  {QLatin1String(kDocumentsFolder), QStringLiteral("")},
                                  {QLatin1String(kContestsByCode), true},
                                  {QLatin1String(kContestsByDate), false},
                                  {QLatin1String(kMembersByLicence), true},
                                  {QLatin1String(kMembersByName), false},
                                  {QLatin1String(kArrivalsAsBasketing), true},
                                  {QLatin1String(kArrivalsAsArrival), false}};
  return values;
}

// Used only by addFirstRecord, which opens its own record set rather than the shared one.
QString selectAll() {
  return QStringLiteral("select * from ") + QLatin1String(kTable);
}

}  // namespace

// Every getter reads the record, never pending_, so a value passed to a setter is not seen here
// before save().
QString ClubConfig::systemName() const {
  return value(kSystemName).toString();
}

QString ClubConfig::documentsFolder() const {
  return value(kDocumentsFolder).toString();
}

bool ClubConfig::contestsByCode() const {
  return value(kContestsByCode).toBool();
}

bool ClubConfig::contestsByDate() const {
  return value(kContestsByDate).toBool();
}

bool ClubConfig::membersByLicence() const {
  return value(kMembersByLicence).toBool();
}

bool ClubConfig::membersByName() const {
  return value(kMembersByName).toBool();
}

bool ClubConfig::arrivalsAsBasketing() const {
  return value(kArrivalsAsBasketing).toBool();
}

bool ClubConfig::arrivalsAsArrival() const {
  return value(kArrivalsAsArrival).toBool();
}

void ClubConfig::setSystemName(const QString& name) {
  set(kSystemName, name);
}

void ClubConfig::setDocumentsFolder(const QString& folder) {
  set(kDocumentsFolder, folder);
}

void ClubConfig::setContestsByCode(bool yes) {
  set(kContestsByCode, yes);
}

void ClubConfig::setContestsByDate(bool yes) {
  set(kContestsByDate, yes);
}

void ClubConfig::setMembersByLicence(bool yes) {
  set(kMembersByLicence, yes);
}

void ClubConfig::setMembersByName(bool yes) {
  set(kMembersByName, yes);
}

void ClubConfig::setArrivalsAsBasketing(bool yes) {
  set(kArrivalsAsBasketing, yes);
}

void ClubConfig::setArrivalsAsArrival(bool yes) {
  set(kArrivalsAsArrival, yes);
}

// If setting the fields fails, the edit begun by begin() is cancelled so the record set is not
// left mid-change. pending_ is kept on any failure, so a later save() tries the same values again.
Result<void> ClubConfig::save() {
  if (!record_.isOpen())
    return failure(QStringLiteral("No se pudo grabar la configuración: su tabla no está abierta."));
  if (Result<void> begun = begin(); !begun) return begun;
  if (Result<void> set = setAll(pending_); !set) {
    record_.cancelUpdate();
    return set;
  }
  if (Result<void> updated = record_.update(); !updated) return updated;
  // Cleared only after update() succeeds; otherwise the values would be lost without having been
  // written.
  pending_.clear();
  return {};
}

Result<void> ClubConfig::addFirstRecord(const QString& connection) {
  RecordSet record;
  if (Result<void> opened = record.open(connection, selectAll()); !opened) return opened;
  // A table that already has a record is left untouched, so calling this at every opening adds the
  // record only once.
  if (record.recordCount() > 0) return {};
  if (const Result<qint64> added = record.add(firstStartValues()); !added)
    return failure(added.error());
  return {};
}

QVariant ClubConfig::value(const char* field) const {
  return record_.value(QLatin1String(field));
}

// Each field stays in pending_ at most once, and the last value wins: setContestsByCode(true)
// followed by setContestsByCode(false) leaves one entry holding false.
void ClubConfig::set(const char* field, const QVariant& value) {
  for (FieldValue& pending : pending_) {
    if (pending.field == QLatin1String(field)) {
      pending.value = value;
      return;
    }
  }
  pending_ << FieldValue{QLatin1String(field), value};
}

Result<void> ClubConfig::begin() {
  if (record_.recordCount() > 0) return record_.edit();
  // An empty set may be a read that failed: the table is read again before its record is made
  // anew, so that a record that is there is never doubled.
  if (Result<void> read = record_.requery(); !read) return read;
  if (record_.recordCount() > 0) return record_.edit();
  // On a new record, the first start's values go in first. save() then overwrites them with the
  // pending ones, so any field not set gets its first start's value.
  record_.addNew();
  return setAll(firstStartValues());
}

// Stops at the first field the record lacks. Fields set before it stay in the edit buffer, which
// save() then undoes with cancelUpdate().
Result<void> ClubConfig::setAll(const FieldValues& values) {
  for (const FieldValue& value : values) {
    if (!record_.setValue(value.field, value.value))
      return failure(QStringLiteral("No se pudo grabar la configuración: su tabla no tiene el campo ") +
                     value.field + QLatin1Char('.'));
  }
  return {};
}

}  // namespace kvt
