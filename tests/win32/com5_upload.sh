#!/usr/bin/env bash
# quill-list.exe under Wine sends a list through Wine's COM5 to quill-sim:
#   com5_upload.sh WINDOWS_BUILD LINUX_BUILD
# COM5 is a link in the Wine prefix's dosdevices folder to the simulator's
# pseudo-terminal; what the simulator stored must be the list, XMODEM-padded.
# Needs WINEPREFIX set to a throwaway prefix.
set -euo pipefail
windows=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
: "${WINEPREFIX:?a throwaway Wine prefix}"

work=$(mktemp -d)
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  rm -f "$WINEPREFIX/dosdevices/com5"
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/flash"
# A full list: 300 entries, some 120 XMODEM blocks.
{
  echo '"VERSION";2;"Through COM5";;;;;;;;;'
  for i in $(seq 300); do
    printf '"DVB";"Channel %d";%d;0;27500;2;1;1051;1;"E";192;2\n' "$i" $((10700 + i))
  done
} >"$work/list.lst"
"$linux/sim/quill-sim" --link "$work/tty" --flash "$work/flash" --reboot-ms 300 \
  >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
# The simulator prints the device once the pseudo-terminal is ready.
for _ in $(seq 100); do
  [ -s "$work/sim.out" ] && break
  sleep 0.1
done
device=$(head -1 "$work/sim.out")
[ -c "$device" ] || { echo "quill-sim did not start:"; cat "$work/sim.err"; exit 1; }

mkdir -p "$WINEPREFIX/dosdevices"
ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"

# The port on its own first: exclusive, configurable, both spellings.
QUILL_TEST_COM5=1 wine "$windows/tests/win32/link_windows_test.exe" \
  --gtest_filter='WindowsSerialPort.Com5*' --gtest_brief=1 >"$work/port.out" 2>&1 ||
  { echo "The Win32 port on COM5 failed:"; cat "$work/port.out"; exit 1; }
grep -q '1 test.*PASSED\|PASSED.*1 test' "$work/port.out" ||
  { echo "The Win32 port test on COM5 did not run:"; cat "$work/port.out"; exit 1; }

status=0
(cd "$work" && timeout 120 wine "$windows/cli/quill-list.exe" upload COM5 list.lst) \
  >"$work/upload.out" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "quill-list.exe upload COM5 failed ($status):"
  cat "$work/upload.out" "$work/sim.err"
  exit 1
fi

expected="$work/expected"
cp "$work/list.lst" "$expected"
printf '\032' >>"$expected"
size=$(stat -c %s "$expected")
head -c $(( (128 - size % 128) % 128 )) /dev/zero >>"$expected"
cmp "$expected" "$work/flash/tuning.csv"
[ -s "$work/flash/favourites.csv" ]
echo "quill-list.exe upload COM5 under Wine: the simulator stored the list ($(stat -c %s "$work/list.lst") bytes) and the favourites"
