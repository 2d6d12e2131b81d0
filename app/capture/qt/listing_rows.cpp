/*
 * Turns parsed rows into tree items and back through one list of member pointers per row type, so
 * an item's columns and a row read back from it always follow the same order. itemOf writes each
 * field into its column and the tag into column 0's user data, and rowsOf reads each top-level
 * item back the same way. fitColumns sizes each column from a sample of its widest value and the
 * header's own size hint.
 */
#include "listing_rows.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "ansi_text.h"

namespace kvt {

namespace {

// The tag is kept under this role of column 0, apart from the shown text, so rowsOf gets back the
// tag that itemOf stored whatever column 0 shows.
constexpr int kTagRole = Qt::UserRole;

// The fields of a row in the order of its columns.
std::vector<std::string ContestRow::*> contestFields() {
  // A field's place here is its column number; it has to match contestColumns and the samples in
  // fitContestColumns, or the text lands under the wrong title.
  return {&ContestRow::number, &ContestRow::pais,    &ContestRow::anilla, &ContestRow::chip,
          &ContestRow::hora,   &ContestRow::dia,     &ContestRow::ca,     &ContestRow::sexo,
          &ContestRow::enc,    &ContestRow::ollegada};
}

std::vector<std::string ArchiveRow::*> archiveFields() {
  return {&ArchiveRow::number, &ArchiveRow::pais, &ArchiveRow::anilla,
          &ArchiveRow::sexo,   &ArchiveRow::chip, &ArchiveRow::comentario};
}

template <typename Row>
QTreeWidgetItem* itemOf(const Row& row, const std::vector<std::string Row::*>& fields) {
  auto* item = new QTreeWidgetItem;
  for (std::size_t column = 0; column < fields.size(); ++column) {
    item->setText(static_cast<int>(column), fromAnsi(row.*fields[column]));
  }
  item->setData(0, kTagRole, fromAnsi(row.tag));
  return item;
}

template <typename Row>
std::vector<Row> rowsOf(const QTreeWidget& list, const std::vector<std::string Row::*>& fields) {
  std::vector<Row> rows;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list.topLevelItem(i);
    Row row;
    for (std::size_t column = 0; column < fields.size(); ++column) {
      // A row read back holds whatever text its item shows now; toAnsi turns it back into the text
      // the rows use.
      row.*fields[column] = toAnsi(item->text(static_cast<int>(column)));
    }
    row.tag = toAnsi(item->data(0, kTagRole).toString());
    rows.push_back(std::move(row));
  }
  return rows;
}

void fitColumns(QTreeWidget* list, const QStringList& widestValues) {
  const QFontMetrics metrics(list->font());
  // An item's text keeps a margin on either side, as the style draws it.
  const int margins =
      2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int column = 0; column < list->columnCount(); ++column) {
    // value() gives an empty string for a column without a sample, so that column gets only the
    // margins and then the header's size hint.
    const int value = metrics.horizontalAdvance(widestValues.value(column)) + margins;
    list->setColumnWidth(column, std::max(list->header()->sectionSizeHint(column), value));
  }
}

}  // namespace

void fitContestColumns(QTreeWidget* list) {
  // At the widths the parser gives: a letter may stand wherever the clock prints one.
  fitColumns(list, {"00000", "MM", "00-0000000", "MMMMMMMMMM", "00:00:00", "00/00", "00", "M",
                    "00000", "000"});
}

void fitArchiveColumns(QTreeWidget* list) {
  fitColumns(list, {"00000", "MM", "00-0000000", "M", "MMMMMMMMMM", "MM"});
}

QStringList contestColumns() {
  return {"Nº", "Pais", "Anilla", "Chip", "Hora", "Dia", "Ca", "Sexo", "Enc", "OLLegada"};
}

QStringList archiveColumns() {
  return {"Nº", "Pais", "Anilla", "Sexo", "Chip", "Comentario"};
}

QTreeWidgetItem* contestItem(const ContestRow& row) {
  return itemOf(row, contestFields());
}

QTreeWidgetItem* archiveItem(const ArchiveRow& row) {
  return itemOf(row, archiveFields());
}

std::vector<ContestRow> contestRows(const QTreeWidget& list) {
  return rowsOf(list, contestFields());
}

std::vector<ArchiveRow> archiveRows(const QTreeWidget& list) {
  return rowsOf(list, archiveFields());
}

}  // namespace kvt
