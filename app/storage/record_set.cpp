/*
 * Keeps a whole table in memory, read in identity order and then sorted in the program's own
 * order, and writes through SQL statements with bound parameters. open parses the statement into a
 * table, an order field and a numeric flag, then calls load. The cursor at_ indexes rows_, and
 * removed rows stay in place marked, so the cursor keeps its position. An edit is staged in
 * buffer_ while read_ keeps the values first read. update and remove go through the identity
 * writes, whose where clause restates every read value, so zero affected rows shows the record
 * differs, and conflictOf then tells changed from removed.
 */
#include "record_set.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "ansi_text.h"
#include "database_connection.h"
#include "fixed_text.h"
#include "spanish_order.h"

namespace kvt {

namespace {

// Converts a stored value to the form value() gives. A date becomes a QDate only when it is a
// 10-character yyyy-mm-dd text that parses as a valid date; a text of any other length is returned
// as stored.
QVariant fromDatabase(const QVariant& stored, FieldType type) {
  if (stored.isNull()) return {};
  switch (type) {
    case FieldType::Text:
      return stored.toString();
    case FieldType::Date: {
      // What the program writes reads as a date; anything else is kept as it is, never lost.
      const QString text = stored.toString();
      const QDate date = text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
      return date.isValid() ? QVariant(date) : stored;
    }
    case FieldType::YesNo:
      // Any nonzero number reads as true.
      return stored.toInt() != 0;
  }
  return {};
}

// The reverse of fromDatabase: dates go as yyyy-mm-dd text and Yes/No values as 1 or 0. A value in
// a date field that is not a QDate is passed on untouched, and an invalid QDate becomes Null.
QVariant toDatabase(const QVariant& value, FieldType type) {
  if (value.isNull()) return {};
  switch (type) {
    case FieldType::Text: {
      // An empty text is stored as one, not as Null.
      const QString text = value.toString();
      // A null QString held by a non-null QVariant would otherwise bind as Null.
      return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
    }
    case FieldType::Date: {
      if (value.typeId() != QMetaType::QDate) return value;
      const QDate date = value.toDate();
      return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
    }
    case FieldType::YesNo:
      return value.toBool() ? 1 : 0;
  }
  return {};
}

// What val() of a text gives: the number at its start, blanks skipped; none gives 0.
double leadingValue(const QVariant& value) {
  return QString::fromStdString(numberText(toAnsi(value.toString()))).toDouble();
}

// A Null stored value reads as empty text here, so Equals with an empty value matches it.
// TrimmedEquals trims only the stored side; the criterion's value is compared as given.
bool matches(const QVariant& stored, const Criterion& criterion) {
  const QString text = stored.toString();
  switch (criterion.test) {
    case Criterion::Test::Equals:
      return equalsIgnoringCase(text, criterion.value);
    case Criterion::Test::TrimmedEquals:
      return equalsIgnoringCase(text.trimmed(), criterion.value);
    case Criterion::Test::StartsWith:
      return startsWithSpanish(text, criterion.value);
  }
  return false;
}

// A test that Null meets Null too, which "=" does not.
QString sameAs(const QString& connection) {
  return onServer(connection) ? QStringLiteral(" is not distinct from ?") : QStringLiteral(" is ?");
}

}  // namespace

Result<void> RecordSet::open(const QString& connection, const QString& statement) {
  close();
  // Built once and shared by every call. Group 1 is the table, group 2 the field inside val(...),
  // group 3 a plain order field; for example, "select * from socios order by val(slicencia)" gives
  // socios, slicencia, numeric.
  static const QRegularExpression form(
      QStringLiteral(
          R"(^\s*select\s+\*\s+from\s+(\w+)(?:\s+order\s+by\s+(?:val\s*\(\s*(\w+)\s*\)|(\w+)))?\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = form.match(statement);
  // A statement of another form or a table findTable does not know leaves the set closed.
  const TableSpec* table = match.hasMatch() ? findTable(match.captured(1)) : nullptr;
  if (table == nullptr) return fail(QStringLiteral("abrir la consulta"), statement);
  connection_ = connection;
  table_ = table;
  // Only the val form fills group 2, so this flag alone separates numeric from text order.
  numericOrder_ = match.hasCaptured(2);
  orderField_ = numericOrder_ ? match.captured(2) : match.captured(3);
  // An order field the table does not have is refused, and close() leaves isOpen() false.
  if (!orderField_.isEmpty() && fieldIndex(orderField_) < 0) {
    close();
    return fail(QStringLiteral("abrir la consulta"), statement);
  }
  // Identity 0 asks for no particular record, so the cursor starts on the first record.
  return load(0);
}

Result<void> RecordSet::requery() {
  if (!isOpen()) return fail(QStringLiteral("leer la tabla"), QStringLiteral("no está abierta"));
  const Row* row = current();
  // Reloading by the current identity keeps the cursor on the same record; with no current record
  // it goes to the first.
  return load(row != nullptr ? row->id : 0);
}

void RecordSet::close() {
  table_ = nullptr;
  rows_.clear();
  at_ = 0;
  noMatch_ = false;
  change_ = Change::None;
}

int RecordSet::recordCount() const {
  return static_cast<int>(
      std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return !row.removed; }));
}

void RecordSet::moveFirst() {
  at_ = 0;
  while (at_ < rows_.size() && rows_[at_].removed) ++at_;
}

void RecordSet::moveNext() {
  // The guard keeps the cursor at the end once it is there, and the loop skips rows marked
  // removed.
  if (at_ < rows_.size()) ++at_;
  while (at_ < rows_.size() && rows_[at_].removed) ++at_;
}

bool RecordSet::eof() const {
  return at_ >= rows_.size();
}

// Every search starts from the first record, whatever the cursor's place. An unknown field skips
// the loop and counts as no match.
void RecordSet::findFirst(const Criterion& criterion) {
  const int field = fieldIndex(criterion.field);
  for (at_ = 0; field >= 0 && at_ < rows_.size(); ++at_) {
    if (!rows_[at_].removed && matches(rows_[at_].values[field], criterion)) {
      noMatch_ = false;
      return;
    }
  }
  // On no match the cursor is left at the end, so eof() is true and id() gives 0.
  at_ = static_cast<int>(rows_.size());
  noMatch_ = true;
}

bool RecordSet::setValue(const QString& field, const QVariant& value) {
  const int index = fieldIndex(field);
  // Outside addNew or edit nothing is changed and false is returned.
  if (change_ == Change::None || index < 0) return false;
  // Passing the value through both conversions makes the buffer hold what value() will read back
  // after the write. For example, an invalid QDate in a date field becomes Null, and 5 in a Yes/No
  // field becomes true.
  buffer_.values[index] =
      fromDatabase(toDatabase(value, table_->fields[index].type), table_->fields[index].type);
  return true;
}

void RecordSet::addNew() {
  if (!isOpen()) return;
  // A new record has identity 0 and every field Null until setValue fills it.
  buffer_ = Row{0, QVector<QVariant>(static_cast<int>(table_->fields.size())), false};
  change_ = Change::Adding;
}

Result<void> RecordSet::edit() {
  const Row* row = current();
  if (row == nullptr)
    return fail(QStringLiteral("modificar un registro de la tabla %1"),
                QStringLiteral("no hay registro actual"));
  buffer_ = *row;
  // A snapshot of the record as read, which the where clause of the write restates.
  read_ = row->values;
  change_ = Change::Editing;
  return {};
}

QVariant RecordSet::value(const QString& field) const {
  const int index = fieldIndex(field);
  // While a change is pending, reads come from the buffer, so values just set are visible before
  // update().
  const Row* row = change_ != Change::None ? &buffer_ : current();
  return index >= 0 && row != nullptr ? row->values[index] : QVariant();
}

qint64 RecordSet::id() const {
  const Row* row = current();
  return row != nullptr ? row->id : 0;
}

Result<void> RecordSet::update() {
  if (change_ == Change::None)
    return fail(QStringLiteral("grabar en la tabla %1"),
                QStringLiteral("no se ha empezado ningún cambio"));
  const bool adding = change_ == Change::Adding;
  // The change is ended before writing, so a failed write also ends it, and the caller must begin
  // again with edit or addNew.
  change_ = Change::None;
  if (adding) {
    // add reloads the set and moves the cursor onto the new record.
    const Result<qint64> added = add(fieldsOf(buffer_.values));
    if (!added) return failure(added.error());
    return {};
  }
  // Compares the snapshot taken by edit() against the current contents of the table.
  return wroteAsRead(change(buffer_.id, fieldsOf(read_), fieldsOf(buffer_.values)));
}

void RecordSet::cancelUpdate() {
  change_ = Change::None;
}

Result<void> RecordSet::remove() {
  const Row* row = current();
  if (row == nullptr)
    return fail(QStringLiteral("borrar en la tabla %1"), QStringLiteral("no hay registro actual"));
  return wroteAsRead(remove(row->id, fieldsOf(row->values)));
}

Result<Written> RecordSet::change(qint64 id, const FieldValues& wasRead,
                                  const FieldValues& values) {
  QStringList assigned, tests;
  QVariantList assignedValues, bound;
  // For the assignments Yes/No fields are kept; only the comparison in stateRead leaves them out.
  Result<void> ready = resolve(values, false, assigned, assignedValues);
  if (ready) ready = stateRead(id, wasRead, tests, bound);
  // The connection is checked before writing; a write is not repeated after it fails.
  if (ready) ready = keepConnected(connection_);
  if (!ready) return notWritten(ready.error(), false);
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // For fields a and b this builds "update T set a = ?, b = ? where id is ? and a is ? and b is ?"
  // (or "is not distinct from ?" on a server). The assigned values are bound first and the tests'
  // values after, which matches the order of the placeholders.
  query.prepare(QStringLiteral("update %1 set %2 = ? where %3")
                    .arg(QLatin1String(table_->name), assigned.join(QStringLiteral(" = ?, ")),
                         tests.join(QStringLiteral(" and "))));
  for (const QVariant& value : assignedValues + bound) query.addBindValue(value);
  if (!query.exec())
    return failedWrite(QStringLiteral("grabar en la tabla %1"), query.lastError().text(), false);
  // No row affected means no record had this identity with the values as read.
  if (query.numRowsAffected() == 0) return conflictOf(id);
  // The cursor is kept on the changed record, wherever its new value places it in the order.
  readAfterWrite(id);
  return Written::Done;
}

Result<Written> RecordSet::remove(qint64 id, const FieldValues& wasRead) {
  QStringList tests;
  QVariantList bound;
  Result<void> ready = stateRead(id, wasRead, tests, bound);
  if (ready) ready = keepConnected(connection_);
  if (!ready) return notWritten(ready.error(), true);
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(QStringLiteral("delete from %1 where %2")
                    .arg(QLatin1String(table_->name), tests.join(QStringLiteral(" and "))));
  for (const QVariant& value : bound) query.addBindValue(value);
  if (!query.exec())
    return failedWrite(QStringLiteral("borrar en la tabla %1"), query.lastError().text(), true);
  if (query.numRowsAffected() == 0) return conflictOf(id);
  // The cursor stays on the removed record's place, and moveNext goes on from there.
  for (Row& row : rows_) {
    // The row is marked rather than dropped, so at_ still points to its place; current() then
    // gives null there.
    if (row.id == id) row.removed = true;
  }
  return Written::Done;
}

Result<qint64> RecordSet::add(const FieldValues& values) {
  // The set is reloaded only when the insert succeeded, with the cursor on the new record.
  const Result<qint64> added = insert(values);
  if (added) readAfterWrite(*added);
  return added;
}

Result<qint64> RecordSet::insert(const FieldValues& values) {
  QStringList names;
  QVariantList bound;
  Result<void> ready = resolve(values, false, names, bound);
  if (ready) ready = keepConnected(connection_);
  if (!ready) return notWritten(ready.error(), false);
  // On a server the new identity comes back from "returning id"; if no row comes back the identity
  // given is 0. On a local file it comes from lastInsertId.
  const bool server = onServer(connection_);
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(QStringLiteral("insert into %1 (%2) values (%3)%4")
                    .arg(QLatin1String(table_->name), names.join(QStringLiteral(", ")),
                         QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                         server ? QStringLiteral(" returning id") : QString()));
  for (const QVariant& value : bound) query.addBindValue(value);
  if (!query.exec())
    return failedWrite(QStringLiteral("grabar en la tabla %1"), query.lastError().text(), false);
  return server ? (query.next() ? query.value(0).toLongLong() : 0) : query.lastInsertId().toLongLong();
}

// Pairs values with field names in the table's field order; values must hold one entry for each
// field.
FieldValues RecordSet::fieldsOf(const QVector<QVariant>& values) const {
  FieldValues fields;
  for (std::size_t i = 0; i < table_->fields.size(); ++i)
    fields << FieldValue{QLatin1String(table_->fields[i].name), values[static_cast<int>(i)]};
  return fields;
}

Result<void> RecordSet::resolve(const FieldValues& values, bool skipYesNo, QStringList& names,
                                QVariantList& bound) const {
  if (table_ == nullptr) return fail(QStringLiteral("grabar en la tabla"), QStringLiteral("no está abierta"));
  for (const FieldValue& value : values) {
    const int index = fieldIndex(value.field);
    if (index < 0)
      return fail(QStringLiteral("grabar en la tabla %1"),
                  QStringLiteral("no tiene el campo ") + value.field);
    const FieldSpec& field = table_->fields[index];
    // Used for the state as read, so Yes/No fields take no part in the comparison.
    if (skipYesNo && field.type == FieldType::YesNo) continue;
    names << QLatin1String(field.name);
    // The values are converted to their stored form so that, for example, a QDate as read compares
    // equal to its stored yyyy-mm-dd text.
    bound << toDatabase(value.value, field.type);
  }
  return {};
}

Result<void> RecordSet::stateRead(qint64 id, const FieldValues& wasRead, QStringList& tests,
                                  QVariantList& bound) const {
  QStringList names;
  QVariantList values;
  if (Result<void> resolved = resolve(wasRead, true, names, values); !resolved) return resolved;
  // "is" matches Null with Null, which "=" does not.
  tests = QStringList{QStringLiteral("id")} + names;
  // Each test gets the Null-aware comparison, so a field that was Null when read still matches
  // Null.
  for (QString& test : tests) test += sameAs(connection_);
  // The identity is bound first, in the same order as the tests.
  bound = QVariantList{id} + values;
  return {};
}

// Asks by identity alone whether the record still exists. If this count query itself fails, the
// record is reported as removed.
Written RecordSet::conflictOf(qint64 id) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(QStringLiteral("select count(*) from %1 where id = ?").arg(QLatin1String(table_->name)));
  query.addBindValue(id);
  const bool exists = query.exec() && query.next() && query.value(0).toInt() > 0;
  return exists ? Written::ChangedElsewhere : Written::RemovedElsewhere;
}

