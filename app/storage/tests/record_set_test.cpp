// The record-set layer: the orders and criteria the screens rely on, and changes written through
// bound parameters, so that an apostrophe is an ordinary character.
#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include "databases.h"
#include "record_set.h"
#include "storage_fixture.h"

namespace kvt {
namespace {

// Each test gets a new temporary folder from StorageTest, starts the club's databases in it, and
// keeps members open on the whole socios table, which addMember appends to.
class RecordSetTest : public testing::StorageTest {
 protected:
  void SetUp() override {
    startUp();
    // startUp must come first: the record set opens on kPalConnection, which only exists once the
    // program's databases are open.
    ASSERT_TRUE(members.open(kPalConnection, QStringLiteral("select * from socios")));
  }

  // A failed update ends this helper with the refusal text as the failure message. Being a gtest
  // ASSERT in a helper, it returns only from here, not from the calling test.
  void addMember(const QString& licence, const QString& name) {
    members.addNew();
    members.setValue(QStringLiteral("slicencia"), licence);
    members.setValue(QStringLiteral("snombre"), name);
    const Result<void> updated = members.update();
    ASSERT_TRUE(updated) << updated.error();
  }

  // Walks from the first record to eof and collects the field as text. The set is left at eof, so
  // a caller that wants a current record must move again afterwards.
  static QStringList column(RecordSet& set, const QString& field) {
    QStringList values;
    for (set.moveFirst(); !set.eof(); set.moveNext()) values << set.value(field).toString();
    return values;
  }

