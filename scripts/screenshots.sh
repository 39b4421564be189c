#!/usr/bin/env bash
# Takes the README's pictures from the real programs on Xvfb, so they show
# what the windows look like now:
#   screenshots.sh BUILD_DIR [OUT_DIR]     (OUT_DIR defaults to docs/)
# main-window.png: the main window with a sample list and the entry dialog
# beside it; sending.png: the progress window of a send to quill-sim.
set -euo pipefail
usage="usage: scripts/screenshots.sh BUILD_DIR [OUT_DIR]"
build=$(realpath "${1:?$usage}")
out=$(realpath -m "${2:-$(dirname "$0")/../docs}")

if [[ -z ${QUILL_SHOTS_INNER:-} ]]; then
  for tool in xvfb-run xdotool import openbox; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is not installed" >&2; exit 1; }
  done
  export QUILL_SHOTS_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x860x24" bash "$0" "$build" "$out"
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
echo "screenshots: $out/main-window.png $out/sending.png"
