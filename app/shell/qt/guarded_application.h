// The program's application object. Qt hands every event through notify; an exception that a
// handler lets escape would end the program and lose what its windows hold (the pigeons just
// read). Here it becomes a Spanish message instead, and the windows and their data stay as they
// were.
#pragma once

#include <QApplication>

namespace kvt {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kvt