Result<void> RecordSet::wroteAsRead(const Result<Written>& written) {
  if (!written) return failure(written.error());
  switch (*written) {
    case Written::Done:
      return {};
    case Written::ChangedElsewhere:
      return failure(QStringLiteral("Otro programa ha modificado el registro."));
    case Written::RemovedElsewhere:
      break;
  }
  return failure(QStringLiteral("Otro programa ha borrado el registro."));
}

void RecordSet::readAfterWrite(qint64 keepId) {
  // The write is kept whatever this read gives: a read that fails leaves the set empty, and the
  // screen's next listing reads it again and tells why it cannot.
  static_cast<void>(load(keepId));
}

Failure notWritten(const std::string& why, bool removal) {
  return failure(why + (removal ? "\nNo se ha borrado nada." : "\nNo se ha grabado nada."));
}

Failure RecordSet::failedWrite(const QString& what, const QString& reason, bool removal) const {
  // When the connection is still up, the message is "No se pudo ..." followed by the line saying
  // nothing was written.
  if (!connectionLost(connection_)) return notWritten(fail(what, reason).message, removal);
  return failure(QStringLiteral(
                     "Se ha perdido la conexión con el servidor de datos mientras se grababa.\n"
                     "Puede que no se haya grabado. Lo escrito en la pantalla se conserva: "
                     "compruebe la lista y vuelva a grabar si hace falta.\nDetalle técnico: %1")
                     .arg(reason.simplified()));
}

