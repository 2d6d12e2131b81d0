#include "output_file.h"

#include <system_error>

#include "error_text.h"
#include "path_text.h"

namespace kvt {

std::filesystem::path documentsRoot(const std::filesystem::path& configured) {
  const std::filesystem::path::string_type& text = configured.native();
  const auto first = text.find_first_not_of(' ');
  if (first == text.npos) return defaultDocumentsRoot();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isPlainName(std::string_view name) {
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return !systemMisreadsName(name);
}

std::string unusableNameMessage(const std::string& name) {
  return "La cabecera del listado no da un nombre de archivo válido: " + name;
}

std::filesystem::path quorFolder(const std::filesystem::path& root, std::string_view subfolder) {
  const std::filesystem::path quor = root / "Quor";
  return subfolder.empty() ? quor : quor / pathFromWindows1252(subfolder);
}

Result<void> MadeFolders::ensure(std::initializer_list<std::filesystem::path> folders) {
  for (const auto& folder : folders) {
    if (Result<void> made = ensureOne(folder); !made) {
      takeBack();
      return made;
    }
  }
  return {};
}

Result<void> MadeFolders::ensureOne(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (std::filesystem::is_directory(status)) return {};
  if (status.type() == std::filesystem::file_type::not_found) {
    error.clear();
    if (std::filesystem::create_directory(folder, error)) {
      made_.push_back(folder);
      return {};
    }
    if (!error) return {};  // another program made it meanwhile
  } else if (!error) {
    error = std::make_error_code(std::errc::file_exists);
  }
  // A folder that cannot be looked at (a link that leads back to itself, a folder this user may
  // not enter, a name too long) is told by that reason, not as a folder that could not be made.
  return failure("No se pudo crear la carpeta " + utf8Text(folder) + ": " + describeError(error) +
                 ".");
}

void MadeFolders::takeBack() {
  for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) {
    std::error_code ignored;  // a folder that is not empty stays, and so does every one above it
    std::filesystem::remove(*folder, ignored);
  }
  made_.clear();
}

Result<WrittenFile> writeListFile(const std::filesystem::path& root, const std::string& subfolder,
                                  const std::string& name, const std::string& header,
                                  const std::vector<std::string>& pigeonLines,
                                  const CivilDate& today) {
  const std::filesystem::path folder = quorFolder(root, subfolder);
  MadeFolders made;
  if (Result<void> folders = made.ensure({root / "Quor", folder}); !folders) {
    return failure(folders.error());
  }
  // The file's whole content, every line ended by CR LF.
  std::string bytes;
  bytes.reserve(header.size() + 2 + pigeonLines.size() * 64 + 16);
  const auto line = [&bytes](std::string_view text) {
    bytes.append(text);
    bytes.append("\r\n");
  };
  line(header);
  for (const auto& pigeon : pigeonLines) line(pigeon);
  line("* " + shortDate(today));

  const WrittenFile written{folder / pathFromWindows1252(name), pigeonLines.size()};
  if (Result<void> replaced = replaceFileContent(written.path, bytes); !replaced) {
    made.takeBack();
    return failure(replaced.error());
  }
  return written;
}

}  // namespace kvt
