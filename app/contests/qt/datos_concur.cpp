/*
 * Runs the window where a contest and a member are chosen before a basketing or checking list is
 * read and written as the contest file. Leaving the code box (Text1) or the licence box (Text3)
 * looks the contest or member up and fills the fields beside it. Taking the focus in either box
 * empties what depends on it, but only after the user agrees to drop pigeons that have not been
 * written. focusMoves_ turns focus events into which control left and which took the focus, and
 * sentBackToList_ marks a box whose lookup must be skipped. writeFile passes the header, rows,
 * code and licence, converted to ANSI, to GrabaConcurso.
 */
#include "datos_concur.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>

#include "aconcurso1.h"
#include "ansi_text.h"
#include "app_state.h"
#include "asocio1.h"
#include "civil_date.h"
#include "contest_file.h"
#include "contest_register.h"
#include "databases.h"
#include "file_paths.h"
#include "form_keys.h"
#include "frm_kvt_monitor.h"
#include "frm_main.h"
#include "list_filling.h"
#include "listing_rows.h"
#include "member_register.h"
#include "messages.h"
#include "qt_result.h"
#include "register_parts.h"
#include "register_write.h"
#include "unsaved_pigeons.h"

namespace kvt {

namespace {

// Asked both when a box takes the focus back and by the toolbar's "other member" and "other
// contest".
const QString kUnsavedQuestion =
    QStringLiteral("Las Palomas no han sido Grabadas , ¿deseas continuar?.");

// F1 without Shift, Ctrl or Alt: the help of a code or licence box.
bool isHelpKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_F1 &&
         (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// The register holds no contest, as another program may have left it.
bool noContests() {
  ContestRegister contests;
  return contests.list(ContestOrder::Code).has_value() && contests.contests().empty();
}

}  // namespace

DatosConcur::DatosConcur(QWidget* parent) : QWidget(parent, Qt::Window) {
  setupUi(this);
  // The toolbar stands above the margins, where a window's menu bar goes.
  screenLayout->setMenuBar(Toolbar1);
  ListView1->setHeaderLabels(contestColumns());
  fitContestColumns(ListView1);
  for (int column = 0; column < ListView1->columnCount(); ++column) {
    // Columns 0 and 9 align left, column 2 right, the rest centred.
    const Qt::Alignment alignment = column == 0 || column == 9 ? Qt::AlignLeft
                                    : column == 2              ? Qt::AlignRight
                                                               : Qt::AlignHCenter;
    ListView1->headerItem()->setTextAlignment(column, alignment);
  }

  enterMovesFocus(this);
  selectAllOnFocus(Text1);
  selectAllOnFocus(Text3);
  for (QWidget* watched : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text3),
                           static_cast<QWidget*>(ListView1)}) {
    watched->installEventFilter(this);
  }
  // The clock can be read only after memberLookup has found a member and enabled this button.
  connect(Command6, &QPushButton::clicked, this, [this] { readClock(*this, objectName()); });
  connect(Command1, &QPushButton::clicked, this, &DatosConcur::writeFile);
  connect(col3, &QAction::triggered, this, &DatosConcur::otherMember);
  connect(col6, &QAction::triggered, this, &DatosConcur::otherContest);
  connect(col5, &QAction::triggered, this, &QWidget::close);
  followUnsavedPigeons(ListView1, Command1, Label35, Label4);

  // Opening.
  placeInTwips(this, 500, 0, 12300, 8300);
  // formllama is empty at opening; it is set to this window's name just before a browser opens.
  formllama.clear();
  for (QAction* button : {col5, col3, col6}) button->setEnabled(true);
}

std::optional<ListKind> DatosConcur::askedList() const {
  if (Option1->isChecked()) return ListKind::Basketing;
  if (Option2->isChecked()) return ListKind::Checking;
  return std::nullopt;
}

QString DatosConcur::contestCode() const {
  return Text1->text().trimmed();
}

QString DatosConcur::licence() const {
  return Text3->text().trimmed();
}

void DatosConcur::fillFrom(const CaptureText& capture, QWidget* window) {
  fillWithContestList(*this, capture, window);
}

