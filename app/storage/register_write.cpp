/*
 * Implements TableRegister's reading and writing on top of RecordSet and turns each write's
 * outcome into a Saved. Every write first calls ready, which opens the unordered listing only when
 * set_ is not yet open, then hands the values to set_ and converts its result. A record changed or
 * removed by another program becomes a Spanish refusal with listAgain set, and the wording differs
 * for removals. keyHeldElsewhere reads the whole table afresh in its own RecordSet, so set_ is
 * left as listed.
 */
#include "register_write.h"

#include "spanish_order.h"

namespace kvt {

namespace {

// An error from the record set keeps its own text and leaves listAgain false; record and removal
// only shape the stale-list messages.
Saved savedOf(const Result<Written>& written, std::int64_t id, const QString& record,
              bool removal) {
  // The record set's message tells why and whether anything was kept.
  if (!written) return {0, errorText(written), false};
  const QString nothing =
      removal ? QStringLiteral("no se ha borrado nada") : QStringLiteral("no se ha grabado nada");
  switch (*written) {
    case Written::Done:
      // Done reports the identity passed in, that of the record changed or removed.
      return {id, {}, false};
    case Written::ChangedElsewhere:
      return {0,
              QStringLiteral("%1 ha sido modificado por otro programa después de listarse; %2. "
                             "La lista se ha leído de nuevo.")
                      .arg(record, nothing) +
                  (removal ? QString()
                           : QStringLiteral(" Lo escrito sigue en pantalla: «Aceptar» lo graba "
                                            "sobre lo que hay ahora, «Cancelar» lo deja.")),
              true};
    case Written::RemovedElsewhere:
      return {0,
              QStringLiteral("%1 ha sido borrado por otro programa; %2. La lista se ha leído de "
                             "nuevo.")
                      .arg(record, nothing) +
                  (removal ? QString()
                           : QStringLiteral(" Lo escrito sigue en pantalla: «Aceptar» lo graba "
                                            "como uno nuevo, «Cancelar» lo deja.")),
              true};
  }
  return {};
}

// After an add the record set's result is the new record's identity, which becomes Saved's id.
Saved savedOf(const Result<qint64>& added) {
  if (!added) return {0, errorText(added), false};
  return {*added, {}, false};
}

// failed must hold an error, since error() is read without a check; callers pass only failed
// results.
Saved notWrittenAt(const Result<void>& failed, bool removal) {
  return {0, QString::fromStdString(notWritten(failed.error(), removal).message), false};
}

}  // namespace

Result<void> TableRegister::open(RecordSet& set, const QString& order) const {
  return set.open(connection_,
                  QStringLiteral("select * from ") + table_ +
                      (order.isEmpty() ? QString() : QStringLiteral(" order by ") + order));
}

Result<bool> TableRegister::keyHeldElsewhere(const QString& field, const QString& key,
                                              std::int64_t id) const {
  RecordSet set;
  if (const Result<void> opened = open(set); !opened) return failure(opened.error());
  // A linear scan of every record: the field's value is trimmed and compared with key
  // case-insensitively, skipping the record whose identity is id.
  for (set.moveFirst(); !set.eof(); set.moveNext()) {
    if (set.id() != id && equalsIgnoringCase(set.value(field).toString().trimmed(), key))
      return true;
  }
  return false;
}

Result<void> TableRegister::ready() {
  // An open set_ is reused as last listed and not read again here.
  if (set_.isOpen()) return {};
  return open(set_);
}

Saved TableRegister::addRecord(const FieldValues& values) {
  return putRecord(values, true);
}

Saved TableRegister::insertRecord(const FieldValues& values) {
  return putRecord(values, false);
}

Saved TableRegister::putRecord(const FieldValues& values, bool readAgain) {
  if (const Result<void> opened = ready(); !opened) return notWrittenAt(opened, false);
  return savedOf(readAgain ? set_.add(values) : set_.insert(values));
}

Saved TableRegister::changeRecord(std::int64_t id, const FieldValues& listed,
                                  const FieldValues& values, const QString& record) {
  if (const Result<void> opened = ready(); !opened) return notWrittenAt(opened, false);
  return savedOf(set_.change(id, listed, values), id, record, false);
}

Saved TableRegister::removeRecord(std::int64_t id, const FieldValues& listed,
                                  const QString& record) {
  if (const Result<void> opened = ready(); !opened) return notWrittenAt(opened, true);
  return savedOf(set_.remove(id, listed), id, record, true);
}

Saved TableRegister::removeAllRecords() {
  if (const Result<void> opened = ready(); !opened) return notWrittenAt(opened, true);
  // Success returns an empty Saved: id 0, no refusal.
  if (const Result<void> removed = set_.removeAll(); !removed) return {0, errorText(removed), false};
  return {};
}

// Trimming again matters after the cut: " 1234 5678" trims to "1234 5678", left(5) gives "1234 ",
// and the second trim gives "1234".
QString lookupKey(const QString& typed) {
  return typed.trimmed().left(5).trimmed();
}

}  // namespace kvt
