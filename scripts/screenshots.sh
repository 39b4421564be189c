#!/usr/bin/env bash
# Takes the README's pictures from the real programs on Xvfb, so they show
# what the windows look like now:
#   screenshots.sh BUILD_DIR [OUT_DIR [LOOK_DIR]]
# OUT_DIR (default docs/) gets main-window.png, the main window with a sample
# list and the entry dialog beside it, and sending.png, the progress window
# of a send to quill-sim. LOOK_DIR (default OUT_DIR/looks, not for the
# README) gets the entry dialog and "Add transponders…" as they look at scale
# 1 and 2, in a dark style and with a font 1.5 times larger, and the main
# window with the entry dialog in each translation and in the pseudo-language
# (every text longer, accented), for a reviewer.
set -euo pipefail
usage="usage: scripts/screenshots.sh BUILD_DIR [OUT_DIR [LOOK_DIR]]"
build=$(realpath "${1:?$usage}")
out=$(realpath -m "${2:-$(dirname "$0")/../docs}")
looks=$(realpath -m "${3:-$out/looks}")

if [[ -z ${QUILL_SHOTS_INNER:-} ]]; then
  for tool in xvfb-run xdotool import openbox; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is not installed" >&2; exit 1; }
  done
  export QUILL_SHOTS_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$build" "$out" "$looks"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# wait_for, as the smoke runs poll the windows.
source "$(dirname "$0")/../tests/smoke/smoke_session.sh"
fail() { echo "screenshots: $*" >&2; exit 1; }
window() { xdotool search --onlyvisible --name "$1" | head -1; }

openbox >/dev/null 2>&1 & pids+=($!)

# A sample list as an installer might keep it.
cat >"$work/sample.csv" <<'CSV'
# description: Dish 1 - 19.2E / 13E
Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System
0,Das Erste HD,11494,22000,H,2/3,1019,1,19.2,E,1,On,0,DVB
1,ZDF HD,11362,22000,H,2/3,1011,1,19.2,E,1,On,0,DVB
2,arte,10744,22000,H,5/6,1051,1,19.2,E,1,Off,0,DVB
3,ORF1,12692,22000,H,5/6,1115,1,19.2,E,1,On,0,DVB
4,Rai 1,11766,27500,V,2/3,12400,318,13.0,E,2,On,0,DVB
5,Rai 2,10992,27500,V,2/3,300,318,13.0,E,2,Off,0,DVB
6,TV5Monde,12476,29900,H,3/4,15700,318,13.0,E,2,On,0,DVB
7,Euronews,11034,27500,V,3/4,1400,318,13.0,E,2,Off,0,DVB
8,Test 5W,11591,30000,V,3/4,1,1,5.0,W,3,On,0,DVB
9,Test 1W,10778,27500,V,5/6,1,1,0.8,W,4,Off,0,DVB
CSV
"$build/cli/quill-list" from-csv "$work/sample.csv" "$work/tuning.tmp" 2>/dev/null

# quill-sim stands in for the meter on COM1, at the line's real speed.
"$build/sim/quill-sim" --link "$work/meter" --baud-pace >/dev/null 2>&1 & pids+=($!)
wait_for "quill-sim" test -e "$work/meter"

(cd "$work" && QUILL_COM1="$work/meter" HOME="$work" XDG_CONFIG_HOME="$work/config" \
  "$build/app/quill-editor" >"$work/editor.log" 2>&1) & pids+=($!)
wait_for "the main window" window "^Channel list editor"
main=$(window "^Channel list editor")
xdotool windowactivate --sync "$main" windowmove "$main" 20 40
sleep 0.5

mkdir -p "$out"
# Row 3 (memory 2) in the entry dialog, moved beside the grid.
xdotool key Down Down Return
wait_for "the entry dialog" window "^Memory [0-9]+$"
dialog=$(window "^Memory [0-9]+$")
xdotool windowmove "$dialog" 860 60
sleep 0.5
import -window root -crop 1100x480+10+25 +repage "$out/main-window.png"
# A click on the main window commits the unchanged entry and hides the dialog.
xdotool mousemove --window "$main" 120 200 click 1
wait_for "the dialog to close" bash -c "! xdotool search --onlyvisible --name '^Memory [0-9]+$'"

