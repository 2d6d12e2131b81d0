// The club's configuration: the single record of config.db (the record that is current in the
// shared record set over its table), field by field. The system name heads the main window's
// caption, the documents folder ("Rta Doc") roots the files the readings write, and the orders
// steer the register lists; the arrivals pair is only shown and kept by the configuration screen.
//
// A field that is Null, or a table without its record, reads as an empty text or as No, which is
// what the screens have always made of it: contests by date, members by name, the documents
// folder's default root.
#pragma once

#include <QString>
#include <QVariant>

#include "record_set.h"

namespace kvt {

class ClubConfig {
 public:
  explicit ClubConfig(RecordSet& record) : record_(record) {}

  QString systemName() const;
  QString documentsFolder() const;  // as stored: blanks and letter case as typed or upper-cased
  bool contestsByCode() const;      // else by date
  bool contestsByDate() const;
  bool membersByLicence() const;  // else by name
  bool membersByName() const;
  bool arrivalsAsBasketing() const;  // "Enceste"
  bool arrivalsAsArrival() const;    // "LLegada"

  // The values that save() writes; a field that is not set keeps what the record holds.
  void setSystemName(const QString& name);
  void setDocumentsFolder(const QString& folder);
  void setContestsByCode(bool yes);
  void setContestsByDate(bool yes);
  void setMembersByLicence(bool yes);
  void setMembersByName(bool yes);
  void setArrivalsAsBasketing(bool yes);
  void setArrivalsAsArrival(bool yes);

  // Writes the values set, all together. A table that has lost its record (another program
  // removed it since the start, which makes one) gets it again: the first start's values with
  // those set. When it fails, nothing was written.
  Result<void> save();

  // Gives the configuration table on that connection the first start's record when it has none:
  // the system name "QuorKVT", no documents folder, contests by code, members by licence,
  // arrivals as basketing.
  static Result<void> addFirstRecord(const QString& connection);

 private:
  QVariant value(const char* field) const;
  void set(const char* field, const QVariant& value);
  // Begins the change of the record, or the adding of a lost one.
  Result<void> begin();
  Result<void> setAll(const FieldValues& values);

  RecordSet& record_;
  FieldValues pending_;
};

}  // namespace kvt
