// The options screen over the serial devices of Linux, which it lists by the names the system
// gives them.
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>

#include "app_state.h"
#include "frm_options.h"
#include "link_binding.h"
#include "port_names.h"
#include "pseudo_terminal.h"
#include "settings_file.h"
#include "shell_fixture.h"

namespace kvt {
namespace {

using SettingsTest = testing::ShellTest;

// A pseudo-terminal stands in for a USB adapter at dev/ttyUSB0 with a by-id link. The device list
// shows it with no COM number. Choosing it writes a ports entry, selects and saves that number,
// and the link library then opens the adapter through it.
TEST_F(SettingsTest, AnAdapterChosenByNameBecomesThePortTheLinkOpens) {
  startUp();
  // A saved port that is not the adapter's, which the choice must replace.
  puertoCom = "7";
  const testing::PseudoTerminal adapter;
  const std::filesystem::path dev = path("dev").toStdString();
  std::filesystem::create_directories(dev / "serial/by-id");
  std::filesystem::create_symlink(adapter.device(), dev / "ttyUSB0");
  const std::filesystem::path byId = dev / "serial/by-id/usb-Prolific_PL2303_0042-if00-port0";
  std::filesystem::create_symlink("../../ttyUSB0", byId);
  auto* options = new frmOptions;
  // The screen reads the test tree's devices, but the ports folder is the link library's own, so
  // the entry written is the one the link maps.
  options->deviceFolders = {dev / "serial/by-id", dev, quorlink::portsFolder()};
  options->show();
  options->fillPorts();
  ASSERT_EQ(options->Dispositivos->topLevelItemCount(), 1);
  QTreeWidgetItem* row = options->Dispositivos->topLevelItem(0);
  EXPECT_EQ(row->text(0), "");
  EXPECT_EQ(row->text(1), QString::fromStdString(byId.string()));
  EXPECT_EQ(row->text(2), QString::fromStdString((dev / "ttyUSB0").string()));
  // Nothing is selected yet, so the button stays disabled.
  EXPECT_FALSE(options->Usar->isEnabled());

  options->Dispositivos->setCurrentItem(row);
  options->Usar->click();
  // COM1 is free in this tree: its entry now links to the adapter's name.
  EXPECT_EQ(std::filesystem::read_symlink(quorlink::portsFolder() + "/COM1"), byId);
  EXPECT_EQ(options->Com->currentText(), "1");
  EXPECT_EQ(puertoCom, "1");
  EXPECT_EQ(options->Dispositivos->topLevelItem(0)->text(0), "COM1");
  EXPECT_NE(options->Com->findText("1"), -1);
  options->Return->click();
  EXPECT_EQ(LeeIni("quorKVT.ini", "COM", "PORT"), "1");
  EXPECT_TRUE(messages.empty());

  QString port = puertoCom;
  // The saved port goes to the link library, which opens the pseudo-terminal through the new COM1
  // entry; the connection is closed before the fixture's teardown.
  EXPECT_EQ(link::openQuorConnection(port), 1);
  link::closeQuorConnection();
}

}  // namespace
}  // namespace kvt
