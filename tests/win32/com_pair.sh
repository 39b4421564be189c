#!/usr/bin/env bash
# Runs the Windows link tests that need a real line under Wine:
#   com_pair.sh WINDOWS_BUILD
# COM6 and COM7 are links in the Wine prefix's dosdevices folder to the two
# ends of one socat pseudo-terminal pair, so a test can play both ends.
# Needs WINEPREFIX set to a throwaway prefix.
set -euo pipefail
windows=$(cd "$1" && pwd)
: "${WINEPREFIX:?a throwaway Wine prefix}"

work=$(mktemp -d)
socat_pid=
cleanup() {
  # A killed child's wait answers 143; under set -e that would end the
  # script with it, so the pair's own result would be lost.
  if [ -n "$socat_pid" ]; then
    kill "$socat_pid" 2>/dev/null || true
    wait "$socat_pid" 2>/dev/null || true
  fi
  rm -f "$WINEPREFIX/dosdevices/com6" "$WINEPREFIX/dosdevices/com7"
  rm -rf "$work"
}
trap cleanup EXIT

socat pty,raw,echo=0,link="$work/a" pty,raw,echo=0,link="$work/b" 2>"$work/socat.err" &
socat_pid=$!
for _ in $(seq 100); do
  [ -e "$work/a" ] && [ -e "$work/b" ] && break
  sleep 0.1
done
[ -c "$work/a" ] && [ -c "$work/b" ] || { echo "socat made no pair:"; cat "$work/socat.err"; exit 1; }
mkdir -p "$WINEPREFIX/dosdevices"
ln -sfn "$(readlink -f "$work/a")" "$WINEPREFIX/dosdevices/com6"
ln -sfn "$(readlink -f "$work/b")" "$WINEPREFIX/dosdevices/com7"

QUILL_TEST_COM_PAIR=1 timeout 120 wine "$windows/tests/win32/link_windows_test.exe" \
  --gtest_filter='WindowsSerialLink.*:*SerialPortContract*' --gtest_brief=1 >"$work/pair.out" 2>&1 ||
  { echo "The Windows link tests on COM6 and COM7 failed:"; cat "$work/pair.out"; exit 1; }
if grep -q SKIPPED "$work/pair.out"; then
  echo "The Windows link tests on COM6 and COM7 were skipped:"; cat "$work/pair.out"; exit 1
fi
echo "The Windows link tests on COM6 and COM7 under Wine: $(grep -o '[0-9]* tests\? from' "$work/pair.out" | head -1 | cut -d' ' -f1) passed"
