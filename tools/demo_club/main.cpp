// Sets up a demo club for the desktop program: its databases with a few members and contests,
// the documents folder, and the settings for a clock on COM1, with the printer chosen in a dialog
// (a PDF file will do). Member 345 and contest 12 are the fancier, clock and release point that the
// demo printouts name. The program's folders are those of
// the environment (XDG_CONFIG_HOME, XDG_DATA_HOME), so a demo never touches a real club's data.
// Run: build/bin/quorkvt-demo-club DOCUMENTS-FOLDER
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <cstdio>

#include "club_config.h"
#include "databases.h"
#include "settings.h"
#include "startup.h"

namespace {

bool add(kvt::RecordSet& set, std::initializer_list<std::pair<const char*, QVariant>> fields) {
  kvt::FieldValues values;
  for (const auto& [name, value] : fields) values << kvt::FieldValue{QLatin1String(name), value};
  const kvt::Result<qint64> added = set.add(values);
  if (added) return true;
  std::fprintf(stderr, "%s\n", kvt::errorText(added).toLocal8Bit().constData());
  return false;
}

// The club's name and documents folder, and a clock on COM1 with the printer chosen in a dialog.
bool configure(const QString& documents) {
  kvt::ClubConfig config(kvt::rsConfig);
  config.setSystemName(QStringLiteral("Club Colombófilo de Demostración"));
  config.setDocumentsFolder(documents);
  kvt::Result<void> written = config.save();
  const kvt::Settings settings;
  if (written) written = settings.setComPort(QStringLiteral("1"));
  if (written) written = settings.setAskForPrinter(true);
  if (written) return true;
  std::fprintf(stderr, "%s\n", kvt::errorText(written).toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("QuorKVT"));
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorkvt-demo-club DOCUMENTS-FOLDER\n");
    return 2;
  }
  const QString documents = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(documents);
  if (const kvt::Result<void> started =
          kvt::startUp(QCoreApplication::applicationDirPath() + "/no-program");
      !started) {
    std::fprintf(stderr, "%s\n", kvt::errorText(started).toLocal8Bit().constData());
    return 1;
  }
  using kvt::rsConcurso;
  using kvt::rsSocios;
  bool ok = true;
  if (rsSocios.recordCount() == 0) {
    ok = add(rsSocios,
             {{"slicencia", "345"}, {"snombre", "GARCIA PEREZ JUAN"}, {"slicenreloj", "123456"}}) &&
         add(rsSocios,
             {{"slicencia", "346"}, {"snombre", "MARTIN RUIZ ANA"}, {"slicenreloj", QVariant()}}) &&
         add(rsSocios,
             {{"slicencia", "9"}, {"snombre", "O'NEILL PEREZ LUIS"}, {"slicenreloj", "77"}});
  }
  if (ok && rsConcurso.recordCount() == 0) {
    const QDate today = QDate::currentDate();
    ok = add(rsConcurso, {{"cocodigo", "12"},
                          {"conombre", "SUELTA DE MADRID-CHAMARTIN"},
                          {"cofecha", today.addDays(3)},
                          {"coenceste", today.addDays(1)}}) &&
         add(rsConcurso, {{"cocodigo", "11"},
                          {"conombre", "SUELTA DE ARANJUEZ"},
                          {"cofecha", today.addDays(-4)},
                          {"coenceste", today.addDays(-6)}});
  }
  ok = ok && configure(documents);
  kvt::closeDatabases();
  if (ok) std::printf("%s\n", documents.toLocal8Bit().constData());
  return ok ? 0 : 1;
}
