// The program's file and folder names as the file system takes them. A name the user typed or
// chose is Unicode, and so is the path made of it on every platform; only what the club's files
// hold is Windows-1252.
#pragma once

#include <QString>
#include <filesystem>

namespace kvt {

std::filesystem::path toPath(const QString& text);

// The path as the program shows and keeps it.
QString pathText(const std::filesystem::path& path);

// The documents folder of the configuration ("Rta Doc") as it was stored, blanks and all.
std::filesystem::path configuredDocumentsFolder();

}  // namespace kvt
