// The main window: the start of the program, the menu and toolbar that offer its screens, the
// status bar whose "texto" panel shows what the current screen expects, and the way out.
#pragma once

#include <QMainWindow>
#include <functional>

#include "qt_result.h"
#include "ui_frm_main.h"

class QDialog;
class QLabel;

namespace kvt {

// Writes a screen's prompt into the main window's "texto" status panel.
void setStatusText(const QString& text);

class frmMain : public QMainWindow, private Ui::frmMain {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);

  // The start of the program; its failure is the message that stops it.
  Result<void> load(const QString& programFolder);

  // Enables a menu entry and its toolbar button (either may be null) to show the screen that
  // create makes, not modally; while the screen they opened is open, it is brought forward.
  void offerScreen(QAction* entry, QAction* button, std::function<QWidget*()> create);

  // Enables a menu entry or toolbar button to show the screen that create makes, modally: the
  // main window waits until it closes.
  void offerModalScreen(QAction* action, std::function<QDialog*()> create);

  // "Salir": asks first; on Yes closes this window, which closes every other window and ends the
  // clock reading.
  void leave();

  // Menu, in order.
  using Ui::frmMain::manteni;   // "&1 Mantenimiento"
  using Ui::frmMain::Socio;     // member register
  using Ui::frmMain::concurso;  // contest register
  using Ui::frmMain::Opciones;  // port and printer options
  using Ui::frmMain::Importar;  // "Importar…": a register brought in from a database or spreadsheet
  using Ui::frmMain::Exportar;  // "Exportar…": a register written to a spreadsheet
  using Ui::frmMain::Lista;     // "&2 Archivos"
  using Ui::frmMain::Reloj;     // contest clock reading
  using Ui::frmMain::Palo;      // pigeon extraction
  using Ui::frmMain::config;    // the configuration record
  using Ui::frmMain::Salir;     // leaving
  using Ui::frmMain::Ayuda;     // "&Ayuda"
  using Ui::frmMain::Guia;      // "Guía del usuario"
  using Ui::frmMain::Acerca;    // "Acerca de QuorKVT": versions and the program's places
  // Toolbar buttons, by key.
  using Ui::frmMain::Toolbar1;
  using Ui::frmMain::boton1;  // "Socios"
  using Ui::frmMain::boton2;  // "Concursos"
  using Ui::frmMain::boton3;  // "Enc/Comp"
  using Ui::frmMain::boton6;  // "Palomas"
  using Ui::frmMain::boton5;  // "Salir"
  using Ui::frmMain::StatusBar1;
  QLabel* texto;  // the status panel other screens write their prompts into

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void wireMenu();
  void wireToolbar();
  void buildStatusBar();
  void closeOtherWindows();
  void showOptions();

  void showConfiguration();

  QLabel* date_;
  QLabel* time_;
};

}  // namespace kvt
