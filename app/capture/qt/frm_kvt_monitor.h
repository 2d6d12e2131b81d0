// "Printer Monitor": the window in which a clock's printout arrives line by line. It keeps the
// lines that belong to the list (the storing rule of the reading screen that opened it), and on
// "Cancelar" hands them to the list parser, which fills that screen. It can also save the capture
// and load a saved one.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "capture_text.h"
#include "clock_session.h"
#include "storing_rules.h"
#include "ui_frm_kvt_monitor.h"

namespace kvt {

class ReadingScreen;

inline QString rutafichero;  // the file last chosen with "Archivo"

// "Leer Reloj" of a reading screen: sets formllama to the screen's name, opens the clock session
// (telling the user when the port or the print capture fails), and loads the capture window in
// every case; the window ends the session when it closes. Gives that window. While a capture
// window is open it only brings that one to the front and starts nothing (none while the first
// press is still choosing the printer).
class frmKVTmonitor;
frmKVTmonitor* readClock(ReadingScreen& screen, const QString& screenName);
// The capture window on the screen, or none.
frmKVTmonitor* openCaptureWindow();

class frmKVTmonitor : public QWidget, private Ui::frmKVTmonitor {
  Q_OBJECT

 public:
  // Loads the window for the reading screen that opened it, which names the storing rule and the
  // parser, and starts taking lines in. The screen may close before the window does; the window
  // then fills nothing. However the window closes, it ends the clock session it was given.
  explicit frmKVTmonitor(ReadingScreen& screen, std::unique_ptr<ClockSession> session = nullptr,
                         QWidget* parent = nullptr);
  ~frmKVTmonitor() override;

  // "Cancelar": the capture text into the reading screen.
  void ProcesaListado();
  // "Crear Impreso": the capture text into its saved capture file.
  void GrabaImpreso();
  // "Archivo": the open dialog, then the chosen file into an empty capture text.
  void ArchivoAbrirM();
  void CargaArchivo();

  // The capture text, as the parser reads it.
  const CaptureText& captureText() const { return capture_; }

  // The reading screen that opened the window, while it is open.
  ReadingScreen* caller() const;

  QString Lista;  // "Si" or "No": whether the line being taken in is stored

  using Ui::frmKVTmonitor::Frame1;    // "Aviso", holds the prompt until the first line arrives
  using Ui::frmKVTmonitor::Label1;    // the prompt
  using Ui::frmKVTmonitor::Label2;    // the port and device listened on (empty for a saved capture)
  using Ui::frmKVTmonitor::Text11;    // the capture text
  using Ui::frmKVTmonitor::Text10;    // the trigger: each received line changes it once
  using Ui::frmKVTmonitor::Text1;     // the nine last received lines, Text1 the oldest
  using Ui::frmKVTmonitor::Text2;
  using Ui::frmKVTmonitor::Text3;
  using Ui::frmKVTmonitor::Text4;
  using Ui::frmKVTmonitor::Text5;
  using Ui::frmKVTmonitor::Text6;
  using Ui::frmKVTmonitor::Text7;
  using Ui::frmKVTmonitor::Text8;
  using Ui::frmKVTmonitor::Text9;     // the newest received line
  using Ui::frmKVTmonitor::Command1;  // "Crear Impreso"
  using Ui::frmKVTmonitor::Command2;  // "Cancelar"
  using Ui::frmKVTmonitor::Command3;  // "Archivo"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void lineArrived();
  void takeLineIn();
  void store(const std::string& line);
  void cancel();

  QPointer<QWidget> callerWindow_;  // the reading screen's window, while it lives
  ReadingScreen* callerScreen_;
  std::unique_ptr<ClockSession> session_;  // none for a window opened without the link
  StoringRule rule_;
  CaptureText capture_;
  char buflinea[132] = {};
};

}  // namespace kvt
