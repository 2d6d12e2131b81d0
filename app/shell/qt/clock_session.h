// One clock reading's hold on the link library: the port opened, the print capture switched on
// (the printer asked for through the program's dialog), and at the end of the reading both closed
// again, so that no thread of the library goes on reading the port once the reading is over. The
// library keeps one link per process, so one session runs at a time.
#pragma once

#include <QString>

#include "quorlink.h"

namespace kvt {

class ClockSession {
 public:
  // Opens the port that puertoCom names and, when it opened, the print capture with the printer
  // choice of pedirImpresora, asking through chooser when the choice says so. A session that still
  // runs is ended first.
  ClockSession(QString& puertoCom, const QString& pedirImpresora, QuorPrinterChooser chooser);
  ~ClockSession();  // end()
  ClockSession(const ClockSession&) = delete;
  ClockSession& operator=(const ClockSession&) = delete;

  bool portOpen() const { return portOpen_; }
  bool captureOn() const { return captureOn_; }

  // Closes the capture, then the port; only the first call does anything.
  void end();

  // The program's exit: ends the session that runs, if one does.
  static void endRunning();

 private:
  bool portOpen_ = false;
  bool captureOn_ = false;
  bool ended_ = false;
};

}  // namespace kvt
