#include "frm_kvt_monitor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QTreeWidget>

#include "ansi_text.h"
#include "app_state.h"
#include "file_paths.h"
#include "form_style.h"
#include "line_hand_over.h"
#include "link_binding.h"
#include "messages.h"
#include "output_file.h"
#include "port_not_open.h"
#include "printer_dialog.h"
#include "reading_screen.h"
#include "saved_capture.h"
#include "serial_devices.h"

namespace kvt {

namespace {

// The port number of the setting, as the link reads it: the digits after any blanks.
unsigned portNumberOf(const QString& setting) {
  const QString text = setting.trimmed();
  qsizetype digits = 0;
  while (digits < text.size() && text[digits].isDigit() && digits < 3) ++digits;
  return text.left(digits).toUInt();
}

QString promptFor(const std::optional<ListKind>& asked) {
  if (asked == ListKind::Archive) return QStringLiteral("Imprima por el Reloj la Lista de Archivo");
  if (asked == ListKind::Basketing)
    return QStringLiteral("Por Favor Imprima por el Reloj la Lista de Enceste ");
  if (asked == ListKind::Checking)
    return QStringLiteral("Por Favor Imprima por el Reloj la Lista de Llegada");
  return QStringLiteral("Por Favor Imprima por el Reloj el listado Correspondiente ");
}

}  // namespace

frmKVTmonitor* openCaptureWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* monitor = qobject_cast<frmKVTmonitor*>(window); monitor && monitor->isVisible()) {
      return monitor;
    }
  }
  return nullptr;
}

frmKVTmonitor* readClock(ReadingScreen& screen, const QString& screenName) {
  // One capture window: a second one would split the printout between them.
  if (frmKVTmonitor* open = openCaptureWindow()) {
    if (open->caller() != &screen) {
      showNotice(nullptr,
                 QStringLiteral("Ya hay una lectura del reloj en «Printer Monitor» para otra "
                                "pantalla.\nTermínela con «Cancelar» antes de empezar otra."),
                 QStringLiteral("Aviso"));
    }
    open->raise();
    open->activateWindow();
    return open;
  }
  // The printer dialog runs an event loop of its own, in which the button may be pressed again.
  static bool opening = false;
  if (opening) return nullptr;
  opening = true;
  formllama = screenName;
  const unsigned port = portNumberOf(puertoCom);
  auto session = std::make_unique<ClockSession>(puertoCom, pedirImpresora, &choosePrinter);
  const bool opened = session->portOpen();
  if (!opened) {
    // The session's opening was the last call into the library on this thread: its reason.
    const link::CallFailure why = link::lastError();
    showPlain(nullptr, QString::fromStdString(
                           portNotOpenMessage(why.reason, why.text, port, systemDeviceFolders())));
  } else if (!session->captureOn()) {
    showPlain(nullptr, QStringLiteral("KVT open failed"));
  }
  opening = false;
  auto* window = new frmKVTmonitor(screen, std::move(session));
  const QString described = QString::fromStdString(portDescription(port, systemDeviceFolders()));
  window->Label2->setText(
      port == 0 ? QStringLiteral("No hay puerto COM elegido en «Mantenimiento», «Opciones»")
      : opened  ? QStringLiteral("Escuchando en %1").arg(described)
                : QStringLiteral("Sin conexión con %1").arg(described));
  return window;
}

