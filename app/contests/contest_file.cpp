/*
 * Turns a contest file request into the file's name and one line per pigeon, and hands them, with
 * the padded header and today's date, to writeListFile. GrabaConcurso first checks for a header of
 * at least three characters, a contest code usable as a folder name and a licence of one to five
 * plain characters. Any failed check returns a message and writes nothing.
 */
#include "contest_file.h"

#include "fixed_text.h"
#include "list_file_values.h"
#include "list_layout.h"

namespace kvt {

// Starts with two spaces; each value goes through appendFileValue at its width and is followed by
// a comma, except the basketed count, which is followed by a semicolon.
std::string contestPigeonLine(const ContestRow& row, char typeLetter) {
  std::string line = "  ";
  line.reserve(64);
  const auto field = [&line](std::string_view value, std::size_t width, char after) {
    appendFileValue(line, value, width);
    line.push_back(after);
  };
  field(row.tag, 3, ',');
  field(row.pais, 2, ',');
  field(row.anilla, 10, ',');
  field(row.chip, 12, ',');
  field(row.hora, 8, ',');
  field(row.dia, 2, ',');
  field(row.ca, row.ca.size(), ',');  // as the row holds it, not cut or padded
  field(row.sexo, 1, ',');
  field(numberText(row.enc), 3, ';');
  // For a header starting with E the last field is three dashes; any other letter writes ollegada
  // there.
  appendFileValue(line, typeLetter == 'E' ? std::string("---") : numberText(row.ollegada), 3);
  return line;
}

Result<WrittenFile> GrabaConcurso(const ContestFileRequest& request) {
  if (request.header.size() < 3) return failure(kIncompleteHeaderMessage);
  if (!isPlainName(request.contestCode)) {
    return failure("El código de concurso \"" + request.contestCode +
                   "\" no puede usarse como nombre de carpeta.");
  }
  if (request.licence.empty() || request.licence.size() > 5 || !isPlainName(request.licence)) {
    return failure("La licencia \"" + request.licence +
                   "\" no sirve para el nombre del archivo: debe tener de 1 a 5 "
                   "caracteres, sin barras ni dos puntos.");
  }
  // The name is the header's letter, the code, the licence run through zeroFill to 5, then the
  // header's second and third characters; the size check above guarantees those two exist. For a
  // header "EAB", code "7" and licence "345", the name starts "E7", then the filled licence, then
  // "AB.Txt".
  const std::string name = request.header.substr(0, 1) + request.contestCode +
                           zeroFill(request.licence, 5) + request.header.substr(1, 2) + ".Txt";
  // Checked again because the header's characters join the name without a check of their own.
  if (!isPlainName(name)) {
    return failure(unusableNameMessage(name));
  }
  std::vector<std::string> lines;
  lines.reserve(request.rows.size());
  for (const auto& row : request.rows) lines.push_back(contestPigeonLine(row, request.header[0]));
  return writeListFile(documentsRoot(request.documentsRoot), request.contestCode, name,
                       fileHeader(request.header, kContestHeaderWidths), lines, request.today);
}

}  // namespace kvt