bool DatosConcur::eventFilter(QObject* watched, QEvent* event) {
  const FocusMoves::Move move = focusMoves_.of(static_cast<QWidget*>(watched), event);
  // The box refused in mayTakeTheFocus loses the focus again when the list takes it back.
  if (move.left != nullptr && move.left == sentBackToList_) {
    sentBackToList_ = nullptr;  // it never took the focus for the user: no lookup
  } else if (move.left != nullptr) {
    focusLeft(move.left);
  }
  // The emptying in focusTaken happens only when the guard allows the move.
  if (move.taken != nullptr && mayTakeTheFocus(move.taken)) focusTaken(move.taken);
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      close();
      return true;
    }
    // Any key but Tab or Backtab in the code box reads the register; when it holds no contest, the
    // notice comes before any help. A register that cannot be read counts as not empty here.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && noContests()) {
      showNotice(this, QStringLiteral("No Hay Concursos "), QStringLiteral("Aviso"));
    } else if (isHelpKey(event)) {
      formllama = objectName();
      AConcurso1 browser(this);
      browser.pickFor([this](const QString& code) { Text1->setText(code); });
      browser.exec();
      return true;
    }
  } else if (watched == Text3 && isHelpKey(event)) {
    formllama = objectName();
    ASocio1 browser(this);
    browser.pickFor([this](const QString& licence) { Text3->setText(licence); });
    browser.exec();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Going back to the contest or the member by its box asks, as the toolbar does, before unsaved
// pigeons are dropped; on No the list takes the focus back and nothing is emptied.
bool DatosConcur::mayTakeTheFocus(QWidget* control) {
  // Only the two boxes are guarded, and only while written pigeons are outstanding; Yes empties
  // the list, so the guard does not ask again.
  if ((control != Text1 && control != Text3) || !unsavedPigeons()) return true;
  if (askYesNo(this, kUnsavedQuestion, QStringLiteral("Aviso"))) {
    Text6->clear();
    ListView1->clear();
    return true;
  }
  sentBackToList_ = control;
  // Deferred so the focus moves after the current focus event has been handled.
  QTimer::singleShot(0, ListView1, [this] { ListView1->setFocus(Qt::OtherFocusReason); });
  return false;
}

void DatosConcur::focusTaken(QWidget* control) {
  if (control == Text1) {
    col6->setEnabled(false);
    col3->setEnabled(false);
    // "Leer Reloj" waits for a member found again.
    Command6->setEnabled(false);
    // A new contest code invalidates the member, the clock, the name and both dates.
    for (QLineEdit* emptied : {Text3, Text4, Text7, Text2, Text8, Text5}) emptied->clear();
    setStatusText(QStringLiteral("Poner Codigo del Concurso  F1 : Ayuda Concursos"));
  } else if (control == Text3) {
    setStatusText(QStringLiteral("Codigo del Socio  F1 : Ayuda Socios"));
    Text4->clear();
    Text7->clear();
    col3->setEnabled(false);
    Command6->setEnabled(false);
  } else if (control == ListView1) {
    col6->setEnabled(true);
    col3->setEnabled(true);
  }
}

void DatosConcur::focusLeft(QWidget* control) {
  if (control == Text1) contestLookup();
  if (control == Text3) memberLookup();
}

void DatosConcur::contestLookup() {
  // The list and header are dropped each time the code box is left, even when the code is
  // unchanged.
  Text6->clear();
  ListView1->clear();
  col6->setEnabled(true);
  Text1->setText(Text1->text().toUpper());
  const QString code = lookupKey(Text1->text());
  // An empty key leaves everything empty and looks nothing up.
  if (code.isEmpty()) return;
  const Result<std::optional<Contest>> found = ContestRegister().findCode(code);
  if (!found) {
    registerUnread(errorText(found), Text1);
    return;
  }
  const std::optional<Contest>& contest = *found;
  if (!contest) {
    beep();
    showPlain(this, QStringLiteral("ATENCIÓN:El concurso no existe"));
    Text1->clear();
    focusLater(Text1);
    return;
  }
  const QString shownFormat = QStringLiteral("dd/MM/yyyy");
  Text2->setText(contest->name.toString());
  Text5->setText(shownDate(contest->release, shownFormat));
  Text8->setText(shownDate(contest->basketing, shownFormat));
  (basketingToCome(contest->basketing, QDate::currentDate()) ? Option1 : Option2)->setChecked(true);
}

void DatosConcur::memberLookup() {
  col3->setEnabled(true);
  // An empty licence box is left without a lookup or a message.
  if (Text3->text().isEmpty()) return;
  const QString licence = lookupKey(Text3->text());
  if (licence.isEmpty()) {
    focusLater(Text3);
    return;
  }
  const Result<std::optional<Member>> found = MemberRegister().findLicence(licence);
  if (!found) {
    registerUnread(errorText(found), Text3);
    return;
  }
  const std::optional<Member>& member = *found;
  if (!member) {
    beep();
    showPlain(this, QStringLiteral("ATENCIÓN:El socio no existe"));
    Text3->clear();
    focusLater(Text3);
    return;
  }
  Text4->setText(member->name.toString());
  // A member with no clock stored shows "0".
  Text7->setText(member->clock.isNull() ? QStringLiteral("0") : member->clock.toString());
  Command6->setEnabled(true);
}

void DatosConcur::registerUnread(const QString& why, QLineEdit* box) {
  // Not "does not exist": the contest or member may well be there, so what was typed stays for
  // the next try.
  beep();
  showWarning(this, why, QStringLiteral("Aviso"));
  focusLater(box);
}

void DatosConcur::writeFile() {
  // Nothing is written from an empty list.
  if (ListView1->topLevelItemCount() == 0) return;
  const Result<WrittenFile> written =
      GrabaConcurso({toAnsi(Text6->text()), contestRows(*ListView1), toAnsi(Text1->text()),
                     toAnsi(Text3->text()), configuredDocumentsFolder(), localToday()});
  if (!written) {
    showWarning(this, QString::fromStdString(written.error()), QStringLiteral("Aviso"));
    return;
  }
  Label4->setText(QStringLiteral("%1 Palomas Grabadas").arg(written->pigeonLines));
  Label4->repaint();
  showNotice(this,
             QStringLiteral("El Archivo : %1.Txt ha sido creado\n%2")
                 .arg(pathText(written->path.stem()), shownPath(written->path)),
             QStringLiteral("Aviso"));
  // Disabling the write button is what ends unsavedPigeons() for this list.
  Command1->setEnabled(false);
  ListView1->setFocus();
}

bool DatosConcur::unsavedPigeons() const {
  // Pigeons are unsaved while the list has rows and the write button is still enabled.
  return ListView1->topLevelItemCount() > 0 && Command1->isEnabled();
}

bool DatosConcur::dropUnsavedPigeons() {
  return !unsavedPigeons() || askYesNo(this, kUnsavedQuestion, QStringLiteral("Aviso"));
}

void DatosConcur::otherMember() {
  const bool unsaved = unsavedPigeons();
  if (!dropUnsavedPigeons()) return;
  // Only a list that was not written is dropped; a written one stays shown.
  if (unsaved) {
    Text6->clear();
    ListView1->clear();
  }
  for (QLineEdit* emptied : {Text3, Text4, Text7}) emptied->clear();
  Command1->setEnabled(false);
  Command6->setEnabled(false);
  col3->setEnabled(false);
  col6->setEnabled(true);
  Text3->setFocus();
}

void DatosConcur::otherContest() {
  const bool unsaved = unsavedPigeons();
  if (!dropUnsavedPigeons()) return;
  // With unsaved pigeons dropped the list and buttons go; otherwise only the licence box is
  // emptied, and the list stays.
  if (unsaved) {
    Text6->clear();
    ListView1->clear();
    Command1->setEnabled(false);
    Command6->setEnabled(false);
    col6->setEnabled(false);
  } else {
    Text3->clear();
  }
  col3->setEnabled(true);
  Text1->clear();
  Text1->setFocus();
}

}  // namespace kvt
