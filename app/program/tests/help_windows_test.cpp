// The main window's "Ayuda": the guide in its own window, and "Acerca de QuorKVT" with the
// program's versions and places.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "frm_acerca.h"
#include "frm_guia.h"
#include "frm_main.h"
#include "quorkvt_version.h"
#include "guide_source.h"
#include "program.h"
#include "settings_file.h"
#include "shell_fixture.h"
#include "widget_steps.h"

namespace kvt {
namespace {

// The folder frmGuia is given; the guide is looked for in its "guia" subfolder, which is the path
// the not-found test expects in the notice.
const QString kDocs = kSourceFolder + QStringLiteral("/docs");

class HelpWindowsTest : public testing::ShellTest {
 protected:
  // Every test runs startUp before it builds any window, so the program's shared state is in
  // place.
  void SetUp() override { startUp(); }
};

TEST_F(HelpWindowsTest, AyudaOffersTheGuideBesideTheProgramAndTheAboutWindowModally) {
  frmMain main;
  offerScreens(main, kDocs);
  EXPECT_EQ(main.Ayuda->title().remove(u'&'), "Ayuda");
  EXPECT_EQ(main.Ayuda->actions(), QList<QAction*>({main.Guia, main.Acerca}));
  EXPECT_EQ(main.menuBar()->actions().last(), main.Ayuda->menuAction());

  QString modal;
  // The hook is set before Acerca is triggered because the about window opens modally: trigger
  // returns only after the hook has recorded the title and closed the window.
  testing::whenModalOpens([&modal](QWidget* window) {
    modal = window->windowTitle();
    window->close();
  });
  main.Acerca->trigger();
  EXPECT_EQ(modal, "Acerca de QuorKVT");

  main.Guia->trigger();
  main.Guia->trigger();  // one guide window, brought forward
  // Triggering Guia twice must leave exactly one visible guide; the loop counts visible frmGuia
  // top-level windows and closes each one so none outlives the test.
  int guides = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* guide = qobject_cast<frmGuia*>(window); guide && guide->isVisible()) {
      ++guides;
      EXPECT_EQ(guide->windowTitle(), "Guía del usuario de QuorKVT");
      // Falta carries the not-found notice; its text is printed on failure so that the folders
      // searched show up in the output.
      EXPECT_TRUE(guide->Falta->isHidden()) << guide->Falta->text().toStdString();
      guide->close();
    }
  }
  EXPECT_EQ(guides, 1);
}

TEST_F(HelpWindowsTest, TheGuideWindowListsItsContentsAndGoesToEachHeading) {
  frmGuia guide(kDocs);
  testing::showActive(&guide);
  // It opens at its beginning, as a reader starts a guide.
  EXPECT_EQ(guide.Texto->textCursor().position(), 0);
  EXPECT_EQ(guide.Texto->verticalScrollBar()->value(), 0);
  ASSERT_GT(guide.Indice->topLevelItemCount(), 0);
  // Item 0 is the guide's own title, and the chapters are its children, so a chapter is searched
  // for one level below it.
  QTreeWidgetItem* guideTitle = guide.Indice->topLevelItem(0);
  EXPECT_EQ(guideTitle->text(0), "Guía del usuario de QuorKVT");
  QStringList chapters;
  for (int i = 0; i < guideTitle->childCount(); ++i) chapters << guideTitle->child(i)->text(0);
  for (const char* chapter : {"Instalar QuorKVT", "Si algo falla", "Dónde están los archivos",
                              "Teclas"}) {
    EXPECT_TRUE(chapters.contains(QString::fromUtf8(chapter))) << chapter;
  }
  const int failing = static_cast<int>(chapters.indexOf(QStringLiteral("Si algo falla")));
  // Selecting a chapter's item in Indice moves the text cursor to that heading's block, just as
  // showHeading does when given the heading by name.
  guide.Indice->setCurrentItem(guideTitle->child(failing));
  EXPECT_EQ(guide.Texto->textCursor().block().text(), "Si algo falla");
  EXPECT_TRUE(guide.showHeading(QStringLiteral("Teclas")));
  EXPECT_EQ(guide.Texto->textCursor().block().text(), "Teclas");
  // showHeading reports false for a heading the guide lacks.
  EXPECT_FALSE(guide.showHeading(QStringLiteral("No hay tal")));

  guide.Buscar->setText(QStringLiteral("palabra que no está"));
  guide.Siguiente->click();
  // A search that finds nothing is reported in Aviso, with the searched text quoted in «».
  EXPECT_EQ(guide.Aviso->text(), "No se encuentra «palabra que no está» en la guía.");
}

TEST_F(HelpWindowsTest, AGuideNotFoundIsToldWithTheFoldersLookedIn) {
  // The folder made by path has no guide in it. The notice must name its "guia" subfolder in
  // native separators, and Indice stays empty.
  frmGuia guide(path(QStringLiteral("sin-guia")));
  EXPECT_FALSE(guide.Falta->isHidden());
  EXPECT_TRUE(guide.Falta->text().startsWith("No se encuentra la guía del usuario"));
  EXPECT_TRUE(guide.Falta->text().contains(
      QDir::toNativeSeparators(path(QStringLiteral("sin-guia/guia")))));
  EXPECT_EQ(guide.Indice->topLevelItemCount(), 0);
}

TEST_F(HelpWindowsTest, AboutTellsVersionsAndPlacesThatCanBeCopied) {
  // The build's programs have the link library beside them.
  frmAcerca about(QCoreApplication::applicationDirPath());
  // Only the first four rows' texts are checked: the program version, the link library line that
  // begins with the same version, the data folder and the settings file.
  ASSERT_EQ(about.valores.size(), 5u);
  EXPECT_EQ(about.valores[0]->text(), QStringLiteral(QUORKVT_VERSION));
  EXPECT_TRUE(about.valores[1]->text().startsWith("quorlink " QUORKVT_VERSION ", "))
      << about.valores[1]->text().toStdString();
  EXPECT_EQ(about.valores[2]->text(), QDir::toNativeSeparators(QDir::cleanPath(dataFolder())));
  EXPECT_EQ(about.valores[3]->text(),
            QDir::toNativeSeparators(settingsFilePath(QStringLiteral("quorKVT.ini"))));
  // abrir and copiar hold one button per row. Only the version row has no open button.
  EXPECT_EQ(about.abrir[0], nullptr);  // a version is no place
  for (std::size_t i = 1; i < about.abrir.size(); ++i) EXPECT_NE(about.abrir[i], nullptr);
  for (std::size_t i = 0; i < about.copiar.size(); ++i) {
    // Each copy button puts its own row's text on the clipboard, checked row by row against
    // valores.
    about.copiar[i]->click();
    EXPECT_EQ(QApplication::clipboard()->text(), about.valores[i]->text());
  }
  // A library that does not load is told, not left out.
  frmAcerca withoutLibrary(programFolder());
  EXPECT_TRUE(withoutLibrary.valores[1]->text().startsWith("no se puede cargar "));
}

}  // namespace
}  // namespace kvt
