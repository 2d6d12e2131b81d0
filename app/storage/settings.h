// The program's settings file, quorKVT.ini in the per-user configuration folder, key by key: the
// clock link's port and printer choice, and where the member and contest registers live. Each
// key is read as text by the settings-file routines (settings_file.h); a file, section or key
// that is missing reads as the value the program has always taken for it.
//
// The password of a database server is never written here.
#pragma once

#include <QString>

#include "qt_result.h"

namespace kvt {

// The COM port setting as the program keeps it: the number typed, blanks trimmed, since a blank
// in front of the number would be taken for the port.
QString portSetting(const QString& text);

class Settings {
 public:
  // The file's name, for messages, and its full path.
  static QString fileName();
  static QString filePath();

  // Each setter writes its key at once; when the file could not be written, the failure names it.

  // The COM port number of the clock, as text (only its first character counts); empty when
  // none was ever saved.
  QString comPort() const;
  Result<void> setComPort(const QString& number) const;

  // "1" to choose the printer in a dialog at every capture, "0" for the default printer, as
  // stored; its number value is what counts (empty or not a number: the default printer).
  QString printerChoice() const;
  Result<void> setAskForPrinter(bool ask) const;

  // The registers on a database server ("Servidor") rather than in this PC's pal.db ("Local").
  bool registersOnServer() const;
  Result<void> setRegistersOnServer(bool onServer) const;
  QString serverHost() const;
  Result<void> setServerHost(const QString& host) const;
  // PostgreSQL's own port, 5432, unless a port above 0 was saved.
  int serverPort() const;
  Result<void> setServerPort(int port) const;
  QString serverDatabase() const;
  Result<void> setServerDatabase(const QString& database) const;
  QString serverUser() const;
  Result<void> setServerUser(const QString& user) const;
};

}  // namespace kvt
