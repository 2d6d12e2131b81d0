#include "club_config.h"

#include "config_fields.h"

namespace kvt {

namespace {

using namespace config_fields;

// The record a new config.db starts with.
const FieldValues& firstStartValues() {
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

QString selectAll() {
  return QStringLiteral("select * from ") + QLatin1String(kTable);
}

}  // namespace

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

QString ClubConfig::save() {
  if (!record_.isOpen())
    return QStringLiteral("No se pudo grabar la configuración: su tabla no está abierta.");
  if (!begin()) return record_.lastError();
  for (const FieldValue& value : pending_) record_.setValue(value.field, value.value);
  if (!record_.update()) return record_.lastError();
  pending_.clear();
  return {};
}

QString ClubConfig::addFirstRecord(const QString& connection) {
  RecordSet record;
  if (!record.open(connection, selectAll())) return record.lastError();
  if (record.recordCount() > 0) return {};
  return record.add(firstStartValues()) != 0 ? QString() : record.lastError();
}

QVariant ClubConfig::value(const char* field) const {
  return record_.value(QLatin1String(field));
}

void ClubConfig::set(const char* field, const QVariant& value) {
  for (FieldValue& pending : pending_) {
    if (pending.field == QLatin1String(field)) {
      pending.value = value;
      return;
    }
  }
  pending_ << FieldValue{QLatin1String(field), value};
}

bool ClubConfig::begin() {
  if (record_.recordCount() > 0) return record_.edit();
  // An empty set may be a read that failed: the table is read again before its record is made
  // anew, so that a record that is there is never doubled.
  if (!record_.requery()) return false;
  if (record_.recordCount() > 0) return record_.edit();
  record_.addNew();
  for (const FieldValue& value : firstStartValues()) record_.setValue(value.field, value.value);
  return true;
}

}  // namespace kvt
