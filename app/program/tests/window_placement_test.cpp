// Every window of the program, frame included, on the screen; the reading screens clear of the
// main window's status bar, which carries their prompts, and their pigeon lists whole.
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "app_state.h"
#include "archive_list_parser.h"
#include "contest_list_parser.h"
#include "concurso1.h"
#include "datos_concur.h"
#include "datos_palo.h"
#include "frm_kvt_monitor.h"
#include "frm_main.h"
#include "listing_rows.h"
#include "on_screen.h"
#include "printouts.h"
#include "shell_fixture.h"
#include "storing_rules.h"

namespace kvt {
namespace {

// Each case gives a window frame, the status bar's rectangle if there is one, and the frame
// expected after fitting.
struct FitCase {
  const char* name;
  QRect frame;
  std::optional<QRect> statusBar;
  QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

class FittedFrame : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedFrame, StaysOnTheScreen) {
  const FitCase& c = GetParam();
  // The screen is 1600 x 1000, and the last argument is 300 in every case. With the bar at y 540,
  // a frame from 0 is cut to 540 high. A frame from 400 would keep only 140 above the bar and is
  // left as it is.
  EXPECT_EQ(fittedFrame(c.frame, QRect(0, 0, 1600, 1000), c.statusBar, 300), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FittedFrame,
    ::testing::Values(
        FitCase{"InsideIsLeftAlone", {33, 0, 820, 580}, std::nullopt, {33, 0, 820, 580}},
        FitCase{"AboveTheTopComesDown", {33, -25, 820, 580}, std::nullopt, {33, 0, 820, 580}},
        FitCase{"BelowTheBottomComesUp", {400, 500, 740, 700}, std::nullopt, {400, 300, 740, 700}},
        FitCase{"TallerThanTheScreenIsCut", {0, 0, 600, 1200}, std::nullopt, {0, 0, 600, 1000}},
        FitCase{"OverTheStatusBarEndsAboveIt", {33, 0, 820, 580}, QRect(0, 540, 800, 20),
                {33, 0, 820, 540}},
        FitCase{"TooLittleRoomAboveTheBarStays", {33, 400, 820, 580}, QRect(0, 540, 800, 20),
                {33, 400, 820, 580}},
        FitCase{"BelowTheBarStays", {33, 600, 820, 300}, QRect(0, 540, 800, 20),
                {33, 600, 820, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowPlacement : public testing::ShellTest {
 protected:
  // The shell is started before the placement of windows on the screen is turned on.
  void SetUp() override {
    startUp();
    keepWindowsOnScreen();
  }
};

// Shown, and given the time the window system takes to frame it.
void showFramed(QWidget* window) {
  window->show();
  // A failed wait ends only this helper, not the test that called it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(50);
}

TEST_F(WindowPlacement, EveryWindowFrameIsInsideTheScreen) {
  frmMain main;
  // The main window is loaded from the program's folder and put in the corner before it is shown.
  ASSERT_TRUE(main.load(programFolder()));
  main.move(0, 0);
  showFramed(&main);
  const QRect screen = main.screen()->availableGeometry();
  // These are the screen and frames set up for the offscreen platform. Without frames,
  // frameGeometry would equal the window and prove nothing.
  ASSERT_EQ(screen.size(), QSize(1600, 1000));
  ASSERT_GT(main.frameGeometry().width(), main.width());  // the windows have frames
  // The bar is taken in screen coordinates, as frameGeometry is, so the two can be compared.
  const QRect bar(main.statusBar()->mapToGlobal(QPoint(0, 0)), main.statusBar()->size());

  DatosConcur contest;
  DatosPalo pigeons;
  Concurso1 contests;
  // formllama is given the contest screen's name before the capture window is built on that
  // screen.
  formllama = contest.objectName();
  auto* capture = new frmKVTmonitor(contest);  // deletes itself on close
  for (QWidget* window : std::initializer_list<QWidget*>{&contest, &pigeons, &contests, capture}) {
    showFramed(window);
    SCOPED_TRACE(window->windowTitle().toStdString());
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().top();
  }
  EXPECT_TRUE(screen.contains(main.frameGeometry()));
  // Only the two reading screens must keep clear of the bar. The contests list and the capture
  // window need only stay on the screen.
  for (QWidget* reading : std::initializer_list<QWidget*>{&contest, &pigeons}) {
    EXPECT_FALSE(reading->frameGeometry().intersects(bar)) << reading->windowTitle().toStdString();
  }
  capture->close();
}

// Every column of a shown list, its title and every value in it, whole within the list's width.
void expectEveryColumnWhole(const QTreeWidget* list) {
  const QHeaderView* header = list->header();
  // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView, so it is reached
  // through the base class.
  const auto* view = static_cast<const QAbstractItemView*>(list);
  for (int column = 0; column < list->columnCount(); ++column) {
    SCOPED_TRACE(list->headerItem()->text(column).toStdString());
    // A column must be as wide as its title and as its widest value, and must end inside the
    // viewport.
    EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
    EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column));
    EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
              list->viewport()->width());
  }
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

// At their designed size, with the demo printouts' pigeons in them.
TEST_F(WindowPlacement, TheReadingScreensShowEveryColumnOfTheirListsWhole) {
  DatosConcur contest;
  // The rows come from the demo "checking" and "archive" printouts, passed through the storing
  // rules and the parsers. The lists therefore hold the values the program really shows.
  const ContestListing checking = parseContestList(
      storedLines(testing::printedLines("checking"), StoringRuleKind::Contest), ListKind::Checking);
  // An empty listing would let every column check pass on titles alone.
  ASSERT_FALSE(checking.rows.empty());
  for (const ContestRow& row : checking.rows) contest.ListView1->addTopLevelItem(contestItem(row));
  DatosPalo pigeons;
  const ArchiveListing archive =
      parseArchiveList(storedLines(testing::printedLines("archive"), StoringRuleKind::Archive));
  ASSERT_FALSE(archive.rows.empty());
  for (const ArchiveRow& row : archive.rows) pigeons.ListView1->addTopLevelItem(archiveItem(row));
  for (QWidget* screen : std::initializer_list<QWidget*>{&contest, &pigeons}) {
    SCOPED_TRACE(screen->windowTitle().toStdString());
    showFramed(screen);
    expectEveryColumnWhole(screen->findChild<QTreeWidget*>(QStringLiteral("ListView1")));
  }
  // QSize divided by 15 rounds each side. This gives 820 x 553 for the contest screen and 753 x
  // 553 for the pigeons.
  EXPECT_EQ(contest.size(), QSize(12300, 8300) / 15);
  EXPECT_EQ(pigeons.size(), QSize(11300, 8300) / 15);
}

}  // namespace
}  // namespace kvt
