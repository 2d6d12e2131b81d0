// An Access database that another program wrote, Monitor.mdb (Jet 4, one table of twelve columns
// with text, numbers and a date), brought into both registers with the columns chosen here.
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include "access_database.h"
#include "exchange_fixture.h"
#include "widget_steps.h"

namespace kvt {
namespace {

using testing::StoredContest;
using testing::StoredMember;

// The path is given by the QUORKVT_MONITOR_MDB macro.
const QString kMonitor = QStringLiteral(QUORKVT_MONITOR_MDB);

// ExchangeTest supplies members(), contests() and messages, which the tests read back after an
// import.
class AccessImportTest : public testing::ExchangeTest {};

TEST_F(AccessImportTest, TheDatabasesTableIsReadWithItsColumnsAndRows) {
  const auto opened = AccessDatabase::open(kMonitor.toStdString());
  ASSERT_TRUE(opened) << opened.error();
  const auto& database = *opened;
  ASSERT_EQ(database->tables(), std::vector<std::string>({"Monitor_Authenticate"}));
  const Result<AccessTable> read = database->read("Monitor_Authenticate");
  ASSERT_TRUE(read) << read.error();
  const AccessTable& table = *read;
  EXPECT_EQ(table.columns,
            std::vector<std::string>({"ID", "LineNumber", "LinePassword", "LineSpeed",
                                      "EMail_Address", "Graph_Day", "Graph_Week", "Graph_Month",
                                      "Graph_Year", "Graph_EMail", "LastVisit", "Comment"}));
  ASSERT_EQ(table.rows.size(), 1u);
  // Numbers and dates come back as text: LineSpeed at index 3 reads "33600", and LastVisit at
  // index 10 a day-first date.
  EXPECT_EQ(table.rows[0][3], "33600");
  EXPECT_EQ(table.rows[0][10], "17/06/2000");
  // Asking for a missing table fails with the message the user sees.
  EXPECT_EQ(database->read("Socios").error(), "La base de datos no tiene la tabla Socios.");
}

TEST_F(AccessImportTest, ItsRowsBecomeMembersWithTheColumnsChosen) {
  frmImportar window(kMonitor);
  ASSERT_EQ(errorText(window.load()), QString());
  EXPECT_EQ(window.Combo2->currentText(), "Monitor_Authenticate");
  choose(window.Combo1, "Socios");
  // Each box is found by the field's column name, and the source column is picked by its header
  // text.
  choose(window.columnBox("slicencia"), "ID");
  choose(window.columnBox("snombre"), "EMail_Address");
  choose(window.columnBox("slicenreloj"), "LineNumber");
  // Column 0 of the preview is the row number, so the database's one row is numbered 1.
  EXPECT_EQ(testing::columnTexts(window.ListView1, 0), QStringList({"1"}));
  window.Command1->click();
  // The one row becomes one member with the values of the three chosen columns.
  EXPECT_EQ(members(), std::vector<StoredMember>({{"1", "NOBODY@SUNNYLINE.CO.ZA", "1234567890"}}));
  EXPECT_EQ(messages.back().text,
            "Importación en el registro de socios terminada.\nAñadidos: 1\nSaltados: 0");
}

TEST_F(AccessImportTest, ItsDateBecomesAContestsReleaseDate) {
  frmImportar window(kMonitor);
  ASSERT_EQ(errorText(window.load()), QString());
  choose(window.Combo1, "Concursos");
  // LineSpeed's numeric text becomes the contest code as text.
  choose(window.columnBox("cocodigo"), "LineSpeed");
  choose(window.columnBox("conombre"), "Comment");
  // LastVisit's text, read day first, becomes the contest's QDate.
  choose(window.columnBox("cofecha"), "LastVisit");
  // With coenceste unmapped, it is stored as a null QVariant.
  choose(window.columnBox("coenceste"), "(ninguna)");
  window.Command1->click();
  EXPECT_EQ(contests(),
            std::vector<StoredContest>(
                {{"33600", "EXAMPLE CIRCUIT ADDED FOR MONITOR EXAMPLE TO POTENTIAL NEW CLIENTS",
                  QDate(2000, 6, 17), QVariant()}}));
}

}  // namespace
}  // namespace kvt
