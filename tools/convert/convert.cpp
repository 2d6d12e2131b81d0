#include "convert.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <optional>
#include <ostream>
#include <variant>

#include "archive_list_parser.h"
#include "civil_date.h"
#include "contest_file.h"
#include "contest_list_parser.h"
#include "fixed_text.h"
#include "output_file.h"
#include "path_text.h"
#include "pigeon_file.h"
#include "quorkvt_version.h"
#include "storing_rules.h"
#include "windows1252.h"

namespace kvt {

namespace {

constexpr const char* kUsage =
    "uso:\n"
    "  quorkvt-convert contest --list basketing|checking --contest CODIGO --licence LICENCIA\n"
    "                          [--root CARPETA] [--printed] ARCHIVO\n"
    "  quorkvt-convert pigeons [--root CARPETA] [--printed] ARCHIVO\n"
    "\n"
    "ARCHIVO tiene el texto capturado de un listado (o, con --printed, todas las líneas tal como\n"
    "las imprimió el reloj). Se graba el archivo de concurso o de palomas bajo CARPETA/Quor y se\n"
    "escribe su ruta.\n"
    "\n"
    "  quorkvt-convert --help | --version\n";

struct Options {
  std::string mode;
  std::optional<ListKind> list;
  std::optional<std::string> contest;  // the club's Windows-1252 text, as the files name it
  std::optional<std::string> licence;
  std::filesystem::path root;  // empty: the default documents folder
  bool printed = false;
  std::string file;
};

struct UsageError {
  std::string what;
};

// Why a contest code or a licence cannot name the folder or the file it names; none when it can.
// A name of blanks or dots alone, or one with a blank at either end or a dot at its end, would
// land beside the contest folders, make a folder nobody sees, or lose its end on Windows.
std::optional<std::string> unusableNamePart(const std::string& value) {
  if (value.find_first_not_of(". ") == std::string::npos)
    return "no tiene nada que sirva de nombre";
  if (value.front() == ' ' || value.back() == ' ') return "empieza o acaba en blanco";
  if (value.back() == '.') return "acaba en punto";
  if (!isPlainName(value)) return "lleva barras, dos puntos o caracteres de control";
  return std::nullopt;
}

// The value of --contest or --licence as the club's text; the usage error when it cannot be that.
std::variant<std::string, UsageError> namePart(const std::string& option,
                                               const std::string& given) {
  const std::optional<std::string> text = windows1252FromUtf8(given);
  if (!text) {
    return UsageError{option + " \"" + given +
                      "\" lleva caracteres que los archivos del club no admiten"};
  }
  if (const auto problem = unusableNamePart(*text)) {
    return UsageError{option + " \"" + given + "\" no sirve de nombre: " + *problem};
  }
  return *text;
}

std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& args) {
  Options options;
  if (args.empty() || (args[0] != "contest" && args[0] != "pigeons")) {
    return UsageError{"falta la orden: contest o pigeons"};
  }
  options.mode = args[0];
  const bool contest = options.mode == "contest";
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (arg == "--printed") {
      options.printed = true;
    } else if (arg == "--root" ||
               (contest && (arg == "--list" || arg == "--contest" || arg == "--licence"))) {
      const auto given = value();
      if (!given) return UsageError{"falta el valor de " + arg};
      if (arg == "--root") {
        if (trim(*given).empty()) return UsageError{"--root no puede estar vacío"};
        options.root = pathFromUtf8(*given);
      }
      if (arg == "--contest" || arg == "--licence") {
        auto part = namePart(arg, *given);
        if (const auto* usage = std::get_if<UsageError>(&part)) return *usage;
        std::string& text = std::get<std::string>(part);
        if (arg == "--contest") options.contest = upper(text);
        if (arg == "--licence") options.licence = std::move(text);
      }
      if (arg == "--list") {
        if (*given == "basketing")
          options.list = ListKind::Basketing;
        else if (*given == "checking")
          options.list = ListKind::Checking;
        else
          return UsageError{"--list admite basketing o checking, no " + *given};
      }
    } else if (arg.rfind("--", 0) == 0) {
      return UsageError{"opción desconocida " + arg};
    } else if (options.file.empty()) {
      options.file = arg;
    } else {
      return UsageError{"sobra el argumento " + arg};
    }
  }
  if (options.file.empty()) return UsageError{"falta el ARCHIVO"};
  if (contest && !options.list) return UsageError{"falta --list"};
  if (contest && !options.contest) return UsageError{"falta --contest"};
  if (contest && !options.licence) return UsageError{"falta --licence"};
  return options;
}

