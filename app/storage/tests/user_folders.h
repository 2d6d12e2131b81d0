// Where the program keeps a user's settings and data while a test runs: in the test's own folder,
// never the user's, and never shared with another test (platform files user_folders_posix.cpp and
// user_folders_win32.cpp).
#pragma once

#include <QString>

namespace kvt::testing {

// From now on the program's per-user folders lie below root (which exists).
void useUserFoldersIn(const QString& root);

// Ends what useUserFoldersIn began; the folders it made outside root are removed.
void leaveUserFolders(const QString& root);

}  // namespace kvt::testing
