/*
 * Opens config.db and pal.db as SQLite files. It creates their tables and rebuilds older tables so
 * that identities are not reused, and it gives config.db its first record. The member and contest
 * registers are then either pal.db or a server connection, chosen by registersOnServer and set by
 * openRegisters. The calls go in this order: openDatabases, then openRegisters, then
 * openSharedRecordSets. closeDatabases undoes all of it and is also run first by openDatabases.
 */
#include "databases.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "club_config.h"
#include "database_connection.h"
#include "table_schema.h"

namespace kvt {

namespace {

Failure cannotUse(const QString& path, const QString& reason) {
  return failure(QStringLiteral(
             "No se puede usar la base de datos %1: %2.\n"
             "El programa no puede empezar. El archivo no se ha modificado; compruebe que existe, "
             "que no lo usa otro programa y que tiene permiso para leerlo y escribirlo.")
                     .arg(path, reason));
}

// A table made before identities were kept from reuse is made again with the rule, its records
// (every column of them, with their identities) copied over, all or nothing.
Result<void> keepIdentitiesFromReuse(QSqlDatabase& db, const TableSpec& table) {
  // Reads the table's create statement from the catalogue; any mention of autoincrement means the
  // rebuild was already done.
  const QString name = QLatin1String(table.name);
  QSqlQuery query(db);
  query.prepare(QStringLiteral("select sql from sqlite_master where type = 'table' and name = ?"));
  query.addBindValue(name);
  if (!query.exec()) return failure(query.lastError().text());
  if (!query.next()) return failure(QStringLiteral("la tabla %1 no está en su catálogo").arg(name));
  if (query.value(0).toString().contains(QStringLiteral("autoincrement"), Qt::CaseInsensitive))
    return {};
  if (!query.exec(QStringLiteral("pragma table_info(%1)").arg(name))) return failure(query.lastError().text());
  QStringList columns{QStringLiteral("id integer primary key autoincrement")};
  QStringList copied{QStringLiteral("id")};
  // The new id is filled from rowid, and any old id column is skipped. A table (id, a) becomes (id
  // autoincrement, "a"), with id taken from rowid and a from a.
  QStringList source{QStringLiteral("rowid")};
  while (query.next()) {
    const QString column = query.value(1).toString();
    if (column.compare(QStringLiteral("id"), Qt::CaseInsensitive) == 0) continue;
    columns << QStringLiteral("\"%1\" %2").arg(column, query.value(2).toString());
    copied << QStringLiteral("\"%1\"").arg(column);
    source << QStringLiteral("\"%1\"").arg(column);
  }
  // Any table already named like this is dropped first, so the create step cannot clash with it.
  const QString made = name + QStringLiteral("_identidades");
  const QStringList steps{
      QStringLiteral("drop table if exists %1").arg(made),
      QStringLiteral("create table %1 (%2)").arg(made, columns.join(QStringLiteral(", "))),
      QStringLiteral("insert into %1 (%2) select %3 from %4")
          .arg(made, copied.join(QStringLiteral(", ")), source.join(QStringLiteral(", ")), name),
      QStringLiteral("drop table %1").arg(name),
      QStringLiteral("alter table %1 rename to %2").arg(made, name)};
  // If any step fails, everything is rolled back and the original table stays as it was.
  if (!db.transaction()) return failure(db.lastError().text());
  for (const QString& step : steps) {
    if (!query.exec(step)) {
      const QString error = query.lastError().text();
      db.rollback();
      return failure(error);
    }
  }
  if (!db.commit()) return failure(db.lastError().text());
  return {};
}

Result<void> openOne(const QString& connection, const QString& path,
                const std::vector<const TableSpec*>& tables, bool configRecord) {
  // SQLite waits up to 2000 ms for a lock held by another connection before a statement fails.
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
  if (!db.open()) return cannotUse(path, db.lastError().text());
  QSqlQuery query(db);
  // Reading the catalogue tells a database from a damaged or foreign file before anything is
  // written into it.
  if (!query.exec(QStringLiteral("select count(*) from sqlite_master"))) {
    return cannotUse(path, query.lastError().text());
  }
  for (const TableSpec* table : tables) {
    // Each table gets its create statement and then the identity rebuild, before the next table.
    if (!query.exec(createStatement(*table))) return cannotUse(path, query.lastError().text());
    if (const Result<void> kept = keepIdentitiesFromReuse(db, *table); !kept)
      return cannotUse(path, errorText(kept));
  }
  // Only config.db is given its single record.
  if (configRecord) {
    if (const Result<void> added = ClubConfig::addFirstRecord(connection); !added)
      return cannotUse(path, errorText(added));
  }
  return {};
}

// Set by openRegisters and cleared by closeDatabases; registerConnection() decides on it alone.
bool registersOnServer = false;

}  // namespace

Result<void> openDatabases(const QString& folder) {
  // Closing first removes connections left by an earlier opening, so addDatabase can use those
  // names again.
  closeDatabases();
  Result<void> opened =
      openOne(kConfigConnection, folder + QStringLiteral("config.db"), {&configTable()}, true);
  if (opened) {
    opened = openOne(kPalConnection, folder + QStringLiteral("pal.db"),
                     {&sociosTable(), &concursoTable(), &palomaTable()}, false);
  }
  // A failure of either file closes both, so nothing is left half open.
  if (!opened) closeDatabases();
  return opened;
}

QString registerConnection() {
  return registersOnServer ? kServerConnection : kPalConnection;
}

Result<void> openRegisters(const ServerSettings& settings) {
  closeServer(kServerConnection);
  // Set before the server is opened, so a server that fails now still stays the registers'
  // connection for their next use.
  registersOnServer = settings.useServer;
  if (!registersOnServer) return {};
  return openServer(kServerConnection, settings);
}

Result<void> openSharedRecordSets() {
  struct Shared {
    RecordSet& set;
    QString connection;
    const char* statement;
  };
  for (const Shared& shared :
       {Shared{rsConfig, kConfigConnection, "select * from config"},
        Shared{rsSocios, registerConnection(), "select * from socios order by slicencia"},
        Shared{rsConcurso, registerConnection(), "select * from concurso order by cocodigo"},
        Shared{rsPaloma, kPalConnection, "select * from Paloma order by panilla"}}) {
    // A server that could not be used at the start is not asked again here.
    if (onServer(shared.connection) && !QSqlDatabase::database(shared.connection, false).isOpen())
      continue;
    // Stops at the first set that fails; the sets opened before it stay open.
    if (Result<void> opened = shared.set.open(shared.connection, QLatin1String(shared.statement));
        !opened)
      return opened;
  }
  return {};
}

Result<void> emptyPaloma() {
  if (rsPaloma.recordCount() == 0) return {};
  for (rsPaloma.moveFirst(); !rsPaloma.eof(); rsPaloma.moveNext()) {
    if (Result<void> removed = rsPaloma.remove(); !removed) return removed;
  }
  return {};
}

void closeDatabases() {
  // The record sets close before their connections are closed and removed.
  for (RecordSet* set : {&rsConfig, &rsSocios, &rsConcurso, &rsPaloma}) set->close();
  closeServer(kServerConnection);
  registersOnServer = false;
  for (const QString& connection : {kConfigConnection, kPalConnection}) {
    if (QSqlDatabase::contains(connection)) {
      QSqlDatabase::database(connection, false).close();
      QSqlDatabase::removeDatabase(connection);
    }
  }
}

}  // namespace kvt
