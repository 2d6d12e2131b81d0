// Takes the README's pictures of the program: the main window, the two registers, the capture
// window while a printout arrives, and the contest reading screen with its pigeons; then the user
// guide's pictures in FOLDER/guia/imagenes. Run on a display (the repo's screenshot script starts
// a virtual one): build/bin/quorkvt-screenshots FOLDER
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <thread>

#include "app_state.h"
#include "concurso1.h"
#include "databases.h"
#include "datos_concur.h"
#include "frm_kvt_monitor.h"
#include "frm_main.h"
#include "guide_pictures.h"
#include "messages.h"
#include "picture_steps.h"
#include "printout_player.h"
#include "printouts.h"
#include "program.h"
#include "pty_clock.h"
#include "socio1.h"

using namespace kvt::pictures;

namespace {

// A few contests and members; the pictures read contest 12 for member 345.
bool fillRegisters() {
  const QDate today = QDate::currentDate();
  const struct {
    const char* code;
    const char* name;
    int basketingIn;
  } contests[] = {{"12", "SUELTA DE MADRID-CHAMARTIN", 1},
                  {"11", "SUELTA DE ARANJUEZ", -6},
                  {"13", "SUELTA DE BAILEN", 8}};
  for (const auto& contest : contests) {
    if (!kvt::rsConcurso.add({{"cocodigo", contest.code},
                              {"conombre", contest.name},
                              {"cofecha", today.addDays(contest.basketingIn + 2)},
                              {"coenceste", today.addDays(contest.basketingIn)}}))
      return false;
  }
  const struct {
    const char* licence;
    const char* name;
    const char* clock;
  } members[] = {{"345", "GARCIA PEREZ JUAN", "123456"},
                 {"12", "MARTIN SANZ PEDRO", "8812"},
                 {"1020", "RUIZ DIAZ ANTONIO", ""},
                 {"78", "FERNANDEZ GIL LUIS", "10511"}};
  for (const auto& member : members) {
    if (!kvt::rsSocios.add({{"slicencia", member.licence},
                            {"snombre", member.name},
                            {"slicenreloj", member.clock}}))
      return false;
  }
  return true;
}

// The pictures, from the program as it shows itself: a contest and a member, a clock reading, its
// pigeons.
bool takePictures(kvt::frmMain& main, const QString& folder) {
  bool ok = save(&main, folder + "/main-window.png");
  if (!fillRegisters()) return false;
  {
    kvt::Socio1 members;
    members.show();
    ok = save(&members, folder + "/members-register.png") && ok;
    kvt::Concurso1 contests;
    contests.show();
    ok = save(&contests, folder + "/contests-register.png") && ok;
  }

  quorclock::PtyClock clock(1);
  kvt::puertoCom = "1";
  kvt::pedirImpresora = "0";
  main.Reloj->trigger();
  auto* screen = openWindow<kvt::DatosConcur>();
  if (screen == nullptr) return false;
  typeAndLeave(screen->Text1, "12");
  typeAndLeave(screen->Text3, "345");
  screen->Command6->click();
  auto* monitor = openWindow<kvt::frmKVTmonitor>();
  if (monitor == nullptr || !clock.waitUntilOpened(std::chrono::seconds(2))) return false;
  monitor->move(120, 60);
  std::thread player([&] {
    quorclock::PlayOptions options;
    quorclock::play(clock,
                    quorclock::printoutChunks(kvt::testing::printedLines("basketing"), options),
                    options.perByte);
  });
  wait(1500);
  ok = save(monitor, folder + "/capture-window.png") && ok;
  player.join();
  wait(500);
  monitor->Command2->click();
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(screen, &activation);
  ok = save(screen, folder + "/contest-reading.png") && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorkvt-screenshots FOLDER\n");
    return 2;
  }
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  qputenv("CUPS_SERVER", (home.path() + "/no-cups").toLocal8Bit());  // shown, not printed
  QApplication application(argc, argv);
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  // Nobody is there to close a message box: what the program would say goes to the error output.
  kvt::answerMessagesWith([](const kvt::Message& message) {
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    return false;
  });
  return kvt::runQuorKVT(home.path(), [&folder](kvt::frmMain& main) {
    const bool readme = takePictures(main, folder);
    QApplication::exit(readme && takeGuidePictures(main, folder + QStringLiteral("/guia")) ? 0 : 1);
  });
}
