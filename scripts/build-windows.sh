#!/usr/bin/env bash
# Builds QuorKVT for Windows (64-bit, MinGW-w64) and its setup program:
#     scripts/build-windows.sh        ->  build/windows/QuorKVT-<version>-setup.exe
# Debian ships no Qt for MinGW, but it ships Qt's sources: this script enables source packages for
# the machine's own Debian sources, fetches qt6-base, sqlite3, postgresql-15 and mdbtools, and
# builds a static Qt and the libraries the registers and the Access import need, once per machine,
# into a cache outside build/ (QUORKVT_WINDOWS_CACHE, by default ~/.cache/quorkvt-windows). Each
# part is kept in a folder named by its source version and build settings, and marked complete
# only once installed whole: a half-built part is thrown away and built again, never used.
# The long builds run at the lowest priority (nice 19), QUORKVT_WINDOWS_JOBS at a time (2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${QUORKVT_WINDOWS_CACHE:-$HOME/.cache/quorkvt-windows}
jobs=${QUORKVT_WINDOWS_JOBS:-2}
triplet=x86_64-w64-mingw32
toolchain=$root/cmake/toolchains/mingw-x86_64.cmake

say() { echo "build-windows: $*"; }
step_start() { step_began=$(date +%s); say "$1"; }
step_end() { say "$1 ($(( $(date +%s) - step_began )) s)"; }
quiet() {  # runs a long step, keeping its output in a log that is shown only when it fails
  local log=$1; shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "build-windows: falló; el registro completo está en $log" >&2
    return 1
  fi
}
lowly() { nice -n 19 "$@"; }

# --- Debian packages and source packages ------------------------------------------------------
scripts/install-deps.sh

