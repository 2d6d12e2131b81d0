// The rules of the user guide, without a window: where the program finds it, its contents, the
// search, and its PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "user_guide.h"

namespace kvt {
namespace {

// The parent folders are made first, so a file can be written deep in a scratch folder. A failed
// open ends only this helper, and the test that called it goes on.
void write(const QString& file, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
}

// Each case builds its own scratch folder and treats scratch/bin as the program's folder. The
// guide may then sit in bin/guia or in share/doc/quorkvt/guia under the same scratch root.
TEST(UserGuide, FoundBesideTheProgramThenWhereThePackageInstallsIt) {
  const struct {
    const char* what;
    QStringList guides;  // folders holding guia.md, below a scratch folder
    const char* found;   // the folder found, or "" for none
  } cases[] = {
      {"a portable folder or the build's bin", {"bin/guia"}, "bin/guia"},
      {"an installed prefix", {"share/doc/quorkvt/guia"}, "share/doc/quorkvt/guia"},
      {"both: the one beside the program wins",
       {"bin/guia", "share/doc/quorkvt/guia"},
       "bin/guia"},
      {"a folder without guia.md is none", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir scratch;
    // This is made in every case, so even the last case has a bin/guia folder beside the program.
    // It has no guia.md there and so must give no guide.
    QDir(scratch.path()).mkpath(QStringLiteral("bin/guia/imagenes"));
    for (const QString& folder : c.guides)
      write(scratch.filePath(folder + QStringLiteral("/guia.md")), "# Guía\n");
    const QString program = scratch.filePath(QStringLiteral("bin"));
    // The expected path is cleaned so it compares equal to the path guideFolder returns. An empty
    // found string stands for an empty QString.
    const QString expected =
        *c.found ? QDir::cleanPath(scratch.filePath(QLatin1String(c.found))) : QString();
    EXPECT_EQ(guideFolder(program), expected);
  }
  // The message names both places that were looked in, in native separators. From /opt/club/bin
  // these are /opt/club/bin/guia and /opt/club/share/doc/quorkvt/guia.
  const QString message = guideMissingMessage(QStringLiteral("/opt/club/bin"));
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QStringLiteral("/opt/club/bin/guia"))));
  EXPECT_TRUE(message.contains(
      QDir::toNativeSeparators(QStringLiteral("/opt/club/share/doc/quorkvt/guia"))));
}

TEST(UserGuide, ContentsAreTheHeadingsInOrderWithTheirLevels) {
  QTextDocument document;
  // The line starting with "#" inside the fenced code block is text, not a heading. That is why
  // four headings are expected and not five.
  document.setMarkdown(QStringLiteral("# Guía\n\nTexto.\n\n## Instalar\n\n### En Debian\n\n"
                                      "Pasos.\n\n```\n# no es un título\n```\n\n## Teclas\n"));
  const std::vector<GuideHeading> contents = guideContents(document);
  ASSERT_EQ(contents.size(), 4u);
  const std::pair<int, const char*> expected[] = {
      {1, "Guía"}, {2, "Instalar"}, {3, "En Debian"}, {2, "Teclas"}};
  for (std::size_t i = 0; i < contents.size(); ++i) {
    EXPECT_EQ(contents[i].level, expected[i].first);
    EXPECT_EQ(contents[i].title, QString::fromUtf8(expected[i].second));
    // Each heading's position falls in its own block, whose text is the title alone.
    EXPECT_EQ(document.findBlock(contents[i].position).text(), contents[i].title);
  }
}

