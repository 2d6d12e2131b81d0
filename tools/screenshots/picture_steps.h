// What the picture taker does to the program's windows: waits while they draw, types into a box
// and leaves it as a user does, saves a window (or part of it) as a picture, finds an open window.
#pragma once

#include <QApplication>
#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace kvt::pictures {

void wait(int milliseconds);

// Types the text into the box and moves the focus out of it, as Tab does.
void typeAndLeave(QLineEdit* box, const QString& text);

// The window as it shows now, or only the part of it given, saved as a PNG file.
bool save(QWidget* window, const QString& file, const QRect& part = {});

// The open window of that kind, or none.
template <typename Window>
Window* openWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<Window*>(window)) return found;
  }
  return nullptr;
}

}  // namespace kvt::pictures
