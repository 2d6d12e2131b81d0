/*
 * Each shell test runs in its own temporary folder. The constructor points the user folders there,
 * makes the data folder, loads the link library and collects every message with the answerYes
 * reply. The destructor drops that handler, closes the databases and leaves the folders.
 */
#include "shell_fixture.h"

#include <QDir>

#include "databases.h"
#include "link_binding.h"
#include "startup.h"
#include "user_folders.h"

namespace kvt::testing {

ShellTest::ShellTest() {
  useUserFoldersIn(root());
  QDir().mkpath(dataFolder());
  link::useLibrary(QStringLiteral(QUORLINK_LIBRARY));
  // The handler reads answerYes at each message, so a test may change it after construction.
  answerMessagesWith([this](const Message& message) {
    messages.push_back(message);
    return answerYes;
  });
}

ShellTest::~ShellTest() {
  answerMessagesWith({});
  closeDatabases();
  leaveUserFolders(root());
}

// In Qt's form, with forward slashes on every system, as the program's boxes show paths.
QString ShellTest::root() const {
  return QDir::fromNativeSeparators(QString::fromStdString(folder_.path().string()));
}

QString ShellTest::programFolder() const {
  return root() + QStringLiteral("/program");
}

QString ShellTest::path(const QString& name) const {
  return root() + QLatin1Char('/') + name;
}

void ShellTest::startUp() {
  const Result<void> started = kvt::startUp(programFolder());
  ASSERT_TRUE(started) << started.error();
}

}  // namespace kvt::testing
