// QuorKVT: the club's desktop program for reading its pigeon clocks.
#include <QApplication>

#include "command_line.h"
#include "guarded_application.h"
#include "program.h"

int main(int argc, char** argv) {
  // --help and --version need no display.
  if (argc == 2 && kvt::isCommandLineQuestion(argv[1])) {
    const QCoreApplication application(argc, argv);
    return kvt::answerCommandLine(QString::fromLocal8Bit(argv[1]),
                                  QCoreApplication::applicationDirPath(), stdout, stderr);
  }
  // The guide goes to its PDF file on any machine, with or without a display.
  if (kvt::isGuidePdfRequest(argc, argv)) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return kvt::printGuide(QString::fromLocal8Bit(argv[2]), QCoreApplication::applicationDirPath(),
                           stderr);
  }
  kvt::GuardedApplication application(argc, argv);
  return kvt::runQuorKVT(QApplication::applicationDirPath());
}
