/*
 * Windows versions of the output-file hooks: names Windows would reinterpret are rejected, the
 * documents and capture root is C:\, folder names ignore case, and file content is replaced
 * through a temporary file. replaceFileContent creates the temporary exclusively beside the
 * target, writes and flushes it, then moves it over the target with write-through, deleting the
 * temporary on any failure.
 */
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "error_text.h"
#include "fixed_text.h"
#include "output_file.h"
#include "path_text.h"

namespace kvt {

namespace {

Failure writeFailure(const std::filesystem::path& file, DWORD error) {
  return failure("No se pudo grabar el archivo " + utf8Text(file) + ": " +
                 describeError(std::error_code(static_cast<int>(error), std::system_category())) +
                 ".");
}

// CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9 (also with the superscript digits) and the
// console's own names: Windows opens the device for any of them, in any folder and with any
// extension, so that a contest folder "NUL" would swallow its files.
bool isDeviceName(std::string_view name) {
  // Only the part before the first dot counts, upper-cased and then trimmed, so "nul.txt" and "Con
  // " both match.
  const std::string upperStem = upper(name.substr(0, name.find('.')));
  const std::string trimmed(trim(upperStem));
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (trimmed == device) return true;
  }
  // A name shorter than four characters, or not starting with COM or LPT, is no port.
  if (trimmed.size() < 4 ||
      (trimmed.compare(0, 3, "COM") != 0 && trimmed.compare(0, 3, "LPT") != 0)) {
    return false;
  }
  const std::string_view digit = std::string_view(trimmed).substr(3);
  return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xB9" ||
         digit == "\xB2" || digit == "\xB3";
}

}  // namespace

bool systemMisreadsName(std::string_view name) {
  // Characters Windows refuses in a file name.
  if (name.find_first_of("<>\"|?*") != std::string_view::npos) return true;
  // Windows drops a trailing dot or blank, so "abc." would open "abc"; a lone "." goes on to the
  // device check.
  if (name != "." && !name.empty() && (name.back() == '.' || name.back() == ' ')) return true;
  return isDeviceName(name);
}

std::filesystem::path defaultDocumentsRoot() {
  return std::filesystem::path("C:\\");
}

std::filesystem::path savedCaptureRoot(const std::filesystem::path&) {
  return defaultDocumentsRoot();
}

bool folderNamesIgnoreCase() {
  return true;
}

Result<void> replaceFileContent(const std::filesystem::path& file, const std::string& bytes) {
  static std::atomic<unsigned> serial{0};
  std::filesystem::path temporary = file;
  // The process id and counter make each temporary name distinct; CREATE_NEW refuses one that
  // already exists.
  temporary += ".tmp" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(serial++);
  HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return writeFailure(file, GetLastError());
  DWORD error = 0;
  DWORD written = 0;
  if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size() || !FlushFileBuffers(handle)) {
    error = GetLastError();
  }
  // Closed before the move, since the handle was opened without sharing.
  CloseHandle(handle);
  // REPLACE_EXISTING overwrites the previous file, and WRITE_THROUGH returns only once the move
  // has reached the disk.
  if (error == 0 && !MoveFileExW(temporary.c_str(), file.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  if (error != 0) {
    DeleteFileW(temporary.c_str());
    return writeFailure(file, error);
  }
  return {};
}

}  // namespace kvt