// Deletes every row with one statement and does not read the table again; the cursor is then at
// the end of an empty set.
Result<void> RecordSet::removeAll() {
  if (table_ == nullptr)
    return fail(QStringLiteral("borrar la tabla"), QStringLiteral("no está abierta"));
  if (const Result<void> connected = keepConnected(connection_); !connected)
    return notWritten(connected.error(), true);
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("delete from %1").arg(QLatin1String(table_->name))))
    return failedWrite(QStringLiteral("borrar la tabla %1"), query.lastError().text(), true);
  rows_.clear();
  at_ = 0;
  return {};
}

// A linear search that ignores case; -1 for a field the table does not have or when no table is
// open.
int RecordSet::fieldIndex(const QString& field) const {
  if (table_ == nullptr) return -1;
  for (std::size_t i = 0; i < table_->fields.size(); ++i) {
    if (field.compare(QLatin1String(table_->fields[i].name), Qt::CaseInsensitive) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

Failure RecordSet::fail(const QString& what, const QString& reason) const {
  const QString table = table_ != nullptr ? QLatin1String(table_->name) : QString();
  // For example, fail("leer la tabla %1", reason) on socios gives "No se pudo leer la tabla
  // socios: reason".
  return failure(QStringLiteral("No se pudo %1: %2")
                     .arg(what.contains(QStringLiteral("%1")) ? what.arg(table) : what, reason));
}

Result<void> RecordSet::load(qint64 keepId) {
  // The columns are named explicitly with id first, so query column i + 1 holds field i.
  QStringList names{QStringLiteral("id")};
  for (const FieldSpec& field : table_->fields) names << QLatin1String(field.name);
  const QString statement = QStringLiteral("select %1 from %2 order by id")
                                .arg(names.join(QStringLiteral(", ")), table_->name);
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.setForwardOnly(true);
  // Cleared before the read, so a failed read leaves the set empty.
  rows_.clear();
  at_ = 0;
  bool read = query.exec(statement);
  // Repeated only once, and only when connectionLost reports the connection as broken.
  if (!read && connectionLost(connection_)) {
    // The server's connection broke and has been opened again, if the server answers: a read
    // can safely be made once more.
    query = QSqlQuery(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    read = query.exec(statement);
  }
  if (!read) {
    // A connection that is not open gets the reason whyNotOpen gives, rather than the query's
    // error.
    if (!QSqlDatabase::database(connection_, false).isOpen()) return failure(whyNotOpen(connection_));
    return fail(QStringLiteral("leer la tabla %1"), query.lastError().text());
  }
  while (query.next()) {
    Row row;
    row.id = query.value(0).toLongLong();
    for (std::size_t i = 0; i < table_->fields.size(); ++i) {
      row.values << fromDatabase(query.value(static_cast<int>(i) + 1), table_->fields[i].type);
    }
    rows_ << row;
  }
  // Sorted here rather than by the database, whose text order is not the Spanish one; the sort is
  // stable, so equal keys stay in the order of their identities.
  const int order = orderField_.isEmpty() ? -1 : fieldIndex(orderField_);
  // A numeric order compares each text's leading number; two texts with no number both count as 0
  // and keep their identity order.
  if (order >= 0 && numericOrder_) {
    std::stable_sort(rows_.begin(), rows_.end(), [order](const Row& a, const Row& b) {
      return leadingValue(a.values[order]) < leadingValue(b.values[order]);
    });
  } else if (order >= 0 && table_->fields[order].type == FieldType::Text) {
    // Each Spanish key is computed once per row rather than on every comparison.
    std::vector<std::pair<std::u32string, int>> keys;
    keys.reserve(rows_.size());
    for (int i = 0; i < rows_.size(); ++i)
      keys.emplace_back(spanishKey(textView(rows_[i].values[order].toString())), i);
    std::stable_sort(keys.begin(), keys.end(), [this, order](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      // Keys that tie in Spanish order are separated by their raw text, so differing texts get a
      // fixed order; identical texts keep identity order.
      return rows_[a.second].values[order].toString() < rows_[b.second].values[order].toString();
    });
    QVector<Row> sorted;
    sorted.reserve(rows_.size());
    for (const auto& key : keys) sorted << rows_[key.second];
    rows_ = sorted;
  } else if (order >= 0) {
    std::stable_sort(rows_.begin(), rows_.end(), [order](const Row& a, const Row& b) {
      return a.values[order].toString() < b.values[order].toString();
    });
  }
  while (at_ < rows_.size() && keepId != 0 && rows_[at_].id != keepId) ++at_;
  // An identity not found, or an empty set, falls back to moveFirst.
  if (at_ >= rows_.size()) moveFirst();
  return {};
}

const RecordSet::Row* RecordSet::current() const {
  // Null at the end or on a removed row, which makes id() give 0 and edit() and remove() refuse.
  return at_ < rows_.size() && !rows_[at_].removed ? &rows_[at_] : nullptr;
}

}  // namespace kvt
