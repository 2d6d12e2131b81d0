/*
 * Reads the guide's Markdown into a QTextDocument along with its pictures, lists its headings,
 * searches it without regard to case or accents, and prints it to an A4 PDF. guideFolder picks the
 * first candidate folder that holds guia.md, and loadGuide fills a document from that folder and
 * takes the document title from the first heading. printGuideToPdf follows that same order.
 * Searching compares a folded copy of each block's text that keeps every position aligned with the
 * document's, so a match found there is selected in the document at the same offsets.
 */
#include "user_guide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace kvt {

namespace {

// The picture's width on a printed A4 page inside the 2 cm margins that a document prints with,
// in the 96-per-inch units it lays pictures out in: a screen taken wider is shrunk to fit instead
// of being cut.
constexpr int kPrintedPictureWidth = 620;

// One character as the search compares it: its base letter (á as a, ñ as n), in lower case. One
// character for one, so that places in the folded text are places in the document.
QChar searchFolded(QChar character) {
  // decomposition() is empty for a character that has none, which is then folded as it is. For á
  // it gives a followed by the combining accent, and only that first character is kept.
  const QString parts = character.decomposition();
  const QChar base = parts.isEmpty() ? character : parts.front();
  return base.toCaseFolded();
}

QString searchFolded(const QString& text) {
  QString folded = text;
  for (QChar& character : folded) character = searchFolded(character);
  return folded;
}

// Shrinks every picture wider than width down to width, keeping its proportions: a 1240×700 screen
// at width 620 gets height 700 × 620 / 1240 = 350. Narrower pictures, and those with no loaded
// image resource, keep their format.
void fitPictures(QTextDocument& document, qreal width) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment part = fragment.fragment();
      if (!part.charFormat().isImageFormat()) continue;
      QTextImageFormat picture = part.charFormat().toImageFormat();
      const QImage image =
          document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
      if (image.isNull() || image.width() <= width) continue;
      picture.setWidth(width);
      picture.setHeight(image.height() * width / image.width());
      // The new size is written back by selecting the picture's fragment and setting the whole
      // image format on it.
      QTextCursor cursor(&document);
      cursor.setPosition(part.position());
      cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(picture);
    }
  }
}

}  // namespace

// cleanPath folds the "..". From /usr/bin the candidates are /usr/bin/guia and
// /usr/share/doc/quorkvt/guia.
QStringList guideFolderCandidates(const QString& programFolder) {
  const QDir program(programFolder);
  return {QDir::cleanPath(program.filePath(QStringLiteral("guia"))),
          QDir::cleanPath(program.filePath(QStringLiteral("../share/doc/quorkvt/guia")))};
}

QString guideFolder(const QString& programFolder) {
  for (const QString& folder : guideFolderCandidates(programFolder)) {
    if (QFileInfo(QDir(folder).filePath(QLatin1String(kGuideFile))).isFile()) return folder;
  }
  return {};
}

QString guideMissingMessage(const QString& programFolder) {
  QStringList folders;
  for (const QString& folder : guideFolderCandidates(programFolder))
    folders << QStringLiteral("   ") + QDir::toNativeSeparators(folder);
  return QStringLiteral("No se encuentra la guía del usuario (%1). Se ha buscado en:\n%2")
      .arg(QLatin1String(kGuideFile), folders.join(QLatin1Char('\n')));
}

QStringList guidePictures(const QString& markdown) {
  // Captures the target of each ![…](…). A target holding a blank, or followed by a title, does
  // not match. A picture named twice is listed twice.
  static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
  QStringList names;
  for (const QRegularExpressionMatch& match : picture.globalMatch(markdown))
    names << match.captured(1);
  return names;
}

Result<void> loadGuide(QTextDocument& document, const QString& folder) {
  QFile file(QDir(folder).filePath(QLatin1String(kGuideFile)));
  if (!file.open(QIODevice::ReadOnly)) {
    return failure(QStringLiteral("No se puede leer la guía del usuario %1: %2")
                       .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
  }
  // An empty file gives an empty document with no heading, so no title, and still succeeds.
  const QString markdown = QString::fromUtf8(file.readAll());
  document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  // The trailing slash makes the folder itself the base, so relative names resolve inside it
  // rather than beside it.
  document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
  QStringList missing;
  for (const QString& name : guidePictures(markdown)) {
    const QImage image(QDir(folder).filePath(name));
    if (image.isNull()) {
      missing << QStringLiteral("   ") + QDir::toNativeSeparators(name);
    } else {
      // Registered under the name exactly as the Markdown writes it, so that layout finds it among
      // the document's resources.
      document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
  }
  const std::vector<GuideHeading> contents = guideContents(document);
  if (!contents.empty())
    document.setMetaInformation(QTextDocument::DocumentTitle, contents.front().title);
  if (missing.isEmpty()) return {};
  return failure(QStringLiteral("Faltan imágenes de la guía del usuario en %1:\n%2")
                     .arg(QDir::toNativeSeparators(folder), missing.join(QLatin1Char('\n'))));
}

std::vector<GuideHeading> guideContents(const QTextDocument& document) {
  std::vector<GuideHeading> contents;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level > 0) contents.push_back({level, block.text().trimmed(), block.position()});
  }
  return contents;
}

QTextCursor findInGuide(const QTextDocument& document, const QString& words, int position) {
  // simplified() turns runs of blanks into one space and trims the ends, so "  dial   out "
  // searches for "dial out". Words made only of blanks come out empty and find nothing.
  const QString wanted = searchFolded(words.simplified());
  if (wanted.isEmpty()) return {};
  // First from the position to the end, then from the start up to the position.
  for (const bool secondRound : {false, true}) {
    // Matches are looked for inside one block at a time, so words split across two paragraphs are
    // never found.
    for (QTextBlock block = secondRound ? document.begin() : document.findBlock(position);
         block.isValid(); block = block.next()) {
      // In the first round the search starts at position's offset within its block: position 50 in
      // a block starting at 40 starts at 10, and a match starting exactly there counts.
      const int from = secondRound ? 0 : std::max(0, position - block.position());
      const int at = searchFolded(block.text()).indexOf(wanted, from);
      if (at < 0) {
        // The second round stops after the block holding position, which it searches again from
        // its start, so a match earlier in that block is reached last.
        if (secondRound && block.position() + block.length() > position) break;
        continue;
      }
      QTextCursor found(const_cast<QTextDocument*>(&document));
      found.setPosition(block.position() + at);
      found.setPosition(block.position() + at + wanted.size(), QTextCursor::KeepAnchor);
      return found;
    }
  }
  return {};
}

Result<void> printGuideToPdf(const QString& programFolder, const QString& pdfFile) {
  const QString folder = guideFolder(programFolder);
  if (folder.isEmpty()) return failure(guideMissingMessage(programFolder));
  QTextDocument document;
  // Missing pictures also stop the printing, before any file is touched.
  if (Result<void> loaded = loadGuide(document, folder); !loaded) return loaded;
  fitPictures(document, kPrintedPictureWidth);
  // Removing any earlier file first means the size check below reflects this run only.
  QFile::remove(pdfFile);
  {
    // The writer lives in this block so that it has finished the file before its size is looked
    // at.
    QPdfWriter pdf(pdfFile);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("QuorKVT"));
    // No margins of the writer's own: the document prints with its own.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    document.print(&pdf);
  }
  if (QFileInfo(pdfFile).size() > 0) return {};
  return failure(QStringLiteral("No se ha podido escribir el PDF de la guía en %1.")
                     .arg(QDir::toNativeSeparators(QFileInfo(pdfFile).absoluteFilePath())));
}

}  // namespace kvt
