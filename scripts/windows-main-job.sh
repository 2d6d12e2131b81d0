#!/usr/bin/env bash
# The main job of the Windows program under Wine, as a club official does it, from its setup
# program to its uninstaller:
#   - the setup program installs silently into a Wine prefix of its own (fresh at every run);
#   - a demo club (member 345, clock 123456, contest 12) is made where the installed program looks;
#   - the installed C:\QuorKVT\QuorKVT.exe reads three clocks in one run, driven by key presses and
#     clicks through the window system only: a basketing list and a checking list in "Enc/Comp",
#     then an archive list in "Palomas", each printed by the clock simulator at 9600 baud on COM1,
#     a new clock each time; every file written must equal, byte for byte, what the installed
#     quorkvt-convert.exe writes from the same printout;
#   - the user guide opens from "Ayuda", where the setup program put it, and so does "Acerca de
#     QuorKVT", with a capture still on;
#   - its start to the main window is timed (median of five);
#   - a 32-bit host loads the installed C:\QuorKVT\quorlink.dll and captures a printout;
#   - the uninstaller removes the program's files, menu and entry in the list of programs, and
#     keeps the club's data (a Datos folder beside the program too).
# A screenshot of each step goes to build/windows/main-job/. Any failed check stops the run with a
# message naming the step, and a screenshot of the screen as it was, and exits with status 1.
#
# Needs, from a clean clone: scripts/build-windows.sh (the setup program and the Windows demo
# club), the native build in build/ (quorclock) and the 32-bit host build/mingw32/bin/c_host.exe,
# as scripts/test.sh makes them.
# Usage: scripts/windows-main-job.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
version=$(sed -n 's/^project(QuorKVT VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup=$root/build/windows/QuorKVT-$version-setup.exe
demo_club=$root/build/windows/x64/bin/quorkvt-demo-club.exe
quorclock=$root/build/bin/quorclock
c_host=$root/build/mingw32/bin/c_host.exe
printouts=$root/demo/printouts

job=$root/build/windows/main-job
started=$(date +%s)
step_number=0
step_name=preparación

say() { echo "main-job: $*"; }
# Set once this run has them: a failure before then touches no display or prefix of the user's.
own_display=
own_prefix=
shots=0
fail() {
  echo "main-job: FALLO en el paso $step_number ($step_name): $*" >&2
  local picture=$job/$(printf '%02d' $((shots + 1)))-fallo.png
  [ -n "$own_display" ] && import -window root "$picture" 2>/dev/null &&
    echo "main-job: la pantalla está en $picture" >&2
  exit 1
}
step() {
  step_number=$((step_number + 1))
  step_name=$1
  say "paso $step_number: $step_name"
}
# Keeps the screen as it is now, numbered in the order taken and named by what it shows.
shot() {
  shots=$((shots + 1))
  import -window root "$job/$(printf '%02d' "$shots")-$1.png" || fail "no se pudo capturar la pantalla"
}
# The deliberate pauses of a person at the keyboard; every other wait is for an event.
pause() { sleep "${1:-1}"; }

for needed in "$setup" "$demo_club" "$quorclock" "$c_host"; do
  [ -e "$needed" ] || fail "falta $needed (hágalo scripts/build-windows.sh, o la compilación nativa y build/mingw32 como en scripts/test.sh)"
done

# --- waits: each polls for its event, with a generous time limit ---------------------------------
# until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, or fails the step naming WHAT.
until_true() {
  local limit=$1 what=$2
  shift 2
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "tras $limit s sigue sin ocurrir: $what"
    sleep 0.1
  done
}
# The visible window whose title matches the regular expression (the first of them).
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window "$1")" ]; }
no_window() { [ -z "$(window "$1")" ]; }
wait_window() { until_true "${2:-60}" "la ventana «$1»" has_window "$1"; window "$1"; }
wait_no_window() { until_true "${2:-60}" "que se cierre la ventana «$1»" no_window "$1"; }
# A click at a point of a window, from its top left corner; negative coordinates count from its
# right or bottom edge, where the buttons of the reading screens sit whatever their size.
click() {
  local id=$1 x=$2 y=$3 width height
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
  width=$WIDTH height=$HEIGHT
  [ "$x" -lt 0 ] && x=$((width + x))
  [ "$y" -lt 0 ] && y=$((height + y))
  xdotool mousemove --window "$id" "$x" "$y" click 1
}
# The close button of a window's title bar, as a person closes a window that has no key for it.
# (Alt+F4 is taken by the window manager, and Wine then believes Alt still held: the next Return
# went to the program as Alt+Return.)
close_by_title_bar() {
  local id=$1 left top width
  left=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
  top=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$id" | sed -n 's/^ *Width: *//p')
  xdotool mousemove "$((left + width - 11))" "$((top - 11))" click 1
}
# A click that closes a window, given again when the window is still there after a few seconds,
# as a person clicks again when the first click only brought the window to the front.
# Usage: click_to_close TITLE-REGEX CLICK-COMMAND...
click_to_close() {
  local title=$1 attempt end
  shift
  for attempt in 1 2 3; do
    "$@"
    end=$((SECONDS + 5))
    while [ "$SECONDS" -lt "$end" ]; do
      no_window "$title" && return 0
      sleep 0.1
    done
  done
  fail "la ventana «$title» no se cierra"
}
focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
type_slowly() { xdotool type --delay 200 "$1"; }