  RecordSet members;
};

// As text the comparison goes character by character, so "100" comes before "9". val() orders by
// the leading number, and "abc", having none, comes before 9.
TEST_F(RecordSetTest, OrdersLicencesByTextOrByTheirLeadingNumber) {
  for (const char* licence : {"10", "9", "100", "abc"}) addMember(QLatin1String(licence), "X");
  RecordSet byText;
  ASSERT_TRUE(
      byText.open(kPalConnection, QStringLiteral("select * from socios order by slicencia")));
  EXPECT_EQ(column(byText, QStringLiteral("slicencia")), QStringList({"10", "100", "9", "abc"}));
  RecordSet byValue;
  ASSERT_TRUE(
      byValue.open(kPalConnection, QStringLiteral("select * from socios order by val(slicencia)")));
  EXPECT_EQ(column(byValue, QStringLiteral("slicencia")), QStringList({"abc", "9", "10", "100"}));
}

// All cases search the same set of three members. The apostrophe cases show that the value travels
// as data: "' or '1'='1" matches nothing, and "D'A" finds its row.
TEST_F(RecordSetTest, FindsWithTheScreensCriteria) {
  addMember(QStringLiteral(" 345 "), QStringLiteral("GARCIA LOPEZ"));
  addMember(QStringLiteral("O'NEILL"), QStringLiteral("D'ARTAGNAN"));
  addMember(QStringLiteral("ab"), QStringLiteral("PEREZ"));
  using Test = Criterion::Test;
  const struct {
    Criterion criterion;
    const char* foundName;  // nullptr: no match
  } cases[] = {
      {{"slicencia", Test::TrimmedEquals, "345"}, "GARCIA LOPEZ"},
      {{"slicencia", Test::Equals, "345"}, nullptr},  // the stored blanks count
      {{"slicencia", Test::Equals, "AB"}, "PEREZ"},   // letter case does not
      {{"slicencia", Test::TrimmedEquals, "o'neill"}, "D'ARTAGNAN"},
      {{"slicencia", Test::Equals, "' or '1'='1"}, nullptr},
      {{"snombre", Test::StartsWith, "garc"}, "GARCIA LOPEZ"},
      {{"snombre", Test::StartsWith, "D'A"}, "D'ARTAGNAN"},
      {{"snombre", Test::StartsWith, "LOPEZ"}, nullptr},
      {{"snombre", Test::StartsWith, "'"}, nullptr},
  };
  for (const auto& c : cases) {
    // Failures from the shared loop are tagged with the case's search value.
    SCOPED_TRACE(c.criterion.value.toStdString());
    members.findFirst(c.criterion);
    // noMatch must be true exactly for the cases with no expected name. When it is false, the
    // found record's name is compared.
    EXPECT_EQ(members.noMatch(), c.foundName == nullptr);
    if (c.foundName != nullptr) {
      EXPECT_EQ(members.value(QStringLiteral("snombre")).toString(), QLatin1String(c.foundName));
    }
  }
}

TEST_F(RecordSetTest, EditsCancelsAndDeletesRecordsWithApostrophes) {
  addMember(QStringLiteral("1"), QStringLiteral("O'BRIEN"));
  addMember(QStringLiteral("2"), QStringLiteral("SMITH"));
  // Equals ignores letter case, as the criteria test shows, so "o'brien" reaches the stored
  // O'BRIEN.
  members.findFirst({"snombre", Criterion::Test::Equals, "o'brien"});
  ASSERT_FALSE(members.noMatch());
  ASSERT_TRUE(members.edit());
  members.setValue(QStringLiteral("snombre"), QStringLiteral("L'ESTRANGE"));
  // cancelUpdate must discard the pending change and restore the stored value. The same edit is
  // then repeated and kept.
  members.cancelUpdate();
  EXPECT_EQ(members.value(QStringLiteral("snombre")).toString(), QStringLiteral("O'BRIEN"));

  ASSERT_TRUE(members.edit());
  members.setValue(QStringLiteral("snombre"), QStringLiteral("L'ESTRANGE"));
  ASSERT_TRUE(members.update());
  RecordSet reread;
  ASSERT_TRUE(reread.open(kPalConnection, QStringLiteral("select * from socios order by snombre")));
  EXPECT_EQ(column(reread, QStringLiteral("snombre")), QStringList({"L'ESTRANGE", "SMITH"}));
  EXPECT_TRUE(reread.value(QStringLiteral("slicenreloj")).isNull());

  // column() left reread at its end, so moveFirst puts it back on L'ESTRANGE, the first row by
  // name.
  reread.moveFirst();
  ASSERT_TRUE(reread.remove());
  // After remove, moving on must land on the remaining SMITH row.
  reread.moveNext();
  EXPECT_EQ(reread.value(QStringLiteral("snombre")).toString(), QStringLiteral("SMITH"));
  // requery reads the table again, so the count reflects the removal: two rows minus one.
  ASSERT_TRUE(reread.requery());
  EXPECT_EQ(reread.recordCount(), 1);
}

// Dates are added out of calendar order and across a year change. Ordering by cofecha must give A
// (30 Dec 2025), B (2 Jan 2026), C (1 Oct 2026). A default QDate, which is null, must read back as
// Null.
TEST_F(RecordSetTest, KeepsDatesInCalendarOrderAndAnEmptyBasketingDateNull) {
  RecordSet contests;
  ASSERT_TRUE(contests.open(kPalConnection, QStringLiteral("select * from concurso")));
  const struct {
    const char* code;
    QDate release;
    QDate basketing;
  } added[] = {
      {"B", {2026, 1, 2}, {}}, {"A", {2025, 12, 30}, {2025, 12, 28}}, {"C", {2026, 10, 1}, {}}};
  for (const auto& contest : added) {
    contests.addNew();
    contests.setValue(QStringLiteral("cocodigo"), QLatin1String(contest.code));
    contests.setValue(QStringLiteral("cofecha"), contest.release);
    contests.setValue(QStringLiteral("coenceste"), contest.basketing);
    ASSERT_TRUE(contests.update());
  }
  ASSERT_TRUE(
      contests.open(kPalConnection, QStringLiteral("select * from concurso order by cofecha")));
  EXPECT_EQ(column(contests, QStringLiteral("cocodigo")), QStringList({"A", "B", "C"}));
  // TrimmedEquals with "b" finds the code "B", since letter case does not count.
  contests.findFirst({"cocodigo", Criterion::Test::TrimmedEquals, "b"});
  EXPECT_EQ(contests.value(QStringLiteral("cofecha")).toDate(), QDate(2026, 1, 2));
  EXPECT_TRUE(contests.value(QStringLiteral("coenceste")).isNull());
}

// Each statement must be refused with a non-empty message: an unknown table, a delete, an unknown
// order column, and a second statement appended. After the refusals, a valid select must still
// open.
TEST_F(RecordSetTest, RefusesStatementsOfAnotherForm) {
  RecordSet set;
  for (const char* statement :
       {"select * from nada", "delete from socios", "select * from socios order by nada",
        "select * from socios; drop table socios"}) {
    const Result<void> opened = set.open(kPalConnection, QLatin1String(statement));
    EXPECT_FALSE(opened) << statement;
    EXPECT_FALSE(opened.error().empty());
  }
  EXPECT_TRUE(members.open(kPalConnection, QStringLiteral("select * from socios")));
}

// A database made before identities were kept from reuse: a removed member's identity went to the
// next member added, where another program still listing the removed one could change him.
class OlderDatabaseTest : public testing::StorageTest {};

// Builds pal.db by hand as a plain table with rows 1 to 3. startUp must then rebuild it keeping
// ids, texts, Null and empty strings exactly.
TEST_F(OlderDatabaseTest, IsRebuiltWithItsRowsAndNeverReusesAnIdentity) {
  ASSERT_TRUE(QDir().mkpath(dataFolder()));
  {
    // The hand-made file goes through a separate "old" connection. That connection is closed and
    // removed before startUp, so only the program's own connection holds the file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(dataFolder() + QStringLiteral("pal.db"));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    for (const char* statement :
         {"create table socios (id integer primary key, slicencia varchar(255), "
          "snombre varchar(255), slicenreloj varchar(255), sfoto varchar(255))",
          "insert into socios values (1, '10', 'PRIMERO', NULL, 'a.bmp')",
          "insert into socios values (2, '20', 'SEGUNDO', '7', NULL)",
          "insert into socios values (3, '30', 'TERCERO', '', NULL)"}) {
      ASSERT_TRUE(query.exec(QLatin1String(statement))) << statement;
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
  startUp();
  QSqlQuery query(QSqlDatabase::database(kPalConnection));
  ASSERT_TRUE(query.exec(
      "select id, slicencia, snombre, slicenreloj, sfoto from socios order by id"));
  QStringList rows;
  while (query.next()) {
    QStringList row;
    // Five columns, in the select's order. "Null" marks SQL NULL, so row 3's empty slicenreloj
    // stays distinguishable as an empty field.
    for (int column = 0; column < 5; ++column)
      row << (query.value(column).isNull() ? QStringLiteral("Null") : query.value(column).toString());
    rows << row.join(QLatin1Char('|'));
  }
  EXPECT_EQ(rows, QStringList({"1|10|PRIMERO|Null|a.bmp", "2|20|SEGUNDO|7|Null", "3|30|TERCERO||Null"}));

  RecordSet members;
  ASSERT_TRUE(members.open(kPalConnection, QStringLiteral("select * from socios")));
  members.findFirst({"slicencia", Criterion::Test::Equals, "30"});
  ASSERT_TRUE(members.remove());
  members.addNew();
  members.setValue(QStringLiteral("slicencia"), QStringLiteral("40"));
  ASSERT_TRUE(members.update());
  // With rows up to id 3 and id 3 removed, the highest remaining id is 2. A reused identity would
  // therefore be 3; the expected 4 shows it is not reused.
  EXPECT_EQ(members.id(), 4);
}

}  // namespace
}  // namespace kvt
