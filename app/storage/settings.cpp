#include "settings.h"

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

QString read(const Key& key) {
  return LeeIni(kFile, key.section, key.name);
}

bool write(const Key& key, const QString& value) {
  return GrabaIni(kFile, key.section, key.name, value);
}

}  // namespace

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

bool Settings::setComPort(const QString& number) const {
  return write(kComPort, portSetting(number));
}

QString Settings::printerChoice() const {
  return read(kPrinterChoice);
}

bool Settings::setAskForPrinter(bool ask) const {
  return write(kPrinterChoice, ask ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Settings::registersOnServer() const {
  return read(kRegisters) == kOnServer;
}

bool Settings::setRegistersOnServer(bool onServer) const {
  return write(kRegisters, onServer ? kOnServer : kLocal);
}

QString Settings::serverHost() const {
  return read(kServerHost);
}

bool Settings::setServerHost(const QString& host) const {
  return write(kServerHost, host);
}

int Settings::serverPort() const {
  const int port = read(kServerPort).toInt();
  return port > 0 ? port : kPostgresPort;
}

bool Settings::setServerPort(int port) const {
  return write(kServerPort, QString::number(port));
}

QString Settings::serverDatabase() const {
  return read(kServerDatabase);
}

bool Settings::setServerDatabase(const QString& database) const {
  return write(kServerDatabase, database);
}

QString Settings::serverUser() const {
  return read(kServerUser);
}

bool Settings::setServerUser(const QString& user) const {
  return write(kServerUser, user);
}

}  // namespace kvt
