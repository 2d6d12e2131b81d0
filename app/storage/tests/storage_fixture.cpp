/*
 * Sets up and takes down each storage test's world. The constructor points the per-user folders at
 * a temporary folder. startUp opens the club's databases there as the program's start does. The
 * destructor closes the program's databases first, then every connection openConfigDatabase
 * recorded, and only then leaves the user folders.
 */
#include "storage_fixture.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "databases.h"
#include "register_server.h"
#include "table_schema.h"
#include "user_folders.h"

namespace kvt::testing {

StorageTest::StorageTest() {
  useUserFoldersIn(root());
}

StorageTest::~StorageTest() {
  closeDatabases();
  // Only connections named through openConfigDatabase are in connections_. Each is closed and then
  // removed from Qt's connection list.
  for (const QString& connection : connections_) {
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
  }
  leaveUserFolders(root());
}

QString StorageTest::root() const {
  return QDir::fromNativeSeparators(QString::fromStdString(folder_.path().string()));
}

QString StorageTest::path(const QString& name) const {
  return root() + QLatin1Char('/') + name;
}

void StorageTest::startUp() {
  ASSERT_TRUE(QDir().mkpath(dataFolder()));
  Result<void> started = openDatabases(dataFolder());
  // A server that cannot be used now is no failure of the start: the registers try again at their
  // next use, and the test sees it there.
  if (started) {
    static_cast<void>(openRegisters(readServerSettings()));
    started = openSharedRecordSets();
  }
  // Paloma is emptied only when every earlier step succeeded, so the first error is the one
  // reported.
  if (started) started = emptyPaloma();
  ASSERT_TRUE(started) << started.error();
}

void StorageTest::openConfigDatabase(const QString& connection, bool readOnly) {
  connections_ << connection;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  db.setDatabaseName(path(QStringLiteral("config.db")));
  if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
  ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
  // Only a writable connection makes the configuration table. A read-only one relies on an earlier
  // connection having made it.
  if (!readOnly) run(connection, createStatement(configTable()));
}

void StorageTest::run(const QString& connection, const QString& statement) {
  QSqlQuery query(QSqlDatabase::database(connection, false));
  ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
}

}  // namespace kvt::testing
