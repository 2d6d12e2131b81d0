/*
 * Runs the contest register window: the list of contests in code or date order, a toolbar to add,
 * change, delete and search, a panel (Frame6) for typing one contest and a search panel (Frame1).
 * fillList reads the register into the list and restores the selection from a contest's identity
 * or from position_. Every write goes through written(), which reports a refused write and
 * refreshes a stale list. changed_ tells save() whether the panel holds a new contest or a change
 * to a listed one, and the given date texts let it tell untouched date boxes from retyped ones.
 */
#include "concurso1.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app_state.h"
#include "form_keys.h"
#include "frm_main.h"
#include "messages.h"
#include "register_parts.h"

namespace kvt {

namespace {

const QString kTitle = QStringLiteral("Mantenimiento de Concursos");

}  // namespace

// ListView1 is built in the initializer, before setupUi, so it exists when the layout takes it
// below.
Concurso1::Concurso1(QWidget* parent) : QDialog(parent), ListView1(contestList(this)) {
  setupUi(this);
  // The list, the contest browser's too, heads the window, first in the focus order as it was
  // made first; the toolbar stands above the margins, where a dialog's menu bar goes.
  screenLayout->insertWidget(0, ListView1, 1);
  screenLayout->setMenuBar(Toolbar1);
  takeControls(Frame3, Frame1);

  enterMovesFocus(this);
  selectAllOnFocus(Text1);
  // These are the widgets eventFilter reacts to: the two order buttons, the name box, the search
  // box and the list.
  for (QObject* watched : {static_cast<QObject*>(Option1), static_cast<QObject*>(Option2),
                           static_cast<QObject*>(Text5), static_cast<QObject*>(Text1),
                           static_cast<QObject*>(ListView1)}) {
    watched->installEventFilter(this);
  }
  connect(so3, &QAction::triggered, this, &Concurso1::add);
  connect(so5, &QAction::triggered, this, &Concurso1::remove);
  connect(so7, &QAction::triggered, this, &Concurso1::modify);
  connect(so9, &QAction::triggered, this, &Concurso1::startSearch);
  connect(so18, &QAction::triggered, this, &QWidget::close);
  connect(Command7, &QPushButton::clicked, this, &Concurso1::save);
  connect(Command8, &QPushButton::clicked, this, [this] {
    Frame6->hide();
    ListView1->setFocus();
  });
  connect(Command1, &QPushButton::clicked, this, &Concurso1::search);
  connect(Command2, &QPushButton::clicked, this, &Concurso1::endSearch);

  // Opening.
  order_ = configuredContestOrder();
  (order_ == ContestOrder::Code ? Option1 : Option2)->setChecked(true);
  setWindowTitle(QStringLiteral("Mantenimiento de Concursos , Año: ") +
                 QString::number(QDate::currentDate().year()));
  placeInTwips(this, 250, 0, 8800, 8900);
  fillList();
  setToolbarState();
  ListView1->setFocus();
}

bool Concurso1::event(QEvent* event) {
  // Each time the window becomes active, the status text and the toolbar are set again.
  if (event->type() == QEvent::WindowActivate) {
    setStatusText(kTitle);
    setToolbarState();
  }
  return QDialog::event(event);
}

void Concurso1::keyPressEvent(QKeyEvent* event) {
  // Escape does not close the register and drop what the panels hold.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

bool Concurso1::eventFilter(QObject* watched, QEvent* event) {
  // Focus alone on an order button switches the order. The search box is given a template matching
  // the order: zeros for a code, the blank date pattern for a date.
  if (event->type() == QEvent::FocusIn && isFocusStep(event)) {
    if (watched == Option1) chooseOrder(ContestOrder::Code);
    if (watched == Option2) chooseOrder(ContestOrder::Date);
    if (watched == Text1)
      Text1->setText(order_ == ContestOrder::Code ? QStringLiteral("00000") : kBlankDatePattern);
  } else if (watched == Text5 && event->type() == QEvent::FocusOut) {
    // The name is upper-cased as it is left, so the panel shows what will be stored.
    Text5->setText(Text5->text().toUpper());
  } else if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int rows = ListView1->topLevelItemCount();
    QTreeWidgetItem* current = ListView1->currentItem();
    // The filter runs before the list handles the key, so this works out the row the key will
    // reach and keeps its code in wactual. The target is clamped: Down on the last of 5 rows gives
    // min(4 + 1, 4) = 4, the same row.
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && rows > 0 && current != nullptr &&
        hasContests()) {
      const int at = ListView1->indexOfTopLevelItem(current);
      const int next = key == Qt::Key_Down ? std::min(at + 1, rows - 1) : std::max(at - 1, 0);
      wactual = ListView1->topLevelItem(next)->text(0).trimmed();
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool Concurso1::hasContests() const {
  return !contests_.contests().empty();
}

void Concurso1::fillList(std::int64_t selected) {
  fillContestList(ListView1, contests_, order_, selected);
  // A contest that was asked for and found fixes position_ at its row, counted from 1.
  if (selected != 0 && selectedRow(ListView1) != nullptr) {
    position_ = ListView1->indexOfTopLevelItem(selectedRow(ListView1)) + 1;
    return;
  }
  // With no code in wactual the position falls back to the first row. A position outside the rows
  // selects nothing.
  if (wactual.isEmpty()) position_ = 1;
  if (position_ >= 1 && position_ <= ListView1->topLevelItemCount())
    selectRow(ListView1, ListView1->topLevelItem(position_ - 1));
}

bool Concurso1::written(const Saved& saved) {
  // The refresh below is what writtenOrTold is given to run.
  return writtenOrTold(this, saved, [this] {
    // A change another program got in first keeps what was typed, now over the contest as it is
    // stored, or as a new contest when it is gone; its dates are then read as they are shown.
    const bool typing = changed_ && !Frame6->isHidden();
    // While typing, the list keeps the contest being changed selected; otherwise the panel closes.
    fillList(typing ? changed_->id : 0);
    if (typing) {
      const Contest* stored = findById(contests_.contests(), changed_->id);
      changed_ = stored != nullptr ? std::optional<Contest>(*stored) : std::nullopt;
      // With the given texts cleared, save() no longer sees the date boxes as untouched.
      givenBasketing_.clear();
      givenRelease_.clear();
      Text6->setFocus();
    } else {
      Frame6->hide();
    }
    setToolbarState();
  });
}

void Concurso1::chooseOrder(ContestOrder order) {
  order_ = order;
  (order == ContestOrder::Code ? Option1 : Option2)->setChecked(true);
  // A new order restarts at the first row.
  position_ = 1;
  fillList();
  ListView1->setFocus();
}

void Concurso1::setToolbarState() {
  // While searching, only the search panel works, so every toolbar action is off. Delete, change
  // and search also need at least one listed row.
  const bool searching = !Frame1->isHidden();
  const bool listed = ListView1->topLevelItemCount() > 0;
  so3->setEnabled(!searching);
  so18->setEnabled(!searching);
  for (QAction* button : {so5, so7, so9}) button->setEnabled(!searching && listed);
}

void Concurso1::add() {
  modoEdicion = false;
  // No changed_ tells save() this is a new contest, with id 0 and no stored dates.
  changed_.reset();
  Frame6->show();
  Text6->setFocus();
}

void Concurso1::modify() {
  modoEdicion = true;
  const Contest* contest = selectedContest(ListView1, contests_);
  if (contest == nullptr) return;
  changed_ = *contest;
  Text6->setText(contest->code.trimmed());
  // The panel shows the code trimmed; save() compares against this trimmed form.
  Text5->setText(contest->name.toString().trimmed().toUpper());
  // The whole dates: the list shows only two digits of the year.
  const auto panelText = [](const QVariant& stored) {
    const std::optional<QDate> date = contestDate(stored);
    return date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QString();
  };
  Text18->setText(panelText(contest->basketing));
  Text20->setText(panelText(contest->release));
  // The shown texts are kept so save() can tell whether a date box was retyped.
  givenBasketing_ = Text18->displayText();
  givenRelease_ = Text20->displayText();
  Frame6->show();
  Text6->setFocus();
}

void Concurso1::save() {
  // A code left as it was shown keeps what is stored and is no new claim on a code that another
  // contest may share with it.
  const bool codeKept = changed_ && Text6->text() == changed_->code.trimmed();
  // A kept code is stored as it was, padding included, and skips checkCode; any other code must be
  // free, excluding this contest's own id (0 for a new one).
  const QString code = codeKept ? changed_->code : Text6->text();
  const std::int64_t contest = changed_ ? changed_->id : 0;
  if (const Result<void> free = codeKept ? Result<void>() : contests_.checkCode(code, contest);
      !free) {
    showNotice(this, errorText(free), QStringLiteral("Aviso"));
    Text6->setFocus();
    return;
  }
  // A new contest has nothing stored: an empty box stays Null.
  const QString blank = QStringLiteral("__/__/____");
  // panelDate gives nullopt for text that is no date; the given text and stored value let an
  // untouched box keep what is stored.
  const std::optional<QVariant> enceste =
      panelDate(Text18->displayText(), changed_ ? givenBasketing_ : blank,
                changed_ ? changed_->basketing : QVariant());
  const std::optional<QVariant> suelta =
      panelDate(Text20->displayText(), changed_ ? givenRelease_ : blank,
                changed_ ? changed_->release : QVariant());
  // The dates are checked in order, basketing then release; the first bad one is reported,
  // focused, and nothing is written.
  for (const auto& [date, box, name] :
       {std::tuple{enceste, Text18, "enceste"}, std::tuple{suelta, Text20, "suelta"}}) {
    if (!date) {
      showNotice(this,
                 QStringLiteral("La fecha de %1 %2 no es una fecha válida; escríbala como "
                                "dd/mm/aaaa o déjela vacía.")
                     .arg(QLatin1String(name), box->displayText()),
                 QStringLiteral("Aviso"));
      box->setFocus();
      return;
    }
  }
  const ContestEntry entry{code, Text5->text(), *suelta, *enceste};
  // A change is made against the contest as it was listed, so written() can report one that
  // another program changed in between.
  const Saved saved = changed_ ? contests_.change(*changed_, entry) : contests_.add(entry);
  if (!written(saved)) return;
  Frame6->hide();
  changed_.reset();
  // On success the list is read again with the stored contest selected.
  fillList(saved.id);
  setToolbarState();
  ListView1->setFocus();
}

void Concurso1::remove() {
  if (!hasContests()) return;
  QTreeWidgetItem* row = selectedRow(ListView1);
  const Contest* listed = selectedContest(ListView1, contests_);
  if (row == nullptr || listed == nullptr) return;
  // A copy, since the refresh after the write reads the register again and the found pointer comes
  // from that register.
  const Contest contest = *listed;
  position_ = ListView1->indexOfTopLevelItem(row) + 1;
  if (!askYesNo(this, QStringLiteral("¿Desea Borrar el Concurso?"), QStringLiteral("Atención"))) {
    // On No the same row is selected again and nothing changes.
    selectRow(ListView1, row);
    ListView1->setFocus();
    return;
  }
  if (!written(contests_.remove(contest))) return;
  const int removedAt = position_;
  fillList();
  // The row that took the removed one's place, or the last one.
  const int rows = ListView1->topLevelItemCount();
  // The row now at the removed one's position is kept, or the last row. Removing row 2 of 5
  // selects row 2 of 4; removing row 5 of 5 selects min(5, 4) = 4. With no rows left, position_ is
  // 1 and nothing is selected.
  position_ = std::min(removedAt, std::max(rows, 1));
  if (rows > 0) selectRow(ListView1, ListView1->topLevelItem(position_ - 1));
  ListView1->setFocus();
}

void Concurso1::startSearch() {
  if (!hasContests()) return;
  // All five toolbar actions are off until endSearch restores them through setToolbarState.
  for (QAction* button : {so3, so5, so7, so9, so18}) button->setEnabled(false);
  Frame1->setTitle(order_ == ContestOrder::Code ? QStringLiteral("Patron de Busqueda por Codigo")
                                                : QStringLiteral("Patron de Busqueda por Fecha"));
  openSearchPanel(Frame1, Frame3, Text1);
}

void Concurso1::search() {
  // The panel closes only when showSearchResult returns true.
  if (showSearchResult(ListView1, findContest(ListView1, order_, Text1->text()), Text1))
    endSearch();
}

void Concurso1::endSearch() {
  closeSearchPanel(Frame1, Frame3);
  setToolbarState();
  // With an empty list the focus stays where it is.
  if (ListView1->topLevelItemCount() > 0) ListView1->setFocus();
}

}  // namespace kvt
