#!/usr/bin/env bash
# quill-list.exe under Wine sends a list through Wine's COM5 to quill-sim:
#   com5_upload.sh WINDOWS_BUILD LINUX_BUILD
# COM5 is a link in the Wine prefix's dosdevices folder to the simulator's
# pseudo-terminal; what the simulator stored must be the list, XMODEM-padded.
# The native quill-list sends the same list to a simulator of its own first,
# and both times are reported side by side (figures, not a pass mark): the
# whole command's, and the port's from open to close as the serial trace
# tells it, which leaves out Wine's own start and end.
# Needs WINEPREFIX set to a throwaway prefix.
set -euo pipefail
windows=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
: "${WINEPREFIX:?a throwaway Wine prefix}"

work=$(mktemp -d)
sim_pid=
cleanup() {
  # A killed child's wait answers 143; under set -e that would end the
  # script with it, so the pair's own result would be lost.
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -f "$WINEPREFIX/dosdevices/com5"
  rm -rf "$work"
}
trap cleanup EXIT

# A full list: 300 entries, some 120 XMODEM blocks.
{
  echo '"VERSION";2;"Through COM5";;;;;;;;;'
  for i in $(seq 300); do
    printf '"DVB";"Channel %d";%d;0;27500;2;1;1051;1;"E";192;2\n' "$i" $((10700 + i))
  done
} >"$work/list.lst"
expected="$work/expected"
cp "$work/list.lst" "$expected"
printf '\032' >>"$expected"
size=$(stat -c %s "$expected")
head -c $(( (128 - size % 128) % 128 )) /dev/zero >>"$expected"

# start_sim NAME: a fresh simulator storing into $work/NAME; sets sim_pid and device.
start_sim() {
  mkdir "$work/$1"
  "$linux/sim/quill-sim" --link "$work/$1.tty" --flash "$work/$1" --reboot-ms 300 \
    >"$work/$1.out" 2>"$work/$1.err" &
  sim_pid=$!
  # The simulator prints the device once the pseudo-terminal is ready.
  for _ in $(seq 100); do
    [ -s "$work/$1.out" ] && break
    sleep 0.1
  done
  device=$(head -1 "$work/$1.out")
  [ -c "$device" ] || { echo "quill-sim did not start:"; cat "$work/$1.err"; exit 1; }
}

stop_sim() {
  kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null || true
  sim_pid=
}

# check_stored NAME: the simulator stored the list, padded, and the favourites.
check_stored() {
  cmp "$expected" "$work/$1/tuning.csv" || { echo "$1: quill-sim did not store the list"; exit 1; }
  [ -s "$work/$1/favourites.csv" ] || { echo "$1: quill-sim stored no favourites"; exit 1; }
}

# seconds START END, from $EPOCHREALTIME values
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
# open_seconds TRACE: from the port's open to its close
open_seconds() { awk '$2 == "open" { o = $1 } $2 == "close" { c = $1 } END { printf "%.1f", c - o }' "$1"; }

start_sim native
start=$EPOCHREALTIME
(cd "$work" && QUILL_TRACE="$work/native.trace" timeout 120 "$linux/cli/quill-list" upload "$device" list.lst) \
  >"$work/native.txt" 2>&1 ||
  { echo "quill-list upload failed:"; cat "$work/native.txt" "$work/native.err"; exit 1; }
native_seconds=$(seconds "$start" "$EPOCHREALTIME")
stop_sim
check_stored native

start_sim wine
mkdir -p "$WINEPREFIX/dosdevices"
ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"

# The port on its own first: exclusive, configurable, both spellings.
QUILL_TEST_COM5=1 wine "$windows/tests/win32/link_windows_test.exe" \
  --gtest_filter='WindowsSerialPort.Com5*' --gtest_brief=1 >"$work/port.out" 2>&1 ||
  { echo "The Win32 port on COM5 failed:"; cat "$work/port.out"; exit 1; }
grep -q '1 test.*PASSED\|PASSED.*1 test' "$work/port.out" ||
  { echo "The Win32 port test on COM5 did not run:"; cat "$work/port.out"; exit 1; }

status=0
start=$EPOCHREALTIME
(cd "$work" && QUILL_TRACE="$work/wine.trace" timeout 120 wine "$windows/cli/quill-list.exe" upload COM5 list.lst) \
  >"$work/upload.out" 2>&1 || status=$?
wine_seconds=$(seconds "$start" "$EPOCHREALTIME")
if [ "$status" -ne 0 ]; then
  echo "quill-list.exe upload COM5 failed ($status):"
  cat "$work/upload.out" "$work/wine.err"
  exit 1
fi
check_stored wine
echo "quill-list.exe upload COM5 under Wine: the simulator stored the list ($(stat -c %s "$work/list.lst") bytes) and the favourites"
echo "upload of 300 entries, port open to close: $(open_seconds "$work/wine.trace") s under Wine," \
  "$(open_seconds "$work/native.trace") s native (whole command: ${wine_seconds} s and ${native_seconds} s)"
