#!/usr/bin/env bash
# Builds everything with warnings as errors under AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs the whole test suite; a CUPS print server with a PDF queue is set up for the printing
# tests. Then the Debian packages, checked from a scratch root; the link library's tests under
# ThreadSanitizer, quorlink.dll for Windows with its tests under Wine, the Windows program's main job
# under Wine, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/print-server.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The Debian packages, built, unpacked into a scratch root and used from there; lintian on them.
scripts/check-packages.sh

# The link library's threads once more, under ThreadSanitizer, in a build of their own.
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target quorlink_tests c_host c_protocol_host c_unload_host c_error_host \
      quorlink quorclock
ctest --test-dir build/tsan --output-on-failure -L link

# quorlink.dll for Windows hosts, built with MinGW-w64: the 32-bit drop-in with its tests under
# Wine (the C hosts against the native quorclock, the unload test, the core's tests,
# quorkvt-convert.exe against the native program), and the 64-bit one, whose export table is
# checked. Each build runs Wine in a prefix of its own, below the build folder.
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686
ctest --test-dir build/mingw32 --output-on-failure -L wine
cmake --preset mingw-x86_64 >/dev/null
cmake --build --preset mingw-x86_64 --target quorlink
ctest --test-dir build/mingw64 --output-on-failure -R QuorlinkDll.Exports

# The Windows program: its setup program (with the guide's PDF that the native build printed) and,
# beside the program, its own tests, run under Wine with the native quorclock on the prefix's COM
# ports; then the main job under Wine from the silent installation to the uninstallation, at a
# person's pace, with the 32-bit host of build/mingw32 against the installed drop-in.
QUORKVT_NATIVE_BIN="$PWD/build/bin" QUORKVT_GUIDE_PDF="$PWD/build/bin/guia/QuorKVT-guia.pdf" \
  scripts/build-windows.sh
ctest --test-dir build/windows/x64 --output-on-failure -L wine
scripts/windows-main-job.sh

# The fuzz targets, built with clang, each run briefly from its seeds: what a clock may answer
# must never crash the library.
CC=clang CXX=clang++ cmake -S link/fuzz -B build/fuzz -G Ninja >/dev/null
cmake --build build/fuzz
for target in fuzz_race_data_set fuzz_quor_replies fuzz_tolvex_replies; do
  if ! output=$(build/fuzz/$target -max_total_time=15 -max_len=65536 -artifact_prefix=build/fuzz/ \
                  "build/fuzz/corpus/$target" "link/fuzz/seeds/$target" 2>&1); then
    echo "$output" >&2
    exit 1
  fi
  echo "$target: ${output##*$'\n'}"
done
