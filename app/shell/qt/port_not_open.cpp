/*
 * Builds the Spanish explanation that follows "com port not open" when the clock's port failed to
 * open. explanation picks one text per quorlink reason, naming the port and its device through
 * portDescription. portNotOpenMessage joins it to the first line, or leaves that line alone when
 * the explanation is empty.
 */
#include "port_not_open.h"

#include "quorlink.h"

namespace kvt {

namespace {

std::string explanation(std::int32_t reason, const std::string& libraryText, unsigned port,
                        const DeviceFolders& folders) {
  // Checked before the reason, so even QUORLINK_ERROR_NONE yields this text when no port is
  // chosen.
  if (port == 0) return "No hay puerto COM elegido en «Mantenimiento», «Opciones».";
  // Example: port 3 gives "(COM3: " followed by its device and a closing parenthesis.
  const std::string device = "(" + portDescription(port, folders) + ")";
  switch (reason) {
    case QUORLINK_ERROR_NONE:
      // The only empty result for a chosen port, so the message stays bare.
      return {};
    case QUORLINK_ERROR_NO_SUCH_PORT:
      return "No se encuentra el dispositivo del puerto " + device +
             ". Compruebe que el cable o el adaptador USB del reloj está conectado y que el "
             "puerto elegido en «Mantenimiento», «Opciones» es el del reloj.";
    case QUORLINK_ERROR_ACCESS_DENIED: {
      // Off Windows the advice names the device's group and how to join it.
      const std::string advice = permissionAdvice(port, folders);
      // permissionAdvice is empty on Windows, where this generic sentence is shown instead.
      return !advice.empty() ? advice
                             : "Este usuario no tiene permiso para abrir el puerto " + device + ".";
    }
    case QUORLINK_ERROR_PORT_BUSY:
      return "Otro programa está usando el puerto " + device +
             ". Ciérrelo (o termine la lectura que lo usa) y vuelva a pulsar «Leer Reloj».";
    case QUORLINK_ERROR_NOT_SERIAL:
      return "El dispositivo del puerto " + device +
             " no es un puerto serie. Elija en «Mantenimiento», «Opciones» el puerto del reloj.";
    case QUORLINK_ERROR_LINE_SETTINGS:
      return "El puerto " + device +
             " no admite la velocidad del reloj (9600 baudios, 8 bits, sin paridad). Pruebe con "
             "otro cable o adaptador.";
    case QUORLINK_ERROR_SYSTEM:
      return "Faltan memoria o recursos del sistema para abrir el puerto " + device +
             ". Cierre otros programas y vuelva a intentarlo.";
    // Any other reason, including values this switch does not list, shows the library's own text
    // as the detail.
    default:
      return "El sistema no ha podido abrir el puerto " + device + ". Detalle: " + libraryText +
             ".";
  }
}

}  // namespace

std::string portNotOpenMessage(std::int32_t reason, const std::string& libraryText, unsigned port,
                               const DeviceFolders& folders) {
  const std::string why = explanation(reason, libraryText, port, folders);
  // A blank line separates the fixed first line from the explanation.
  return why.empty() ? "com port not open" : "com port not open\n\n" + why;
}

}  // namespace kvt
