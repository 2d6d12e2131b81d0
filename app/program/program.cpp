/*
 * Builds the desktop program: it names the application, loads Qt's Spanish translations, loads the
 * main window from the program folder, and hooks each screen to its menu entry or toolbar button
 * before showing the window. Screens are made by their factories only when chosen. The window
 * lives in an inner block so that it is destroyed before the databases are closed and the exit
 * status is returned.
 */
#include "program.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "concurso1.h"
#include "databases.h"
#include "datos_concur.h"
#include "datos_palo.h"
#include "frm_acerca.h"
#include "frm_exportar.h"
#include "frm_guia.h"
#include "frm_importar.h"
#include "frm_main.h"
#include "messages.h"
#include "on_screen.h"
#include "socio1.h"

namespace kvt {

void offerScreens(frmMain& main, const QString& programFolder) {
  // The menu shows the member register modally, its toolbar button not.
  main.offerModalScreen(main.Socio, [] { return new Socio1; });
  main.offerScreen(nullptr, main.boton1, [] { return new Socio1; });
  main.offerModalScreen(main.concurso, [] { return new Concurso1; });
  main.offerModalScreen(main.boton2, [] { return new Concurso1; });
  main.Importar->setEnabled(true);
  QObject::connect(main.Importar, &QAction::triggered, &main, [&main] { importFile(&main); });
  main.offerModalScreen(main.Exportar, [&main] { return new frmExportar(&main); });
  main.offerScreen(main.Reloj, main.boton3, [] { return new DatosConcur; });
  main.offerScreen(main.Palo, main.boton6, [] { return new DatosPalo; });
  // programFolder is captured by value because the factory runs long after this function has
  // returned.
  main.offerScreen(main.Guia, nullptr, [programFolder] { return new frmGuia(programFolder); });
  main.offerModalScreen(main.Acerca,
                        [&main, programFolder] { return new frmAcerca(programFolder, &main); });
}

int runQuorKVT(const QString& programFolder, const std::function<void(frmMain&)>& whenShown) {
  QApplication::setApplicationName(QStringLiteral("QuorKVT"));
  keepWindowsOnScreen();
  // Kept for the whole run. Failing to load it only warns, and the program carries on with Qt's
  // English texts.
  QTranslator spanish;
  if (!speakSpanish(spanish, programFolder)) {
    std::fputs("QuorKVT: no se han encontrado las traducciones de Qt al español (qtbase_es.qm); "
               "los botones de Qt saldrán en inglés.\n",
               stderr);
  }
  // Stays 1 when loading fails, since exec never runs.
  int status = 1;
  {
    frmMain main;
    const Result<void> loaded = main.load(programFolder);
    if (loaded) {
      offerScreens(main, programFolder);
      main.show();
      if (whenShown) QTimer::singleShot(0, &main, [&main, &whenShown] { whenShown(main); });
      status = QApplication::exec();
    } else {
      showWarning(nullptr, errorText(loaded));
    }
  }
  closeDatabases();
  return status;
}

}  // namespace kvt