# --- a display of our own, with a window manager -------------------------------------------------
rm -rf "$job"
mkdir -p "$job/home" "$job/config" "$job/data"
pids=()
cleanup() {
  local pid
  [ -n "$own_prefix" ] && WINEPREFIX=$own_prefix wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
step "pantalla virtual y gestor de ventanas"
exec 3>"$job/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp >"$job/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
until_true 30 "el servidor X" test -s "$job/display"
export DISPLAY=:$(cat "$job/display")
own_display=$DISPLAY
openbox >"$job/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
until_true 30 "el gestor de ventanas" wm_ready

# Everything of this run below the job's folder: Wine's user folders follow HOME, and the clock
# simulator publishes its ports in XDG_CONFIG_HOME.
export HOME=$job/home XDG_CONFIG_HOME=$job/config XDG_DATA_HOME=$job/data
export WINEPREFIX=$job/wineprefix WINEDEBUG=-all
own_prefix=$WINEPREFIX
# No .NET and no browser engine (Wine would offer to install them), and no debugger: a crash ends
# the program at once.
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d'
drive_c=$WINEPREFIX/drive_c
install_dir=$drive_c/QuorKVT

# --- 1. the silent installation -------------------------------------------------------------------
step "instalación silenciosa"
wineboot --init >"$job/wineboot.log" 2>&1 && wineserver --wait || fail "Wine no pudo crear el prefijo"
# 32-bit hosts run in a 64-bit prefix (Windows' own WOW64), as on the clubs' PCs.
grep -q '^#arch=win64' "$WINEPREFIX/system.reg" || fail "el prefijo de Wine no es de 64 bits"
wine "$setup" /S >"$job/setup.log" 2>&1 || fail "el programa de instalación terminó con error"
wineserver --wait
for file in QuorKVT.exe quorkvt-convert.exe libpq.dll quorlink.dll x64/quorlink.dll \
            translations/qtbase_es.qm Desarrollo/quorlink.h guia/guia.md guia/QuorKVT-guia.pdf \
            Desinstalar.exe; do
  [ -e "$install_dir/$file" ] || fail "la instalación no dejó C:\\QuorKVT\\$file"
done
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuorKVT'
# In the 64-bit view, where the setup program writes it (plain "wine reg" may read the 32-bit one).
listed_in_programs() { wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1; }
listed_in_programs || fail "la instalación no aparece en la lista de programas de Windows"
file -b "$install_dir/quorlink.dll" | grep -q 'PE32 executable.*Intel 80386' ||
  fail "C:\\QuorKVT\\quorlink.dll no es la biblioteca de 32 bits"
shot instalado

# --- 2. the demo club, where the installed program looks for it ----------------------------------
# Without a Datos folder beside it, the program keeps the club's databases in the user's
# AppData\Roaming\QuorKVT\Datos and its settings in AppData\Local\QuorKVT\quorKVT.ini: the Windows
# demo club tool, started under Wine, puts them exactly there.
step "club de demostración"
documents='C:\Club'
documents_dir=$drive_c/Club
wine "$demo_club" "$documents" >"$job/demo-club.log" 2>&1 || fail "quorkvt-demo-club.exe falló: $(cat "$job/demo-club.log")"
data_dir=$(find "$drive_c/users" -path '*/AppData/Roaming/QuorKVT/Datos' -type d | head -n 1)
settings_file=$(find "$drive_c/users" -path '*/AppData/Local/QuorKVT/quorKVT.ini' | head -n 1)
[ -n "$data_dir" ] && [ -e "$data_dir/pal.db" ] && [ -e "$data_dir/config.db" ] ||
  fail "el club de demostración no dejó sus bases de datos en AppData\\Roaming\\QuorKVT\\Datos"
[ -n "$settings_file" ] || fail "el club de demostración no dejó quorKVT.ini en AppData\\Local\\QuorKVT"

# --- the clock on COM1 ------------------------------------------------------------------------------
clock_pid=
clock_log=
# Starts a new clock printing PRINTOUT once, and waits until it has published its port.
start_clock() {
  stop_clock
  clock_log=$job/reloj-$(basename "$1" .txt).log
  rm -f "$XDG_CONFIG_HOME/quorlink/ports/COM1"
  "$quorclock" --com 1 --once "$1" >"$clock_log" 2>&1 &
  clock_pid=$!
  pids+=("$clock_pid")
  until_true 30 "el puerto COM1 del reloj" test -L "$XDG_CONFIG_HOME/quorlink/ports/COM1"
}
# The clock unplugged, as the club does before the next one.
stop_clock() {
  [ -n "$clock_pid" ] || return 0
  kill "$clock_pid" 2>/dev/null || true
  wait "$clock_pid" 2>/dev/null || true
  clock_pid=
}
# Wine points the prefix's com1 at /dev/ttyS0 whenever the prefix starts: the link to the clock's
# port is made once the prefix is up, and checked again just before each reading.
link_com1() {
  local entry=$XDG_CONFIG_HOME/quorlink/ports/COM1
  if [ "$(readlink "$WINEPREFIX/dosdevices/com1")" != "$entry" ]; then
    ln -sfn "$entry" "$WINEPREFIX/dosdevices/com1"
  fi
  [ "$(readlink "$WINEPREFIX/dosdevices/com1")" = "$entry" ] ||
    fail "COM1 del prefijo de Wine no apunta al puerto del reloj"
}
clock_said() { grep -q "$1" "$clock_log"; }

# --- 3. the installed program ---------------------------------------------------------------------
main_title='V [0-9.]*$'
program_pid=
start_program() {
  (cd "$job/home" && exec wine 'C:\QuorKVT\QuorKVT.exe') >>"$job/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# "5 Salir" and "Sí", as a person leaves the program.
leave_program() {
  local main
  main=$(wait_window "$main_title")
  focus "$main"
  pause
  xdotool key alt+5
  local question
  question=$(wait_window '^Aviso$')
  focus "$question"
  pause
  xdotool key Return
  until_true 60 "que el programa termine tras «5 Salir»" program_ended
}

step "programa instalado en marcha"
start_program
main_window=$(wait_window "$main_title" 120)
link_com1
shot programa

# The installed conversion command's file from the same printout: the reference for a reading.
# Usage: expected_file LIST PRINTOUT -> the path of the file it wrote.
expected_file() {
  local list=$1 printout=$2 out=$drive_c/esperado/$list
  rm -rf "$out" && mkdir -p "$out"
  local arguments=(pigeons)
  [ "$list" != archive ] && arguments=(contest --list "$list" --contest 12 --licence 345)
  local written
  written=$(wine 'C:\QuorKVT\quorkvt-convert.exe' "${arguments[@]}" --root "C:\\esperado\\$list" \
              --printed "C:\\QuorKVT\\Impresiones de ejemplo\\$printout" 2>"$job/convert.log" | tr -d '\r') ||
    fail "quorkvt-convert.exe falló con $printout: $(cat "$job/convert.log")"
  find "$out" -type f -name '*.Txt' | head -n 1
}

# One reading in an open reading screen: "Leer Reloj", the print dialog left open for some
# seconds and cancelled, the whole printout waited for, "Cancelar", "Grabar Archivo", and the file
# compared with the conversion command's.
# Usage: read_clock SCREEN-TITLE LIST PRINTOUT FILE-NAME READ-X READ-Y SAVE-X SAVE-Y
read_clock() {
  local title=$1 list=$2 printout=$3 name=$4 screen written
  local folder=$documents_dir/Quor/12
  [ "$list" = archive ] && folder=$documents_dir/Quor/Palomas
  written=$folder/$name
  [ ! -e "$written" ] || fail "$name ya existía antes de la lectura"
  screen=$(wait_window "$title")
  link_com1
  focus "$screen"
  click "$screen" "$5" "$6"
  # Without a printer Windows says so in a message of its own ("Print", with OK); with one (Wine
  # takes the CUPS queues of the machine) Wine shows its printer dialog ("Print Setup"). Either is
  # answered with Escape, as a person cancels.
  local dialog
  dialog=$(wait_window '^(Print|Print Setup|Imprimir)$')
  shot "dialogo-de-impresion-$list"
  pause 4
  focus "$dialog"
  xdotool key Escape
  until_true 60 "que el reloj termine de imprimir $printout" clock_said 'printout sent'
  wait_window '^Printer Monitor$' >/dev/null
  pause 2
  shot "printer-monitor-$list"
  local monitor
  monitor=$(window '^Printer Monitor$')
  focus "$monitor"
  click "$monitor" 360 -13
  wait_no_window '^Printer Monitor$'
  pause
  shot "palomas-leidas-$list"
  focus "$screen"
  click "$screen" "$7" "$8"
  until_true 60 "el archivo $name" test -e "$written"
  local notice
  notice=$(wait_window '^Aviso$')
  shot "grabado-$list"
  focus "$notice"
  pause
  xdotool key Return
  wait_no_window '^Aviso$'
  local expected
  expected=$(expected_file "$list" "$printout")
  [ -n "$expected" ] || fail "quorkvt-convert.exe no escribió ningún archivo con $printout"
  if ! cmp "$expected" "$written"; then
    diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$written") >&2 || true
    fail "$name no es igual, byte a byte, al que escribe quorkvt-convert.exe con $printout"
  fi
  # Every pigeon line of the printout ("  3  |B -08-0765432M |...") is a pigeon line of the file.
  local printed listed
  printed=$(grep -cE '^ *[0-9]+ +\|' "$printouts/$printout")
  listed=$(grep -c '^  ' "$written" || true)
  [ "$listed" -eq "$printed" ] || fail "$name tiene $listed palomas; el reloj imprimió $printed"
  say "$name es igual al de quorkvt-convert.exe, con las $listed palomas del reloj"
}

# --- 4-6. three clocks in one run of the program --------------------------------------------------
step "primer reloj: lista de enceste"
start_clock "$printouts/basketing.txt"
focus "$main_window"
pause
xdotool key alt+2   # "2 Archivos"
pause
xdotool key Return  # "Enc/Comp"
reading=$(wait_window '^Leer Reloj Quor$')
focus "$reading"
pause
type_slowly 12
pause
xdotool key Tab
pause
xdotool key alt+l   # "Licencia"
pause
type_slowly 345
pause
xdotool key Tab
pause
shot concurso-y-socio
read_clock '^Leer Reloj Quor$' basketing basketing.txt E120034501.Txt 610 222 -210 -24

step "segundo reloj: lista de comprobación"
start_clock "$printouts/checking.txt"
focus "$reading"
pause
click "$reading" 218 230   # "Comprobacion"
pause
read_clock '^Leer Reloj Quor$' checking checking.txt C120034501.Txt 610 222 -210 -24

step "tercer reloj: lista de archivo en «Palomas»"
start_clock "$printouts/archive.txt"
focus "$reading"
pause
click_to_close '^Leer Reloj Quor$' click "$reading" 249 17   # "Salir" of the reading screen
focus "$main_window"
pause
xdotool key alt+2
pause
xdotool key Down Return  # "Palomas"
read_clock '^Extraer Palomas' archive archive.txt P01234.Txt -193 49 -193 -24
stop_clock

step "guía del usuario, desde «Ayuda»"
focus "$main_window"
pause
xdotool key alt+a   # "Ayuda"
pause
xdotool key Return  # "Guía del usuario"
guide=$(wait_window '^Guía del usuario de QuorKVT$')
pause 2
shot guia-del-usuario
focus "$guide"
click_to_close '^Guía del usuario de QuorKVT$' close_by_title_bar "$guide"

# The library's version, asked while the last reading's capture is still on: the program used to
# die here under Wine, with a reading not yet saved.
step "«Acerca de QuorKVT» tras las lecturas"
focus "$main_window"
pause
xdotool key alt+a   # "Ayuda"
pause
xdotool key Down Return  # "Acerca de QuorKVT"
about=$(wait_window '^Acerca de QuorKVT$')
pause 2
shot acerca-de-quorkvt
focus "$about"
click_to_close '^Acerca de QuorKVT$' close_by_title_bar "$about"

step "salir del programa"
leave_program
shot programa-cerrado

# --- 10. the program's start to its main window ----------------------------------------------------
# From the start of wine to the main window found by its title, polled every 20 ms, with the
# prefix up (wineserver running), five times; the program is left with "5 Salir" each time.
step "arranque del programa hasta su ventana principal"
times=()
for run in 1 2 3 4 5; do
  begin=$(date +%s%N)
  start_program
  end_by=$((SECONDS + 120))
  until has_window "$main_title"; do
    [ "$SECONDS" -lt "$end_by" ] || fail "la ventana principal no apareció en el arranque $run"
    sleep 0.02
  done
  times+=($(( ($(date +%s%N) - begin) / 1000000 )))
  leave_program
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
say "arranque hasta la ventana principal: mediana ${median} ms (${times[*]} ms)"

# --- 8. a 32-bit host with the installed drop-in ---------------------------------------------------
step "anfitrión de 32 bits con C:\\QuorKVT\\quorlink.dll"
file -b "$c_host" | grep -q 'PE32 executable' || fail "$c_host no es un programa de 32 bits"
mkdir -p "$job/host-config"
XDG_CONFIG_HOME=$job/host-config wine "$c_host" 'C:\QuorKVT\quorlink.dll' "$quorclock" \
  "$printouts/basketing.txt" 7 >"$job/c_host.log" 2>&1 ||
  fail "el anfitrión de 32 bits no capturó la impresión: $(tr -d '\r' <"$job/c_host.log")"
say "anfitrión de 32 bits: $(tr -d '\r' <"$job/c_host.log" | tail -n 1)"

# --- 9. the silent uninstallation ------------------------------------------------------------------
step "desinstalación silenciosa"
# A club may keep its Datos beside the program instead (the program then uses that folder): the
# uninstaller must leave it, and C:\QuorKVT around it.
cp -r "$data_dir" "$install_dir/Datos"
# The uninstaller runs a copy of itself from the temporary folder and returns at once: its end is
# the last file it removes, itself.
wine 'C:\QuorKVT\Desinstalar.exe' /S >"$job/uninstall.log" 2>&1 || fail "Desinstalar.exe terminó con error"
until_true 120 "que Desinstalar.exe termine" test ! -e "$install_dir/Desinstalar.exe"
wineserver --wait
for file in QuorKVT.exe quorkvt-convert.exe libpq.dll quorlink.dll x64 translations Desarrollo \
            'Impresiones de ejemplo' guia LICENCIA.txt LEAME.txt; do
  [ ! -e "$install_dir/$file" ] || fail "la desinstalación dejó C:\\QuorKVT\\$file"
done
left=$(cd "$install_dir" && find . -mindepth 1 -maxdepth 1 | sort | tr '\n' ' ')
[ "$left" = "./Datos " ] || fail "en C:\\QuorKVT debía quedar solo Datos, y queda: $left"
find "$drive_c" -path '*Start Menu/Programs/QuorKVT*' | grep -q . && fail "la desinstalación dejó el menú Inicio"
listed_in_programs && fail "la desinstalación dejó QuorKVT en la lista de programas de Windows"
for kept in "$data_dir/config.db" "$data_dir/pal.db" "$settings_file" \
            "$install_dir/Datos/config.db" "$install_dir/Datos/pal.db" \
            "$documents_dir/Quor/12/E120034501.Txt" "$documents_dir/Quor/12/C120034501.Txt" \
            "$documents_dir/Quor/Palomas/P01234.Txt"; do
  [ -e "$kept" ] || fail "la desinstalación se llevó un dato del club: $kept"
done
shot desinstalado

say "todo correcto en $(( $(date +%s) - started )) s; las pantallas están en $job"
