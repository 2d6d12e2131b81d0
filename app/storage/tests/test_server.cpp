/*
 * Gives the storage tests their own PostgreSQL databases on the tests' server, and runs the script
 * that starts and stops that server. Each ServerDatabase keeps an administration connection to the
 * server's postgres database. It uses that connection to create a uniquely named database when
 * built and to drop it when destroyed. The program reaches that database through the
 * ServerSettings it exposes, which placeRegisters saves so that startUp puts the registers there.
 * Every name comes from uniqueName, so tests that share one server never collide.
 */
#include "test_server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

#include "databases.h"

namespace kvt::testing {

namespace {

// The process id and a counter shared by all threads make names such as "registros_4321_3". These
// are unique within one run and across runs that share the server.
QString uniqueName(const char* prefix) {
  static std::atomic<int> made{0};
  return QStringLiteral("%1_%2_%3")
      .arg(QLatin1String(prefix))
      .arg(QCoreApplication::applicationPid())
      .arg(++made);
}

}  // namespace

QString ServerDatabase::testServerFolder() {
  return QStringLiteral(QUORKVT_TEST_SERVER);
}

ServerDatabase::ServerDatabase(const QString& socketFolder) : admin_(uniqueName("servidor")) {
  // The settings put the registers on the server. The socket folder serves as the host, with port
  // 5432 and user kvt.
  settings_ = {true, socketFolder, 5432, uniqueName("registros"), QStringLiteral("kvt")};
  QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), admin_);
  admin.setHostName(socketFolder);
  admin.setDatabaseName(QStringLiteral("postgres"));
  admin.setUserName(settings_.user);
  QSqlQuery query(admin);
  // Failure is reported without stopping the test, and carries both the connection error and the
  // statement error.
  EXPECT_TRUE(admin.open() && query.exec(QStringLiteral("create database ") + settings_.database))
      << "El servidor de las pruebas en " << socketFolder.toStdString() << " no responde: "
      << admin.lastError().text().toStdString() << query.lastError().text().toStdString();
}

ServerDatabase::~ServerDatabase() {
  {
    QSqlDatabase admin = QSqlDatabase::database(admin_, false);
    QSqlQuery query(admin);
    // "with (force)" makes PostgreSQL end any sessions still connected, so the drop works while
    // the program holds connections.
    query.exec(QStringLiteral("drop database if exists %1 with (force)").arg(settings_.database));
    admin.close();
  }
  QSqlDatabase::removeDatabase(admin_);
}

// Each call opens a connection of its own under a new name, closes it, and removes it once its
// handles are out of scope.
bool ServerDatabase::run(const QString& statement) const {
  const QString name = uniqueName("orden");
  bool done = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(settings_.host);
    db.setDatabaseName(settings_.database);
    db.setUserName(settings_.user);
    QSqlQuery query(db);
    done = db.open() && query.exec(statement);
    EXPECT_TRUE(done) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return done;
}

bool testServerScript(const QString& action, const QString& folder) {
  QProcess script;
  script.setProcessChannelMode(QProcess::ForwardedChannels);
  script.start(QStringLiteral(QUORKVT_TEST_SERVER_SCRIPT), {action, folder});
  // The script gets up to 60 seconds. A timeout, a crash or a non-zero exit code all give false.
  return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
         script.exitCode() == 0;
}

// Parameterised test names end in Local or Servidor.
std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Local ? "Local" : "Servidor";
}

void placeRegisters(Backend backend, std::optional<ServerDatabase>& server) {
  // Local registers need nothing. For the server, a new database is made and its settings are
  // saved before startUp reads them.
  if (backend != Backend::Server) return;
  server.emplace();
  ASSERT_TRUE(saveServerSettings(server->settings()));
}

}  // namespace kvt::testing
