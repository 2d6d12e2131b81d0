/*
 * Base of the register browser dialogs. The constructor adopts the list built for the register and
 * wires the order and search panels; finish adds the toolbar, fills the list and sizes the window;
 * an application-wide event filter handles the keys. A subclass calls finish after construction,
 * since fill, hasRecords, find and patternStart are pure virtuals. The picked licence or code
 * leaves only through take_.
 */
#include "register_browser.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QTreeWidget>

#include "form_keys.h"

namespace kvt {

RegisterBrowser::RegisterBrowser(QWidget* parent, const char* name, QTreeWidget* list,
                                 const QString& first, const QString& second)
    : QDialog(parent), ListView1(list) {
  // The list, made first by the register's own list maker, leads the focus order.
  ListView1->setParent(this);
  setupUi(this);
  setObjectName(QLatin1String(name));
  // The toolbar stands above the margins, where a dialog's menu bar goes.
  browserLayout->setMenuBar(Toolbar1);
  // Index 0 with stretch 1 puts the list above the designed widgets and gives it the spare height.
  browserLayout->insertWidget(0, ListView1, 1);
  Frame3->setFirstOrder(first);
  Frame3->setSecondOrder(second);
  // Copies the panels' controls into RegisterPanelControls, so Option1, Text1 and the buttons are
  // named directly here.
  takeControls(Frame3, Frame1);

  selectAllOnFocus(Text1);
  // The browser sees every key, and its controls' focus, first.
  qApp->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &RegisterBrowser::search);
  // Cancel closes the search panel and brings the order panel back.
  connect(Command2, &QPushButton::clicked, this, [this] { closeSearchPanel(Frame1, Frame3); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (hasRecords()) pick();
  });
}

void RegisterBrowser::finish(const std::vector<std::pair<const char*, const char*>>& buttons,
                             const char* searchKey, const char* leaveKey, bool firstOrder) {
  for (const auto& [key, text] : buttons) {
    QAction* button = toolButton(Toolbar1, key, QString::fromUtf8(text));
    const QLatin1String name(key);
    // Only the search and leave buttons are enabled and connected; the rest only show.
    button->setEnabled(name == QLatin1String(searchKey) || name == QLatin1String(leaveKey));
    if (name == QLatin1String(searchKey))
      connect(button, &QAction::triggered, this, &RegisterBrowser::startSearch);
    if (name == QLatin1String(leaveKey))
      connect(button, &QAction::triggered, this, &RegisterBrowser::leave);
  }
  // Set before fill, so firstOrder() already answers right while fill runs.
  firstOrder_ = firstOrder;
  (firstOrder ? Option1 : Option2)->setChecked(true);
  fill(firstOrder);
  // Wide enough for every toolbar button and every column, so that none hides.
  int columns = 0;
  for (int column = 0; column < ListView1->columnCount(); ++column)
    columns += ListView1->columnWidth(column);
  // Example: columns of 100 and 200, a 1-pixel frame and a 15-pixel scroll bar give 318.
  const int list = columns + 2 * ListView1->frameWidth() +
                   ListView1->verticalScrollBar()->sizeHint().width();
  const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
  // The height is at least 420 pixels.
  resize(std::max(Toolbar1->sizeHint().width(), list) + margins,
         std::max(sizeHint().height(), 420));
  ListView1->setFocus();
}

bool RegisterBrowser::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  // The filter is application-wide, so widgets of other windows pass through untouched.
  if (widget == nullptr || widget->window() != this) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyRelease) {
    // Releasing any key hides the hints that pressing Ctrl shows.
    Frame2->hide();
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_Control) Frame2->show();
    // Ctrl+5 is consumed even with an empty register, so the focused control never sees it.
    if (ctrlDigit(key) == 5) {
      if (hasRecords()) startSearch();
      return true;
    }
    if (ctrlDigit(key) == 9) {
      leave();
      return true;
    }
    // Enter in the pattern searches instead of moving the focus on.
    if (enter && watched == Text1) {
      search();
      return true;
    }
    if (enter && watched == ListView1) {
      pick();
      return true;
    }
    if (key->key() == Qt::Key_Escape && watched == ListView1) {
      reject();
      return true;
    }
  } else if (event->type() == QEvent::FocusIn && isFocusStep(event)) {
    if (watched == Option1) chooseOrder(true);
    if (watched == Option2) chooseOrder(false);
    if (watched == Text1) Text1->setText(patternStart());
  }
  return QDialog::eventFilter(watched, event);
}

void RegisterBrowser::chooseOrder(bool first) {
  firstOrder_ = first;
  (first ? Option1 : Option2)->setChecked(true);
  // fill relists the register in the new order, and the list then takes the focus.
  fill(first);
  ListView1->setFocus();
}

void RegisterBrowser::startSearch() {
  openSearchPanel(Frame1, Frame3, Text1);
}

void RegisterBrowser::search() {
  // The panel closes only when a row is found; otherwise it stays open with the pattern focused.
  if (showSearchResult(ListView1, find(Text1->text()), Text1)) closeSearchPanel(Frame1, Frame3);
}

void RegisterBrowser::pick() {
  // Without a taker, Enter and a double-click leave the dialog open and pick nothing.
  if (!take_) return;
  const QTreeWidgetItem* row = selectedRow(ListView1);
  if (row == nullptr) return;
  // Column 0 of the selected row goes to the taker before accept closes the dialog.
  take_(row->text(0));
  accept();
}

}  // namespace kvt
