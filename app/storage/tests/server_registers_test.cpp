// The registers on a database server below the windows: a server stopped in the middle of a
// session and started again, a connection lost in an all-or-nothing operation, and the one-time
// copy of a PC's own registers.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "contest_register.h"
#include "database_connection.h"
#include "databases.h"
#include "member_register.h"
#include "test_server.h"

namespace kvt {
namespace {

// licences() reports through EXPECT, not ASSERT, because gtest's fatal assertions can only be used
// in functions returning void.
class RegisterServerTest : public testing::OnServer<testing::StorageTest> {
 protected:
  static QStringList licences() {
    MemberRegister members;
    EXPECT_TRUE(members.list(MemberOrder::Licence));
    QStringList all;
    for (const Member& member : members.members()) all << member.licence;
    return all;
  }
};

TEST_F(RegisterServerTest, AServerStoppedInTheMiddleIsToldAndUsedAgainOnceItIsBack) {
  // The folder is named after the process id, so each run gets its own server. This test runs a
  // server of its own because it stops it.
  const QString folder =
      QString("/tmp/quorkvt-pg-restart-%1").arg(QCoreApplication::applicationPid());
  ASSERT_TRUE(testing::testServerScript("start", folder));
  {
    // database lives in an inner scope so it is dropped while the server still runs, before the
    // script removes the server.
    testing::ServerDatabase database(folder);
    startOn(database);
    MemberRegister members;
    ASSERT_TRUE(members.add({"1", "ANTES", ""}).done());

    ASSERT_TRUE(testing::testServerScript("stop", folder));
    // With the server stopped, the add must be refused with a message naming the host and saying
    // nothing was saved.
    const Saved refused = members.add({"2", "DURANTE", ""});
    EXPECT_FALSE(refused.done());
    EXPECT_TRUE(refused.refusal.startsWith("No hay conexión con el servidor de datos " +
                                           database.settings().host + ".\n"))
        << refused.refusal.toStdString();
    EXPECT_TRUE(refused.refusal.contains("No se ha grabado nada."));
    // Listing fails as well, and its message says the text on the screen is kept.
    const Result<void> listed = members.list(MemberOrder::Licence);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(errorText(listed).contains("Lo escrito en la pantalla se conserva"));
    // The reading screen's lookups fail too: a member or contest not found would be a lie.
    const Result<std::optional<Member>> member = members.findLicence("1");
    EXPECT_FALSE(member);
    EXPECT_TRUE(errorText(member).startsWith("No hay conexión con el servidor de datos"));
    EXPECT_FALSE(ContestRegister().findCode("1"));

    // Back again: the next action works, on a connection opened anew.
    ASSERT_TRUE(testing::testServerScript("start", folder));
    // The test reopens nothing: the register itself must open a new connection for this add to
    // succeed.
    ASSERT_TRUE(members.add({"2", "DESPUÉS", ""}).done());
    EXPECT_EQ(licences(), QStringList({"1", "2"}));

    // Restarted between two actions: the read after it is made again without a word.
    ASSERT_TRUE(testing::testServerScript("stop", folder));
    ASSERT_TRUE(testing::testServerScript("start", folder));
    // A read after a restart between two actions must succeed without any error reaching the
    // caller.
    EXPECT_EQ(licences(), QStringList({"1", "2"}));
    ASSERT_TRUE(testing::testServerScript("stop", folder));
    ASSERT_TRUE(testing::testServerScript("start", folder));
    EXPECT_TRUE(members.list(MemberOrder::Licence));
    // A change after a restart goes through the same reconnection as the add above.
    const Saved changed = members.change(members.members()[0], {"1", "CAMBIADO", ""});
    EXPECT_TRUE(changed.done()) << changed.refusal.toStdString();
    // The program's connections are closed while the database and server still exist, before
    // ServerDatabase drops the database.
    closeDatabases();
  }
  // Removing runs after the inner scope, when nothing refers to this server any more.
  EXPECT_TRUE(testing::testServerScript("remove", folder));
}

// A transaction on the register connection holds member 2. Then the program's session is killed,
// so the add of 3 and the commit both fail. Afterwards only member 1 remains, and the next add
// works on a new connection.
TEST_F(RegisterServerTest, AConnectionLostInAnAllOrNothingOperationKeepsNothingOfIt) {
  testing::ServerDatabase database;
  startOn(database);
  MemberRegister members;
  ASSERT_TRUE(members.add({"1", "ANTES", ""}).done());
  {
    Transaction transaction(registerConnection());
    ASSERT_TRUE(transaction.begun());
    ASSERT_TRUE(members.add({"2", "EN LA OPERACIÓN", ""}).done());
    // pg_backend_pid excludes the connection run() itself opens for this statement, so only the
    // program's sessions are terminated.
    ASSERT_TRUE(database.run("select pg_terminate_backend(pid) from pg_stat_activity where "
                             "datname = current_database() and pid <> pg_backend_pid()"));
    EXPECT_FALSE(members.add({"3", "DESPUÉS DEL CORTE", ""}).done());
    const Result<void> kept = transaction.commit();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(errorText(kept).contains("no se ha guardado nada de ella"));
  }
  EXPECT_EQ(licences(), QStringList({"1"}));
  ASSERT_TRUE(members.add({"4", "LUEGO", ""}).done());
  EXPECT_EQ(licences(), QStringList({"1", "4"}));
}

// The registers start local, since no server settings have been saved yet. Three members and one
// contest go in through the registers, and one of each is inserted raw, giving 4 members and 2
// contests to copy.
TEST_F(RegisterServerTest, CopiesThePCsRegistersToTheServerOnceAndNeverOverAnother) {
  startUp();
  MemberRegister localMembers;
  for (const char* licence : {"30", "10", "20"})
    ASSERT_TRUE(localMembers.add({licence, QString("SOCIO ") + licence, ""}).done());
  {
    // These raw inserts bypass the registers: a member with no name, and a contest whose date and
    // basketing are stored as plain text.
    QSqlQuery query(QSqlDatabase::database(kPalConnection));
    ASSERT_TRUE(query.exec("insert into socios (slicencia) values ('40')"));
    ASSERT_TRUE(query.exec("insert into concurso (cocodigo, conombre, cofecha, coenceste) "
                           "values ('12', 'VIEJO', '14/05/2009', '__/__/____')"));
  }
  ContestRegister localContests;
  ASSERT_TRUE(localContests.add({"13", "NUEVO", QDate(2009, 5, 21), {}}).done());

  testing::ServerDatabase database;
  const Result<QString> copied = copyLocalRegisters(kPalConnection, database.settings());
  ASSERT_TRUE(copied) << copied.error();
  EXPECT_EQ(*copied,
            "Se han copiado al servidor los registros de este PC: 4 en la tabla socios, 2 en la "
            "tabla concurso.");
  // A second copy must be refused, because the server now holds the first copy's rows.
  const QString again = errorText(copyLocalRegisters(kPalConnection, database.settings()));
  EXPECT_TRUE(again.startsWith("El servidor ya tiene registros (4 en la tabla socios, 2 en la "
                               "tabla concurso)"))
      << again.toStdString();
  EXPECT_TRUE(again.endsWith("No se ha copiado nada."));

  EXPECT_TRUE(localMembers.list(MemberOrder::Licence));
  const std::vector<Member> local = localMembers.members();
  EXPECT_TRUE(localContests.list(ContestOrder::Date));
  const std::vector<Contest> localList = localContests.contests();
  closeDatabases();
  // After closing the local databases, the registers reopen on the server, so the lists below are
  // read from the copy.
  startOn(database);
  MemberRegister members;
  ASSERT_TRUE(members.list(MemberOrder::Licence));
  ASSERT_EQ(members.members().size(), local.size());
  for (std::size_t i = 0; i < local.size(); ++i) {
    EXPECT_EQ(members.members()[i].licence, local[i].licence);
    EXPECT_EQ(members.members()[i].name, local[i].name);
    EXPECT_EQ(members.members()[i].clock, local[i].clock);
  }
  // Ordered by licence the rows are 10, 20, 30, 40, so index 3 is the raw-inserted 40. Its missing
  // name must arrive as null.
  EXPECT_TRUE(members.members()[3].name.isNull());
  ContestRegister contests;
  ASSERT_TRUE(contests.list(ContestOrder::Date));
  ASSERT_EQ(contests.contests().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(contests.contests()[i].code, localList[i].code);
    EXPECT_EQ(contests.contests()[i].release, localList[i].release);
    EXPECT_EQ(contests.contests()[i].basketing, localList[i].basketing);
  }

  // A server with records of its own gets none of the PC's.
  testing::ServerDatabase used;
  // A second, fresh database gets one member of its own before the copy is tried.
  startOn(used);
  ASSERT_TRUE(MemberRegister().add({"99", "DEL SERVIDOR", ""}).done());
  EXPECT_TRUE(errorText(copyLocalRegisters(kPalConnection, used.settings())).startsWith(
      "El servidor ya tiene registros (1 en la tabla socios)"));
  // The refused copy must leave the server with only its own member.
  EXPECT_EQ(licences(), QStringList({"99"}));
}

}  // namespace
}  // namespace kvt
