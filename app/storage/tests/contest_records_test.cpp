// The contest register below its window: look-alike codes, two programs on one database, the
// dates an older database stored as text, and the date rules.
#include <QSqlQuery>

#include "contest_register.h"
#include "other_program.h"
#include "test_server.h"

namespace kvt {
namespace {

// Helpers shared by the tests; each test gets its back end from the instantiation at the end of
// the file.
class ContestRecordsTest : public testing::BothBackEndsStorageTest {
 protected:
  // Adds a contest named "CONCURSO " plus its code. It returns the identity the register gave, and
  // a refusal fails the test with its text.
  static std::int64_t add(ContestRegister& contests, const QString& code, const QVariant& release,
                          const QVariant& basketing = {}) {
    const Saved saved = contests.add({code, "CONCURSO " + code, release, basketing});
    EXPECT_TRUE(saved.done()) << saved.refusal.toStdString();
    return saved.id;
  }

  // A contest as an older database or an import left it: its dates stored as text.
  static void storeRaw(const QString& code, const QString& release, const QString& basketing) {
    // Writes through the register's connection past ContestRegister, so both dates land as the
    // given texts rather than as dates.
    QSqlQuery query(QSqlDatabase::database(registerConnection()));
    query.prepare(
        "insert into concurso (cocodigo, conombre, cofecha, coenceste) values (?, ?, ?, ?)");
    for (const QString& value : {code, QStringLiteral("ANTIGUO"), release, basketing})
      query.addBindValue(value);
    ASSERT_TRUE(query.exec());
  }

