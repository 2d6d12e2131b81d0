// The configuration record through ClubConfig: what each field reads as when the record is new,
// missing or Null, every field written and read back under the column the club's files have
// always used, a record that was lost made again, and a write that fails told.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <vector>

#include "club_config.h"
#include "record_set.h"
#include "storage_fixture.h"

namespace kvt {
namespace {

const QString kConnection = QStringLiteral("config");
const QString kSelectAll = QStringLiteral("select * from config");
// The columns as config.db holds them, which other copies of the program read too.
const QStringList kColumns{"confnosist", "confmsdos", "confcocon", "confnocon",
                           "confcosoc",  "confnosoc", "confcoclu", "confnoclu"};

// The yes/no fields, in the order of kColumns from the third on.
const std::vector<bool (ClubConfig::*)() const> kOrders{
    &ClubConfig::contestsByCode, &ClubConfig::contestsByDate,      &ClubConfig::membersByLicence,
    &ClubConfig::membersByName,  &ClubConfig::arrivalsAsBasketing, &ClubConfig::arrivalsAsArrival};

class ClubConfigTest : public testing::StorageTest {
 protected:
  void SetUp() override { openConfigDatabase(kConnection); }

  // The records of the table as stored, each a list of its columns in kColumns' order.
  static std::vector<QVariantList> stored() {
    QSqlQuery query(QSqlDatabase::database(kConnection, false));
    EXPECT_TRUE(query.exec("select " + kColumns.join(", ") + " from config order by id"));
    std::vector<QVariantList> records;
    while (query.next()) {
      QVariantList record;
      for (int i = 0; i < kColumns.size(); ++i) record << query.value(i);
      records.push_back(record);
    }
    return records;
  }

  // What a freshly read record gives through the class: the two texts, then the yes/no fields.
  static QVariantList read() {
    RecordSet set;
    EXPECT_TRUE(set.open(kConnection, kSelectAll));
    const ClubConfig config(set);
    QVariantList values{config.systemName(), config.documentsFolder()};
    for (const auto field : kOrders) values << (config.*field)();
    return values;
  }
};

const QVariantList kFirstStart{"QuorKVT", "", true, false, true, false, true, false};

TEST_F(ClubConfigTest, ANewMissingOrNullRecordReadsAsTheProgramHasAlwaysTakenIt) {
  const QVariantList nothing{"", "", false, false, false, false, false, false};
  const struct {
    const char* what;
    std::function<void()> make;
    QVariantList reads;
  } cases[] = {
      {"the first start's record", [] { ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), ""); },
       kFirstStart},
      {"no record", [] {}, nothing},
      {"a record of Nulls",
       [] { run(kConnection, "insert into config (confnosist) values (null)"); }, nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    run(kConnection, "delete from config");
    c.make();
    EXPECT_EQ(read(), c.reads);
  }
}

TEST_F(ClubConfigTest, TheFirstStartsRecordIsMadeOnceWithTheValuesStoredAsTheyAlwaysWere) {
  ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), "");
  ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), "");
  const QVariantList asStored{"QuorKVT", "", 1, 0, 1, 0, 1, 0};
  ASSERT_EQ(stored().size(), 1u);
  for (int i = 0; i < kColumns.size(); ++i)
    EXPECT_EQ(stored()[0][i].toString(), asStored[i].toString()) << kColumns[i].toStdString();
}

TEST_F(ClubConfigTest, EveryFieldIsWrittenUnderItsColumnAndReadBackAloneChanged) {
  ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), "");
  // Each case changes one field of the first start's record.
  const struct {
    std::function<void(ClubConfig&)> write;
    QVariant value;
  } cases[] = {
      {[](ClubConfig& c) { c.setSystemName("Club Paloma's Ñandú"); }, "Club Paloma's Ñandú"},
      {[](ClubConfig& c) { c.setDocumentsFolder(" C:\\QUOR "); }, " C:\\QUOR "},
      {[](ClubConfig& c) { c.setContestsByCode(false); }, false},
      {[](ClubConfig& c) { c.setContestsByDate(true); }, true},
      {[](ClubConfig& c) { c.setMembersByLicence(false); }, false},
      {[](ClubConfig& c) { c.setMembersByName(true); }, true},
      {[](ClubConfig& c) { c.setArrivalsAsBasketing(false); }, false},
      {[](ClubConfig& c) { c.setArrivalsAsArrival(true); }, true},
  };
  QVariantList expected = kFirstStart;
  for (int i = 0; i < kColumns.size(); ++i) {
    SCOPED_TRACE(kColumns[i].toStdString());
    RecordSet set;
    ASSERT_TRUE(set.open(kConnection, kSelectAll));
    ClubConfig config(set);
    cases[i].write(config);
    ASSERT_EQ(errorText(config.save()), "");
    expected[i] = cases[i].value;
    EXPECT_EQ(read(), expected);
    // Yes/No is stored as 1 or 0.
    ASSERT_EQ(stored().size(), 1u);
    const QVariant column = stored()[0][i];
    EXPECT_EQ(column.toString(), cases[i].value.typeId() == QMetaType::Bool
                                     ? QString::number(cases[i].value.toBool())
                                     : cases[i].value.toString());
  }
}

TEST_F(ClubConfigTest, ATableThatLostItsRecordGetsItAgainOnceWithWhatWasSet) {
  RecordSet set;
  ASSERT_TRUE(set.open(kConnection, kSelectAll));
  ClubConfig config(set);
  config.setSystemName("Club Norte");
  config.setMembersByLicence(false);
  ASSERT_EQ(errorText(config.save()), "");
  QVariantList expected = kFirstStart;
  expected[0] = "Club Norte";
  expected[4] = false;
  EXPECT_EQ(read(), expected);
  EXPECT_EQ(config.systemName(), "Club Norte");

  // A set that was read before another program made the record changes that one.
  run(kConnection, "delete from config");
  RecordSet early;
  ASSERT_TRUE(early.open(kConnection, kSelectAll));
  ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), "");
  ClubConfig late(early);
  late.setDocumentsFolder("D:\\CLUB");
  ASSERT_EQ(errorText(late.save()), "");
  ASSERT_EQ(stored().size(), 1u);
  expected = kFirstStart;
  expected[1] = "D:\\CLUB";
  EXPECT_EQ(read(), expected);
}

TEST_F(ClubConfigTest, AWriteThatFailsIsToldAndWritesNothing) {
  ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), "");
  openConfigDatabase("readOnly", true);
  const struct {
    const char* what;
    QString connection;
    std::function<void()> meanwhile;  // after the record was read, before it is saved
    QString told;
  } cases[] = {
      {"a database that may not be written", "readOnly", [] {},
       "No se pudo grabar en la tabla config: "},
      {"changed by another program", kConnection,
       [] { run(kConnection, "update config set confnosist = 'OTRO'"); },
       "Otro programa ha modificado el registro."},
      {"removed by another program", kConnection, [] { run(kConnection, "delete from config"); },
       "Otro programa ha borrado el registro."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    run(kConnection, "delete from config");
    ASSERT_EQ(errorText(ClubConfig::addFirstRecord(kConnection)), "");
    RecordSet set;
    ASSERT_TRUE(set.open(c.connection, kSelectAll));
    c.meanwhile();
    const std::vector<QVariantList> before = stored();
    ClubConfig config(set);
    config.setSystemName("NUEVO");
    const QString error = errorText(config.save());
    EXPECT_TRUE(error.startsWith(c.told)) << error.toStdString();
    EXPECT_EQ(stored(), before);
  }
}

}  // namespace
}  // namespace kvt
