/*
 * Connects the member and contest registers to a PostgreSQL server through Qt's QPSQL driver. It
 * also reads and saves the server settings, keeps the password typed in this run in memory, and
 * opens, tests or fills a named connection. openServer adds the connection and registers
 * prepareTables as its opening check: it lists the columns of socios and concurso from
 * information_schema, creates the missing tables in one transaction and refuses a table of another
 * shape. testServer and copyLocalRegisters each work on a temporary OwnConnection, leaving the
 * registers' connection alone. The copy locks both tables, refuses when either holds rows, then
 * inserts every local row in one transaction.
 */
#include "register_server.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <map>
#include <vector>

#include "database_connection.h"
#include "settings.h"
#include "table_schema.h"

namespace kvt {

namespace {

// A function-local static, so there is one password for the whole run; it starts empty and every
// connection addConnection makes takes its current value.
QString& password() {
  static QString typed;
  return typed;
}

// Only configures the connection and opens nothing, so a wrong host or password shows up only when
// the connection is later opened.
void addConnection(const QString& connection, const ServerSettings& settings) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
  db.setHostName(settings.host);
  db.setPort(settings.port);
  db.setDatabaseName(settings.database);
  db.setUserName(settings.user);
  db.setPassword(password());
  // A server that does not answer is told within seconds, and a connection whose network went
  // away is noticed while it waits, instead of hanging the screen.
  db.setConnectOptions(QStringLiteral(
      "connect_timeout=5;keepalives_idle=10;keepalives_interval=3;keepalives_count=3;"
      "application_name=QuorKVT"));
}

// The register tables found on the server, by name, with their columns in order.
Result<std::map<QString, std::vector<ServerColumn>>> tablesFound(QSqlDatabase& db) {
  QSqlQuery query(db);
  std::map<QString, std::vector<ServerColumn>> found;
  // Only the current schema and the two register names are read, ordered by table and then
  // ordinal_position, so each table's vector holds its columns in table order; examine's
  // comparison depends on that order.
  if (!query.exec(QStringLiteral(
          "select table_name, column_name, data_type, coalesce(collation_name, ''), is_identity "
          "from information_schema.columns "
          "where table_schema = current_schema() and table_name in ('socios', 'concurso') "
          "order by table_name, ordinal_position")))
    return failure(query.lastError().text());
  while (query.next()) {
    // The first row of a table creates its entry; is_identity counts as true only for the exact
    // text "YES".
    found[query.value(0).toString()].push_back(
        {query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
         query.value(4).toString() == QLatin1String("YES")});
  }
  return found;
}

// Joins "name type" pairs with commas for the refusal message: columns a of integer and b of text
// give "a integer, b text".
QString describe(const std::vector<ServerColumn>& columns) {
  QStringList described;
  for (const ServerColumn& column : columns) described << column.name + QLatin1Char(' ') + column.type;
  return described.join(QStringLiteral(", "));
}

// Tables: nothing of another shape and at least one register table found; Nothing: neither table
// exists; OtherShape: a table with different columns; Unknown: the columns could not be read.
enum class Holds { Tables, Nothing, OtherShape, Unknown };

// What the database holds of the register tables; text names what is wrong.
Holds examine(QSqlDatabase& db, QString* text, std::vector<const TableSpec*>* missing) {
  const auto tables = tablesFound(db);
  if (!tables) {
    *text = errorText(tables);
    return Holds::Unknown;
  }
  const auto& found = *tables;
  // Tables are checked in registerTables order and the first of another shape ends the loop, so
  // text names only that one; missing may be null when the caller only looks.
  for (const TableSpec* table : registerTables()) {
    const QString name = QLatin1String(table->name);
    const auto columns = found.find(name);
    if (columns == found.end()) {
      if (missing != nullptr) missing->push_back(table);
    } else if (columns->second != serverColumns(*table)) {
      *text = QStringLiteral(
                  "La base de datos %1 del servidor tiene una tabla %2 de otra forma (%3), que no "
                  "es la de los registros del programa (%4). El programa no la usa ni la "
                  "modifica: elija otra base de datos, o una vacía, en la que el programa creará "
                  "sus tablas.")
                  .arg(db.databaseName(), name, describe(columns->second),
                       describe(serverColumns(*table)));
      return Holds::OtherShape;
    }
  }
  // found holds only socios and concurso, so Nothing means neither exists; Tables is returned even
  // when one is missing, and prepareTables then creates it.
  return found.empty() ? Holds::Nothing : Holds::Tables;
}

// The check of each opening: makes the tables that are missing, refuses another shape.
Result<void> prepareTables(const QString& connection) {
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  QString text;
  std::vector<const TableSpec*> missing;
  const Holds holds = examine(db, &text, &missing);
  if (holds == Holds::OtherShape) return failure(text);
  if (holds == Holds::Unknown)
    return failure(QStringLiteral("No se pueden leer las tablas del servidor: %1").arg(text));
  // With nothing missing no transaction is begun and nothing is written.
  if (missing.empty()) return {};
  const QString cannotMake = QStringLiteral("No se pueden crear las tablas en el servidor: %1");
  // Every missing table is created inside one transaction; a failed create returns before commit,
  // so the earlier creates are not committed.
  Transaction transaction(connection);
  QSqlQuery query(db);
  for (const TableSpec* table : missing) {
    if (!query.exec(serverCreateStatement(*table)))
      return failure(cannotMake.arg(query.lastError().text()));
  }
  if (const Result<void> kept = transaction.commit(); !kept)
    return failure(cannotMake.arg(errorText(kept)));
  return {};
}

// A connection of its own for the test and the copy, removed when left.
class OwnConnection {
 public:
  // Adds the connection without opening it; callers open db() themselves.
  explicit OwnConnection(const QString& name, const ServerSettings& settings) : name_(name) {
    addConnection(name_, settings);
  }
  // Closes and then removes the connection so the fixed names "dbPrueba" and "dbCopia" can be
  // added again by the next test or copy.
  ~OwnConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  OwnConnection(const OwnConnection&) = delete;
  OwnConnection& operator=(const OwnConnection&) = delete;
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
  const QString& name() const { return name_; }

