#include "clock_session.h"

#include "link_binding.h"

namespace kvt {

namespace {

ClockSession* running = nullptr;

}  // namespace

ClockSession::ClockSession(QString& puertoCom, const QString& pedirImpresora,
                           QuorPrinterChooser chooser) {
  // Every reading starts as the first of the run does. A capture left on from the reading before,
  // with this program's update procedure still registered, would hand over the lines that the
  // clock prints while the printer dialog is open as soon as it is answered, before this reading's
  // window is there to take them, and they would be lost. Ended, the library holds them until the
  // new window registers.
  endRunning();
  running = this;
  portOpen_ = link::openQuorConnection(puertoCom) != 0;
  if (!portOpen_) return;
  // With the printer-choice setting "1" the library asks the user through this dialog; the lines
  // the clock prints meanwhile wait in the library until the capture window takes them.
  link::regPrinterChooser(chooser);
  captureOn_ = link::openQuorKVT(pedirImpresora) != 0;
}

ClockSession::~ClockSession() {
  end();
}

void ClockSession::end() {
  if (ended_) return;
  ended_ = true;
  if (running == this) running = nullptr;
  // The capture first: it forgets the update procedure and drops the lines it still holds. Then
  // the port, whose close waits for the reader thread to end.
  link::closeQuorKVT();
  link::closeQuorConnection();
}

void ClockSession::endRunning() {
  if (running != nullptr) running->end();
}

}  // namespace kvt
