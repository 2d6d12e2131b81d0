// The settings file, the options screen with its port probe, and the common form styling.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "app_state.h"
#include "databases.h"
#include "form_style.h"
#include "frm_options.h"
#include "port_clock.h"
#include "settings_file.h"
#include "shell_fixture.h"

namespace kvt {
namespace {

using SettingsTest = testing::ShellTest;

// Reading before any write gives an empty text. The first write creates the file at
// settingsFilePath. A key or section never written reads empty, and a value holding a comma comes
// back whole.
TEST_F(SettingsTest, SettingsFileRoundTrip) {
  EXPECT_EQ(LeeIni("quorKVT.ini", "COM", "PORT"), "");
  EXPECT_TRUE(GrabaIni("quorKVT.ini", "COM", "PORT", "3"));
  EXPECT_TRUE(QFile::exists(settingsFilePath("quorKVT.ini")));
  EXPECT_EQ(LeeIni("quorKVT.ini", "COM", "PORT"), "3");
  EXPECT_EQ(LeeIni("quorKVT.ini", "COM", "BAUD"), "");
  EXPECT_EQ(LeeIni("quorKVT.ini", "PRINTER", "PORT"), "");
  EXPECT_TRUE(GrabaIni("quorKVT.ini", "PRINTER", "DEFAULT", "a,b"));
  EXPECT_EQ(LeeIni("quorKVT.ini", "PRINTER", "DEFAULT"), "a,b");
}

// The port typed into the box reaches puertoCom as soon as it is edited. The printer box sets
// pedirImpresora. Return writes both to the settings file, and a second start reads them back from
// it.
TEST_F(SettingsTest, OptionsScreenWritesThePortTrimmed) {
  startUp();
  auto* options = new frmOptions;
  EXPECT_EQ(options->windowTitle(), "Options");
  options->show();
  options->Com->setEditText(" 4");
  // The leading space of " 4" is already gone here, before anything is saved.
  EXPECT_EQ(puertoCom, "4");
  options->Printer->click();
  EXPECT_EQ(pedirImpresora.trimmed(), "1");
  options->Return->click();
  EXPECT_EQ(LeeIni("quorKVT.ini", "COM", "PORT"), "4");
  EXPECT_EQ(LeeIni("quorKVT.ini", "PRINTER", "DEFAULT"), "1");

  // The databases are closed first so that the second start opens everything again as a new run
  // would.
  closeDatabases();
  startUp();
  EXPECT_EQ(puertoCom, "4");
  EXPECT_EQ(pedirImpresora, "1");
}

// Closing the screen without Return changes the choice for this run, while the file keeps the "0"
// written before the start.
TEST_F(SettingsTest, PrinterChoiceWithoutGrabarHoldsForThisRunOnly) {
  GrabaIni("quorKVT.ini", "PRINTER", "DEFAULT", "0");
  startUp();
  auto* options = new frmOptions;
  options->show();
  // The saved "0" leaves the box unchecked, so the click below turns it on.
  EXPECT_FALSE(options->Printer->isChecked());
  options->Printer->click();
  options->close();
  EXPECT_EQ(pedirImpresora.trimmed(), "1");
  EXPECT_EQ(LeeIni("quorKVT.ini", "PRINTER", "DEFAULT"), "0");
}

// Clocks are published on COM1 and COM3 and every other number up to 16 names no device, so
// fillPorts must list just those two and keep the saved 3 selected.
TEST_F(SettingsTest, PortProbeListsExactlyThePortsThatOpen) {
  startUp();
  // Set before the screen is built, so that fillPorts has a saved port to select.
  puertoCom = "3";
  // Every other port number names a device that is not there.
  for (unsigned n = 1; n <= 16; ++n) {
    if (n != 1 && n != 3) testing::unpluggedPort(n);
  }
  // Both clocks live until the end of the test, after the screen is closed; their destructors stop
  // them, COM3 first.
  const testing::PortClock com1(1);
  const testing::PortClock com3(3);
  auto* options = new frmOptions;
  options->show();
  options->fillPorts();
  QStringList listed;
  for (int i = 0; i < options->Com->count(); ++i) listed << options->Com->itemText(i);
  EXPECT_EQ(listed, QStringList({"1", "3"}));
  EXPECT_EQ(options->Com->currentText(), "3");
  options->close();
}

// EstiloForm swaps in the string-table text for a widget whose Tag property, or a menu action
// whose text, is a known entry: "1000" becomes "Options". The untagged label, the button tagged
// "20", the other menu action and the window title keep their texts.
TEST_F(SettingsTest, StylingTakesTextsFromTheStringTableByTag) {
  QWidget window;
  window.setWindowTitle("Diseño");
  auto* tagged = new QLabel("designed", &window);
  tagged->setProperty("Tag", "1000");
  auto* untagged = new QLabel("designed", &window);
  auto* unknown = new QPushButton("designed", &window);
  unknown->setProperty("Tag", "20");
  auto* menu = new QMenu(&window);
  menu->addAction("&1 Mantenimiento");
  menu->addAction("1000");
  EstiloForm(&window);
  EXPECT_EQ(window.windowTitle(), "Diseño");
  EXPECT_EQ(tagged->text(), "Options");
  EXPECT_EQ(untagged->text(), "designed");
  EXPECT_EQ(unknown->text(), "designed");
  EXPECT_EQ(menu->actions()[0]->text(), "&1 Mantenimiento");
  EXPECT_EQ(menu->actions()[1]->text(), "Options");
}

}  // namespace
}  // namespace kvt
