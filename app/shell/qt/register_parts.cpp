/*
 * Helpers the register windows share for their lists, panels, toolbar and keys. Each row carries
 * its record's identity in column 0 under Qt::UserRole: setRowId writes it, and rowId and rowOf
 * read it back. Selection goes through selectRow and selectedRow, and a search ends in
 * showSearchResult, which tells a miss through the message functions.
 */
#include "register_parts.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "messages.h"
#include "order_panel.h"
#include "search_panel.h"

namespace kvt {

// Only pointers are copied: the controls stay children of their panels, which must already be set
// up.
void RegisterPanelControls::takeControls(const OrderPanel* order, const SearchPanel* search) {
  Option1 = order->Option1;
  Option2 = order->Option2;
  Text1 = search->Text1;
  Command1 = search->Command1;
  Command2 = search->Command2;
}

void placeInTwips(QWidget* window, int left, int top, int width, int height) {
  // Example: a width of 4800 twips becomes 320 pixels; integer division drops any remainder.
  constexpr int kTwipsPerPixel = 15;
  // The design places the window's frame, so its title bar is never above the screen.
  window->resize(width / kTwipsPerPixel, height / kTwipsPerPixel);
  window->move(left / kTwipsPerPixel, top / kTwipsPerPixel);
}

QAction* toolButton(QToolBar* bar, const char* key, const QString& text) {
  QAction* action = bar->addAction(text);
  action->setObjectName(QLatin1String(key));
  return action;
}

QTreeWidget* registerList(QWidget* parent, const QStringList& headers) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QStringLiteral("ListView1"));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHeaderLabels(headers);
  return list;
}

qint64 rowId(const QTreeWidgetItem* row) {
  // A row with no identity set also gives 0, since an empty QVariant converts to 0.
  return row != nullptr ? row->data(0, Qt::UserRole).toLongLong() : 0;
}

void setRowId(QTreeWidgetItem* row, qint64 id) {
  row->setData(0, Qt::UserRole, id);
}

QTreeWidgetItem* rowOf(const QTreeWidget* list, qint64 id) {
  // A linear scan of the top-level rows; with duplicate identities the first row is returned.
  for (int at = 0; at < list->topLevelItemCount(); ++at) {
    if (rowId(list->topLevelItem(at)) == id) return list->topLevelItem(at);
  }
  return nullptr;
}

void selectRow(QTreeWidget* list, QTreeWidgetItem* row) {
  // Cleared first so that only row ends up selected, and a null row leaves nothing selected.
  list->clearSelection();
  if (row == nullptr) return;
  list->setCurrentItem(row);
  row->setSelected(true);
  list->scrollToItem(row);
}

QTreeWidgetItem* selectedRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void openSearchPanel(QGroupBox* search, QGroupBox* order, QLineEdit* pattern) {
  search->show();
  order->hide();
  pattern->setFocus();
}

void closeSearchPanel(QGroupBox* search, QGroupBox* order) {
  search->hide();
  order->show();
}

bool showSearchResult(QTreeWidget* list, QTreeWidgetItem* found, QLineEdit* pattern) {
  if (found == nullptr) {
    // The notice goes to the list's window.
    showNotice(list->window(), QStringLiteral("No se ha encontrado"));
    pattern->setFocus();
    return false;
  }
  selectRow(list, found);
  list->setFocus();
  return true;
}

bool writtenOrTold(QWidget* screen, const Saved& saved, const std::function<void()>& listAgain) {
  // When the write is not done, the refusal is shown as a warning, and listAgain runs only when
  // saved asks for it.
  if (saved.done()) return true;
  showWarning(screen, saved.refusal);
  if (saved.listAgain) listAgain();
  return false;
}

int ctrlDigit(const QKeyEvent* key) {
  // Only Shift, Ctrl and Alt are masked in, so Ctrl+Shift+5 does not count, while keypad and other
  // flags are ignored.
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (modifiers != Qt::ControlModifier) return -1;
  if (key->key() < Qt::Key_0 || key->key() > Qt::Key_9) return -1;
  // Example: Ctrl+5 gives Qt::Key_5 minus Qt::Key_0, that is 5.
  return key->key() - Qt::Key_0;
}

}  // namespace kvt
