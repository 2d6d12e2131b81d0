/*
 * POSIX versions of the output-file platform hooks: no name is misread, the documents root
 * defaults to HOME or "/", and a file's content is replaced as a whole. replaceFileContent writes
 * a hidden temporary file in the same folder, syncs it, renames it over the target and then syncs
 * the folder, unlinking the temporary on any failure.
 */
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "error_text.h"
#include "output_file.h"
#include "path_text.h"

namespace kvt {

namespace {

Failure writeFailure(const std::filesystem::path& file, int error) {
  return failure("No se pudo grabar el archivo " + utf8Text(file) + ": " +
                 describeError(std::error_code(error, std::generic_category())) + ".");
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried; any other negative or zero count ends in failure.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool systemMisreadsName(std::string_view) {
  return false;
}

std::filesystem::path defaultDocumentsRoot() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME gives the root folder.
  return home != nullptr && *home != '\0' ? std::filesystem::path(home)
                                          : std::filesystem::path("/");
}

std::filesystem::path savedCaptureRoot(const std::filesystem::path& configured) {
  return documentsRoot(configured);
}

bool folderNamesIgnoreCase() {
  return false;
}

Result<void> replaceFileContent(const std::filesystem::path& file, const std::string& bytes) {
  static std::atomic<unsigned> serial{0};
  // The process id and a per-process counter keep concurrent writers apart, and O_EXCL refuses a
  // name that already exists.
  const std::filesystem::path temporary =
      file.parent_path() / ("." + file.filename().native() + ".tmp" + std::to_string(::getpid()) +
                            "-" + std::to_string(serial++));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return writeFailure(file, errno);
  int error = 0;
  // When errno gives no reason, EIO is reported.
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno != 0 ? errno : EIO;
  if (::close(fd) != 0 && error == 0) error = errno;
  // The rename comes only after the data is synced, so the target holds either its old content or
  // all of the new.
  if (error == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return writeFailure(file, error);
  }
  // The rename is durable only once the folder itself reaches the disk.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

}  // namespace kvt