# Source packages come from the same Debian sources the machine installs from: each deb822
# stanza of type deb with a Debian archive key, and each one-line "deb" entry of sources.list, is
# repeated as deb-src in a file of our own, so no host is named here.
enable_sources() {
  local list=/etc/apt/sources.list.d/quorkvt-deb-src.sources
  [ -e "$list" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Hacen falta los paquetes fuente de Debian: ejecute este guion como root una vez." >&2
    exit 1
  fi
  local stanzas="" file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    stanzas+=$(awk -v RS= -v ORS='\n\n' \
      '/Types:[^\n]*deb( |\n|$)/ && /debian-archive-keyring/ {
         sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file")
    stanzas+=$'\n\n'
  done
  if [ -e /etc/apt/sources.list ]; then
    stanzas+=$(awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' /etc/apt/sources.list)
  fi
  if ! grep -q 'deb-src' <<<"$stanzas"; then
    echo "No se encontraron orígenes de Debian en /etc/apt para los paquetes fuente." >&2
    exit 1
  fi
  # One-line entries cannot live in a .sources file: they go to a .list file of their own.
  awk -v RS= -v ORS='\n\n' '/^Types:/' <<<"$stanzas" >"$list"
  grep '^deb-src ' <<<"$stanzas" >/etc/apt/sources.list.d/quorkvt-deb-src.list || \
    rm -f /etc/apt/sources.list.d/quorkvt-deb-src.list
  apt-get update -qq
}
enable_sources

mkdir -p "$cache/src"
# Fetches and unpacks a source package once, the newest version that the machine's sources
# serve (a mirror may lack the newest one's files); prints its unpacked folder, whose parent is
# named by the version, as qt6-base_6.4.2+dfsg-10: the cache key.
fetch_source() {
  local package=$1 version folder
  for version in $(apt-cache showsrc --only-source "$package" | awk '/^Version:/ { print $2 }' \
                     | sort -u -V -r); do
    folder=$cache/src/${package}_$version
    if [ ! -e "$folder/.unpacked" ]; then
      rm -rf "$folder" && mkdir -p "$folder"
      if ! (cd "$folder" && apt-get source -qq "$package=$version" >"$folder.log" 2>&1); then
        rm -rf "$folder"
        continue
      fi
      touch "$folder/.unpacked"
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1
    return 0
  done
  echo "No se pudo obtener el paquete fuente $package de los orígenes de Debian." >&2
  return 1
}

# Builds one part into "$cache/<name>" unless it is there complete; the build function gets the
# install folder as $1 and the build folder as $2. The part's key holds its source version and a
# digest of its settings. An unfinished install is thrown away; an interrupted build folder is
# kept, so that the next run goes on where it stopped (each compile is all or nothing).
build_part() {
  local name=$1 function=$2 prefix=$cache/$1
  if [ -e "$prefix/.complete" ]; then
    say "$name: ya construido"
    return 0
  fi
  rm -rf "$prefix"
  mkdir -p "$prefix" "$cache/build/$name"
  step_start "$name: construyendo"
  "$function" "$prefix" "$cache/build/$name"
  touch "$prefix/.complete"
  rm -rf "$cache/build/$name"
  step_end "$name: construido"
}
settings_digest() { printf '%s\n' "$@" | sha256sum | cut -c1-8; }

# --- Qt: qtbase, static, for 64-bit MinGW ------------------------------------------------------
# Core, Gui, Widgets, Sql, PrintSupport and Test, with the windows and offscreen platforms and the
# Windows styles; the SQL drivers are built after it, against their libraries. Left out what the
# program never uses. Tablet events are off because Debian's source lacks wintab.h; OpenGL stays
# on (Qt picks dynamic OpenGL) because the windows platform plugin does not compile without it.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF
  -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
)
qt_source=$(fetch_source qt6-base)
qt_version=$(basename "$(dirname "$qt_source")")
qt_prefix_name=$qt_version-$(settings_digest "${qt_options[@]}" "$(cat "$toolchain" cmake/toolchains/mingw-common.cmake)")
build_qt() {
  quiet "$2.configure.log" lowly cmake -S "$qt_source" -B "$2" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$1" "${qt_options[@]}"
  quiet "$2.build.log" lowly cmake --build "$2" --parallel "$jobs"
  quiet "$2.install.log" cmake --install "$2"
}
build_part "$qt_prefix_name" build_qt
qt=$cache/$qt_prefix_name

# --- SQLite: the amalgamation, made with tclsh from Debian's source, as a static library --------
# Column metadata, as Debian's own SQLite has it: Qt's driver names a result's tables with it.
sqlite_flags=(-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_COLUMN_METADATA)
sqlite_source=$(fetch_source sqlite3)
build_sqlite() {
  (cd "$2" && quiet "$2.configure.log" "$sqlite_source/configure" --disable-tcl \
     && quiet "$2.amalgamation.log" make sqlite3.c)
  mkdir -p "$1/include" "$1/lib"
  cp "$2/sqlite3.h" "$sqlite_source/src/sqlite3ext.h" "$1/include/"
  quiet "$2.compile.log" lowly $triplet-gcc-posix "${sqlite_flags[@]}" -c "$2/sqlite3.c" \
    -o "$2/sqlite3.o"
  $triplet-ar rcs "$1/lib/libsqlite3.a" "$2/sqlite3.o"
}
sqlite_name=$(basename "$(dirname "$sqlite_source")")-$triplet-$(settings_digest "${sqlite_flags[@]}")
build_part "$sqlite_name" build_sqlite
sqlite=$cache/$sqlite_name

# --- libpq: PostgreSQL's client library, as a DLL beside the program ----------------------------
postgresql_source=$(fetch_source postgresql-15)
build_libpq() {
  (cd "$2" && quiet "$2.configure.log" lowly "$postgresql_source/configure" --host=$triplet \
     --prefix="$1" --without-readline --without-zlib --without-icu --without-openssl \
     --without-gssapi --without-ldap CC=$triplet-gcc-posix \
   && for folder in src/include src/common src/port src/interfaces/libpq; do
        quiet "$2.build.log" lowly make -C "$folder" -j"$jobs" || exit 1
      done \
   && quiet "$2.install.log" make -C src/include install \
   && quiet "$2.install-libpq.log" make -C src/interfaces/libpq install)
}
build_part "$(basename "$(dirname "$postgresql_source")")-$triplet" build_libpq
libpq=$cache/$(basename "$(dirname "$postgresql_source")")-$triplet
# Debian's source puts the server headers in include/<major>/server, where CMake's FindPostgreSQL
# does not look for the one it checks (catalog/pg_type.h).
pg_type=$(find "$libpq/include" -path '*/server/catalog/pg_type.h' | head -n 1)
# The libraries found afresh at every configure: a rebuilt one has a new folder.
# Qt's toolchain file, chained to this tree's MinGW one: by itself it would chain to the toolchain
# file of the tree that built the cached Qt, which may since have moved or gone.
qt_toolchain=(--toolchain "$qt/lib/cmake/Qt6/qt.toolchain.cmake"
              -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain")
find_libraries=(-USQLite3_* -UPostgreSQL_* -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$sqlite;$libpq"
                -DPostgreSQL_TYPE_INCLUDE_DIR="${pg_type%/catalog/pg_type.h}")

# --- Qt's SQL drivers: SQLite and PostgreSQL, built against that Qt and installed into it -------
# Installed into Qt's own folder, where Qt's Sql package finds its plugins; a stamp names the
# libraries they were built with, so new ones rebuild the drivers.
drivers_stamp=$qt/.sqldrivers-$(basename "$sqlite")-$(basename "$libpq")
if [ -e "$drivers_stamp" ]; then
  say "controladores SQL de Qt: ya construidos"
else
  rm -f "$qt"/.sqldrivers-*
  drivers_build=$cache/build/sqldrivers
  rm -rf "$drivers_build"
  step_start "controladores SQL de Qt: construyendo"
  quiet "$drivers_build.configure.log" lowly cmake -S "$qt_source/src/plugins/sqldrivers" \
    -B "$drivers_build" -G Ninja "${qt_toolchain[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    "${find_libraries[@]}" \
    -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON -DFEATURE_sql_psql=ON \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
  quiet "$drivers_build.build.log" lowly cmake --build "$drivers_build" --parallel "$jobs"
  quiet "$drivers_build.install.log" cmake --install "$drivers_build"
  touch "$drivers_stamp"
  rm -rf "$drivers_build"
  step_end "controladores SQL de Qt: construidos"
fi

# --- The program, 64-bit, and the 32-bit drop-in quorlink.dll -----------------------------------
out=$root/build/windows
mkdir -p "$out"
# The user guide's PDF, printed by the native program (Debian's Qt): the Windows program runs here
# only under Wine, where its offscreen platform has no fonts. QUORKVT_GUIDE_PDF names one that a
# native build of this tree has printed already (scripts/test.sh does).
guide_pdf=${QUORKVT_GUIDE_PDF:-}
if [ -z "$guide_pdf" ]; then
  step_start "guía del usuario en PDF: imprimiendo"
  quiet "$out.native.configure.log" cmake --preset windows-guide
  quiet "$out.native.build.log" lowly cmake --build "$out/native" --parallel "$jobs" \
    --target kvt_user_guide
  guide_pdf=$out/native/bin/guia/QuorKVT-guia.pdf
  step_end "guía del usuario en PDF: impresa"
fi

# The program and quorkvt-convert.exe, 64-bit, against that Qt. With QUORKVT_NATIVE_BIN, the bin
# folder of a native build (with quorclock, the clock the tests plug in), the tests are built in
# the same folder, on the program's own objects, to run under Wine:
#     ctest --test-dir build/windows/x64 -L wine
# The setup program takes its files by name, never a test.
tests=(-DQUORKVT_TESTS=OFF)
if [ -n "${QUORKVT_NATIVE_BIN:-}" ]; then
  tests=(-DQUORKVT_TESTS=ON -DQUORKVT_NATIVE_BIN="$QUORKVT_NATIVE_BIN")
fi
step_start "QuorKVT para Windows (64 bits): construyendo"
quiet "$out.x64.configure.log" cmake --preset windows-x64 "${qt_toolchain[@]}" \
  "${find_libraries[@]}" -DQUORKVT_GUIDE_PDF="$guide_pdf" "${tests[@]}"
quiet "$out.x64.build.log" lowly cmake --build "$out/x64" --parallel "$jobs"
# libpq is a DLL: beside the program.
cp "$libpq/bin/libpq.dll" "$out/x64/bin/"
step_end "QuorKVT para Windows (64 bits): construido"

# The library alone, 32-bit: the drop-in that the clubs' 32-bit hosts load from C:\QuorKVT.
step_start "quorlink.dll de 32 bits: construyendo"
quiet "$out.x86.configure.log" cmake --preset windows-x86
quiet "$out.x86.build.log" lowly cmake --build "$out/x86" --parallel "$jobs" --target quorlink
step_end "quorlink.dll de 32 bits: construida"

# --- The setup program ---------------------------------------------------------------------------
# The version the program was built with, from the header its build generated.
version=$(sed -n 's/^#define QUORKVT_VERSION "\(.*\)"$/\1/p' "$out/x64/generated/quorkvt_version.h")
step_start "programa de instalación: construyendo"
# Spanish Qt dialogs: Debian's translations are the same files on every platform.
quiet "$out.setup.log" makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" \
  -DPROGRAM="$out/x64/bin" -DDROPIN="$out/x86/bin" -DDROPIN_LIB="$out/x86/lib" \
  -DSOURCE="$root" -DTRANSLATIONS=/usr/share/qt6/translations \
  -DOUTFILE="$out/QuorKVT-$version-setup.exe" packaging/windows/quorkvt.nsi
step_end "programa de instalación: construido"
echo "$out/QuorKVT-$version-setup.exe"
