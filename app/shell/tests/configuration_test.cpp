// The configuration screen: viewing, "&Modificar", "&Aceptar" and "&Salir", and its keys.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "app_state.h"
#include "configuracion.h"
#include "databases.h"
#include "output_file.h"
#include "shell_fixture.h"
#include "widget_steps.h"

namespace kvt {
namespace {

class ConfigurationTest : public testing::ShellTest {
 protected:
  void SetUp() override { startUp(); }

  static QVariant stored(const char* field) {
    RecordSet config;
    EXPECT_TRUE(config.open(kConfigConnection, "select * from config"));
    return config.value(QLatin1String(field));
  }
};

TEST_F(ConfigurationTest, AceptarStoresTheRecordWithTheFolderCasedAsTheFileSystemTakesIt) {
  Configuracion screen;
  EXPECT_EQ(screen.objectName(), "Configuración");
  EXPECT_EQ(screen.windowTitle(), "Configuración de la Aplicación ");
  EXPECT_FALSE(screen.ConfAceptar->isEnabled());
  screen.confModificar->click();
  EXPECT_TRUE(modoEdicion);
  EXPECT_TRUE(screen.ConfAceptar->isEnabled());
  EXPECT_FALSE(screen.confModificar->isEnabled());
  screen.Text1->setText("Club Paloma's");
  screen.Text2->setText(" c:\\quor ");
  screen.Option8->setChecked(true);
  screen.Option6->setChecked(true);
  screen.Option4->setChecked(true);
  screen.ConfAceptar->click();

  EXPECT_FALSE(modoEdicion);
  EXPECT_TRUE(screen.confModificar->isEnabled());
  EXPECT_FALSE(screen.ConfAceptar->isEnabled());
  EXPECT_EQ(stored("confnosist").toString(), "Club Paloma's");
  // Upper-cased only where folder names ignore case; elsewhere it would name another folder.
  EXPECT_EQ(stored("confmsdos").toString(),
            folderNamesIgnoreCase() ? " C:\\QUOR " : " c:\\quor ");
  const std::pair<const char*, bool> options[] = {{"confcocon", false}, {"confnocon", true},
                                                  {"confcosoc", false}, {"confnosoc", true},
                                                  {"confcoclu", false}, {"confnoclu", true}};
  for (const auto& [field, value] : options) EXPECT_EQ(stored(field).toBool(), value) << field;
}

TEST_F(ConfigurationTest, TheFolderChosenBesideTheBoxIsStoredAsChosen) {
  const QString folder = path("Datos/Club Norte");
  ASSERT_TRUE(QDir().mkpath(folder));
  Configuracion screen;
  screen.show();
  // Only while the record is being changed: a folder chosen before "Modificar" would be lost.
  EXPECT_FALSE(screen.chooseFolder->isEnabled());
  screen.confModificar->click();
  EXPECT_TRUE(screen.chooseFolder->isEnabled());
  testing::whenModalOpens([&](QWidget* dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(chooser, nullptr);
    chooser->setDirectory(folder);
    chooser->selectFile(folder);
    QMetaObject::invokeMethod(chooser, "accept");
  });
  screen.chooseFolder->click();
  EXPECT_EQ(QDir(screen.Text2->text()).absolutePath(), QDir(folder).absolutePath());
  screen.ConfAceptar->click();
  EXPECT_FALSE(screen.chooseFolder->isEnabled());
  if (!folderNamesIgnoreCase()) {
    EXPECT_EQ(stored("confmsdos").toString(), screen.Text2->text());
  }
}

TEST_F(ConfigurationTest, SalirAfterTypingStoresNothing) {
  Configuracion screen;
  const QString name = screen.Text1->text();
  screen.confModificar->click();
  screen.Text1->setText("otro nombre");
  screen.Text2->setText("d:\\otra");
  screen.Option8->setChecked(true);
  screen.confSalir->click();
  EXPECT_FALSE(modoEdicion);
  EXPECT_EQ(stored("confnosist").toString(), name);
  EXPECT_EQ(stored("confmsdos").toString(), "");
  EXPECT_TRUE(stored("confcocon").toBool());
}

// Another program removed the record while this one ran: "Aceptar" once failed for ever with a
// reason no user could act on; it now makes the record again with what was shown and typed.
TEST_F(ConfigurationTest, AceptarMakesARecordThatAnotherProgramRemovedAgain) {
  ASSERT_TRUE(QSqlQuery(QSqlDatabase::database(kConfigConnection)).exec("delete from config"));
  Configuracion screen;
  EXPECT_EQ(screen.Text1->text(), "");
  // Without the record the lists go by date and by name: the screen shows so.
  for (const QRadioButton* shown : {screen.Option8, screen.Option6, screen.Option4})
    EXPECT_TRUE(shown->isChecked()) << shown->objectName().toStdString();
  screen.confModificar->click();
  screen.Text1->setText("Club Norte");
  screen.Option5->setChecked(true);
  screen.ConfAceptar->click();
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(modoEdicion);
  EXPECT_EQ(stored("confnosist").toString(), "Club Norte");
  EXPECT_EQ(stored("confmsdos").toString(), "");
  const std::pair<const char*, bool> options[] = {{"confcocon", false}, {"confnocon", true},
                                                  {"confcosoc", true},  {"confnosoc", false},
                                                  {"confcoclu", false}, {"confnoclu", true}};
  for (const auto& [field, value] : options) EXPECT_EQ(stored(field).toBool(), value) << field;
  QSqlQuery count(QSqlDatabase::database(kConfigConnection));
  ASSERT_TRUE(count.exec("select count(*) from config") && count.next());
  EXPECT_EQ(count.value(0).toInt(), 1);
}

TEST_F(ConfigurationTest, AceptarThatCannotWriteSaysSoAndKeepsWhatWasTyped) {
  // The database may be read but not written, as on a full disk or a folder made read-only.
  QSqlDatabase db = QSqlDatabase::database(kConfigConnection);
  db.close();
  db.setConnectOptions("QSQLITE_OPEN_READONLY");
  ASSERT_TRUE(db.open());
  Configuracion screen;
  const QString name = screen.Text1->text();
  screen.confModificar->click();
  screen.Text1->setText("Club Sur");
  screen.ConfAceptar->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_TRUE(messages[0].text.startsWith("No se pudo grabar en la tabla config: "))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.endsWith("\nLa configuración no se ha grabado."));
  EXPECT_TRUE(modoEdicion);
  EXPECT_TRUE(screen.ConfAceptar->isEnabled());
  EXPECT_EQ(screen.Text1->text(), "Club Sur");
  EXPECT_EQ(stored("confnosist").toString(), name);
}

TEST_F(ConfigurationTest, EnterMovesTheFocusOnAsTabDoes) {
  Configuracion screen;
  screen.show();
  QApplication::setActiveWindow(&screen);
  screen.Text1->setFocus();
  QTest::keyClick(screen.Text1, Qt::Key_Return);
  EXPECT_TRUE(screen.Text2->hasFocus());
  screen.confModificar->setFocus();
  QTest::keyClick(screen.confModificar, Qt::Key_Return);
  EXPECT_FALSE(modoEdicion);  // Enter on a button moves on; it does not press it
}

}  // namespace
}  // namespace kvt
