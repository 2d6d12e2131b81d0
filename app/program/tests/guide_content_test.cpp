// The user guide cannot drift from the program: every picture it names is there (and every
// picture there is named), and every text it quotes between « » is one the program shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "guide_source.h"
#include "user_guide.h"

namespace kvt {
namespace {

// The texts between the outermost « » of the guide: a quoted message may quote a screen itself.
QStringList quotedTexts(const QString& text) {
  QStringList quoted;
  int depth = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'«' && depth++ == 0) start = i + 1;
    if (text[i] == u'»' && depth > 0 && --depth == 0) quoted << text.mid(start, i - start);
  }
  return quoted;
}

// The string literals of one C++ source, adjacent ones joined as the compiler joins them, with
// their escapes read. Comments and character literals are passed over.
QStringList stringLiterals(const QString& source) {
  QStringList literals;
  QString current;
  bool open = false;  // a literal was read and may still be joined by the next one
  qsizetype i = 0;
  const qsizetype n = source.size();
  auto finish = [&] {
    if (open) literals << current;
    current.clear();
    open = false;
  };
  while (i < n) {
    const QChar c = source[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == u'/' && i + 1 < n && source[i + 1] == u'/') {
      i = source.indexOf(u'\n', i);
      if (i < 0) i = n;
    } else if (c == u'/' && i + 1 < n && source[i + 1] == u'*') {
      i = source.indexOf(QLatin1String("*/"), i + 2);
      i = i < 0 ? n : i + 2;
    } else if (c == u'\'') {
      finish();
      for (++i; i < n && source[i] != u'\''; ++i)
        if (source[i] == u'\\') ++i;
      ++i;
    } else if (c == u'"') {
      for (++i; i < n && source[i] != u'"'; ++i) {
        if (source[i] == u'\\' && i + 1 < n) {
          const QChar escaped = source[++i];
          current += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
        } else {
          current += source[i];
        }
      }
      ++i;
      open = true;
    } else {
      finish();
      ++i;
    }
  }
  finish();
  return literals;
}

// The texts a Designer form gives its window: the content of every <string> element.
QStringList formTexts(const QString& form) {
  QStringList texts;
  QXmlStreamReader xml(form);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"string")
      texts << xml.readElementText();
  }
  return texts;
}

// What the program can show: the lines of its sources' string literals and of its forms' texts,
// without the & that marks a shortcut letter, blanks as one.
QStringList programTexts() {
  QStringList texts;
  QDirIterator files(kSourceFolder + QStringLiteral("/app"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    if (path.contains(QStringLiteral("/tests/")) || path.contains(QStringLiteral("/testing/")))
      continue;
    const QString source = readText(path);
    const bool form = path.endsWith(QStringLiteral(".ui"));
    for (const QString& literal : form ? formTexts(source) : stringLiterals(source)) {
      for (QString line : literal.split(u'\n')) {
        line.remove(u'&');
        line = line.simplified();
        if (!line.isEmpty()) texts << line;
      }
    }
  }
  // The Windows setup program's own texts: its Start-menu entries and its last page. Its
  // comments (from a semicolon on) are left out, as a quote in one is no text of the program.
  static const QRegularExpression comment(QStringLiteral(R"((^|\s);[^"]*$)"),
                                          QRegularExpression::MultilineOption);
  QString setup = readText(kSourceFolder + QStringLiteral("/packaging/windows/quorkvt.nsi"));
  for (const QString& literal : stringLiterals(setup.remove(comment)))
    texts << literal.simplified();
  texts.removeDuplicates();
  return texts;
}

// Qt's own dialogs and questions speak Spanish through Qt's translations, and the Windows setup
// program's pages through NSIS's Spanish: these are theirs.
const QStringList kQtTexts = {QStringLiteral("Imprimir a archivo (PDF)"), QStringLiteral("Sí"),
                              QStringLiteral("Siguiente"), QStringLiteral("Instalar"),
                              QStringLiteral("Terminar")};

// The program's texts, and those with places (%1) as patterns in which a number or a name of the
// moment stands for each place.
struct ShownTexts {
  QStringList texts;
  std::vector<QRegularExpression> patterns;
};

ShownTexts shownTexts(const QStringList& texts) {
  ShownTexts shown{texts, {}};
  static const QRegularExpression place(QStringLiteral(R"(%\d)"));
  for (const QString& text : texts) {
    // A text of little more than its places ("%1 %2") would stand for any quote.
    if (!text.contains(place) ||
        std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) < 3)
      continue;
    QStringList fixed = text.split(place);
    for (QString& part : fixed) part = QRegularExpression::escape(part);
    shown.patterns.emplace_back(QStringLiteral("^") + fixed.join(QStringLiteral(".+")) +
                                QStringLiteral("$"));
  }
  return shown;
}

