/*
 * Keeps one Opening entry per connection name in a map shared by every function here: its opening
 * check, the last reason it is not open, and transaction flags. keepConnected and connectionLost
 * act only on QPSQL connections. They probe with "select 1" and reopen a connection that fails,
 * running the registered check after each reopen. Transaction sets inTransaction while it is
 * active. During that time reopen refuses and marks the transaction lost, so commit() then fails
 * instead of writing part of the operation on a new connection.
 */
#include "database_connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <map>

namespace kvt {

namespace {

struct Opening {
  OpeningCheck check;
  QString whyNot;
  bool inTransaction = false;
  bool lostInTransaction = false;
};

const QString kLostInTransaction = QStringLiteral(
    "Se ha perdido la conexión con el servidor de datos en medio de una operación que se guarda "
    "entera o nada: no se ha guardado nada de ella.");

// A function-local static, so the map exists before its first use from any other static's
// initialisation.
std::map<QString, Opening>& openings() {
  static std::map<QString, Opening> all;
  return all;
}

bool answers(QSqlDatabase& db) {
  QSqlQuery query(db);
  // A closed connection counts as not answering, as does a probe that fails.
  return db.isOpen() && query.exec(QStringLiteral("select 1"));
}

// Opens the connection again and looks at its database.
bool reopen(const QString& connection, QSqlDatabase& db) {
  // operator[] makes an entry without a check for a connection never registered, so it can still
  // be reopened.
  Opening& opening = openings()[connection];
  if (opening.inTransaction) {
    // A new connection would write the rest of the operation on its own: the operation fails.
    opening.lostInTransaction = true;
    opening.whyNot = kLostInTransaction;
    return false;
  }
  db.close();
  if (!db.open()) {
    // What the driver says is in English and for whoever keeps the server: it goes last.
    opening.whyNot = QStringLiteral(
                         "No hay conexión con el servidor de datos %1.\n"
                         "Lo escrito en la pantalla se conserva; vuelva a intentarlo cuando el "
                         "servidor responda.\nDetalle técnico: %2")
                         .arg(db.hostName(), db.lastError().text().simplified());
    return false;
  }
  const Result<void> usable = opening.check ? opening.check(connection) : Result<void>();
  opening.whyNot = errorText(usable);
  if (usable) return true;
  // A refused check closes the connection again, so the next use reopens it and checks once more.
  db.close();
  return false;
}

}  // namespace

void checkEachOpening(const QString& connection, OpeningCheck check) {
  // Registering also clears any earlier reason and transaction flags.
  openings()[connection] = {std::move(check), {}, false, false};
}

void forgetOpeningCheck(const QString& connection) {
  openings().erase(connection);
}

QString whyNotOpen(const QString& connection) {
  const auto opening = openings().find(connection);
  return opening != openings().end() ? opening->second.whyNot : QString();
}

bool onServer(const QString& connection) {
  return QSqlDatabase::database(connection, false).driverName() == QLatin1String("QPSQL");
}

Result<void> keepConnected(const QString& connection) {
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  // A local connection succeeds without a probe; a server connection reopens only when the probe
  // fails.
  if (!onServer(connection) || answers(db) || reopen(connection, db)) return {};
  return failure(whyNotOpen(connection));
}

bool connectionLost(const QString& connection) {
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  if (!onServer(connection) || answers(db)) return false;
  reopen(connection, db);
  // True even when reopening failed: the statement the caller ran has failed either way.
  return true;
}

Transaction::Transaction(const QString& connection) : connection_(connection) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  active_ = db.transaction();
  if (!active_) notBegun_ = db.lastError().text();
  Opening& opening = openings()[connection_];
  opening.inTransaction = active_;
  // Cleared at the start so a loss from an earlier transaction does not fail this one.
  opening.lostInTransaction = false;
}

Transaction::~Transaction() {
  if (active_) QSqlDatabase::database(connection_, false).rollback();
  Opening& opening = openings()[connection_];
  opening.inTransaction = false;
  opening.lostInTransaction = false;
}

Result<void> Transaction::begun() const {
  if (active_) return {};
  return failure(notBegun_);
}

Result<void> Transaction::commit() {
  if (!active_)
    return failure(notBegun_.isEmpty() ? QStringLiteral("La operación ya se había terminado.")
                                       : notBegun_);
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  // Cleared before committing, so the destructor never rolls back after a commit attempt.
  active_ = false;
  openings()[connection_].inTransaction = false;
  if (openings()[connection_].lostInTransaction) return failure(kLostInTransaction);
  if (db.commit()) return {};
  const QString refused = db.lastError().text();
  // After a refused commit the rollback drops every write, matching the promise that none is kept.
  db.rollback();
  return failure(refused);
}

}  // namespace kvt
