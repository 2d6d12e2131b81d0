#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "user_folders.h"

namespace kvt::testing {

namespace {

// The folders of the organisation that holds the program's own, in AppData\Local and
// AppData\Roaming.
QStringList organisationFolders() {
  QStringList folders;
  for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation})
    folders << QFileInfo(QStandardPaths::writableLocation(location)).path();
  return folders;
}

}  // namespace

// Windows takes the per-user folders from the user's profile, whatever the environment says; they
// are kept apart by an organisation named after the test's folder, which Qt puts above the
// program's own folder in AppData.
void useUserFoldersIn(const QString& root) {
  QCoreApplication::setOrganizationName(QFileInfo(root).fileName());
}

void leaveUserFolders(const QString&) {
  for (const QString& folder : organisationFolders()) QDir(folder).removeRecursively();
  QCoreApplication::setOrganizationName(QString());
}

}  // namespace kvt::testing
