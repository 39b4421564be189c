#!/usr/bin/env bash
# The real quill-editor, read and used through the accessibility bus as a
# screen reader does (tests/smoke/atspi_check.py): every control of the main
# window with its find bar and of the entry dialog has a name, and an entry
# inserted through menu actions and editable text reaches the working file.
#   accessibility_smoke.sh EDITOR            on Xvfb
#   accessibility_smoke.sh EDITOR wayland    as a Wayland client of a headless
#                                            weston (nothing here needs X)
# Exit 77 (skipped) when Xvfb or weston, D-Bus, the AT-SPI bus or pyatspi is
# missing.
set -euo pipefail

editor=${1:?usage: accessibility_smoke.sh PATH_TO_QUILL_EDITOR [wayland]}
editor=$(realpath "$editor")
display=${2:-x11}
here=$(dirname "$(realpath "$0")")  # the run changes into its own folder below
bus_launcher=/usr/libexec/at-spi-bus-launcher
# pyatspi is Debian's, for Debian's Python; another python3 on PATH may lack it.
python=/usr/bin/python3

if [[ -z ${QUILL_SMOKE_INNER:-} ]]; then
  [[ -x $bus_launcher ]] || { echo "SKIP: $bus_launcher is missing (Debian package at-spi2-core)"; exit 77; }
  "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: $python has no pyatspi (Debian package python3-pyatspi)"; exit 77; }
fi
source "$(dirname "$0")/smoke_session.sh"
if [[ $display == wayland ]]; then
  for tool in weston dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    { echo "SKIP: Qt's Wayland platform is missing (Debian package qt6-wayland)"; exit 77; }
else
  smoke_on_xvfb dbus-run-session dbus-send
fi
# A session bus of its own, so the run neither sees nor disturbs a desktop's.
if [[ -z ${QUILL_SMOKE_BUS:-} ]]; then
  export QUILL_SMOKE_BUS=1
  exec dbus-run-session -- bash "$0" "$editor" "$display"
fi
smoke_workdir

fail() { echo "FAIL: $*"; exit 1; }

"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress

printf '"VERSION";2;"Accessibility list";;;;;;;;;\n"DVB";"First";11778;0;27500;1;1;1051;1;"E";192;48\n"DVB";"Second";12000;1;22000;2;0;1;1;"W";050;0\n' \
  >"$work/tuning.tmp"

platform=xcb
if [[ $display == wayland ]]; then
  # A compositor of its own, with its socket in a runtime folder of its own.
  export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=quill-smoke
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width=1600 --height=1000 >"$work/weston.log" 2>&1 &
  pids+=($!)
  wait_for "the compositor" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  platform=wayland
fi

cd "$work"
# The check finds menu items and buttons by their English names.
LANGUAGE=en QUILL_PSEUDO_LANGUAGE= QT_QPA_PLATFORM=$platform QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$editor" >"$work/editor.log" 2>&1 &
pids+=($!)

"$python" "$here/atspi_check.py" "$work/tuning.tmp" 12345 ||
  fail "read through the accessibility bus (the list above)"
echo "PASS"
