/*
 * Steps the picture taker uses on the program's windows: wait keeps the event loop running, and
 * save relies on it so that a window has drawn before it is grabbed.
 */
#include "picture_steps.h"

#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QThread>

namespace kvt::pictures {

void wait(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

void typeAndLeave(QLineEdit* box, const QString& text) {
  box->setText(text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
}

bool save(QWidget* window, const QString& file, const QRect& part) {
  wait(300);
  // A null part grabs the whole window, since a size of -1 stands for the widget's full size.
  return window->grab(part.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : part).save(file);
}

}  // namespace kvt::pictures
