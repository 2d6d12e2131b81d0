/*
 * Answers --help, --version and --guia-pdf without opening the window, each returning the exit
 * status, 0 when it succeeds and 1 when it fails. --version prints the program's version, then
 * loads the link library from the program folder through checkLibrary and prints its version and
 * file, or the load error on err.
 */
#include "command_line.h"

#include <QDir>
#include <cstring>

#include "link_binding.h"
#include "quorkvt_version.h"
#include "user_guide.h"

namespace kvt {

QString versionText(std::int32_t number) {
  // 10002001 gives 10002001 / 1000000 = 10, 10002001 / 1000 % 1000 = 2 and 10002001 % 1000 = 1, so
  // "10.2.1"; no part is zero-padded.
  return QStringLiteral("%1.%2.%3")
      .arg(number / 1000000)
      .arg(number / 1000 % 1000)
      .arg(number % 1000);
}

namespace {

void print(std::FILE* to, const QString& text) {
  // Converted to the local 8-bit encoding before it is written to the C stream.
  std::fputs(text.toLocal8Bit().constData(), to);
}

}  // namespace

bool isCommandLineQuestion(const char* argument) {
  return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "--version") == 0;
}

int answerCommandLine(const QString& question, const QString& programFolder, std::FILE* out,
                      std::FILE* err) {
  if (question == QLatin1String("--help")) {
    print(out, QStringLiteral(
                   "uso: QuorKVT [--help | --version | --guia-pdf ARCHIVO]\n"
                   "\n"
                   "Sin argumentos abre el programa. --version muestra su versión y la de la\n"
                   "biblioteca de enlace con el reloj, con el archivo del que se carga.\n"
                   "--guia-pdf escribe la guía del usuario en ARCHIVO, en PDF, para imprimirla.\n"));
    return 0;
  }
  // Any question other than --help is answered as --version, since isCommandLineQuestion lets only
  // these two through; the program version is printed even when the library then fails.
  print(out, QStringLiteral("QuorKVT %1\n").arg(QLatin1String(QUORKVT_VERSION)));
  const link::LibraryCheck library = link::checkLibrary(programFolder);
  const QString path = QDir::toNativeSeparators(library.path);
  if (!library.version) {
    print(err, QStringLiteral("QuorKVT: no se puede cargar la biblioteca de enlace con el reloj "
                              "%1: %2\n")
                   .arg(path, errorText(library.version)));
    return 1;
  }
  print(out, QStringLiteral("quorlink %1 %2\n").arg(versionText(*library.version), path));
  return 0;
}

bool isGuidePdfRequest(int argc, char** argv) {
  // Exactly one argument after the flag, which is the file; any more arguments and this is no
  // guide request.
  return argc == 3 && std::strcmp(argv[1], "--guia-pdf") == 0;
}

int printGuide(const QString& pdfFile, const QString& programFolder, std::FILE* err) {
  const Result<void> printed = printGuideToPdf(programFolder, pdfFile);
  if (printed) return 0;
  print(err, QStringLiteral("QuorKVT: %1\n").arg(errorText(printed)));
  return 1;
}

}  // namespace kvt
