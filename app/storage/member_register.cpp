/*
 * Maps records of the socios table to Member values and back, and carries out the register's
 * operations through record sets and the base register's writes. list opens the register's own set
 * in the chosen order and copies every record into members_, which members() and find() then
 * serve. findLicence and firstNamed each open a local set, so they never move the cursor of that
 * set or change the list. Writes send an entry in its stored form, with the name and clock number
 * upper-cased. change and remove also pass the member's identity and the values he was listed
 * with.
 */
#include "member_register.h"

#include "club_config.h"

namespace kvt {

namespace {

// The field names of socios, shared by the reads and the writes so both name the same columns.
const QString kLicence = QStringLiteral("slicencia");
const QString kName = QStringLiteral("snombre");
const QString kClock = QStringLiteral("slicenreloj");

// The licence is taken as text, but the name and the clock number stay QVariants so that a stored
// Null remains distinguishable from an empty text.
Member current(const RecordSet& set) {
  return {set.id(), set.value(kLicence).toString(), set.value(kName), set.value(kClock)};
}

// The values a member was listed with, passed as the state the record is expected to be in when he
// is changed or removed.
FieldValues listedValues(const Member& member) {
  return {{kLicence, member.licence}, {kName, member.name}, {kClock, member.clock}};
}

// Passing through storedEntry makes add, import and change store the same form, for example a name
// typed as "pérez" is stored as "PÉREZ".
FieldValues entryValues(const MemberEntry& entry) {
  const MemberEntry stored = storedEntry(entry);
  return {{kLicence, stored.licence}, {kName, stored.name}, {kClock, stored.clock}};
}

// The name used for the member in messages; for example, licence " 12 " gives "El socio 12".
QString named(const Member& member) {
  return QStringLiteral("El socio %1").arg(member.licence.trimmed());
}

// Every member, in the set's order.
Result<std::vector<Member>> readAll(RecordSet& set, const Result<void>& opened) {
  // A set that could not be opened gives its failure, never an empty list.
  if (!opened) return failure(opened.error());
  std::vector<Member> members;
  // recordCount leaves out removed rows, so this matches what the loop pushes.
  members.reserve(static_cast<std::size_t>(set.recordCount()));
  for (set.moveFirst(); !set.eof(); set.moveNext()) members.push_back(current(set));
  return members;
}

}  // namespace

Result<void> MemberRegister::list(MemberOrder order) {
  // The val form orders licences by their leading number, so "9" comes before "10", which plain
  // text order would reverse.
  auto members = readAll(
      set_, open(set_, order == MemberOrder::Licence ? QStringLiteral("val(slicencia)") : kName));
  // The list is emptied on failure, so members() never serves a list left over from an earlier
  // read.
  members_ = members ? std::move(*members) : std::vector<Member>();
  if (!members) return failure(members.error());
  return {};
}

Result<std::optional<Member>> MemberRegister::findLicence(const QString& licence) {
  RecordSet set;
  if (const Result<void> opened = open(set); !opened) return failure(opened.error());
  set.findFirst({kLicence, Criterion::Test::TrimmedEquals, licence});
  // No match is an empty optional, not a failure.
  if (set.noMatch()) return std::optional<Member>();
  return std::optional<Member>(current(set));
}

std::optional<Member> MemberRegister::firstNamed(const QString& pattern) {
  RecordSet set;
  // A register that cannot be opened gives nullopt here, the same answer as no match.
  if (!open(set, kName)) return std::nullopt;
  set.findFirst({kName, Criterion::Test::StartsWith, pattern.trimmed()});
  if (set.noMatch()) return std::nullopt;
  return current(set);
}

Result<void> MemberRegister::checkLicence(const QString& licence, std::int64_t member) {
  const QString wanted = licence.trimmed();
  if (wanted.isEmpty()) return failure(QStringLiteral("Escriba la licencia del socio."));
  // The member's identity is passed so the check can leave his own record out; 0 stands for a new
  // member.
  const Result<bool> held = keyHeldElsewhere(kLicence, wanted, member);
  if (!held) return failure(held.error());
  if (*held) return failure(QStringLiteral("Licencia Existente "));
  return {};
}

Saved MemberRegister::add(const MemberEntry& entry) {
  return addRecord(entryValues(entry));
}

Saved MemberRegister::import(const MemberEntry& entry) {
  return insertRecord(entryValues(entry));
}

Saved MemberRegister::change(const Member& listed, const MemberEntry& entry) {
  return changeRecord(listed.id, listedValues(listed), entryValues(entry), named(listed));
}

Saved MemberRegister::remove(const Member& listed) {
  return removeRecord(listed.id, listedValues(listed), named(listed));
}

Saved MemberRegister::removeAll() {
  return removeAllRecords();
}

MemberEntry storedEntry(const MemberEntry& entry) {
  // Only the licence is kept exactly as typed, blanks included.
  return {entry.licence, entry.name.toUpper(), entry.clock.toUpper()};
}

MemberOrder configuredMemberOrder() {
  // The configuration record is read on each call, so a changed setting applies to the next
  // listing.
  return ClubConfig(rsConfig).membersByLicence() ? MemberOrder::Licence : MemberOrder::Name;
}

}  // namespace kvt
