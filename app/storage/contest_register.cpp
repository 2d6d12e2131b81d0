/*
 * ContestRegister reads the table concurso into a vector of Contest. Code order comes from the
 * statement, and date order comes from sorting in memory. Writes turn a ContestEntry into field
 * values through storedEntry and hand them to the inherited TableRegister calls. For change and
 * remove, they also pass the values as listed and a name used in messages. The free functions
 * interpret stored date values, which may be QDate, Null or text: contestDate is the one reader
 * behind the display, the panel and the reading screen's choice of list. configuredContestOrder
 * reads the shared rsConfig.
 */
#include "contest_register.h"

#include <algorithm>

#include "ansi_text.h"
#include "club_config.h"
#include "contest_dates.h"
#include "spanish_order.h"

namespace kvt {

namespace {

const QString kCode = QStringLiteral("cocodigo");
const QString kName = QStringLiteral("conombre");
const QString kRelease = QStringLiteral("cofecha");
const QString kBasketing = QStringLiteral("coenceste");

// Only the code becomes text; name and dates stay as QVariant, so Null and texts that are no date
// survive unchanged.
Contest current(const RecordSet& set) {
  return {set.id(), set.value(kCode).toString(), set.value(kName), set.value(kRelease),
          set.value(kBasketing)};
}

// The values exactly as listed, untrimmed, handed to changeRecord and removeRecord as what the
// contest was listed with.
FieldValues listedValues(const Contest& contest) {
  return {{kCode, contest.code},
          {kName, contest.name},
          {kRelease, contest.release},
          {kBasketing, contest.basketing}};
}

// Going through storedEntry gives add, import and change the same trimming and upper-casing.
FieldValues entryValues(const ContestEntry& entry) {
  const ContestEntry stored = storedEntry(entry);
  return {{kCode, stored.code},
          {kName, stored.name},
          {kRelease, stored.release},
          {kBasketing, stored.basketing}};
}

// The code is trimmed: a code stored as " 12 " gives "El concurso 12".
QString named(const Contest& contest) {
  return QStringLiteral("El concurso %1").arg(contest.code.trimmed());
}

// Takes the result of opening, so a failed open becomes a failure without walking the set.
Result<std::vector<Contest>> readAll(RecordSet& set, const Result<void>& opened) {
  if (!opened) return failure(opened.error());
  std::vector<Contest> contests;
  for (set.moveFirst(); !set.eof(); set.moveNext()) contests.push_back(current(set));
  return contests;
}

// Where a release date falls in the date order: Null, then values that are no date, then dates.
std::pair<int, qint64> dateRank(const QVariant& stored) {
  // The ranks compare as pairs: Null gives (0,0), the text "abc" gives (1,0), and 14/05/2009 gives
  // (2, its Julian day).
  if (stored.isNull()) return {0, 0};
  const std::optional<QDate> date = contestDate(stored);
  return date ? std::pair{2, date->toJulianDay()} : std::pair{1, qint64{0}};
}

}  // namespace

Result<void> ContestRegister::list(ContestOrder order) {
  // Only code order is asked of the statement; date order is sorted below, since the field may
  // hold texts. On a failed read contests_ becomes empty rather than keeping an older list.
  auto contests = readAll(set_, open(set_, order == ContestOrder::Code ? kCode : QString()));
  contests_ = contests ? std::move(*contests) : std::vector<Contest>();
  if (order == ContestOrder::Date) {
    // Stable: equal dates keep the order in which the contests were added.
    std::stable_sort(contests_.begin(), contests_.end(), [](const Contest& a, const Contest& b) {
      const auto rankA = dateRank(a.release);
      const auto rankB = dateRank(b.release);
      if (rankA != rankB) return rankA < rankB;
      // Within the same rank, equal dates and Nulls compare as not less and keep their order,
      // while texts that are no date go in Spanish order.
      return rankA.first == 1 && spanishLess(a.release.toString(), b.release.toString());
    });
  }
  if (!contests) return failure(contests.error());
  return {};
}

Result<std::optional<Contest>> ContestRegister::findCode(const QString& code) {
  RecordSet set;
  // A record set of its own, so the shared sets keep their position. A failed open is a failure,
  // unlike no match, which is an empty optional.
  if (const Result<void> opened = open(set, kCode); !opened) return failure(opened.error());
  set.findFirst({kCode, Criterion::Test::TrimmedEquals, code});
  if (set.noMatch()) return std::optional<Contest>();
  return std::optional<Contest>(current(set));
}

Result<void> ContestRegister::checkCode(const QString& code, std::int64_t contest) {
  // The trimmed code is what is checked and quoted: " A1 " is reported as A1.
  const QString wanted = code.trimmed();
  if (wanted.isEmpty()) return failure(QStringLiteral("Escriba el código del concurso."));
  const Result<bool> held = keyHeldElsewhere(kCode, wanted, contest);
  if (!held) return failure(held.error());
  if (*held) return failure(QStringLiteral("Ya existe un concurso con el código %1.").arg(wanted));
  return {};
}

Saved ContestRegister::add(const ContestEntry& entry) {
  return addRecord(entryValues(entry));
}

Saved ContestRegister::import(const ContestEntry& entry) {
  return insertRecord(entryValues(entry));
}

Saved ContestRegister::change(const Contest& listed, const ContestEntry& entry) {
  return changeRecord(listed.id, listedValues(listed), entryValues(entry), named(listed));
}

Saved ContestRegister::remove(const Contest& listed) {
  return removeRecord(listed.id, listedValues(listed), named(listed));
}

ContestEntry storedEntry(const ContestEntry& entry) {
  // " a1 " with the name "Ávila" is stored as "a1" and "ÁVILA"; both dates pass unchanged.
  return {entry.code.trimmed(), entry.name.toUpper(), entry.release, entry.basketing};
}

std::optional<QDate> contestDate(const QVariant& stored) {
  // A QDate is taken as it is; text is converted with toAnsi before its day, month and year are
  // read.
  if (stored.typeId() == QMetaType::QDate) return stored.toDate();
  if (stored.isNull()) return std::nullopt;
  const auto date = readDayMonthYear(toAnsi(stored.toString()));
  if (!date) return std::nullopt;
  return QDate(date->year, date->month, date->day);
}

QString shownDate(const QVariant& stored, const QString& format) {
  const std::optional<QDate> date = contestDate(stored);
  // A text that is no date is shown as stored; Null's text is empty.
  return date ? date->toString(format) : stored.toString();
}

std::optional<QVariant> panelDate(const QString& typed, const QString& given,
                                  const QVariant& stored) {
  // Compared with what the box was given before anything else, so an untouched box keeps even a
  // stored value that is no date.
  if (typed == given) return stored;
  if (typed == QLatin1String("__/__/____")) return QVariant();
  const auto date = readDayMonthYear(toAnsi(typed));
  if (!date) return std::nullopt;
  return QVariant(QDate(date->year, date->month, date->day));
}

bool basketingToCome(const QVariant& basketing, const QDate& today) {
  const std::optional<QDate> date = contestDate(basketing);
  // Strictly after today: on the basketing day itself this is false.
  return date && *date > today;
}

ContestOrder configuredContestOrder() {
  // Reads the record where the shared rsConfig stands; a Null field reads false and gives date
  // order.
  return ClubConfig(rsConfig).contestsByCode() ? ContestOrder::Code : ContestOrder::Date;
}

}  // namespace kvt