 private:
  QString name_;
};

// The driver's error text is trimmed of surrounding blanks and line breaks before it is put into
// the message.
QString noAnswer(const QSqlDatabase& db) {
  return QStringLiteral("El servidor no responde, o no acepta la conexión: %1")
      .arg(db.lastError().text().trimmed());
}

}  // namespace

ServerSettings readServerSettings() {
  const Settings file;
  return {file.registersOnServer(), file.serverHost(), file.serverPort(), file.serverDatabase(),
          file.serverUser()};
}

// Writing stops at the first key that fails, leaving the keys before it written and those after it
// unchanged; the password is never saved.
Result<void> saveServerSettings(const ServerSettings& settings) {
  const Settings file;
  Result<void> written = file.setRegistersOnServer(settings.useServer);
  if (written) written = file.setServerHost(settings.host);
  if (written) written = file.setServerPort(settings.port);
  if (written) written = file.setServerDatabase(settings.database);
  if (written) written = file.setServerUser(settings.user);
  return written;
}

void setServerPassword(const QString& typed) {
  password() = typed;
  // The registers' connection uses it from its next opening on, without a new start.
  if (QSqlDatabase::contains(kServerConnection))
    QSqlDatabase::database(kServerConnection, false).setPassword(typed);
}

QString serverPassword() {
  return password();
}

// Closing first drops any earlier connection of that name and its opening check, so a second call
// with new settings starts afresh; the check is registered before keepConnected, the step that
// opens.
Result<void> openServer(const QString& connection, const ServerSettings& settings) {
  closeServer(connection);
  addConnection(connection, settings);
  checkEachOpening(connection, prepareTables);
  return keepConnected(connection);
}

// The opening check is forgotten even when no connection of that name was ever added.
void closeServer(const QString& connection) {
  forgetOpeningCheck(connection);
  if (!QSqlDatabase::contains(connection)) return;
  QSqlDatabase::database(connection, false).close();
  QSqlDatabase::removeDatabase(connection);
}

