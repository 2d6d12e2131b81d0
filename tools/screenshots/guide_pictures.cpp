#include "guide_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <chrono>
#include <functional>
#include <thread>

#include "aconcurso1.h"
#include "app_state.h"
#include "concurso1.h"
#include "configuracion.h"
#include "datos_concur.h"
#include "datos_palo.h"
#include "frm_acerca.h"
#include "frm_exportar.h"
#include "frm_guia.h"
#include "frm_importar.h"
#include "frm_kvt_monitor.h"
#include "frm_main.h"
#include "frm_options.h"
#include "frm_servidor.h"
#include "picture_steps.h"
#include "printout_player.h"
#include "printouts.h"
#include "pty_clock.h"
#include "socio1.h"

namespace kvt {

namespace {

using pictures::openWindow;
using pictures::save;
using pictures::wait;

// A window shown on its own, as its menu entry shows it, saved, and closed again.
template <typename Window>
bool showAndSave(Window& window, const QString& file) {
  window.show();
  const bool saved = save(&window, file);
  window.hide();
  return saved;
}

// The main window with its menu "Ayuda" open: the screen around it, since a menu is a window of
// its own.
bool mainWindowWithHelpMenu(frmMain& main, const QString& file) {
  main.resize(720, 300);
  main.raise();
  main.activateWindow();
  wait(300);
  main.Ayuda->popup(main.mapToGlobal(main.menuBar()->actionGeometry(main.Ayuda->menuAction())
                                         .bottomLeft()));
  wait(500);
  const QRect frame = main.frameGeometry();
  const bool saved =
      QGuiApplication::primaryScreen()
          ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
          .save(file);
  main.Ayuda->hide();
  return saved;
}

// A clock reading from the screen that the action opens: screenReady fills the screen and may
// take its picture; waiting takes the capture window before the first line; the clock then prints
// the demo printout, and arriving takes the capture window halfway; "Cancelar" ends it, and done
// takes the screen with its pigeons.
template <typename Screen>
bool readClock(QAction* opens, const std::string& printout,
               const std::function<bool(Screen&)>& screenReady,
               const std::function<bool(frmKVTmonitor&)>& waiting,
               const std::function<bool(frmKVTmonitor&)>& arriving,
               const std::function<bool(Screen&)>& done) {
  quorclock::PtyClock clock(1);
  puertoCom = QStringLiteral("1");
  pedirImpresora = QStringLiteral("0");
  opens->trigger();
  auto* screen = openWindow<Screen>();
  if (screen == nullptr || !screenReady(*screen)) return false;
  screen->Command6->click();
  auto* monitor = openWindow<frmKVTmonitor>();
  if (monitor == nullptr || !clock.waitUntilOpened(std::chrono::seconds(2))) return false;
  monitor->move(120, 60);
  bool ok = waiting(*monitor);
  std::thread player([&clock, &printout] {
    quorclock::PlayOptions options;
    quorclock::play(clock, quorclock::printoutChunks(testing::printedLines(printout), options),
                    options.perByte);
  });
  wait(1500);
  ok = arriving(*monitor) && ok;
  player.join();
  wait(500);
  monitor->Command2->click();
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(screen, &activation);
  ok = done(*screen) && ok;
  screen->close();
  return ok;
}

bool readingPictures(frmMain& main, const QString& to) {
  const bool contest = readClock<DatosConcur>(
      main.Reloj, "basketing",
      [&to](DatosConcur& screen) {
        pictures::typeAndLeave(screen.Text1, QStringLiteral("12"));
        pictures::typeAndLeave(screen.Text3, QStringLiteral("345"));
        return save(&screen, to + QStringLiteral("leer-reloj.png"));
      },
      [&to](frmKVTmonitor& monitor) {
        // Cut to what it asks for and the port it listens on.
        return save(&monitor, to + QStringLiteral("printer-monitor-espera.png"),
                    monitor.Frame1->geometry());
      },
      [&to](frmKVTmonitor& monitor) {
        return save(&monitor, to + QStringLiteral("printer-monitor.png"));
      },
      [&to](DatosConcur& screen) {
        return save(&screen, to + QStringLiteral("lectura-palomas.png"));
      });
  const bool pigeons = readClock<DatosPalo>(
      main.Palo, "archive", [](DatosPalo&) { return true; },
      [](frmKVTmonitor&) { return true; }, [](frmKVTmonitor&) { return true; },
      [&to](DatosPalo& screen) { return save(&screen, to + QStringLiteral("palomas.png")); });
  return contest && pigeons;
}

bool registerPictures(const QString& to) {
  Socio1 members;
  members.show();
  wait(300);
  // Holding Ctrl shows the panel of keys the guide warns about.
  QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(members.ListView1, &control);
  bool ok = save(&members, to + QStringLiteral("socios.png"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
  QApplication::sendEvent(members.ListView1, &release);
  members.hide();
  Concurso1 contests;
  ok = showAndSave(contests, to + QStringLiteral("concursos.png")) && ok;
  AConcurso1 browser;
  ok = showAndSave(browser, to + QStringLiteral("ayuda-concursos.png")) && ok;
  return ok;
}

// The import window on a small sheet of members, one of whose rows will not be stored.
bool importPicture(frmMain& main, const QString& file) {
  QTemporaryDir folder;
  const QString sheet = folder.filePath(QStringLiteral("socios del club.csv"));
  QFile csv(sheet);
  if (!csv.open(QIODevice::WriteOnly)) return false;
  csv.write("Licencia;Nombre;Reloj\r\n"
            "501;ORTEGA PRIETO MANUEL;10877\r\n"
            "502;SERRANO VIDAL JOSE;9921\r\n"
            "345;GARCIA PEREZ JUAN;123456\r\n"
            "503;MOLINA CANO ANDRES;\r\n");
  csv.close();
  frmImportar window(sheet, &main);
  if (!window.load()) return false;
  return showAndSave(window, file);
}

}  // namespace

bool takeGuidePictures(frmMain& main, const QString& guideFolder) {
  const QString to = guideFolder + QStringLiteral("/imagenes/");
  if (!QDir().mkpath(to)) return false;
  bool ok = mainWindowWithHelpMenu(main, to + QStringLiteral("ventana-principal.png"));
  {
    Configuracion configuration(&main);
    ok = showAndSave(configuration, to + QStringLiteral("configuracion.png")) && ok;
  }
  {
    quorclock::PtyClock clock(1);  // a port to list
    auto* options = new frmOptions(&main);
    options->show();
    options->fillPorts();
    ok = save(options, to + QStringLiteral("opciones.png")) && ok;
    options->close();
  }
  ok = readingPictures(main, to) && ok;
  ok = registerPictures(to) && ok;
  ok = importPicture(main, to + QStringLiteral("importar.png")) && ok;
  {
    frmExportar exporting(&main);
    ok = showAndSave(exporting, to + QStringLiteral("exportar.png")) && ok;
    frmServidor server(&main);
    ok = showAndSave(server, to + QStringLiteral("servidor.png")) && ok;
    frmAcerca about(QCoreApplication::applicationDirPath(), &main);
    ok = showAndSave(about, to + QStringLiteral("acerca.png")) && ok;
  }
  frmGuia guide(QFileInfo(guideFolder).absolutePath());
  guide.resize(900, 560);
  guide.show();
  wait(300);  // a heading goes to the top of a view that is laid out
  guide.showHeading(QStringLiteral("Paso a paso"));
  ok = save(&guide, to + QStringLiteral("guia.png")) && ok;
  return ok;
}

}  // namespace kvt
