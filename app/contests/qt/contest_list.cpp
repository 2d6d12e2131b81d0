/*
 * Builds the contest list widget that the register and the browser share, fills it from a
 * ContestRegister in one of two orders, maps the selected row back to its contest through the
 * row's identity, and finds rows by a typed code or date. findContest keeps the pattern it looked
 * for in the shared wbusca.
 */
#include "contest_list.h"

#include <QTreeWidget>

#include "ansi_text.h"
#include "app_state.h"
#include "contest_dates.h"
#include "messages.h"
#include "register_parts.h"
#include "spanish_order.h"

namespace kvt {

QTreeWidget* contestList(QWidget* parent) {
  QTreeWidget* list = registerList(parent, {QStringLiteral("Codigo"), QStringLiteral("Nombre"),
                                            QStringLiteral("Enceste"), QStringLiteral("Suelta")});
  // Column widths for code, name, basketing and release, in that order.
  list->setColumnWidth(0, 80);
  list->setColumnWidth(1, 260);
  list->setColumnWidth(2, 90);
  list->setColumnWidth(3, 90);
  return list;
}

bool fillContestList(QTreeWidget* list, ContestRegister& contests, ContestOrder order,
                     std::int64_t selected) {
  // The register is read first; any read failure is warned about only after the list has been
  // cleared and filled from what contests() then holds.
  const Result<void> listed = contests.list(order);
  list->clear();
  QList<QTreeWidgetItem*> rows;
  for (const Contest& contest : contests.contests()) {
    QString code = contest.code.toUpper();
    // In date order the code keeps its padding; only code order trims it.
    if (order == ContestOrder::Code) code = code.trimmed();
    const QString listedFormat = QStringLiteral("dd/MM/yy");
    auto* row = new QTreeWidgetItem({code, contest.name.toString().trimmed().toUpper(),
                                     shownDate(contest.basketing, listedFormat),
                                     shownDate(contest.release, listedFormat)});
    setRowId(row, contest.id);
    rows << row;
  }
  list->addTopLevelItems(rows);
  // A selection is made only for a nonzero identity that is listed.
  if (QTreeWidgetItem* chosen = selected != 0 ? rowOf(list, selected) : nullptr)
    selectRow(list, chosen);
  if (!listed) showWarning(list->window(), errorText(listed));
  return listed.has_value();
}

const Contest* selectedContest(const QTreeWidget* list, const ContestRegister& contests) {
  const QTreeWidgetItem* row = selectedRow(list);
  return row != nullptr ? contests.find(rowId(row)) : nullptr;
}

QTreeWidgetItem* findContest(QTreeWidget* list, ContestOrder order, const QString& typed) {
  if (order == ContestOrder::Code) {
    wbusca = typed.trimmed();
  } else if (const auto key = dateSearchKey(toAnsi(typed))) {
    wbusca = QString::fromStdString(*key);
  }
  for (int at = 0; at < list->topLevelItemCount(); ++at) {
    QTreeWidgetItem* row = list->topLevelItem(at);
    if (order == ContestOrder::Code) {
      if (equalsIgnoringCase(row->text(0), wbusca)) return row;
      continue;
    }
    // By date, the name, basketing and release columns are compared whole, ignoring case; the code
    // column is not.
    for (int column = kNameColumn; column < row->columnCount(); ++column) {
      if (equalsIgnoringCase(row->text(column), wbusca)) return row;
    }
  }
  return nullptr;
}

}  // namespace kvt
