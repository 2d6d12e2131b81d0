/*
 * Saves a capture text under root, in a folder named by the contest code, and reads such a file
 * back as a capture text; every failure comes back as a message. saveCapture checks both names
 * before it creates anything, creates the folders before it writes, and removes them again when
 * the write fails.
 */
#include "saved_capture.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "error_text.h"
#include "fixed_text.h"
#include "output_file.h"
#include "path_text.h"

namespace kvt {

Result<std::filesystem::path> saveCapture(const CaptureText& capture,
                                          const std::filesystem::path& root,
                                          std::string_view contestCode, std::string_view licence) {
  const std::string code(trim(contestCode));
  const std::string name = "IC" + std::string(trim(licence));
  if ((!code.empty() && !isPlainName(code)) || !isPlainName(name)) {
    // The message names the code when it is given and refused, and otherwise the file name.
    return failure(unusableNameMessage(code.empty() || isPlainName(code) ? name : code));
  }
  const std::filesystem::path folder = quorFolder(root, code);
  MadeFolders made;
  if (Result<void> folders = made.ensure({root / "Quor", folder}); !folders) {
    return failure(folders.error());
  }
  const std::filesystem::path file = folder / pathFromWindows1252(name);
  // An empty capture writes nothing, yet its path is still returned and the folders stay.
  if (capture.empty()) return file;
  if (Result<void> replaced = replaceFileContent(file, capture.joined() + "\r\n"); !replaced) {
    // The folders that this call created are removed, so a failed save leaves no new folder
    // behind.
    made.takeBack();
    return failure(replaced.error());
  }
  return file;
}

Result<CaptureText> loadCapture(const std::filesystem::path& file) {
  std::error_code status;
  if (!std::filesystem::is_regular_file(file, status)) {
    return failure("No se puede abrir el archivo " + utf8Text(file) + ": " +
                   (status ? describeError(status) : std::string("no es un archivo")) + ".");
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  if (!in || in.bad()) {
    return failure("No se puede leer el archivo " + utf8Text(file) + ": " +
                   describeError(std::error_code(errno, std::generic_category())) + ".");
  }
  // An empty file is a failure, so a load never gives an empty capture.
  if (bytes.str().empty()) {
    return failure("El archivo " + utf8Text(file) + " está vacío; no se ha cargado nada.");
  }
  return CaptureText(bytes.str());
}

}  // namespace kvt
