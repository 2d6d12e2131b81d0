// The settings file through Settings: where it lies, what each key reads as when the file or the
// key is missing, every key written and read back as the file has always held it, and a file
// that cannot be written told.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>

#include "settings.h"
#include "settings_file.h"
#include "storage_fixture.h"

namespace kvt {
namespace {

using SettingsFileTest = testing::StorageTest;

// Every key through the class, as read now.
QVariantList readAll() {
  const Settings settings;
  return {settings.comPort(),    settings.printerChoice(), settings.registersOnServer(),
          settings.serverHost(), settings.serverPort(),    settings.serverDatabase(),
          settings.serverUser()};
}

void writeFile(const QByteArray& text) {
  QDir().mkpath(QFileInfo(Settings::filePath()).path());
  QFile file(Settings::filePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST_F(SettingsFileTest, TheFileIsQuorKVTIniInTheUsersConfigurationFolder) {
  EXPECT_EQ(Settings::fileName(), "quorKVT.ini");
  EXPECT_EQ(Settings::filePath(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                .filePath("quorKVT.ini"));
  EXPECT_FALSE(QFile::exists(Settings::filePath()));
  ASSERT_TRUE(Settings().setComPort("2"));
  EXPECT_TRUE(QFile::exists(Settings::filePath()));
}

TEST_F(SettingsFileTest, AMissingFileOrKeyReadsAsTheProgramHasAlwaysTakenIt) {
  // No port, the default printer, the registers in this PC, PostgreSQL's own port.
  const QVariantList defaults{"", "", false, "", 5432, "", ""};
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"no file", [] {}},
      {"an empty file", [] { writeFile(""); }},
      {"a file of other keys", [] { writeFile("[OTRA]\r\nCLAVE=1\r\n[SERVIDOR]\r\nOTRA=2\r\n"); }},
      {"a port that is no number", [] { writeFile("[SERVIDOR]\r\nPUERTO=cinco\r\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(Settings::filePath());
    c.make();
    EXPECT_EQ(readAll(), defaults);
  }
}

TEST_F(SettingsFileTest, EveryKeyIsWrittenUnderItsSectionAndReadBack) {
  const Settings settings;
  const struct {
    std::function<Result<void>()> write;
    std::function<QVariant()> read;
    QVariant reads;
    const char* section;
    const char* key;
    const char* inFile;
  } cases[] = {
      // The port goes trimmed: a blank in front would be the next start's port.
      {[&] { return settings.setComPort(" 4 "); }, [&] { return settings.comPort(); }, "4", "COM",
       "PORT", "4"},
      {[&] { return settings.setAskForPrinter(true); }, [&] { return settings.printerChoice(); },
       "1", "PRINTER", "DEFAULT", "1"},
      {[&] { return settings.setAskForPrinter(false); }, [&] { return settings.printerChoice(); },
       "0", "PRINTER", "DEFAULT", "0"},
      {[&] { return settings.setRegistersOnServer(true); },
       [&] { return settings.registersOnServer(); }, true, "SERVIDOR", "REGISTROS", "Servidor"},
      {[&] { return settings.setRegistersOnServer(false); },
       [&] { return settings.registersOnServer(); }, false, "SERVIDOR", "REGISTROS", "Local"},
      {[&] { return settings.setServerHost("servidor.club, sala 2"); },
       [&] { return settings.serverHost(); }, "servidor.club, sala 2", "SERVIDOR", "HOST",
       "servidor.club, sala 2"},
      {[&] { return settings.setServerPort(6543); }, [&] { return settings.serverPort(); }, 6543,
       "SERVIDOR", "PUERTO", "6543"},
      // A port not above 0 is no port: PostgreSQL's own is taken.
      {[&] { return settings.setServerPort(0); }, [&] { return settings.serverPort(); }, 5432,
       "SERVIDOR", "PUERTO", "0"},
      {[&] { return settings.setServerDatabase("peñas"); },
       [&] { return settings.serverDatabase(); }, "peñas", "SERVIDOR", "BASEDATOS", "peñas"},
      {[&] { return settings.setServerUser("kvt"); }, [&] { return settings.serverUser(); }, "kvt",
       "SERVIDOR", "USUARIO", "kvt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + " = " + c.inFile);
    const Result<void> written = c.write();
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(c.read(), c.reads);
    EXPECT_EQ(LeeIni("quorKVT.ini", c.section, c.key), QString::fromUtf8(c.inFile));
  }
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsToldByEveryKey) {
  // A folder where the file should be: no user, not even an administrator, can write it.
  ASSERT_TRUE(QDir().mkpath(Settings::filePath()));
  const Settings settings;
  const std::function<Result<void>()> writes[] = {
      [&] { return settings.setComPort("1"); },
      [&] { return settings.setAskForPrinter(true); },
      [&] { return settings.setRegistersOnServer(true); },
      [&] { return settings.setServerHost("h"); },
      [&] { return settings.setServerPort(1); },
      [&] { return settings.setServerDatabase("d"); },
      [&] { return settings.setServerUser("u"); },
  };
  const std::string told = "No se pudo grabar el archivo de opciones " +
                          QDir::toNativeSeparators(Settings::filePath()).toStdString() + ".";
  for (const auto& write : writes) {
    const Result<void> written = write();
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), told);
  }
}

}  // namespace
}  // namespace kvt
