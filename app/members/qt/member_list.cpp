/*
 * Builds the three-column member list, fills it from the register and finds rows in it.
 * listMembers reads the register in the given order, rebuilds every row with its member's identity
 * attached and then picks the row to select. findMember searches the listed rows when the order is
 * by licence and asks the register when it is by name, storing the pattern in the global wbusca
 * either way.
 */
#include "member_list.h"

#include <QApplication>
#include <QTreeWidget>

#include "app_state.h"
#include "messages.h"
#include "register_parts.h"
#include "spanish_order.h"

namespace kvt {

namespace {

// The text begins with the word, and the word ends where a word of the text ends.
bool beginsWithWord(const QString& text, const QString& word) {
  // Example: text "100" and word "10" match in their first two characters, but a digit follows, so
  // the result is false; "10" alone or "10 X" gives true.
  if (text.size() < word.size() || !equalsIgnoringCase(text.left(word.size()), word)) return false;
  return text.size() == word.size() || !text.at(word.size()).isLetterOrNumber();
}

}  // namespace

QTreeWidget* memberList(QWidget* parent) {
  QTreeWidget* list = registerList(
      parent, {QStringLiteral("Licencia"), QStringLiteral("Nombre"), QStringLiteral("Nº Reloj")});
  list->setColumnWidth(0, 90);
  list->setColumnWidth(1, 330);
  list->setColumnWidth(2, 100);
  return list;
}

bool listMembers(QTreeWidget* list, MemberRegister& members, MemberOrder order, NoClock noClock,
                 std::int64_t selected) {
  // The wait cursor is restored before any warning, so the message box shows the normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Result<void> listed = members.list(order);
  // The list is cleared and rebuilt from whatever members() holds after the read, whether or not
  // the read succeeded.
  list->clear();
  QList<QTreeWidgetItem*> rows;
  for (const Member& member : members.members()) {
    QString clock = member.clock.toString();
    if (clock.isEmpty() && noClock == NoClock::Blank) clock = QStringLiteral(" ");
    auto* row = new QTreeWidgetItem(
        {member.licence.trimmed(), member.name.toString().toUpper(), clock});
    setRowId(row, member.id);
    rows << row;
  }
  list->addTopLevelItems(rows);
  // Identity 0 asks for no particular member; an identity with no listed row falls back to the
  // first row, and an empty list selects nothing.
  QTreeWidgetItem* chosen = selected != 0 ? rowOf(list, selected) : nullptr;
  if (chosen == nullptr && !rows.isEmpty()) chosen = rows.first();
  if (chosen != nullptr) selectRow(list, chosen);
  QApplication::restoreOverrideCursor();
  if (!listed) showWarning(list->window(), errorText(listed));
  return listed.has_value();
}

const Member* selectedMember(const QTreeWidget* list, const MemberRegister& members) {
  const QTreeWidgetItem* row = selectedRow(list);
  return row != nullptr ? members.find(rowId(row)) : nullptr;
}

QTreeWidgetItem* findMember(QTreeWidget* list, MemberRegister& members, MemberOrder order,
                            const QString& typed) {
  if (order == MemberOrder::Licence) {
    // By licence the pattern is kept exactly as typed, blanks included, and compared with column 0
    // row by row in list order.
    wbusca = typed;
    for (int at = 0; at < list->topLevelItemCount(); ++at) {
      if (beginsWithWord(list->topLevelItem(at)->text(0), wbusca)) return list->topLevelItem(at);
    }
    return nullptr;
  }
  // By name wbusca gets the trimmed pattern with a trailing '*', e.g. " ga " gives "ga*", while
  // firstNamed is given the pattern as typed.
  wbusca = typed.trimmed() + QLatin1Char('*');
  const std::optional<Member> found = members.firstNamed(typed);
  return found ? rowOf(list, found->id) : nullptr;
}

QString memberSearchStart(MemberOrder order) {
  return QString(order == MemberOrder::Licence ? 5 : 50, QLatin1Char(' '));
}

}  // namespace kvt
