// An exception that escapes a handler of the program's windows is told in Spanish; the program,
// its window and what the window holds stay.
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>

#include "shell_fixture.h"

namespace kvt {
namespace {

// An event for a control, as the event loop hands it over.
constexpr QEvent::Type kAction = QEvent::User;

// A control whose first action lets out what the standard library throws for a path it cannot
// convert, as a screen's handler calling the plain core did. (Qt's own input handlers keep small
// records on the stack that an exception passing through them leaves behind, which the leak
// checker would count; a control of the test's own keeps the check to the guard.)
class FailingControl : public QWidget {
 public:
  int actions = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kAction) return QWidget::event(event);
    if (++actions == 1) {
      throw std::filesystem::filesystem_error(
          "Cannot convert character sequence",
          std::make_error_code(std::errc::illegal_byte_sequence));
    }
    return true;
  }
};

void act(QWidget* control) {
  QCoreApplication::postEvent(control, new QEvent(kAction));
  QCoreApplication::sendPostedEvents(control, kAction);
}

class GuardedApplicationTest : public testing::ShellTest {};

TEST_F(GuardedApplicationTest, AnEscapedExceptionIsToldAndTheWindowKeepsItsData) {
  QWidget window;
  auto* read = new QLineEdit(QStringLiteral("5 Palomas Leidas"));
  auto* control = new FailingControl;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(read);
  layout->addWidget(control);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  act(control);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages[0].title, "Aviso");
  EXPECT_TRUE(messages[0].text.startsWith("Ha ocurrido un error inesperado"))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains("Cannot convert character sequence"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(read->text(), "5 Palomas Leidas");

  // The window goes on answering.
  act(control);
  EXPECT_EQ(control->actions, 2);
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace kvt