  // Lists in the given order and returns only the codes, as the register holds them after listing.
  static QStringList codes(ContestRegister& contests, ContestOrder order) {
    EXPECT_TRUE(contests.list(order));
    QStringList all;
    for (const Contest& contest : contests.contests()) all << contest.code;
    return all;
  }
};

// ab and AB are separate records, and change and remove go by identity, so touching AB leaves ab
// alone. Afterwards checkCode refuses AB for a new contest but allows " ab " for ab's own
// identity: codes are compared trimmed and case-blind.
TEST_P(ContestRecordsTest, LookAlikeCodesChangeAndRemoveOnlyTheListedContest) {
  ContestRegister contests;
  const std::int64_t lower = add(contests, "ab", QDate(2009, 5, 1));
  const std::int64_t upper = add(contests, "AB", QDate(2009, 6, 1));
  EXPECT_TRUE(contests.list(ContestOrder::Code));
  ASSERT_TRUE(
      contests.change(*contests.find(upper), {"AB", "CAMBIADO", QDate(2009, 6, 2), {}}).done());
  EXPECT_TRUE(contests.list(ContestOrder::Code));
  EXPECT_EQ(contests.find(lower)->name.toString(), "CONCURSO AB");
  EXPECT_EQ(contests.find(upper)->name.toString(), "CAMBIADO");
  ASSERT_TRUE(contests.remove(*contests.find(upper)).done());
  EXPECT_EQ(codes(contests, ContestOrder::Code), QStringList({"ab"}));
  EXPECT_EQ(errorText(contests.checkCode("AB", 0)), "Ya existe un concurso con el código AB.");
  EXPECT_EQ(errorText(contests.checkCode(" ab ", lower)), "");
  EXPECT_EQ(contests.findCode("AB").value()->id, lower);
}

// B lists contest 12 before A removes it, so B's change and remove are both refused. A's next
// contest, 13, gets a new identity rather than the removed one.
TEST_P(ContestRecordsTest, RefusesWhatAnotherProgramRemovedAndNeverReusesItsIdentity) {
  testing::OtherProgram other;
  ContestRegister a;
  ContestRegister b(testing::OtherProgram::kConnection);
  const std::int64_t removed = add(a, "12", QDate(2009, 5, 1));
  EXPECT_TRUE(b.list(ContestOrder::Code));
  const Contest seenByB = b.contests().at(0);
  EXPECT_TRUE(a.list(ContestOrder::Code));
  ASSERT_TRUE(a.remove(a.contests().at(0)).done());
  const std::int64_t added = add(a, "13", QDate(2009, 5, 8));
  EXPECT_NE(added, removed);
  // Both calls run while the list is built, change first. Only the change's refusal contains
  // "grabado", which tells the two apart and picks the expected text.
  for (const Saved& saved : {b.change(seenByB, {"12", "DE B", {}, {}}), b.remove(seenByB)}) {
    EXPECT_FALSE(saved.done());
    const bool change = saved.refusal.contains("grabado");
    EXPECT_EQ(saved.refusal,
              "El concurso 12 ha sido borrado por otro programa; " +
                  QString(change ? "no se ha grabado nada" : "no se ha borrado nada") +
                  ". La lista se ha leído de nuevo." +
                  QString(change ? " Lo escrito sigue en pantalla: «Aceptar» lo graba como uno "
                                   "nuevo, «Cancelar» lo deja."
                                 : ""));
  }
  EXPECT_TRUE(a.list(ContestOrder::Code));
  ASSERT_EQ(a.contests().size(), 1u);
  EXPECT_EQ(a.contests()[0].name.toString(), "CONCURSO 13");
}

TEST_P(ContestRecordsTest, KeepsDatesStoredAsTextAndOrdersThem) {
  ContestRegister contests;
  storeRaw("OLD", "14/05/2009", "__/__/____");
  storeRaw("ODD", "pendiente", "12/05/09");
  add(contests, "NEW", QDate(2009, 5, 10));
  add(contests, "NUL", QVariant());
  // The null date comes first, then the unreadable text "pendiente", then 10 May 2009 before the
  // text 14/05/2009, which is ordered as the date it spells.
  EXPECT_EQ(codes(contests, ContestOrder::Date), QStringList({"NUL", "ODD", "NEW", "OLD"}));
  const Contest old = contests.contests()[3];
  // A text date that can be read is reformatted, so 14/05/2009 shows as 14/05/09; the unreadable
  // mask shows as stored.
  EXPECT_EQ(shownDate(old.release, "dd/MM/yy"), "14/05/09");
  EXPECT_EQ(shownDate(old.basketing, "dd/MM/yy"), "__/__/____");
  // A change that leaves the dates alone keeps them as they were stored.
  ASSERT_TRUE(contests.change(old, {"OLD", "OTRO NOMBRE", old.release, old.basketing}).done());
  QSqlQuery query(QSqlDatabase::database(registerConnection()));
  ASSERT_TRUE(query.exec("select cofecha, coenceste from concurso where cocodigo = 'OLD'"));
  ASSERT_TRUE(query.next());
  EXPECT_EQ(query.value(0).toString(), "14/05/2009");
  EXPECT_EQ(query.value(1).toString(), "__/__/____");
}

TEST_P(ContestRecordsTest, DateRulesOfThePanelAndTheReadingScreen) {
  const QVariant text = QStringLiteral("14/05/2009");
  const struct {
    const char* typed;
    const char* given;
    QVariant stored;
    // nullopt: no date is accepted; an empty QVariant: the date is cleared.
    std::optional<QVariant> stores;
  } panel[] = {
      {"14/05/2009", "14/05/2009", text, text},  // untouched: kept as stored
      {"__/__/____", "__/__/____", "pendiente", QVariant("pendiente")},
      {"15/05/2009", "14/05/2009", text, QVariant(QDate(2009, 5, 15))},
      {"__/__/____", "14/05/2009", text, QVariant()},          // emptied by the user
      {"31/02/2009", "__/__/____", QVariant(), std::nullopt},  // no date
      {"14/05/20__", "__/__/____", QVariant(), std::nullopt},
  };
  for (const auto& c : panel) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(panelDate(c.typed, c.given, c.stored), c.stores);
  }
  // basketingToCome is true only for a basketing date after today, whether stored as a date or as
  // readable text with a two- or four-digit year. The same day, the empty mask and null are not to
  // come.
  const QDate today(2009, 5, 14);
  const struct {
    QVariant basketing;
    bool toCome;
  } reading[] = {{QDate(2009, 5, 15), true},     {QDate(2009, 5, 14), false},
                 {QString("15/05/2009"), true},  {QString("15/05/09"), true},
                 {QString("__/__/____"), false}, {QVariant(), false}};
  for (const auto& c : reading) {
    SCOPED_TRACE(c.basketing.toString().toStdString());
    EXPECT_EQ(basketingToCome(c.basketing, today), c.toCome);
  }
}

// Each test runs twice, named by backendName: once against the local file and once against a
// server.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, ContestRecordsTest,
                         ::testing::Values(testing::Backend::Local, testing::Backend::Server),
                         testing::backendName);

}  // namespace
}  // namespace kvt
