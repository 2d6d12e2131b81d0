/*
 * Moves records between files and the members and contests registers. A CSV file or an Access
 * table is decoded into a SourceTable of UTF-16 headers and rows. registerOfHeaders picks the
 * register whose fields the headers match best. Once rows have been checked into CheckedRow
 * values, refusalText explains each refused row, storedCells shows what would be stored, and
 * importRows adds the accepted rows in one transaction. exportCsv lists a register in its
 * configured order and writes it with a header row built from each field's column text.
 */
#include "register_exchange.h"

#include <QDate>
#include <QVariant>
#include <algorithm>

#include "access_database.h"
#include "ansi_text.h"
#include "contest_register.h"
#include "database_connection.h"
#include "member_register.h"
#include "record_set.h"
#include "spanish_order.h"

namespace kvt {

namespace {

std::u16string u16(const QString& text) {
  return std::u16string(textView(text));
}

QString qt(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// CSV bytes are read either as UTF-8 or as Windows-1252 text through fromAnsi.
QString decoded(const std::string& bytes, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8
             ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
             : fromAnsi(bytes);
}

// A date as the register keeps it: Null for an empty cell; the cells are checked dates.
QVariant dateOf(const std::u16string& cell) {
  // A cell that contestDate cannot read gives an invalid QDate rather than Null.
  return cell.empty() ? QVariant() : QVariant(contestDate(qt(cell)).value_or(QDate()));
}

// The cell indexes follow the order of registerFields: licence, name, clock number.
MemberEntry memberOf(const CheckedRow& row) {
  return {qt(row.cells[0]), qt(row.cells[1]), qt(row.cells[2])};
}

ContestEntry contestOf(const CheckedRow& row) {
  return {qt(row.cells[0]), qt(row.cells[1]), dateOf(row.cells[2]), dateOf(row.cells[3])};
}

std::vector<std::u16string> decodedRow(const std::vector<std::string>& cells,
                                       TextEncoding encoding) {
  std::vector<std::u16string> row;
  row.reserve(cells.size());
  for (const std::string& cell : cells) row.push_back(u16(decoded(cell, encoding)));
  return row;
}

// Each record's cells in the register's field order, as they are shown.
Result<std::vector<std::vector<QString>>> recordsOf(RegisterKind kind) {
  std::vector<std::vector<QString>> records;
  if (kind == RegisterKind::Members) {
    MemberRegister members;
    if (const Result<void> listed = members.list(configuredMemberOrder()); !listed)
      return failure(listed.error());
    for (const Member& member : members.members())
      records.push_back(
          {member.licence.trimmed(), member.name.toString(), member.clock.toString()});
  } else {
    ContestRegister contests;
    if (const Result<void> listed = contests.list(configuredContestOrder()); !listed)
      return failure(listed.error());
    // Dates are written day first, as in the export's other shown values.
    const QString format = QStringLiteral("dd/MM/yyyy");
    for (const Contest& contest : contests.contests())
      records.push_back({contest.code.trimmed(), contest.name.toString(),
                         shownDate(contest.release, format), shownDate(contest.basketing, format)});
  }
  return records;
}

}  // namespace

const std::vector<RegisterField>& registerFields(RegisterKind kind) {
  // Each entry gives the table's field, its shown name, and other headers a file may use for it;
  // the contests' two date fields also carry a true flag.
  static const std::vector<RegisterField> members{
      {u"slicencia", u"Licencia", {u"Licence", u"Lic", u"Nº Licencia"}},
      {u"snombre", u"Nombre", {u"Socio", u"Name", u"Apellidos y nombre", u"Nombre y apellidos"}},
      {u"slicenreloj", u"Nº de Reloj", {u"Reloj", u"Nº Reloj", u"Numero de reloj", u"Clock"}}};
  static const std::vector<RegisterField> contests{
      {u"cocodigo", u"Código", {u"Cod", u"Code", u"Concurso"}},
      {u"conombre", u"Nombre", {u"Name", u"Nombre del concurso"}},
      {u"cofecha", u"Suelta", {u"Fecha", u"Fecha de suelta", u"Release"}, true},
      {u"coenceste", u"Enceste", {u"Fecha de enceste", u"Basketing"}, true}};
  // The order of the entries is the order of the cells in every row these functions handle.
  return kind == RegisterKind::Members ? members : contests;
}

QString registerName(RegisterKind kind) {
  return kind == RegisterKind::Members ? QStringLiteral("socios") : QStringLiteral("concursos");
}

// The first record becomes the headers and the rest become rows; a file with no records gives an
// empty table.
SourceTable csvSource(const QByteArray& bytes, const CsvShape& shape) {
  const auto records = readCsv(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), shape.separator);
  SourceTable table;
  for (std::size_t r = 0; r < records.size(); ++r) {
    if (r == 0) {
      table.headers = decodedRow(records[r], shape.encoding);
    } else {
      table.rows.push_back(decodedRow(records[r], shape.encoding));
    }
  }
  return table;
}

SourceTable accessSource(const AccessTable& table) {
  SourceTable source;
  // firstRow is added to a zero-based row index when a refusal names an earlier row.
  source.firstRow = 1;
  source.headers = decodedRow(table.columns, TextEncoding::Utf8);
  for (const auto& row : table.rows) source.rows.push_back(decodedRow(row, TextEncoding::Utf8));
  return source;
}

RegisterKind registerOfHeaders(const std::vector<std::u16string>& headers) {
  // Counts the fields presetMapping finds a column for. For example, 3 contest fields against 1
  // member field chooses contests, while 2 against 2 chooses members.
  const auto fed = [&headers](RegisterKind kind) {
    const std::vector<int> mapping = presetMapping(headers, registerFields(kind));
    return std::count_if(mapping.begin(), mapping.end(), [](int column) { return column >= 0; });
  };
  return fed(RegisterKind::Contests) > fed(RegisterKind::Members) ? RegisterKind::Contests
                                                                  : RegisterKind::Members;
}

// The keys as stored, untrimmed, in a fixed order that ignores the configured one.
Result<std::vector<std::u16string>> registerKeys(RegisterKind kind) {
  std::vector<std::u16string> keys;
  if (kind == RegisterKind::Members) {
    MemberRegister members;
    if (const Result<void> listed = members.list(MemberOrder::Licence); !listed)
      return failure(listed.error());
    for (const Member& member : members.members()) keys.push_back(u16(member.licence));
  } else {
    ContestRegister contests;
    if (const Result<void> listed = contests.list(ContestOrder::Code); !listed)
      return failure(listed.error());
    for (const Contest& contest : contests.contests()) keys.push_back(u16(contest.code));
  }
  return keys;
}

QString refusalText(RegisterKind kind, const CheckedRow& row, int firstRow) {
  const bool members = kind == RegisterKind::Members;
  // row.field indexes the cell the refusal concerns.
  const QString value = qt(row.cells[row.field]);
  switch (row.refusal) {
    case RowRefusal::None:
      return {};
    case RowRefusal::KeyEmpty:
      return members ? QStringLiteral("sin licencia") : QStringLiteral("sin código");
    case RowRefusal::KeyTooLong:
      return (members ? QStringLiteral("la licencia %1 tiene más de %2 caracteres")
                      : QStringLiteral("el código %1 tiene más de %2 caracteres"))
          .arg(value)
          .arg(kLongestKey);
    case RowRefusal::KeyInRegister:
      return QStringLiteral("%1 ya está en el registro").arg(value);
    case RowRefusal::KeyTwiceInFile:
      return QStringLiteral("%1 ya está en la fila %2")
          .arg(value)
          .arg(static_cast<int>(row.earlierRow) + firstRow);
    case RowRefusal::NoDate:
      return QStringLiteral("%1 %2 no es una fecha")
          .arg(qt(std::u16string(registerFields(kind)[row.field].label)), value);
  }
  return {};
}

std::vector<QString> storedCells(RegisterKind kind, const CheckedRow& row) {
  const auto cell = [&row](std::size_t f) { return qt(row.cells[f]); };
  if (kind == RegisterKind::Members) {
    // The preview goes through storedEntry, so it shows the same upper-casing that the import
    // stores.
    const MemberEntry stored = storedEntry(memberOf(row));
    return {stored.licence, stored.name, stored.clock};
  }
  const ContestEntry stored = storedEntry(contestOf(row));
  // The contests' date cells are shown as they appear in the file.
  return {stored.code, stored.name, cell(2), cell(3)};
}

Result<int> importRows(RegisterKind kind, const std::vector<CheckedRow>& rows,
                         const std::function<void(int, int)>& progress) {
  MemberRegister members;
  ContestRegister contests;
  // Both registers are built, but only the chosen one is written; the transaction runs on its
  // connection.
  TableRegister& target = kind == RegisterKind::Members ? static_cast<TableRegister&>(members)
                                                        : static_cast<TableRegister&>(contests);
  Transaction transaction(target.connection());
  if (const Result<void> begun = transaction.begun(); !begun)
    return failure(QStringLiteral("No se pudo empezar la grabación: ") + errorText(begun));
  const int total = static_cast<int>(rows.size());
  int added = 0;
  for (int r = 0; r < total; ++r) {
    const CheckedRow& row = rows[static_cast<std::size_t>(r)];
    // Refused rows are skipped and report no progress.
    if (row.refusal != RowRefusal::None) continue;
    const Saved saved = kind == RegisterKind::Members ? members.import(memberOf(row))
                                                      : contests.import(contestOf(row));
    if (!saved.done()) return failure(saved.refusal);  // the transaction, left, keeps none
    ++added;
    // Progress counts rows of the whole input, so it reaches total only when the last row was
    // accepted.
    if (progress) progress(r + 1, total);
  }
  // Nothing is kept until this commit succeeds.
  if (const Result<void> kept = transaction.commit(); !kept)
    return failure(QStringLiteral("No se pudo terminar la grabación: ") + errorText(kept));
  // Only accepted rows are counted, so the result can be less than rows.size().
  return added;
}

Result<CsvExport> exportCsv(RegisterKind kind, char separator, TextEncoding encoding) {
  const auto records = recordsOf(kind);
  if (!records) return failure(records.error());
  const auto& rows = *records;
  // A character Windows-1252 has no byte for would be written as "?": the file would not be the
  // register, so it is not written at all.
  if (encoding == TextEncoding::Windows1252) {
    for (const auto& row : rows) {
      for (const QString& cell : row) {
        if (holdsInAnsi(cell)) continue;
        return failure(QStringLiteral(
                           "No se ha exportado nada: «%1» (%2) tiene caracteres que "
                           "Windows-1252 no puede guardar. Exporte en «UTF-8 con BOM».")
                           .arg(cell, row.front()));
      }
    }
  }
  const auto bytes = [encoding](const QString& text) {
    return encoding == TextEncoding::Utf8 ? text.toStdString() : toAnsi(text);
  };
  // Only a UTF-8 file gets the byte order mark.
  std::string text = encoding == TextEncoding::Utf8 ? std::string(kUtf8Bom) : std::string();
  std::vector<std::string> header;
  for (const RegisterField& field : registerFields(kind))
    header.push_back(bytes(qt(std::u16string(field.column))));
  text += csvRecord(header, separator);
  for (const auto& row : rows) {
    std::vector<std::string> cells;
    for (const QString& cell : row) cells.push_back(bytes(cell));
    text += csvRecord(cells, separator);
  }
  // The count is of records only; the header row is not included.
  return CsvExport{QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                   static_cast<int>(rows.size())};
}

}  // namespace kvt
