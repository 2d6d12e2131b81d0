/*
 * Converts between QString and std::filesystem::path through UTF-8, and gives the configured
 * documents folder, read from rsConfig, as a path.
 */
#include "file_paths.h"

#include "club_config.h"
#include "databases.h"
#include "path_text.h"

namespace kvt {

std::filesystem::path toPath(const QString& text) {
  return pathFromUtf8(text.toStdString());
}

QString pathText(const std::filesystem::path& path) {
  return QString::fromStdString(utf8Text(path));
}

std::filesystem::path configuredDocumentsFolder() {
  return toPath(ClubConfig(rsConfig).documentsFolder());
}

}  // namespace kvt