int reportWritten(const Result<WrittenFile>& written, std::ostream& out, std::ostream& err) {
  if (!written) {
    err << written.error() << "\n";
    return kNotWritten;
  }
  out << utf8Text(written->path) << "\n";
  return kConverted;
}

// The file's bytes, read up to one byte past the largest printout, so that a huge file or an
// endless device costs no more than that; nothing when it cannot be read or is empty.
std::optional<std::string> readBounded(const std::string& file) {
  std::ifstream in(pathFromUtf8(file), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char chunk[64 * 1024];
  while (bytes.size() <= kLargestPrintout && in.read(chunk, sizeof chunk).gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad() || bytes.empty()) return std::nullopt;
  return bytes;
}

template <typename Row>
std::optional<int> refuseUnusable(const Listing<Row>& listing, std::ostream& err) {
  for (std::size_t line : listing.skippedLines) {
    err << "Aviso: la línea " << line
        << " parece de una paloma pero no se puede leer; no se graba.\n";
  }
  if (listing.status == ParseStatus::WrongList) {
    err << kWrongListMessage << "\n";
    return kWrongList;
  }
  if (listing.rows.empty()) {
    err << "El listado no tiene palomas: no se ha grabado ningún archivo.\n";
    return kNoPigeons;
  }
  return std::nullopt;
}

// Whether the archive's header holds the owner number that names the pigeon file. Without one
// every such archive would be written as P00000.Txt, each over the last.
bool namesItsOwner(const std::string& header) {
  const std::string_view number = columns(header, 3, 10);
  return std::any_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int usageError(const std::string& what, std::ostream& err) {
  err << "quorkvt-convert: " << what << "\n\n" << kUsage;
  return kUsageError;
}

int convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kUsage;
    return kConverted;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "quorkvt-convert " << QUORKVT_VERSION << "\n";
    return kConverted;
  }
  const auto parsed = parseOptions(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) return usageError(usage->what, err);
  const Options& options = std::get<Options>(parsed);

  const std::optional<std::string> bytes = readBounded(options.file);
  if (!bytes) {
    err << "quorkvt-convert: no se puede leer " << options.file << "\n\n" << kUsage;
    return kUsageError;
  }
  if (bytes->size() > kLargestPrintout) {
    err << "El archivo " << options.file << " tiene más de " << kLargestPrintout / (1024 * 1024)
        << " MB: no es el listado de un reloj, que guarda como mucho 1001 palomas. No se ha "
           "grabado ningún archivo.\n";
    return kTooLarge;
  }
  CaptureText capture(*bytes);
  const bool contest = options.mode == "contest";
  const StoringRuleKind rule = contest ? StoringRuleKind::Contest : StoringRuleKind::Archive;
  if (options.printed) capture = storedLines(capture.lines(), rule);

  if (contest) {
    const ContestListing listing = parseContestList(capture, *options.list);
    if (auto refused = refuseUnusable(listing, err)) return *refused;
    return reportWritten(GrabaConcurso({listing.header, listing.rows, *options.contest,
                                        *options.licence, options.root, localToday()}),
                         out, err);
  }
  const ArchiveListing listing = parseArchiveList(capture);
  if (auto refused = refuseUnusable(listing, err)) return *refused;
  if (!namesItsOwner(listing.header)) {
    return usageError(
        "la cabecera del archivo no tiene el número del propietario, que da nombre "
        "al archivo de palomas: " +
            listing.header,
        err);
  }
  return reportWritten(GrabaPalomas({listing.header, listing.rows, options.root, localToday()}),
                       out, err);
}

}  // namespace

int runConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return convert(args, out, err);
  } catch (const std::exception& error) {
    // Nothing the core meets may end the command with a signal; a script reads the status.
    err << "quorkvt-convert: error inesperado: " << error.what() << "\n";
    return kNotWritten;
  }
}

}  // namespace kvt
