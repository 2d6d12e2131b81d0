// A capture text kept on disk, to be parsed again later as if the clock had just printed it:
// root/Quor/<contest code>/IC<licence>, every line of the capture text followed by CR LF, and then
// one CR LF more (the empty line after the capture text's last line break).
#pragma once

#include <filesystem>
#include <string_view>

#include "capture_text.h"
#include "result.h"

namespace kvt {

// Saves the capture under root and gives the file's path (trimmed code and licence, the club's
// Windows-1252 text; both may be empty, which puts the file IC directly in root/Quor). The folders
// are created even for an empty capture, which writes no file, and taken back when the file cannot
// be written. A code or licence that would lead outside its folder is refused.
Result<std::filesystem::path> saveCapture(const CaptureText& capture,
                                          const std::filesystem::path& root,
                                          std::string_view contestCode, std::string_view licence);

// The lines of a saved capture file; a failure when the file cannot be read or holds nothing.
Result<CaptureText> loadCapture(const std::filesystem::path& file);

}  // namespace kvt
