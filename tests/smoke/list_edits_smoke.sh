#!/usr/bin/env bash
# Drives the real quill-editor on Xvfb with xdotool and the X clipboard:
#  Ctrl+C on a row puts it on the clipboard as TAB text with the export's
#  header (read back with xclip; the same probe finds where the rows are),
#  two rows dragged down and dropped between two rows move there and are
#  written to the working file, and text another program put on the clipboard
#  is pasted at the current row by Ctrl+V; a press on an unmarked row and a
#  move mark a range rather than drag.
# Exit 77 (skipped) when the X tools are missing.
set -euo pipefail

editor=${1:?usage: list_edits_smoke.sh PATH_TO_QUILL_EDITOR}
editor=$(realpath "$editor")

source "$(dirname "$0")/smoke_session.sh"
smoke_on_xvfb xdotool xclip
smoke_workdir

fail() { echo "FAIL: $*"; exit 1; }

if command -v openbox >/dev/null; then
  openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
  pids+=($!)
  wait_for "the window manager" test -e "$work/wm-ready"
fi

{
  echo '"VERSION";2;"Smoke list";;;;;;;;;'
  for i in $(seq 1 40); do echo "\"DVB\";\"Mux $i\";$((11000 + i));0;27500;1;1;1051;1;\"E\";192;48"; done
} >"$work/tuning.tmp"

cd "$work"
QT_QPA_PLATFORM=xcb "$editor" >"$work/editor.log" 2>&1 &
pids+=($!)

title='^Channel list editor for Velmora Quill\.'
wait_for "the main window" xdotool search --onlyvisible --name "$title"
main=$(xdotool search --onlyvisible --name "$title" | head -1)
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_h=$HEIGHT
xdotool windowfocus --sync "$main"

names() { grep -o '^"DVB";"[^"]*"' "$work/tuning.tmp" | cut -d'"' -f4 | head -"$1" | paste -sd,; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
# xclip stays to serve what it put there: keep it off the caller's output.
to_clipboard() { xclip -selection clipboard >/dev/null 2>&1; }
name_x=$((main_x + 90))  # in the Name column, right of the memory numbers

# The memory of the row under height y, as Ctrl+C puts it on the clipboard.
# Clicks on neighbouring heights land apart, or two would be a double click.
memory_at() {
  printf 'none' | to_clipboard
  wait_for "xclip to own the clipboard" clipboard_is none
  xdotool mousemove --sync $((name_x + $1 % 2 * 40)) "$1" click 1
  xdotool key ctrl+c
  local text
  for _ in $(seq 1 50); do
    text=$(clipboard || true)
    [[ $text != none ]] && break
    sleep 0.05
  done
  sed -n 2p <<<"$text" | cut -f1
}

# Where the rows are: walk down from a third of the window to the next two
# row boundaries.
y=$((main_y + main_h / 3))
first=$(memory_at "$y")
[[ $first =~ ^[0-9]+$ ]] || fail "Ctrl+C on a row gave no entry: '$(clipboard)'"
boundaries=()
memory=$first
while ((${#boundaries[@]} < 2)); do
  y=$((y + 1))
  ((y < main_y + main_h)) || fail "no row boundary found"
  m=$(memory_at "$y")
  if [[ $m != "$memory" ]]; then
    boundaries+=("$y")
    memory=$m
  fi
done
row_h=$((boundaries[1] - boundaries[0]))
top0=$((boundaries[0] - (first + 1) * row_h))  # the top of memory 0
row_y() { echo $((top0 + $1 * row_h + row_h / 2)); }
gap_y() { echo $((top0 + $1 * row_h)); }
((top0 > main_y)) || fail "memory 0 would be above the window ($top0)"

# The copied row, with the export's header.
memory_at "$(row_y 2)" >/dev/null
copied=$(clipboard)
[[ $(sed -n 1p <<<"$copied" | tr -d '\r') == $'Memory\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t22KHz\tLNB Type\tSystem' ]] ||
  fail "the copied header is '$(sed -n 1p <<<"$copied")'"
[[ $(sed -n 2p <<<"$copied" | cut -f1-3) == $'2\tMux 3\t11003' ]] || fail "the copied row is '$(sed -n 2p <<<"$copied")'"

# Memories 1 and 2 dragged into the gap before memory 5.
xdotool mousemove --sync "$name_x" "$(row_y 1)" click 1
xdotool keydown shift mousemove --sync "$name_x" "$(row_y 2)" click 1 keyup shift
before=$(names 6)
xdotool mousemove --sync "$name_x" "$(row_y 1)" mousedown 1
for step in 4 8 12 16 24; do
  xdotool mousemove --sync "$name_x" $(($(row_y 1) + step))
  sleep 0.05
done
xdotool mousemove --sync "$name_x" "$(gap_y 5)"
sleep 0.2
xdotool mousemove --sync "$name_x" $(($(gap_y 5) + 1))
sleep 0.2
xdotool mouseup 1
wait_for "the drop to be written" bash -c "[[ \$(grep -o '^\"DVB\";\"[^\"]*\"' '$work/tuning.tmp' | cut -d'\"' -f4 | head -6 | paste -sd,) != '$before' ]]"
[[ $(names 6) == "Mux 1,Mux 4,Mux 5,Mux 2,Mux 3,Mux 6" ]] || fail "after the drop the list begins $(names 6)"

# Text another program put on the clipboard, pasted at memory 0.
printf 'Pasted\t12345\t27500\tH\t3/4\t1\t1\t19.2\tE\t1\tOff\t0\tDVB\n' | to_clipboard
xdotool mousemove --sync "$name_x" "$(row_y 0)" click 1
xdotool key ctrl+v
wait_for "the paste to be written" grep -q '"Pasted";12345;' "$work/tuning.tmp"
[[ $(names 3) == "Pasted,Mux 1,Mux 4" ]] || fail "after the paste the list begins $(names 3)"

# A press on an unmarked row and a move mark the rows passed over instead of
# dragging: Ctrl+C then copies memories 3 to 5, and no row moved.
before=$(names 8)
printf 'none' | to_clipboard
wait_for "xclip to own the clipboard" clipboard_is none
xdotool mousemove --sync "$name_x" "$(row_y 3)" mousedown 1
for quarter in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --sync "$name_x" $(($(row_y 3) + quarter * row_h / 4))
  sleep 0.05
done
xdotool mouseup 1
xdotool key ctrl+c
marked() { [[ $(clipboard | tail -n +2 | cut -f1 | tr -d '\r' | paste -sd,) == "3,4,5" ]]; }
wait_for "the marked rows on the clipboard" marked
[[ $(names 8) == "$before" ]] || fail "marking rows moved them: $(names 8)"
echo "PASS"
