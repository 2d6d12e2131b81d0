/*
 * Writes a pigeon list file. The file name is built from the header's first character and its
 * number zero-filled to five digits. A header under ten characters, or a name isPlainName rejects,
 * fails before anything is written. Each archive row becomes one comma-separated line with a width
 * for each value. The header and lines go to writeListFile under "Palomas".
 */
#include "pigeon_file.h"

#include "fixed_text.h"
#include "list_file_values.h"
#include "list_layout.h"

namespace kvt {

// The line is a blank, the tag in width 4, then pais, anilla, sexo and chip after commas in widths
// 2, 10, 1 and 12.
std::string archivePigeonLine(const ArchiveRow& row) {
  std::string line = " ";
  line.reserve(40);
  appendFileValue(line, row.tag, 4);
  for (auto [value, width] : {std::pair<std::string_view, std::size_t>{row.pais, 2},
                              {row.anilla, 10},
                              {row.sexo, 1},
                              {row.chip, 12}}) {
    line.push_back(',');
    appendFileValue(line, value, width);
  }
  return line;
}

std::string pigeonFileName(const std::string& header) {
  // The first character of numero8 is not part of the number; the ";" after it ends the number.
  return header.substr(0, 1) + zeroFill(numberText(columns(header, 3, 10)), 5) + ".Txt";
}

Result<WrittenFile> GrabaPalomas(const PigeonFileRequest& request) {
  if (request.header.size() < 10) return failure(kIncompleteHeaderMessage);
  const std::string name = pigeonFileName(request.header);
  if (!isPlainName(name)) {
    return failure(unusableNameMessage(name));
  }
  std::vector<std::string> lines;
  lines.reserve(request.rows.size());
  for (const auto& row : request.rows) lines.push_back(archivePigeonLine(row));
  return writeListFile(documentsRoot(request.documentsRoot), "Palomas", name,
                       fileHeader(request.header, kArchiveHeaderWidths), lines, request.today);
}

}  // namespace kvt
