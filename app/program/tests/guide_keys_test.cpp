// Every key of the user guide's table of keys does what the table says, in the real windows; a
// key the table lists that no case here checks fails, and so does a case whose key left the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "databases.h"
#include "datos_concur.h"
#include "frm_guia.h"
#include "guide_source.h"
#include "shell_fixture.h"
#include "socio1.h"
#include "widget_steps.h"

namespace kvt {
namespace {

// The rows of the guide's table of keys: the key and where it works.
QStringList keyRows() {
  // Takes the section from "## Teclas" up to the next second-level heading and turns each table
  // row into "key | where", the form the checks are keyed by. A row "| Enter | casillas de una
  // pantalla |" splits into four cells, the outer two empty. The header row (Tecla) and the dashed
  // separator are skipped, and lines with fewer than four cells are not table rows.
  const QString text = guideText();
  const qsizetype start = text.indexOf(QStringLiteral("\n## Teclas\n"));
  const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
  QStringList rows;
  for (const QString& line : text.mid(start, end - start).split(u'\n')) {
    const QStringList cells = line.split(u'|');
    if (cells.size() < 4 || cells[1].trimmed() == QLatin1String("Tecla") ||
        cells[1].trimmed().startsWith(u'-'))
      continue;
    rows << cells[1].trimmed() + QStringLiteral(" | ") + cells[2].trimmed();
  }
  return rows;
}

class GuideKeysTest : public testing::ShellTest {
 protected:
  // One contest coded 12 and two members, 345 and 78: the browsers pick these by their text, and
  // the delete check counts the two rows.
  void SetUp() override {
    startUp();
    rsConcurso.addNew();
    rsConcurso.setValue("cocodigo", "12");
    rsConcurso.setValue("conombre", "SUELTA DE TALAVERA");
    rsConcurso.setValue("cofecha", QDate::currentDate().addDays(2));
    rsConcurso.setValue("coenceste", QDate::currentDate());
    ASSERT_TRUE(rsConcurso.update());
    for (const char* licence : {"345", "78"}) {
      rsSocios.addNew();
      rsSocios.setValue("slicencia", licence);
      rsSocios.setValue("snombre", "SOCIO " + QString::fromLatin1(licence));
      ASSERT_TRUE(rsSocios.update());
    }
  }

  // The modal window that the key opens in box, handed to step.
  static void whenKeyOpens(QWidget* box, Qt::Key key, std::function<void(QWidget*)> step) {
    // The step is registered before the key is pressed, because the modal window the key opens
    // blocks keyClick until something closes it.
    testing::whenModalOpens(std::move(step));
    QTest::keyClick(box, key);
  }

  static QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }

  // In a browser opened with F1: picks the row with that text by Enter.
  static void pickWithEnter(QWidget* modal, const QString& text) {
    auto* list = modal->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_NE(list, nullptr);
    testing::selectByText(list, text);
    QTest::keyClick(list, Qt::Key_Return);
  }

  static void closeWithCtrl9(QWidget* modal) {
    auto* list = modal->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_9, Qt::ControlModifier);
    EXPECT_FALSE(modal->isVisible());
  }

  // Tab and Enter are tried on two fresh windows so both start from the same focus. The first
  // expectation keeps an Enter that moves nowhere from passing when Tab did not move either.
  void checkEnterMovesOnAsTab() {
    DatosConcur byTab;
    testing::showActive(&byTab);
    byTab.Text1->setText("12");
    QTest::keyClick(byTab.Text1, Qt::Key_Tab);
    const QString tabbed = focusName();
    byTab.close();
    DatosConcur byEnter;
    testing::showActive(&byEnter);
    byEnter.Text1->setText("12");
    QTest::keyClick(byEnter.Text1, Qt::Key_Return);
    EXPECT_NE(tabbed, "Text1");
    EXPECT_EQ(focusName(), tabbed);
  }

  // licence picks Text3 and the "Mantenimiento de Socios" window, otherwise Text1 and "Ayuda de
  // Concursos". opened stays empty when no modal window appears, which fails the expectation.
  void checkF1(bool licence) {
    DatosConcur reading;
    testing::showActive(&reading);
    QString opened;
    QLineEdit* box = licence ? reading.Text3 : reading.Text1;
    box->setFocus();
    whenKeyOpens(box, Qt::Key_F1, [&opened](QWidget* modal) {
      opened = modal->windowTitle().trimmed();
      modal->close();
    });
    EXPECT_EQ(opened, licence ? "Mantenimiento de Socios" : "Ayuda de Concursos");
  }

