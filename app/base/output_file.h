// Where the club's output files go and how they are written: under the documents root, in folders
// that are created on demand, written whole or not at all.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "civil_date.h"
#include "result.h"

namespace kvt {

// An output file written.
struct WrittenFile {
  std::filesystem::path path;   // the file written
  std::size_t pigeonLines = 0;  // lines written between the header and the closing line
};

// The folder that "C:\" stands for when no documents folder is configured: C:\ on Windows, the
// user's home folder elsewhere.
std::filesystem::path defaultDocumentsRoot();

// The configured documents folder with its blanks trimmed, or the default one when it is empty.
std::filesystem::path documentsRoot(const std::filesystem::path& configured);

// Where "Crear Impreso" keeps saved captures: C:\ on Windows; elsewhere the configured documents
// folder (as documentsRoot), beside the club's other files.
std::filesystem::path savedCaptureRoot(const std::filesystem::path& configured);

// Whether the file system takes folder names in any letter case (Windows), so that the documents
// folder may be stored upper-cased; elsewhere it is stored as typed.
bool folderNamesIgnoreCase();

// A name that can stand as one folder or file name below the documents root: no path separator,
// no drive colon, no "..", no control character, nothing the system takes for another name.
bool isPlainName(std::string_view name);

// Whether the system would take a name for something other than the folder or file it spells:
// on Windows a device (CON, NUL, COM1...) with or without an extension, a name it trims (a
// trailing dot or blank) or one with a character it refuses; never elsewhere.
bool systemMisreadsName(std::string_view name);

// root/Quor/<subfolder>, or root/Quor when subfolder is empty: the folder of a list file or a
// saved capture. Subfolder is the club's Windows-1252 text (a contest code).
std::filesystem::path quorFolder(const std::filesystem::path& root, std::string_view subfolder);

// The folders below the documents root that one write makes as it needs them. A write that fails
// takes back the folders it made, so that a full disk leaves no empty contest folder behind.
// Nothing here throws: every failure is the user's message.
class MadeFolders {
 public:
  // Creates each folder that is missing, in order (the first one's parent must exist). When one
  // is not there and cannot be made, or cannot even be looked at, takes back the folders it made
  // and gives the user's message.
  Result<void> ensure(std::initializer_list<std::filesystem::path> folders);

  // Removes the folders ensure made, innermost first, each only while it is still empty.
  void takeBack();

 private:
  Result<void> ensureOne(const std::filesystem::path& folder);

  std::vector<std::filesystem::path> made_;
};

inline constexpr const char* kIncompleteHeaderMessage =
    "La cabecera del listado está incompleta; vuelva a leer el reloj.";

// The message for a file name taken from a header that cannot stand as a name (see isPlainName).
std::string unusableNameMessage(const std::string& name);

// Writes a list file: the header line, the pigeon lines and the closing line "* DD/MM/YY", as
// root/Quor/<subfolder>/<name> (directly in root/Quor when subfolder is empty). Subfolder and name
// are the club's Windows-1252 text. Only the folders Quor and subfolder are created, and taken
// back when the file cannot be written; the root must exist.
Result<WrittenFile> writeListFile(const std::filesystem::path& root, const std::string& subfolder,
                                  const std::string& name, const std::string& header,
                                  const std::vector<std::string>& pigeonLines,
                                  const CivilDate& today);

// Writes bytes as the file's whole new content. They reach the disk under a temporary name beside
// the file, which is then renamed into place, so a failure never leaves half a file and never
// destroys the previous one. Gives the user's message on failure.
Result<void> replaceFileContent(const std::filesystem::path& file, const std::string& bytes);

}  // namespace kvt
