#include <QDir>

#include "user_folders.h"

namespace kvt::testing {

// The per-user folders follow the XDG variables and the home folder.
void useUserFoldersIn(const QString& root) {
  qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
  qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
  QDir().mkpath(root + QStringLiteral("/home"));
}

// They lie inside root, which the test removes.
void leaveUserFolders(const QString&) {}

}  // namespace kvt::testing