  // With a contest code typed, Alt+L must leave focus on Text3.
  void checkAltL() {
    DatosConcur reading;
    testing::showActive(&reading);
    reading.Text1->setFocus();
    reading.Text1->setText("12");
    QTest::keyClick(reading.Text1, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(focusName(), "Text3");
  }

  void checkEscapeCloses() {
    DatosConcur reading;
    testing::showActive(&reading);
    reading.Text1->setFocus();
    QTest::keyClick(reading.Text1, Qt::Key_Escape);
    EXPECT_FALSE(reading.isVisible());
  }

  // Opens the contest browser and then the member browser from their boxes, and stores in texts
  // what each box holds afterwards for the caller to compare.
  void checkBrowsers(const std::function<void(QWidget*)>& contestStep,
                     const std::function<void(QWidget*)>& memberStep) {
    DatosConcur reading;
    testing::showActive(&reading);
    reading.Text1->setFocus();
    whenKeyOpens(reading.Text1, Qt::Key_F1, contestStep);
    reading.Text3->setFocus();
    whenKeyOpens(reading.Text3, Qt::Key_F1, memberStep);
    texts = {reading.Text1->text(), reading.Text3->text()};
  }

  void checkMemberRegister(const std::function<void(Socio1&)>& step) {
    Socio1 members;
    testing::showActive(&members);
    members.ListView1->setFocus();
    step(members);
  }

  QStringList texts;
};

TEST_F(GuideKeysTest, EveryKeyInTheGuideDoesWhatItSays) {
  const std::map<QString, std::function<void()>> checks = {
      {"Enter | casillas de una pantalla", [this] { checkEnterMovesOnAsTab(); }},
      {"F1 | «Leer Reloj Quor», casilla del concurso", [this] { checkF1(false); }},
      {"F1 | «Leer Reloj Quor», casilla «Licencia :»", [this] { checkF1(true); }},
      {"Alt+L | «Leer Reloj Quor»", [this] { checkAltL(); }},
      {"Escape | «Leer Reloj Quor», casilla del concurso", [this] { checkEscapeCloses(); }},
      {"Enter | «Ayuda de Concursos» y lista de socios",
       [this] {
         // Picking by Enter must fill each box with the picked row's text.
         checkBrowsers([](QWidget* modal) { pickWithEnter(modal, "12"); },
                       [](QWidget* modal) { pickWithEnter(modal, "345"); });
         EXPECT_EQ(texts, QStringList({"12", "345"}));
       }},
      {"Ctrl+9 | «Ayuda de Concursos» y lista de socios",
       [this] {
         // Ctrl+9 closes a browser without picking, so both boxes stay empty.
         checkBrowsers(&closeWithCtrl9, &closeWithCtrl9);
         EXPECT_EQ(texts, QStringList({"", ""}));
       }},
      {"Ctrl | registro de socios",
       [this] {
         checkMemberRegister([](Socio1& members) {
           // Frame2 must show only while Ctrl is held down.
           QTest::keyPress(members.ListView1, Qt::Key_Control);
           EXPECT_TRUE(members.Frame2->isVisible());
           QTest::keyRelease(members.ListView1, Qt::Key_Control);
           EXPECT_FALSE(members.Frame2->isVisible());
         });
       }},
      {"Ctrl+2 | registro de socios",
       [this] {
         checkMemberRegister([](Socio1& members) {
           QTest::keyClick(members.ListView1, Qt::Key_2, Qt::ControlModifier);
           EXPECT_TRUE(members.Frame4->isVisible());
           EXPECT_EQ(members.Frame4->title(), "Alta de Socio");
         });
       }},
      {"Ctrl+3 | registro de socios",
       [this] {
         // Set inside the case because the loop below sets answerYes back to true before each
         // check. Refusing the question must leave both members in the list.
         answerYes = false;
         checkMemberRegister([this](Socio1& members) {
           testing::selectByText(members.ListView1, "345");
           QTest::keyClick(members.ListView1, Qt::Key_3, Qt::ControlModifier);
           ASSERT_FALSE(messages.empty());
           EXPECT_EQ(messages.back().text, "¿Desea Borrar el Socio?");
           EXPECT_EQ(members.ListView1->topLevelItemCount(), 2);
         });
       }},
      {"Ctrl+5 | registro de socios",
       [this] {
         checkMemberRegister([](Socio1& members) {
           QTest::keyClick(members.ListView1, Qt::Key_5, Qt::ControlModifier);
           EXPECT_TRUE(members.Frame1->isVisible());
           // The title carries a shortcut &, which is removed before comparing.
           EXPECT_EQ(members.Frame1->title().remove(u'&'), "Patron de Busqueda");
         });
       }},
      {"Ctrl+9 | registro de socios",
       [this] {
         checkMemberRegister([](Socio1& members) {
           QTest::keyClick(members.ListView1, Qt::Key_9, Qt::ControlModifier);
           EXPECT_FALSE(members.isVisible());
         });
       }},
      {"Enter | «Guía del usuario de QuorKVT», casilla de búsqueda",
       [] {
         // docs is passed as the program folder so that the first candidate, docs/guia, holds the
         // guide. Typing in capitals must find the lower-case word, and a second Enter must land
         // on a later occurrence, so the guide has to mention it at least twice.
         frmGuia guide(kSourceFolder + QStringLiteral("/docs"));
         testing::showActive(&guide);
         guide.Buscar->setFocus();
         QTest::keyClicks(guide.Buscar, "DIALOUT");
         QTest::keyClick(guide.Buscar, Qt::Key_Return);
         const QTextCursor first = guide.Texto->textCursor();
         EXPECT_EQ(first.selectedText(), "dialout");
         QTest::keyClick(guide.Buscar, Qt::Key_Return);
         EXPECT_EQ(guide.Texto->textCursor().selectedText(), "dialout");
         EXPECT_GT(guide.Texto->textCursor().selectionStart(), first.selectionStart());
       }},
  };
  const QStringList rows = keyRows();
  ASSERT_FALSE(rows.isEmpty());
  for (const QString& row : rows) {
    SCOPED_TRACE(row.toStdString());
    const auto check = checks.find(row);
    if (check == checks.end()) {
      ADD_FAILURE() << "the guide lists a key that no case here checks";
      continue;
    }
    // Each check starts with no recorded messages and with questions answered yes, so one check's
    // leftovers never reach the next.
    messages.clear();
    answerYes = true;
    check->second();
  }
  // Rows are matched as exact strings, so rewording a row in the guide fails both here and in the
  // loop above.
  for (const auto& [row, check] : checks)
    EXPECT_TRUE(rows.contains(row)) << "no longer in the guide's table of keys: "
                                    << row.toStdString();
}

}  // namespace
}  // namespace kvt