TEST(UserGuide, SearchIgnoresCaseAndAccentsAndGoesRoundOnce) {
  QTextDocument document;
  // "GUIA" in capitals and "guía" with an accent both have to match a plain "guia".
  document.setMarkdown(
      QStringLiteral("# Guía del usuario\n\nLa GUIA dice dónde.\n\nOtra guía más.\n"));
  const QString text = document.toPlainText();
  const struct {
    const char* words;
    int from;
    const char* found;  // the text found, "" for none
    // For the case started just past the last "guía", nothing follows it. The search goes round
    // and finds the first "Guía", at or after 0.
    int after;          // it starts at or after this place (or before from: gone round)
  } cases[] = {
      {"guia", 0, "Guía", 0},
      {"guia", 1, "GUIA", 1},
      {"DONDE", 0, "dónde", 0},
      {"  otra   guia ", 0, "Otra guía", 0},
      {"guía", static_cast<int>(text.lastIndexOf(QStringLiteral("guía"))) + 1, "Guía", 0},
      {"nada de esto", 0, "", 0},
      {"   ", 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    const QTextCursor found = findInGuide(document, QString::fromUtf8(c.words), c.from);
    // An empty expected text means the returned cursor must be null.
    if (!*c.found) {
      EXPECT_TRUE(found.isNull());
      continue;
    }
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.selectedText(), QString::fromUtf8(c.found));
    EXPECT_GE(found.selectionStart(), c.after);
  }
}

TEST(UserGuide, LoadsItsPicturesAndNamesTheMissingOnes) {
  QTemporaryDir folder;
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QDir(folder.path()).mkpath(QStringLiteral("imagenes"));
  ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("imagenes/hay.png"))));
  write(folder.filePath(QStringLiteral("guia.md")),
        "# Guía\n\n![Una](imagenes/hay.png)\n\n![Otra](imagenes/falta.png)\n");
  // Picture paths come back in the order they stand in the text, whether the files exist or not.
  EXPECT_EQ(guidePictures(QStringLiteral("![Una](imagenes/hay.png) y ![Otra](imagenes/falta.png)")),
            QStringList({"imagenes/hay.png", "imagenes/falta.png"}));
  QTextDocument document;
  // The error names only the missing picture, and the one found is loaded. Its image is stored in
  // the document under the same relative URL the markdown uses.
  const QString error = errorText(loadGuide(document, folder.path()));
  EXPECT_TRUE(error.contains(QDir::toNativeSeparators(QStringLiteral("imagenes/falta.png"))));
  EXPECT_FALSE(error.contains(QStringLiteral("hay.png")));
  EXPECT_EQ(document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("imagenes/hay.png")))
                .value<QImage>()
                .size(),
            QSize(4, 3));
  // The title expected here is the text of the guide's one level-1 heading.
  EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Guía"));

  QTextDocument none;
  // A folder that does not exist gives a false result.
  EXPECT_FALSE(loadGuide(none, folder.filePath(QStringLiteral("no-existe"))));
}

TEST(UserGuide, PrintsToOnePdfOrSaysWhyNot) {
  QTemporaryDir scratch;
  const QString program = scratch.filePath(QStringLiteral("bin"));
  write(program + QStringLiteral("/guia/guia.md"), "# Guía\n\nUna línea con acentos: ñ á.\n");
  const QString pdf = scratch.filePath(QStringLiteral("guia.pdf"));
  // A successful print gives an empty error text, and the file written begins with the PDF
  // signature.
  EXPECT_EQ(errorText(printGuideToPdf(program, pdf)), QString());
  QFile written(pdf);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5) == "%PDF-");

  // This program folder has no guide beside it or under share. The error says so, and no PDF file
  // is left behind.
  const QString elsewhere = scratch.filePath(QStringLiteral("otra/bin"));
  EXPECT_TRUE(errorText(printGuideToPdf(elsewhere, scratch.filePath(QStringLiteral("otra.pdf"))))
                  .startsWith(QStringLiteral("No se encuentra la guía del usuario")));
  EXPECT_FALSE(QFile::exists(scratch.filePath(QStringLiteral("otra.pdf"))));
  // A PDF that cannot be written is said, not taken for done.
  EXPECT_FALSE(printGuideToPdf(program, scratch.filePath(QStringLiteral("no/existe/guia.pdf"))));
}

}  // namespace
}  // namespace kvt
