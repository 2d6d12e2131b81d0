#include "frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <memory>

#include "clock_session.h"
#include "configuracion.h"
#include "form_style.h"
#include "frm_options.h"
#include "messages.h"
#include "settings_file.h"
#include "startup.h"

namespace kvt {

void setStatusText(const QString& text) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<frmMain*>(window)) main->texto->setText(text);
  }
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setupUi(this);
  wireMenu();
  wireToolbar();
  buildStatusBar();
}

Result<void> frmMain::load(const QString& programFolder) {
  if (Result<void> started = startUp(programFolder); !started) return started;
  setWindowTitle(mainCaption());
  EstiloForm(this);
  return {};
}

void frmMain::wireMenu() {
  // The registers, the reading screens and the help are not part of the program yet.
  for (QAction* later : {Socio, concurso, Importar, Exportar, Reloj, Palo, Guia, Acerca})
    later->setEnabled(false);
  connect(Opciones, &QAction::triggered, this, &frmMain::showOptions);
  connect(config, &QAction::triggered, this, &frmMain::showConfiguration);
  connect(Salir, &QAction::triggered, this, &frmMain::leave);
}

void frmMain::wireToolbar() {
  // The style's own icons, which a form cannot name, and the buttons not offered yet.
  const QStyle* look = style();
  boton1->setIcon(look->standardIcon(QStyle::SP_DirHomeIcon));
  boton2->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
  boton3->setIcon(look->standardIcon(QStyle::SP_DriveHDIcon));
  boton6->setIcon(look->standardIcon(QStyle::SP_FileDialogListView));
  boton5->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));
  for (QAction* later : {boton1, boton2, boton3, boton6}) later->setEnabled(false);
  connect(boton5, &QAction::triggered, this, &frmMain::leave);
}

void frmMain::buildStatusBar() {
  texto = new QLabel(StatusBar1);
  texto->setObjectName(QStringLiteral("texto"));
  date_ = new QLabel(StatusBar1);
  time_ = new QLabel(StatusBar1);
  StatusBar1->addWidget(texto, 1);
  StatusBar1->addPermanentWidget(date_);
  StatusBar1->addPermanentWidget(time_);
  auto tick = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    date_->setText(now.toString(QStringLiteral("dd/MM/yyyy")));
    time_->setText(now.toString(QStringLiteral("HH:mm")));
  };
  tick();
  auto* clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
}

bool frmMain::event(QEvent* event) {
  // Showing the window activates it, except on a display without a window manager.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
    texto->setText(QStringLiteral("Programa para la Lectura de los Relojes Quor"));
  }
  return QMainWindow::event(event);
}

void frmMain::leave() {
  if (!askYesNo(this, QStringLiteral("Deseas Salir de la Aplicación"), QStringLiteral("Aviso"))) {
    return;
  }
  close();
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The capture window ends its clock reading as it closes; a reading that no window holds any
  // more ends here, so that no reader of the library outlives the program's windows.
  closeOtherWindows();
  ClockSession::endRunning();
  if (!isMinimized()) saveMainGeometry(frameGeometry());
  event->accept();
}

void frmMain::closeOtherWindows() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
    if (*window != this && (*window)->isVisible()) (*window)->close();
  }
}

void frmMain::offerScreen(QAction* entry, QAction* button, std::function<QWidget*()> create) {
  // The entry and the button share the screen they opened, until it closes.
  auto opened = std::make_shared<QPointer<QWidget>>();
  auto show = [opened, create] {
    if (QWidget* open = *opened; open != nullptr && open->isVisible()) {
      open->raise();
      open->activateWindow();
      return;
    }
    QWidget* screen = create();
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    *opened = screen;
  };
  for (QAction* action : {entry, button}) {
    if (action == nullptr) continue;
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, show);
  }
}

void frmMain::offerModalScreen(QAction* action, std::function<QDialog*()> create) {
  action->setEnabled(true);
  connect(action, &QAction::triggered, this, [create] {
    std::unique_ptr<QDialog> screen(create());
    screen->exec();
  });
}

void frmMain::showOptions() {
  auto* options = new frmOptions(this);
  options->show();
  options->fillPorts();
}

void frmMain::showConfiguration() {
  Configuracion configuration(this);
  configuration.exec();
}

}  // namespace kvt