QString testServer(const ServerSettings& settings) {
  // Uses a connection of its own and gives examine no missing list, so it only looks: no table is
  // created and the registers' connection is untouched.
  OwnConnection own(QStringLiteral("dbPrueba"), settings);
  QSqlDatabase db = own.db();
  if (!db.open()) return noAnswer(db);
  QString text;
  switch (examine(db, &text, nullptr)) {
    case Holds::Tables:
      return QStringLiteral("El servidor responde y las tablas de los registros están en la base "
                            "de datos %1.")
          .arg(settings.database);
    case Holds::Nothing:
      return QStringLiteral("El servidor responde. La base de datos %1 aún no tiene las tablas de "
                            "los registros: el programa las creará al usarla.")
          .arg(settings.database);
    case Holds::OtherShape:
      return QStringLiteral("El servidor responde, pero no se puede usar la base de datos.\n") +
             text;
    case Holds::Unknown:
      // Unknown falls through to the message after the switch, with text holding the read error.
      break;
  }
  return QStringLiteral("El servidor responde, pero no se pueden leer sus tablas: %1").arg(text);
}

Result<QString> copyLocalRegisters(const QString& localConnection,
                                   const ServerSettings& settings) {
  OwnConnection server(QStringLiteral("dbCopia"), settings);
  if (!server.db().open()) return failure(noAnswer(server.db()));
  // Creates the tables on an empty server database before counting, so the counts below always
  // have tables to read.
  if (const Result<void> prepared = prepareTables(server.name()); !prepared)
    return failure(prepared.error());
  const auto nothingCopied = [](const QString& why) {
    return failure(why + QStringLiteral("\nNo se ha copiado nada."));
  };
  // One transaction covers the lock, the counts and every insert; each return through
  // nothingCopied leaves before commit, so nothing is kept.
  Transaction transaction(server.name());
  if (const Result<void> begun = transaction.begun(); !begun) return nothingCopied(errorText(begun));
  // Locked until the copy is kept or undone: two PCs copying at once cannot both find the server
  // empty.
  QSqlQuery count(server.db());
  if (!count.exec(QStringLiteral("lock table socios, concurso in exclusive mode")))
    return nothingCopied(count.lastError().text());
  QStringList held;
  for (const TableSpec* table : registerTables()) {
    if (!count.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table->name))) ||
        !count.next())
      return nothingCopied(count.lastError().text());
    // Any count above zero refuses the whole copy; each such table is named, as in "12 en la tabla
    // socios".
    if (count.value(0).toLongLong() > 0)
      held << QStringLiteral("%1 en la tabla %2").arg(count.value(0).toString(),
                                                       QLatin1String(table->name));
  }
  if (!held.isEmpty())
    return nothingCopied(
        QStringLiteral("El servidor ya tiene registros (%1): no se copian los de este PC, para "
                       "no mezclarlos ni escribir encima.")
            .arg(held.join(QStringLiteral(", "))));
  QStringList copied;
  for (const TableSpec* table : registerTables()) {
    QStringList names;
    // The field names come from the table spec, so the local select and the server insert list the
    // same columns in the same order.
    for (const FieldSpec& field : table->fields) names << QLatin1String(field.name);
    QSqlQuery read(QSqlDatabase::database(localConnection, false));
    // Forward-only, since each local row is read once and inserted at once.
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("select %1 from %2 order by id")
                       .arg(names.join(QStringLiteral(", ")), QLatin1String(table->name))))
      return nothingCopied(read.lastError().text());
    QSqlQuery write(server.db());
    // One prepared insert per table, with one "?" per field, bound again for each row.
    write.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(QLatin1String(table->name), names.join(QStringLiteral(", ")),
                           QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    int records = 0;
    while (read.next()) {
      // Every register field is text on the server; what the file holds goes over as it is.
      for (int i = 0; i < names.size(); ++i) {
        const QVariant value = read.value(i);
        // A null stays null; any other value is sent as its text.
        write.bindValue(i, value.isNull() ? QVariant() : QVariant(value.toString()));
      }
      if (!write.exec()) return nothingCopied(write.lastError().text());
      ++records;
    }
    copied << QStringLiteral("%1 en la tabla %2").arg(records).arg(QLatin1String(table->name));
  }
  // Only this commit keeps the copied rows; if it fails, nothing was copied.
  if (const Result<void> kept = transaction.commit(); !kept) return nothingCopied(errorText(kept));
  return QStringLiteral("Se han copiado al servidor los registros de este PC: %1.")
      .arg(copied.join(QStringLiteral(", ")));
}

}  // namespace kvt
