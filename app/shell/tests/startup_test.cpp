// The start of the program: its databases on a first start and on the next, the emptied scratch
// table, the caption, and a damaged database that stops the start without being touched.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStandardPaths>

#include "app_state.h"
#include "databases.h"
#include "frm_main.h"
#include "shell_fixture.h"
#include "startup.h"

namespace kvt {
namespace {

class StartUpTest : public testing::ShellTest {
 protected:
  // Appends a record, sets one field and saves it. A failed save fails the test with its error,
  // and the ASSERT returns only from this helper, not from the calling test.
  static void addRecord(RecordSet& set, const char* field, const QString& value) {
    set.addNew();
    set.setValue(QLatin1String(field), value);
    const Result<void> updated = set.update();
    ASSERT_TRUE(updated) << updated.error();
  }
};

// A first start creates config.db and pal.db in the Datos folder, with one config record whose
// confcocon is true and no members. A member added then survives a second start, which does not
// add a second config record.
TEST_F(StartUpTest, FirstStartCreatesBothDatabasesAndTheNextKeepsThem) {
  ASSERT_FALSE(QFile::exists(dataFolder() + "pal.db"));
  startUp();
  EXPECT_EQ(rutaApp, programFolder());
  EXPECT_TRUE(QFile::exists(dataFolder() + "config.db"));
  EXPECT_TRUE(QFile::exists(dataFolder() + "pal.db"));
  EXPECT_EQ(rsConfig.recordCount(), 1);
  EXPECT_TRUE(rsConfig.value("confcocon").toBool());
  EXPECT_EQ(rsSocios.recordCount(), 0);
  addRecord(rsSocios, "slicencia", "345");

  // Closed first so that the second start reopens both files as the next run of the program would.
  closeDatabases();
  startUp();
  EXPECT_EQ(rsConfig.recordCount(), 1);
  ASSERT_EQ(rsSocios.recordCount(), 1);
  EXPECT_EQ(rsSocios.value("slicencia").toString(), "345");
}

// Three rings are added, and after a restart the table is empty both in the bound set and through
// a fresh query on kPalConnection. This shows the rows are gone from the file and not just from
// the set.
TEST_F(StartUpTest, EveryStartEmptiesThePigeonTable) {
  startUp();
  for (const char* ring : {"ES-1", "ES-2", "ES-3"}) addRecord(rsPaloma, "panilla", ring);
  closeDatabases();
  startUp();
  EXPECT_EQ(rsPaloma.recordCount(), 0);
  RecordSet reread;
  ASSERT_TRUE(reread.open(kPalConnection, "select * from Paloma"));
  EXPECT_EQ(reread.recordCount(), 0);
}

// The caption is the system name from confnosist, a run of spaces and the version. The databases
// are closed before frmMain::load starts the program from the folder again.
TEST_F(StartUpTest, CaptionIsTheSystemNameAndTheVersion) {
  startUp();
  ASSERT_TRUE(rsConfig.edit());
  rsConfig.setValue("confnosist", "Club X");
  ASSERT_TRUE(rsConfig.update());
  closeDatabases();
  frmMain window;
  ASSERT_TRUE(window.load(programFolder()));
  EXPECT_EQ(window.windowTitle(), "Club X              V 10.2.1");
}

// For each database, the start must fail, name the file in its error, leave the 4096 bytes of 'x'
// as they were and leave no config connection open.
TEST_F(StartUpTest, ADamagedDatabaseStopsTheStartAndIsLeftAsItWas) {
  for (const char* name : {"config.db", "pal.db"}) {
    SCOPED_TRACE(name);
    // Each round removes the Datos folder and starts again, so that only the one file named in
    // this round is damaged.
    closeDatabases();
    QDir(dataFolder()).removeRecursively();
    QDir().mkpath(dataFolder());
    startUp();
    closeDatabases();
    const QByteArray damaged(4096, 'x');
    QFile file(dataFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    const QString error = errorText(kvt::startUp(programFolder()));
    EXPECT_TRUE(error.contains(dataFolder() + name)) << error.toStdString();
    QFile after(dataFolder() + name);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), damaged);
    EXPECT_FALSE(QSqlDatabase::contains(kConfigConnection));
  }
}

// With no Datos folder in the program folder, rutaApp becomes Qt's app data location and the Datos
// folder is made there, while the program folder gains none.
TEST_F(StartUpTest, WithoutADatosFolderTheDataGoesToTheUsersDataFolder) {
  QDir(dataFolder()).removeRecursively();
  startUp();
  const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  EXPECT_EQ(rutaApp, userFolder);
  EXPECT_TRUE(QFile::exists(userFolder + "/Datos/pal.db"));
  EXPECT_FALSE(QDir(programFolder()).exists("Datos"));
}

}  // namespace
}  // namespace kvt