# Send channel list to instrument > On COM1, a few seconds into the transfer.
xdotool windowactivate --sync "$main" key alt+s
sleep 0.3
xdotool key 1
wait_for "the progress window" window "^Send channel list$"
sleep 0.4
import -window root -crop 840x440+10+30 +repage "$out/sending.png"
kill "$(xdotool getwindowpid "$main")" 2>/dev/null || true

# One more editor per look, each in a folder of its own (an editor holds its
# folder's working file): the entry dialog on memory 2, then "Add
# transponders…", each window alone.
look() {
  local name=$1; shift
  local dir="$work/look-$name"
  mkdir -p "$dir"
  cp "$work/tuning.tmp" "$dir/"
  wait_for "the last editor to end" bash -c "! xdotool search --onlyvisible --name '^Channel list editor'"
  (cd "$dir" && exec env "$@" HOME="$dir" XDG_CONFIG_HOME="$dir/config" \
    "$build/app/quill-editor" >"$dir/editor.log" 2>&1) & pids+=($!)
  local editor=$!
  wait_for "the main window ($name)" window "^Channel list editor"
  local main
  main=$(window "^Channel list editor")
  xdotool windowactivate --sync "$main"
  sleep 0.3
  xdotool key Down Down Return
  wait_for "the entry dialog ($name)" window "^Memory [0-9]+$"
  sleep 0.5
  import -window "$(window "^Memory [0-9]+$")" "$looks/entry-dialog-$name.png"
  xdotool key Return  # Ok commits and hides
  wait_for "the dialog to close ($name)" bash -c "! xdotool search --onlyvisible --name '^Memory [0-9]+$'"
  xdotool windowactivate --sync "$main" key alt+c
  sleep 0.3
  xdotool key a
  wait_for "Add transponders ($name)" window "^Add transponders$"
  sleep 0.5
  import -window "$(window "^Add transponders$")" "$looks/add-transponders-$name.png"
  xdotool key Escape
  kill "$editor" 2>/dev/null || true
}
# The main window and the entry dialog in another language. The captions are
# translated, so the windows are found by the editor's process.
language_look() {
  local name=$1; shift
  local dir="$work/language-$name"
  mkdir -p "$dir"
  cp "$work/tuning.tmp" "$dir/"
  (cd "$dir" && exec env "$@" HOME="$dir" XDG_CONFIG_HOME="$dir/config" \
    "$build/app/quill-editor" >"$dir/editor.log" 2>&1) & pids+=($!)
  local editor=$!
  local shown="xdotool search --onlyvisible --pid $editor"
  wait_for "the main window ($name)" bash -c "$shown | grep -q ."
  local main
  main=$($shown | head -1)
  xdotool windowactivate --sync "$main" windowmove "$main" 20 40
  sleep 0.5
  xdotool key Down Down Return
  wait_for "the entry dialog ($name)" bash -c "[ \$($shown | wc -l) -ge 2 ]"
  local dialog
  dialog=$($shown | grep -vx "$main" | tail -1)
  xdotool windowmove "$dialog" 1010 60
  sleep 0.5
  import -window root -crop 1580x700+10+25 +repage "$looks/language-$name.png"
  kill "$editor" 2>/dev/null || true
  wait "$editor" 2>/dev/null || true
}

mkdir -p "$looks"
for language in de fr it es pl; do
  language_look "$language" LANGUAGE="$language" LANG=C.UTF-8
done
language_look pseudo QUILL_PSEUDO_LANGUAGE=1
look 1x QT_SCALE_FACTOR=1
look 2x QT_SCALE_FACTOR=2
look dark QT_STYLE_OVERRIDE=Adwaita-Dark
look font-1.5x QT_FONT_DPI=144
echo "screenshots: $out/main-window.png $out/sending.png, and the looks in $looks"
