#!/bin/sh
# Runs the clock simulator, a Linux program, for a Windows host under Wine. Wine starts a Linux
# program but hands the host nothing to wait on or to stop it with, so the two meet in files:
# this script creates STATE.ready once the clock has published its port, the host creates
# STATE.stop to stop the clock, and this script writes the clock's exit status to STATE.status
# when it has ended. What the clock reports (that the port was opened, that its printout was sent)
# goes to STATE.log; the host shows it. (The host cannot look for the port's entry itself: to
# Windows a path ending in COM<n> names the device.) Before the clock starts, COM<PORT> of the
# Wine prefix is linked to the entry the clock publishes in the ports folder.
#
# The parent of this script says nothing about the host: Wine starts a Linux program through a
# process of its own that ends at once, sometimes only after this script has started. So a host
# that ended without asking (a crash) is not looked for. Instead this script writes nothing to the
# output it inherits, which would keep the host's test runner waiting while the clock lives on,
# and a clock that nobody stops ends after 15 minutes, longer than any test holds one.
# Usage: unix_clock.sh PORT STATE PROGRAM ARGUMENTS...
exec </dev/null >/dev/null 2>&1
port=$1
state=$2
shift 2
entry="$XDG_CONFIG_HOME/quorlink/ports/COM$port"
ln -sfn "$entry" "$WINEPREFIX/dosdevices/com$port"
rm -f "$state.ready" "$state.stop" "$state.status" "$state.log"
"$@" >"$state.log" 2>&1 &
clock=$!
while kill -0 "$clock" 2>/dev/null && [ ! -e "$entry" ]; do sleep 0.01; done
touch "$state.ready"
ticks=0
while kill -0 "$clock" 2>/dev/null && [ ! -e "$state.stop" ] && [ "$ticks" -lt 18000 ]; do
  sleep 0.05
  ticks=$((ticks + 1))
done
kill -TERM "$clock" 2>/dev/null
wait "$clock"
status=$?
echo $status >"$state.status.part"
mv "$state.status.part" "$state.status"