frmKVTmonitor::frmKVTmonitor(ReadingScreen& screen, std::unique_ptr<ClockSession> session,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      callerWindow_(dynamic_cast<QWidget*>(&screen)),
      callerScreen_(&screen),
      session_(std::move(session)),
      rule_(screen.storingRule()) {
  setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  // A monospace face keeps the printout's columns under each other; a form names no style hint.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  Text11->setFont(fixed);

  connect(Text10, &QLineEdit::textChanged, this, &frmKVTmonitor::takeLineIn);
  connect(Command1, &QPushButton::clicked, this, &frmKVTmonitor::GrabaImpreso);
  connect(Command2, &QPushButton::clicked, this, &frmKVTmonitor::cancel);
  connect(Command3, &QPushButton::clicked, this, [this] {
    ArchivoAbrirM();
    CargaArchivo();
  });
  Text11->installEventFilter(this);

  // The loading steps.
  Lista = QStringLiteral("Si");
  link::receiveLines(this, [this] { lineArrived(); });
  link::regUpdateProc(&link::NuevaLinea);
  EstiloForm(this);
  show();
  Label1->setText(promptFor(screen.askedList()));
}

frmKVTmonitor::~frmKVTmonitor() {
  link::stopReceivingLinesIn(this);
}

void frmKVTmonitor::closeEvent(QCloseEvent* event) {
  // Lines that arrive once the window is going are dropped. "Cancelar" and the title bar alike end
  // the reading: the port is free for the next one, and no reader of the library is left running.
  link::stopReceivingLinesIn(this);
  if (session_) session_->end();
  event->accept();
}

void frmKVTmonitor::lineArrived() {
  // Every line changes the trigger exactly once; the change takes the line in.
  Text10->setText(Text10->text() == QLatin1String("o") ? QStringLiteral("e") : QStringLiteral("o"));
}

void frmKVTmonitor::takeLineIn() {
  Frame1->hide();
  if (link::getUpdateData(buflinea) == 0) return;
  QLineEdit* const history[] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
  for (int i = 0; i + 1 < 9; ++i) history[i]->setText(history[i + 1]->text());
  buflinea[sizeof buflinea - 1] = '\0';
  const std::string line(buflinea);
  Text9->setText(fromAnsi(line));
  Lista = rule_.store(line) ? QStringLiteral("Si") : QStringLiteral("No");
  if (Lista == QLatin1String("Si")) store(line);
}

void frmKVTmonitor::store(const std::string& line) {
  capture_.append(line);
  Text11->appendPlainText(fromAnsi(line));
}

ReadingScreen* frmKVTmonitor::caller() const {
  return callerWindow_ ? callerScreen_ : nullptr;
}

void frmKVTmonitor::cancel() {
  ProcesaListado();
  close();
}

void frmKVTmonitor::ProcesaListado() {
  ReadingScreen* screen = caller();
  if (screen == nullptr || capture_.empty()) return;
  screen->fillFrom(capture_, this);
}

void frmKVTmonitor::GrabaImpreso() {
  // The contest screen's code and licence name the file; the pigeon screen has none.
  const ReadingScreen* contest = caller();
  const Result<std::filesystem::path> saved =
      saveCapture(capture_, savedCaptureRoot(configuredDocumentsFolder()),
                  toAnsi(contest ? contest->contestCode() : QString()),
                  toAnsi(contest ? contest->licence() : QString()));
  if (!saved) {
    showWarning(this, QString::fromStdString(saved.error()), QStringLiteral("Aviso"));
  } else if (capture_.empty()) {
    showNotice(this, QStringLiteral("La captura está vacía: no se ha creado ningún archivo."),
               QStringLiteral("Aviso"));
  } else {
    showNotice(this, QStringLiteral("Archivo creado\n%1").arg(shownPath(*saved)),
               QStringLiteral("Aviso"));
  }
}

void frmKVTmonitor::ArchivoAbrirM() {
  const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(),
                                                      QStringLiteral("Todos los archivos (*)"));
  if (!chosen.isEmpty()) rutafichero = chosen;
}

void frmKVTmonitor::CargaArchivo() {
  if (!capture_.empty()) return;
  if (rutafichero.isEmpty()) {
    showNotice(this, QStringLiteral("No se ha elegido ningún archivo; no se ha cargado nada."),
               QStringLiteral("Aviso"));
    return;
  }
  const Result<CaptureText> loaded = loadCapture(toPath(rutafichero));
  if (!loaded) {
    showWarning(this, QString::fromStdString(loaded.error()), QStringLiteral("Aviso"));
    return;
  }
  for (const std::string& line : loaded->lines()) store(line);
}

bool frmKVTmonitor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text11 && event->type() == QEvent::FocusIn) {
    // A new parse starts from an empty list and header.
    if (ReadingScreen* screen = caller()) {
      screen->pigeonList()->clear();
      screen->headerBox()->clear();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kvt
