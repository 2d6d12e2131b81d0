#include <windows.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "error_text.h"
#include "output_file.h"
#include "path_text.h"

namespace kvt {

namespace {

std::string failure(const std::filesystem::path& file, DWORD error) {
  return "No se pudo grabar el archivo " + utf8Text(file) + ": " +
         describeError(std::error_code(static_cast<int>(error), std::system_category())) + ".";
}

}  // namespace

std::filesystem::path defaultDocumentsRoot() {
  return std::filesystem::path("C:\\");
}

std::filesystem::path savedCaptureRoot(const std::filesystem::path&) {
  return defaultDocumentsRoot();
}

bool folderNamesIgnoreCase() {
  return true;
}

std::optional<std::string> replaceFileContent(const std::filesystem::path& file,
                                              const std::string& bytes) {
  // Shared by all calls, so two writes in one process, even on different threads, never pick the
  // same temporary name.
  static std::atomic<unsigned> serial{0};
  std::filesystem::path temporary = file;
  // For example, "a.txt" written by process 1200 on its first call becomes "a.txt.tmp1200-0".
  temporary += ".tmp" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(serial++);
  // CREATE_NEW fails rather than overwrite a file that already has this name.
  HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return failure(file, GetLastError());
  DWORD error = 0;
  DWORD written = 0;
  if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size() || !FlushFileBuffers(handle)) {
    error = GetLastError();
  }
  // The handle is closed before the move, since the file was opened with no sharing.
  CloseHandle(handle);
  if (error == 0 && !MoveFileExW(temporary.c_str(), file.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  // The temporary file is removed on any failure, so nothing is left beside the target.
  if (error != 0) {
    DeleteFileW(temporary.c_str());
    return failure(file, error);
  }
  return std::nullopt;
}

}  // namespace kvt
