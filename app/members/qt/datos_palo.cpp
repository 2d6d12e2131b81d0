/*
 * Lays out the pigeon extraction window, keeps its count of read pigeons current and writes the
 * listed pigeons to a pigeon file. Filling the list is handed to fillWithArchiveList through the
 * ReadingScreen overrides. Writing goes through GrabaPalomas, whose WrittenFile gives back the
 * path and the line count that are shown to the user. followUnsavedPigeons is given the list, the
 * write button and both count labels.
 */
#include "datos_palo.h"

#include <QAction>
#include <QEvent>

#include "ansi_text.h"
#include "app_state.h"
#include "civil_date.h"
#include "file_paths.h"
#include "form_keys.h"
#include "frm_kvt_monitor.h"
#include "list_filling.h"
#include "listing_rows.h"
#include "messages.h"
#include "pigeon_file.h"
#include "register_parts.h"
#include "unsaved_pigeons.h"

namespace kvt {

DatosPalo::DatosPalo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setupUi(this);
  // The toolbar stands above the margins, where a window's menu bar goes.
  screenLayout->setMenuBar(Toolbar1);
  ListView1->setHeaderLabels(archiveColumns());
  fitArchiveColumns(ListView1);

  enterMovesFocus(this);
  connect(Command6, &QPushButton::clicked, this, [this] { readClock(*this, objectName()); });
  connect(Command1, &QPushButton::clicked, this, &DatosPalo::writeFile);
  connect(col5, &QAction::triggered, this, &QWidget::close);
  followUnsavedPigeons(ListView1, Command1, Label35, Label4);

  // Opening.
  placeInTwips(this, 500, 0, 11300, 8300);
  formllama.clear();
  col5->setEnabled(true);
}

bool DatosPalo::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    col5->setEnabled(true);
    const int rows = ListView1->topLevelItemCount();
    // The count is rebuilt on every activation, because the list may have been filled from another
    // window in the meantime; an empty list reads "0 Palomas ".
    Label35->setText(rows == 0 ? QStringLiteral("0 Palomas ")
                               : QStringLiteral("%1 Palomas Leidas").arg(rows));
  }
  return QWidget::event(event);
}

void DatosPalo::fillFrom(const CaptureText& capture, QWidget* window) {
  fillWithArchiveList(*this, capture, window);
}

void DatosPalo::writeFile() {
  // An empty list writes nothing and shows no message.
  if (ListView1->topLevelItemCount() == 0) return;
  // The header box's text passes through toAnsi before GrabaPalomas takes its first character and
  // number for the file name; the documents folder may be empty, as the request allows.
  const Result<WrittenFile> written = GrabaPalomas(
      {toAnsi(Text6->text()), archiveRows(*ListView1), configuredDocumentsFolder(), localToday()});
  if (!written) {
    showWarning(this, QString::fromStdString(written.error()), QStringLiteral("Aviso"));
    return;
  }
  showNotice(this,
             QStringLiteral("El Archivo :%1.Txt ha sido creado\n%2")
                 .arg(pathText(written->path.stem()), shownPath(written->path)),
             QStringLiteral("Aviso"));
  // After a successful write the button stays off; Label4 shows the pigeon lines that GrabaPalomas
  // counted in the file.
  Command1->setEnabled(false);
  Label4->setText(QStringLiteral("%1 Palomas Grabadas").arg(written->pigeonLines));
  ListView1->setFocus();
}

}  // namespace kvt