// Whether the program shows the quoted text: as one of its texts, or, for a quote with "…" for
// what varies, with each of its fixed parts inside one of them.
bool shownByProgram(const QString& quote, const ShownTexts& shown) {
  const QString wanted = quote.simplified();
  if (kQtTexts.contains(wanted) || shown.texts.contains(wanted)) return true;
  if (wanted.contains(u'…')) {
    for (const QString& part : wanted.split(u'…', Qt::SkipEmptyParts)) {
      const QString fixed = part.trimmed();
      if (std::none_of(fixed.begin(), fixed.end(), [](QChar c) { return c.isLetter(); }))
        continue;
      if (std::none_of(shown.texts.begin(), shown.texts.end(),
                       [&fixed](const QString& text) { return text.contains(fixed); }))
        return false;
    }
    return true;
  }
  return std::any_of(shown.patterns.begin(), shown.patterns.end(),
                     [&wanted](const QRegularExpression& p) { return p.match(wanted).hasMatch(); });
}

TEST(GuideContent, SourceLiteralsAreReadAsTheCompilerJoinsThem) {
  const QString source = QStringLiteral(
      "// \"no\" in a comment\n"
      "auto a = QStringLiteral(\"Uno \"\n   \"dos\\n tres\");  /* \"tampoco\" */\n"
      "char c = '\"'; auto b = \"cua\\\"tro\" + x + \"cinco\";\n");
  EXPECT_EQ(stringLiterals(source),
            QStringList({"Uno dos\n tres", "cua\"tro", "cinco"}));
  const ShownTexts texts =
      shownTexts({"Escuchando en %1", "Mantenimiento de Socios Año :", "Salir"});
  EXPECT_TRUE(shownByProgram(QStringLiteral("Escuchando en COM1: /dev/ttyUSB0"), texts));
  EXPECT_TRUE(shownByProgram(QStringLiteral("Mantenimiento de Socios Año : …"), texts));
  EXPECT_FALSE(shownByProgram(QStringLiteral("Salir del programa"), texts));
  EXPECT_FALSE(shownByProgram(QStringLiteral("Escuchando"), texts));
  EXPECT_FALSE(shownByProgram(QStringLiteral("Salir ya"), shownTexts({"%1 %2", "%1", "Salir"})));
  EXPECT_EQ(quotedTexts(QStringLiteral("«a» y «b «c», d»")), QStringList({"a", "b «c», d"}));
}

TEST(GuideContent, FormTextsAreReadAsTheWindowShowsThem) {
  const QString form = QStringLiteral(
      "<ui><widget class=\"QGroupBox\"><property name=\"title\">"
      "<string notr=\"true\">&amp;Ordenar por</string></property>"
      "<property name=\"hints\"><stringlist><string>1 Alta</string><string>Nº de Reloj</string>"
      "</stringlist></property><property name=\"buddy\"><cstring>Text7</cstring></property>"
      "</widget></ui>");
  EXPECT_EQ(formTexts(form), QStringList({"&Ordenar por", "1 Alta", "Nº de Reloj"}));
}

TEST(GuideContent, EveryPictureItNamesIsThereAndEveryPictureThereIsNamed) {
  const QStringList named = guidePictures(guideText());
  ASSERT_FALSE(named.isEmpty());
  for (const QString& picture : named)
    EXPECT_TRUE(QFile::exists(kGuideFolder + u'/' + picture)) << picture.toStdString();
  QDirIterator files(kGuideFolder, {"*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString picture = QDir(kGuideFolder).relativeFilePath(files.next());
    EXPECT_TRUE(named.contains(picture)) << "not named in the guide: " << picture.toStdString();
  }
  QTextDocument document;
  EXPECT_EQ(loadGuide(document, kGuideFolder).error(), "");
}

TEST(GuideContent, EveryQuotedTextIsOneTheProgramShows) {
  const ShownTexts texts = shownTexts(programTexts());
  ASSERT_TRUE(texts.texts.contains(QStringLiteral("com port not open")));
  const QStringList quoted = quotedTexts(guideText());
  ASSERT_GT(quoted.size(), 50);
  for (const QString& quote : quoted)
    EXPECT_TRUE(shownByProgram(quote, texts)) << "«" << quote.toStdString() << "»";
}

}  // namespace
}  // namespace kvt
