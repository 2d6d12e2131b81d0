/*
 * Wraps every event's delivery so that an exception a handler lets escape is shown to the user as
 * a warning over the active window.
 */
#include "guarded_application.h"

#include <exception>

#include "messages.h"

namespace kvt {

namespace {

void tellUnexpected(const QString& detail) {
  showWarning(QApplication::activeWindow(),
              QStringLiteral("Ha ocurrido un error inesperado; la operación no se ha completado. "
                             "Las ventanas y sus datos se conservan.\n\nDetalle técnico: %1")
                  .arg(detail),
              QStringLiteral("Aviso"));
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    tellUnexpected(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    tellUnexpected(QStringLiteral("error desconocido"));
  }
  // After an exception the event is reported as not handled.
  return false;
}

}  // namespace kvt
