/*
 * Gathers the facts shown by the about window, in order: the program version, the clock link
 * library, the data folder, the settings file and the documents folder. A folder fact opens the
 * folder itself, while the library and settings facts open the folder that holds their file. The
 * version fact has no folder, so no Abrir button is shown beside it. The data and documents facts
 * read rutaDatos and rsConfig, so the program must have started first.
 */
#include "about_facts.h"

#include <QDir>
#include <QFileInfo>

#include "ansi_text.h"
#include "app_state.h"
#include "club_config.h"
#include "command_line.h"
#include "databases.h"
#include "link_binding.h"
#include "messages.h"
#include "output_file.h"
#include "quorkvt_version.h"
#include "settings.h"

namespace kvt {

namespace {

AboutFact folderFact(const QString& label, const QString& folder) {
  // cleanPath drops doubled separators and "." and ".." parts before the separators are made
  // native, and the same text is both shown and opened.
  const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
  return {label, shown, shown};
}

}  // namespace

std::vector<AboutFact> aboutFacts(const QString& programFolder) {
  std::vector<AboutFact> facts;
  facts.push_back({QStringLiteral("Versión de QuorKVT"), QLatin1String(QUORKVT_VERSION), {}});
  const link::LibraryCheck library = link::checkLibrary(programFolder);
  const QString libraryFile = QDir::toNativeSeparators(library.path);
  // The value is either the version and file, or the load error; either way the folder is the one
  // that holds the library file, so it can be opened even when the library fails to load.
  facts.push_back({QStringLiteral("Biblioteca de enlace con el reloj"),
                   library.version
                       ? QStringLiteral("quorlink %1, %2").arg(versionText(*library.version),
                                                              libraryFile)
                       : QStringLiteral("no se puede cargar %1: %2")
                             .arg(libraryFile, errorText(library.version)),
                   QDir::toNativeSeparators(QFileInfo(library.path).absolutePath())});
  facts.push_back(folderFact(QStringLiteral("Carpeta de datos"), rutaDatos));
  const QString settings = Settings::filePath();
  facts.push_back({QStringLiteral("Archivo de configuración"), QDir::toNativeSeparators(settings),
                   QDir::toNativeSeparators(QFileInfo(settings).absolutePath())});
  // The configured folder is converted to ANSI for documentsRoot, which resolves the root that is
  // actually written to, and shownPath turns that root back into text for display.
  const QString configured = ClubConfig(rsConfig).documentsFolder();
  facts.push_back(folderFact(QStringLiteral("Carpeta de documentos"),
                             shownPath(documentsRoot(toAnsi(configured)))));
  return facts;
}

}  // namespace kvt
