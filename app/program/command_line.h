// What the program answers on its command line instead of opening its window: --help,
// --version (with the link library it would load and that library's version), and --guia-pdf.
#pragma once

#include <QStringList>
#include <cstdint>
#include <cstdio>

namespace kvt {

// A library version number (major * 1000000 + minor * 1000 + patch) as 10.2.1.
QString versionText(std::int32_t number);

// Whether the argument asks for one of these answers (anything else is left to Qt and the window).
bool isCommandLineQuestion(const char* argument);

// Prints the answer to out (a library that does not load to err) and gives the exit status.
int answerCommandLine(const QString& question, const QString& programFolder, std::FILE* out,
                      std::FILE* err);

// Whether the arguments are --guia-pdf FILE: the user guide printed to a PDF file, no window.
bool isGuidePdfRequest(int argc, char** argv);

// Prints the guide found from programFolder into pdfFile; the exit status, a failure told on err.
// Needs a (Gui) application for the fonts.
int printGuide(const QString& pdfFile, const QString& programFolder, std::FILE* err);

}  // namespace kvt
