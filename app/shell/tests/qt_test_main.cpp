// The shell's tests drive real widgets on Qt's offscreen platform, without a display, in the
// program's own application object.
#include <gtest/gtest.h>

#include <QApplication>

#include "guarded_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  kvt::GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QuorKVT"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
