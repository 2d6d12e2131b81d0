// What the storage's tests share: a fresh folder with the per-user folders below it, and a
// configuration database in it or the club's databases as the program opens them.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "temp_folder.h"

namespace kvt::testing {

class StorageTest : public ::testing::Test {
 protected:
  StorageTest();
  ~StorageTest() override;

  QString path(const QString& name) const;
  // The folder of the club's databases.
  QString dataFolder() const { return path(QStringLiteral("Datos/")); }

  // Opens the club's databases in the data folder, the registers where the settings say and the
  // shared record sets, and empties Paloma, as the program's start does; fails the test with the
  // message when it does not go well.
  void startUp();

  // A database connection of that name on config.db in the test's folder, with the
  // configuration table made and empty; readOnly: the connection may not write.
  void openConfigDatabase(const QString& connection, bool readOnly = false);
  // Runs a statement on the connection; fails the test when it fails.
  static void run(const QString& connection, const QString& statement);

 private:
  QString root() const;

  TempFolder folder_;
  QStringList connections_;
};

}  // namespace kvt::testing
