/*
 * Prepares the program's shared state before the main window shows. It picks the application
 * folder and derives from it the data path, the base path and the two-digit year, then makes the
 * data folder. It then opens the databases, the registers, the shared record sets and the emptied
 * scratch table, in that order, and reads the port and printer settings. Any failure stops the
 * start, except one from the registers, which only warns.
 */
#include "startup.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>

#include "app_state.h"
#include "club_config.h"
#include "databases.h"
#include "messages.h"
#include "quorkvt_version.h"
#include "settings.h"

namespace kvt {

QString applicationFolder(const QString& programFolder) {
  if (QDir(programFolder).exists(QStringLiteral("Datos"))) return programFolder;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Result<void> startUp(const QString& programFolder) {
  rutaApp = applicationFolder(programFolder);
  rutaDatos = rutaApp + QStringLiteral("/Datos/");
  rutaBase = rutaApp + QStringLiteral("/");
  anyo = QDate::currentDate().toString(QStringLiteral("yy"));
  // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
  // stops the start.
  if (!QDir().mkpath(rutaDatos)) {
    return failure(QStringLiteral(
                       "No se puede crear la carpeta de datos %1.\nEl programa no puede empezar.")
                       .arg(QDir::toNativeSeparators(rutaDatos)));
  }
  // Each step returns its own failure unchanged, so the caller shows that step's message.
  if (Result<void> opened = openDatabases(rutaDatos); !opened) return opened;
  // A server that cannot be used now does not stop the program: it is told, and the registers
  // try again at their next use.
  if (const Result<void> registers = openRegisters(readServerSettings()); !registers)
    showWarning(nullptr, errorText(registers), QStringLiteral("Aviso"));
  if (Result<void> shared = openSharedRecordSets(); !shared) return shared;
  if (Result<void> emptied = emptyPaloma(); !emptied) return emptied;
  const Settings settings;
  puertoCom = settings.comPort();
  pedirImpresora = settings.printerChoice();
  return {};
}

QString mainCaption() {
  return ClubConfig(rsConfig).systemName() + QStringLiteral("              V " QUORKVT_VERSION);
}

}  // namespace kvt
