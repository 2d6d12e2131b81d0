// The user guide, "Guía del usuario de QuorKVT": a folder holding guia.md (Markdown, in Spanish)
// and its pictures. The program shows it in a window of its own and prints it to a PDF file; these
// are the rules both share, with no widget.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <vector>

#include "qt_result.h"

class QTextDocument;

namespace kvt {

inline constexpr const char* kGuideFile = "guia.md";

// The folders that may hold the guide, in the order they are tried: "guia" beside the program (a
// portable folder, and the build's bin, where the build copies it), then where the packages
// install it relative to the program (../share/doc/quorkvt/guia).
QStringList guideFolderCandidates(const QString& programFolder);

// The first of those that holds guia.md, or empty.
QString guideFolder(const QString& programFolder);

// The message for a program that cannot find its guide, naming the folders it looked in.
QString guideMissingMessage(const QString& programFolder);

// Fills the document with the guide in folder, its pictures loaded from there. It fails when
// nothing is readable, or when pictures are missing (which the message names; the document then
// holds the rest).
Result<void> loadGuide(QTextDocument& document, const QString& folder);

// The pictures a guide's Markdown names, as written (relative to the guide's folder).
QStringList guidePictures(const QString& markdown);

// A heading of the guide, where it starts in the document.
struct GuideHeading {
  int level = 1;
  QString title;
  int position = 0;
};

// The guide's headings in document order: its list of contents.
std::vector<GuideHeading> guideContents(const QTextDocument& document);

// The next place from position on where the words stand, letter case and accents not counting
// ("guia" finds "Guía"), going round to the start once the end is passed. A null cursor when the
// words are nowhere, or empty.
QTextCursor findInGuide(const QTextDocument& document, const QString& words, int position);

// Prints the guide found from programFolder into one PDF file, for a club to print.
Result<void> printGuideToPdf(const QString& programFolder, const QString& pdfFile);

}  // namespace kvt
