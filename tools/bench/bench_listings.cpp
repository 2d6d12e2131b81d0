// Parses a 1000-pigeon basketing, checking and archive printout and writes its file, as pressing
// "Cancelar" and then "Grabar Archivo" does on a full clock. Run: build/bin/bench_listings
#include <benchmark/benchmark.h>

#include <cstdio>

#include "archive_list_parser.h"
#include "contest_file.h"
#include "contest_list_parser.h"
#include "pigeon_file.h"
#include "printouts.h"
#include "temp_folder.h"

namespace kvt {
namespace {

// The demo printout's head and its first pigeon line repeated for 1000 pigeons.
CaptureText fullClock(const std::string& name) {
  // The archive printout's head is 14 lines and the others' 21, so demo[head] is the first pigeon
  // line, the one repeated below.
  const std::vector<std::string> demo = testing::printedLines(name);
  const std::size_t head = name == "archive" ? 14 : 21;
  // Drops the line's first four characters, which the loop replaces with a four-character order
  // column of its own.
  const std::string pigeon = demo[head].substr(4);
  std::vector<std::string> lines(demo.begin(), demo.begin() + head);
  for (int i = 0; i < 1000; ++i) {
    char order[8];
    // " %-3d" always gives four characters: i=0 gives " 1  " and i=998 gives " 999", while i=999
    // wraps to " 1  ", so the order never needs a fourth digit and fits in order[8].
    std::snprintf(order, sizeof order, " %-3d", i % 999 + 1);
    lines.push_back(order + pigeon);
  }
  return CaptureText(std::move(lines));
}

void ContestList(benchmark::State& state, ListKind kind, const char* name) {
  const CaptureText capture = fullClock(name);
  // The folder is made once, outside the timed loop, so only parsing and writing are measured, and
  // every iteration writes into the same folder.
  const testing::TempFolder root;
  for (auto _ : state) {
    // The listing is parsed afresh each iteration, so moving its header and rows into the call
    // leaves nothing for the next round to miss.
    ContestListing listing = parseContestList(capture, kind);
    const Result<WrittenFile> file = GrabaConcurso({std::move(listing.header),
                                                    std::move(listing.rows),
                                                    "12",
                                                    "345",
                                                    root.path().string(),
                                                    {2009, 5, 14}});
    if (!file || file->pigeonLines != 1000) state.SkipWithError(file.error().c_str());
  }
}

void ArchiveList(benchmark::State& state) {
  const CaptureText capture = fullClock("archive");
  const testing::TempFolder root;
  for (auto _ : state) {
    ArchiveListing listing = parseArchiveList(capture);
    const Result<WrittenFile> file = GrabaPalomas(
        {std::move(listing.header), std::move(listing.rows), root.path().string(), {2009, 5, 14}});
    if (!file || file->pigeonLines != 1000) state.SkipWithError(file.error().c_str());
  }
}

// Times the parsers alone, without writing a file; DoNotOptimize keeps the parsed result from
// being discarded unused.
void ParseOnly(benchmark::State& state, ListKind kind, const char* name) {
  const CaptureText capture = fullClock(name);
  for (auto _ : state) {
    if (kind == ListKind::Archive) {
      benchmark::DoNotOptimize(parseArchiveList(capture));
    } else {
      benchmark::DoNotOptimize(parseContestList(capture, kind));
    }
  }
}

// Each variant is reported in milliseconds, since 1000 pigeon lines take longer than the default
// unit suits.
BENCHMARK_CAPTURE(ContestList, basketing, ListKind::Basketing, "basketing")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ContestList, checking, ListKind::Checking, "checking")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ArchiveList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnly, basketing, ListKind::Basketing, "basketing")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnly, checking, ListKind::Checking, "checking")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnly, archive, ListKind::Archive, "archive")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvt

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
