/*
 * Reads and writes the program's options in the file quorKVT.ini through LeeIni and GrabaIni, one
 * section and key name per option. Each getter reads the text afresh and turns it into its value,
 * and each setter writes one key, failing with a message that names the file's full path.
 */
#include "settings.h"

#include <QDir>

#include "settings_file.h"

namespace kvt {

namespace {

const QString kFile = QStringLiteral("quorKVT.ini");

struct Key {
  QString section;
  QString name;
};

const Key kComPort{QStringLiteral("COM"), QStringLiteral("PORT")};
const Key kPrinterChoice{QStringLiteral("PRINTER"), QStringLiteral("DEFAULT")};
const Key kRegisters{QStringLiteral("SERVIDOR"), QStringLiteral("REGISTROS")};
const Key kServerHost{QStringLiteral("SERVIDOR"), QStringLiteral("HOST")};
const Key kServerPort{QStringLiteral("SERVIDOR"), QStringLiteral("PUERTO")};
const Key kServerDatabase{QStringLiteral("SERVIDOR"), QStringLiteral("BASEDATOS")};
const Key kServerUser{QStringLiteral("SERVIDOR"), QStringLiteral("USUARIO")};

const QString kOnServer = QStringLiteral("Servidor");
const QString kLocal = QStringLiteral("Local");
constexpr int kPostgresPort = 5432;

// Nothing is cached: every getter call reads the file again.
QString read(const Key& key) {
  return LeeIni(kFile, key.section, key.name);
}

Result<void> write(const Key& key, const QString& value) {
  if (GrabaIni(kFile, key.section, key.name, value)) return {};
  return failure(QStringLiteral("No se pudo grabar el archivo de opciones %1.")
                     .arg(QDir::toNativeSeparators(settingsFilePath(kFile))));
}

}  // namespace

// Only trims blanks, so "  3 " is stored as "3"; the text is not checked to be a number.
QString portSetting(const QString& text) {
  return text.trimmed();
}

QString Settings::fileName() {
  return kFile;
}

QString Settings::filePath() {
  return settingsFilePath(kFile);
}

QString Settings::comPort() const {
  return portSetting(read(kComPort));
}

Result<void> Settings::setComPort(const QString& number) const {
  return write(kComPort, portSetting(number));
}

QString Settings::printerChoice() const {
  return read(kPrinterChoice);
}

Result<void> Settings::setAskForPrinter(bool ask) const {
  // Stores "1" or "0"; printerChoice returns the stored text as it is.
  return write(kPrinterChoice, ask ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Settings::registersOnServer() const {
  // Only the exact text "Servidor" means the server; an absent key or any other text means local.
  return read(kRegisters) == kOnServer;
}

Result<void> Settings::setRegistersOnServer(bool onServer) const {
  return write(kRegisters, onServer ? kOnServer : kLocal);
}

QString Settings::serverHost() const {
  return read(kServerHost);
}

Result<void> Settings::setServerHost(const QString& host) const {
  return write(kServerHost, host);
}

int Settings::serverPort() const {
  // toInt gives 0 for empty or non-numeric text, so an unset, zero, negative or invalid port falls
  // back to 5432: "abc" gives 5432, "6543" gives 6543.
  const int port = read(kServerPort).toInt();
  return port > 0 ? port : kPostgresPort;
}

Result<void> Settings::setServerPort(int port) const {
  return write(kServerPort, QString::number(port));
}

QString Settings::serverDatabase() const {
  return read(kServerDatabase);
}

Result<void> Settings::setServerDatabase(const QString& database) const {
  return write(kServerDatabase, database);
}

QString Settings::serverUser() const {
  return read(kServerUser);
}

Result<void> Settings::setServerUser(const QString& user) const {
  return write(kServerUser, user);
}

}  // namespace kvt
