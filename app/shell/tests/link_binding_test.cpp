// The binding of the link library: the real library from its path, and a missing library or
// function, which fail the call and name what is missing instead of stopping the program.
#include <QDir>
#include <QFileInfo>

#include "app_state.h"
#include "link_binding.h"
#include "port_clock.h"
#include "shell_fixture.h"

namespace kvt {
namespace {

using LinkBindingTest = testing::ShellTest;

TEST_F(LinkBindingTest, CallsTheRealLibraryByName) {
  const testing::PortClock clock(5);
  QString port = "5";
  EXPECT_EQ(link::openQuorConnection(port), 1);
  EXPECT_EQ(port, "5");
  EXPECT_TRUE(clock.waitUntilOpened(std::chrono::seconds(1)));
  char line[132] = {};
  EXPECT_EQ(link::getUpdateData(line), 1);
  link::closeQuorKVT();
  link::closeQuorConnection();
  EXPECT_TRUE(clock.waitUntilClosed(std::chrono::seconds(1)));
  EXPECT_EQ(link::lastError().reason, QUORLINK_ERROR_NONE);

  // A port that does not open: the library tells why, on this thread.
  const std::string unplugged = testing::unpluggedPort(6);
  port = "6";
  EXPECT_EQ(link::openQuorConnection(port), 0);
  const link::CallFailure why = link::lastError();
  EXPECT_EQ(why.reason, QUORLINK_ERROR_NO_SUCH_PORT);
  EXPECT_EQ(why.text.rfind("COM6: no such port", 0), 0u) << why.text;
  EXPECT_TRUE(messages.empty());
}

TEST_F(LinkBindingTest, AMissingLibraryFailsTheCallAndNamesTheFile) {
  const QString missing = path("nowhere/libquorlink.so");
  link::useLibrary(missing);
  QString port = "1";
  EXPECT_EQ(link::openQuorConnection(port), 0);
  EXPECT_EQ(link::openQuorKVT("0"), 0);
  link::closeQuorKVT();
  ASSERT_EQ(messages.size(), 1u);  // told once
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(missing)))
      << messages[0].text.toStdString();
}

TEST_F(LinkBindingTest, AMissingFunctionFailsTheCallAndNamesTheFunction) {
  link::useLibrary(QStringLiteral(PARTIAL_LINK_LIBRARY));
  QString port = "1";
  EXPECT_EQ(link::openQuorConnection(port), 7);  // the one function that library has
  EXPECT_EQ(link::openQuorKVT("1"), 0);
  EXPECT_EQ(link::openQuorKVT("1"), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("openQuorKVT")) << messages[0].text.toStdString();
  EXPECT_TRUE(
      messages[0].text.contains(QDir::toNativeSeparators(QStringLiteral(PARTIAL_LINK_LIBRARY))));
  // Nor has it the reason of a failure, which is a help the program does without: not told.
  EXPECT_EQ(link::lastError().reason, QUORLINK_ERROR_NONE);
  EXPECT_EQ(messages.size(), 1u);
}

// "Acerca de QuorKVT" asks the library for its version while a reading goes on: the capture goes
// on with the library it runs in. (Last here: under 64-bit Wine, unloading the library after a
// capture has run in it makes Wine's loader crash later, which the cases above would do.)
TEST_F(LinkBindingTest, CheckingTheLibraryDuringACaptureLeavesTheCaptureRunning) {
  const testing::PortClock clock(5);
  QString port = "5";
  ASSERT_EQ(link::openQuorConnection(port), 1);
  ASSERT_NE(link::openQuorKVT("0"), 0);
  EXPECT_TRUE(clock.waitUntilOpened(std::chrono::seconds(1)));
  const link::LibraryCheck check =
      link::checkLibrary(QFileInfo(QStringLiteral(QUORLINK_LIBRARY)).absolutePath());
  EXPECT_EQ(check.version ? *check.version : 0, QUORLINK_VERSION_NUMBER) << check.version.error();
  EXPECT_TRUE(clock.waitUntilPrinted(std::chrono::seconds(10)));
  char line[132] = {};
  EXPECT_EQ(link::getUpdateData(line), 1);
  link::closeQuorKVT();
  link::closeQuorConnection();
  EXPECT_TRUE(clock.waitUntilClosed(std::chrono::seconds(1)));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace kvt
