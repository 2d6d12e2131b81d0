// The registers on a database server as the program starts on it: the tables made on an empty
// database and refused in another shape, what the test button tells, and the password kept out of
// the settings.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frm_servidor.h"
#include "databases.h"
#include "member_register.h"
#include "settings_file.h"
#include "shell_fixture.h"
#include "test_server.h"

namespace kvt {
namespace {

using RegisterServerTest = testing::OnServer<testing::ShellTest>;

TEST_F(RegisterServerTest, MakesTheTablesOnAnEmptyDatabaseAndTheTestButtonTells) {
  testing::ServerDatabase database;
  // Before the start, a fresh database answers the test but is reported as lacking the tables.
  EXPECT_TRUE(testServer(database.settings()).contains("aún no tiene las tablas"));
  startOn(database);
  // Making the tables on an empty database raises no message.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(testServer(database.settings()),
            "El servidor responde y las tablas de los registros están en la base de datos " +
                database.settings().database + ".");
  // The server alone hands out identities.
  QSqlQuery query(QSqlDatabase::database(registerConnection()));
  // An insert that gives its own id must fail.
  EXPECT_FALSE(query.exec("insert into socios (id, slicencia) values (1, '1')"));
  // The scratch table and the configuration stay with the PC.
  EXPECT_FALSE(query.exec("select * from paloma"));
  EXPECT_FALSE(query.exec("select * from config"));
  testing::ServerDatabase unknown;
  // Settings for a server that answers but names a database that does not exist: the test reports
  // that no connection is made, not that tables are missing.
  ServerSettings nowhere = unknown.settings();
  nowhere.database = "no_existe";
  EXPECT_TRUE(testServer(nowhere).startsWith("El servidor no responde, o no acepta la conexión: "));
}

TEST_F(RegisterServerTest, RefusesADatabaseWhoseTablesHaveAnotherShapeAndLeavesThemAlone) {
  const struct {
    const char* what;
    const char* table;
  } shapes[] = {
      {"create table socios (id serial primary key, slicencia text, snombre text)", "socios"},
      {"create table concurso (id bigint generated always as identity, cocodigo text collate "
       "\"es-x-icu\", conombre text collate \"es-x-icu\", cofecha date, coenceste date)",
       "concurso"},
      {"create table socios (licencia varchar(10), nombre varchar(40))", "socios"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.what);
    // A new database for each shape, so no shape sees the table of another.
    testing::ServerDatabase database;
    ASSERT_TRUE(database.run(shape.what));
    EXPECT_TRUE(testServer(database.settings())
                    .contains(QString("tiene una tabla %1 de otra forma").arg(shape.table)));
    // Cleared each round, so the count that follows checks only this start.
    messages.clear();
    startOn(database);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("El programa no la usa ni la modifica"));
    MemberRegister members;
    const Result<void> listed = members.list(MemberOrder::Name);
    // The register refuses both to list and to add, and its error says that the table has another
    // shape.
    EXPECT_FALSE(listed);
    EXPECT_TRUE(errorText(listed).contains("de otra forma"));
    EXPECT_FALSE(members.add({"1", "UNO", ""}).done());
    closeDatabases();
    // After the databases are closed, the table is still there; "limit 0" only checks that it can
    // be read.
    EXPECT_TRUE(database.run(QString("select 1 from %1 limit 0").arg(shape.table)));
  }
}

TEST_F(RegisterServerTest, ThePasswordComesFromLibpqsFileOrThisRunAndNeverFromTheSettings) {
  testing::ServerDatabase database;
  // The role is made only when it is absent, so a second run on the same server does not fail.
  ASSERT_TRUE(database.run("do $$ begin if not exists (select from pg_roles where rolname = "
                           "'clave') then create role clave login password 'secreta'; end if; "
                           "end $$"));
  ASSERT_TRUE(database.run("grant all on schema public to clave"));
  ServerSettings settings = database.settings();
  settings.user = "clave";
  // With no PGPASSFILE and no password given for this run, the role's login is refused.
  qunsetenv("PGPASSFILE");
  EXPECT_TRUE(testServer(settings).startsWith("El servidor no responde, o no acepta la conexión"));

  setServerPassword("secreta");
  EXPECT_TRUE(testServer(settings).startsWith("El servidor responde"));
  // Cleared right away, so the start that follows runs without a password.
  setServerPassword({});

  // Refused at the start, then typed in this run: the registers connect at their next use.
  ASSERT_TRUE(saveServerSettings(settings));
  startUp();
  // The start against the saved settings is refused with one message, and the first list fails.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(MemberRegister().list(MemberOrder::Name));
  setServerPassword("secreta");
  // Once the password is given for this run, the next list connects.
  EXPECT_TRUE(MemberRegister().list(MemberOrder::Name));
  setServerPassword({});
  closeDatabases();
  messages.clear();

  QFile passwords(path("pgpass"));
  ASSERT_TRUE(passwords.open(QIODevice::WriteOnly));
  passwords.write("*:*:*:clave:secreta\n");
  passwords.close();
  // Owner-only permissions, as libpq asks of a password file; its line matches any host, port and
  // database for the role clave.
  passwords.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  qputenv("PGPASSFILE", path("pgpass").toLocal8Bit());
  startUp();
  // The variable is gone before the add, yet the add still succeeds with the connection made at
  // the start.
  qunsetenv("PGPASSFILE");
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(MemberRegister().add({"1", "CON CLAVE", ""}).done());
  QFile ini(settingsFilePath("quorKVT.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // The settings file must never hold the password.
  EXPECT_FALSE(ini.readAll().contains("secreta"));
}

TEST_F(RegisterServerTest, TheScreenTestsTheServerAndStoresTheChoiceWithoutThePassword) {
  startUp();
  testing::ServerDatabase database;
  frmServidor screen;
  // The local database is chosen at first, with the server fields and Copiar disabled until
  // Servidor is chosen.
  EXPECT_TRUE(screen.Local->isChecked());
  EXPECT_FALSE(screen.Host->isEnabled());
  EXPECT_FALSE(screen.Copiar->isEnabled());
  screen.Servidor->setChecked(true);
  EXPECT_TRUE(screen.Host->isEnabled());
  screen.Host->setText(database.settings().host);
  screen.Puerto->setValue(database.settings().port);
  // The database name is typed with spaces around it; the stored name compared further down has
  // none.
  screen.BaseDatos->setText(" " + database.settings().database + " ");
  screen.Usuario->setText(database.settings().user);
  screen.Clave->setText("no se guarda");
  screen.Probar->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("El servidor responde. La base de datos " +
                                          database.settings().database))
      << messages[0].text.toStdString();
  screen.Grabar->click();
  const ServerSettings stored = readServerSettings();
  EXPECT_TRUE(stored.useServer);
  EXPECT_EQ(stored.host, database.settings().host);
  EXPECT_EQ(stored.database, database.settings().database);
  EXPECT_EQ(stored.user, "kvt");
  // The typed password is kept for this run only, and it is missing from the settings file.
  EXPECT_EQ(serverPassword(), "no se guarda");
  QFile ini(settingsFilePath("quorKVT.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_FALSE(ini.readAll().contains("no se guarda"));
  // Cleared, so later tests do not start with this password.
  setServerPassword({});
}

}  // namespace
}  // namespace kvt
