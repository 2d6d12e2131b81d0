/*
 * Shows the program's message boxes, loads Qt's Spanish texts and prints paths the platform's way.
 * Every message function first asks the one process-wide answerer: once answerMessagesWith has set
 * it, each message goes to it as a Message of its kind and no box opens. Otherwise a QMessageBox
 * shows.
 */
#include "messages.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "file_paths.h"

namespace kvt {

namespace {

// A function-local static, so it exists on first use from any caller. It is empty until
// answerMessagesWith sets it, and setting an empty function brings the real boxes back.
std::function<bool(const Message&)>& answerer() {
  static std::function<bool(const Message&)> answer;
  return answer;
}

// An empty title becomes the application's name.
QString titleOr(const QString& title) {
  return title.isEmpty() ? QApplication::applicationName() : title;
}

}  // namespace

void showPlain(QWidget* parent, const QString& text) {
  if (answerer()) {
    answerer()({MessageKind::Plain, text, titleOr({})});
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, titleOr({}), text, QMessageBox::Ok, parent);
  box.exec();
}

void showNotice(QWidget* parent, const QString& text, const QString& title) {
  if (answerer()) {
    answerer()({MessageKind::Notice, text, titleOr(title)});
    return;
  }
  QMessageBox::information(parent, titleOr(title), text);
}

void showWarning(QWidget* parent, const QString& text, const QString& title) {
  if (answerer()) {
    answerer()({MessageKind::Warning, text, titleOr(title)});
    return;
  }
  QMessageBox::warning(parent, titleOr(title), text);
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title) {
  // The answerer's return value is the answer. The title goes as given, with no application-name
  // fallback.
  if (answerer()) return answerer()({MessageKind::Question, text, title});
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

void beep() {
  if (answerer()) {
    // A beep reaches the answerer with empty text and title.
    answerer()({MessageKind::Beep, {}, {}});
    return;
  }
  QApplication::beep();
}

void answerMessagesWith(std::function<bool(const Message&)> answer) {
  answerer() = std::move(answer);
}

// QTranslator tries the Spanish qtbase names in the program's translations folder first, then in
// Qt's own. The first folder that loads is installed and the install's result returned; false when
// neither loads. The translator must outlive its installation.
bool speakSpanish(QTranslator& translator, const QString& programFolder) {
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  for (const QString& folder : {programFolder + QStringLiteral("/translations"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    if (translator.load(spanish, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
      return QCoreApplication::installTranslator(&translator);
  }
  return false;
}

QString shownPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(pathText(path));
}

}  // namespace kvt
