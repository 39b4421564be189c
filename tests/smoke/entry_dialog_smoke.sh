#!/usr/bin/env bash
# Drives the real quill-editor on Xvfb with xdotool:
#  Enter opens the entry dialog on row 1, a frequency is typed, the focus goes
#  to another program (the dialog stays and nothing is written), a click on the
#  main window commits and hides the dialog without touching the working file,
#  and a Delete on an empty row (answered OK) writes the table: the working
#  file then holds the typed frequency. Typing a letter in the grid moves no
#  row, and Entry > Insert from the menu (keys and mouse) opens the dialog
#  and leaves it on the screen when the menu closes.
# Exit 77 (skipped) when the X tools are missing.
set -euo pipefail

editor=${1:?usage: entry_dialog_smoke.sh PATH_TO_QUILL_EDITOR}
editor=$(realpath "$editor")

source "$(dirname "$0")/smoke_session.sh"
smoke_on_xvfb xdotool
smoke_workdir

fail() {
  echo "FAIL: $*"
  echo "--- windows"
  for w in $(xdotool search --name '' 2>/dev/null); do
    echo "$w '$(xdotool getwindowname "$w" 2>/dev/null)' $(xwininfo -id "$w" 2>/dev/null | grep -E 'Map State' | tr -s ' ')"
  done
  exit 1
}


dialog_visible() { xdotool search --onlyvisible --name '^Memory 0$'; }
dialog_hidden() { ! dialog_visible; }
focus_is() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
focus_is_not() { ! focus_is "$1"; }

wm=
if command -v openbox >/dev/null; then
  # Windows mapped while openbox starts up can stay unmapped for good:
  # start the editor once openbox runs its start-up command.
  openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
  pids+=($!)
  wm=openbox
  wait_for "the window manager" test -e "$work/wm-ready"
fi

printf '"VERSION";2;"Smoke list";;;;;;;;;\n"DVB";"First";11778;0;27500;1;1;1051;1;"E";192;48\n"DVB";"Second";12000;1;22000;2;0;1;1;"W";050;0\n' \
  >"$work/tuning.tmp"
cp "$work/tuning.tmp" "$work/before.tmp"

cd "$work"
QT_QPA_PLATFORM=xcb "$editor" >"$work/editor.log" 2>&1 &
pids+=($!)

wait_for "the main window" xdotool search --onlyvisible --name '^Channel list editor for Velmora Quill\.'
main=$(xdotool search --onlyvisible --name '^Channel list editor for Velmora Quill\.' | head -1)
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT

# Row 1 is current at start; give the main window the keyboard.
xdotool windowfocus --sync "$main"
xdotool key Return
wait_for "the entry dialog" dialog_visible
dialog=$(dialog_visible | head -1)
wait_for "the dialog's focus" focus_is "$dialog"

# Focus starts on Ok; Tab reaches the frequency.
xdotool key Tab ctrl+a
xdotool type --delay 20 12345

# The window manager's close (openbox binds Alt+F4) does not dismiss it.
if [[ -n $wm ]]; then
  xdotool key alt+F4
  sleep 1  # room for a wrong close to show
  dialog_visible >/dev/null || fail "Alt+F4 closed the dialog"
  cmp -s "$work/tuning.tmp" "$work/before.tmp" || fail "Alt+F4 wrote the working file"
fi

# Another program takes the focus: the dialog neither commits nor hides.
if command -v display >/dev/null; then
  display -size 120x80 -title other xc:white &
  pids+=($!)
  wait_for "the other program" xdotool search --onlyvisible --name '^other$'
  other=$(xdotool search --onlyvisible --name '^other$' | head -1)
  xdotool windowfocus --sync "$other"
  wait_for "the other program's focus" focus_is "$other"
  sleep 1  # room for a wrong commit to show: Qt reports a lost focus late
  dialog_visible >/dev/null || fail "the dialog left the screen when another program took the focus"
  cmp -s "$work/tuning.tmp" "$work/before.tmp" || fail "the working file changed"
fi

# A click on the main window commits: on the grid's lower part, in a column
# away from the dialog and clear of the scroll bar.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
click_y=$((main_y + main_h * 3 / 5))
click_x=
for x in $((main_x + 100)) $((main_x + main_w / 2)) $((main_x + main_w - 80)); do
  if ! ((x >= X && x < X + WIDTH && click_y >= Y && click_y < Y + HEIGHT)); then
    click_x=$x
    break
  fi
done
[[ -n $click_x ]] || fail "the dialog covers the main window"
xdotool mousemove --sync "$click_x" "$click_y" click 1
wait_for "the dialog to hide after the click" dialog_hidden
cmp -s "$work/tuning.tmp" "$work/before.tmp" || fail "the click wrote the working file"

# The click made an empty row current. Delete it, answering OK: the table,
# with the committed entry, is written to the working file.
xdotool windowfocus --sync "$main"
xdotool key Delete
wait_for "the delete question" focus_is_not "$main"
xdotool key Return
wait_for "the working file to be written" bash -c "! cmp -s '$work/tuning.tmp' '$work/before.tmp'"

grep -q '^"DVB";"First";12345;0;27500;1;1;1051;1;"E";192;48$' "$work/tuning.tmp" ||
  fail "the working file does not hold the committed frequency"
grep -q '^"DVB";"Second";12000;' "$work/tuning.tmp" || fail "the second entry is gone"

# Typing in the grid moves nothing: a letter that jumped to "Second" would
# make Enter open row 2.
xdotool windowfocus --sync "$main"
xdotool key ctrl+Home
xdotool type --delay 20 s
xdotool key Return
wait_for "the entry dialog after typing" dialog_visible
xdotool mousemove --sync "$click_x" "$click_y" click 1
wait_for "the dialog to hide after typing" dialog_hidden

# Entry > Insert from the menu opens the dialog, and it stays when the menu
# closes: first by keys (Alt+E, I), then by mouse.
any_dialog() { xdotool search --onlyvisible --name '^Memory [0-9]+$'; }
no_dialog() { ! any_dialog; }
windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
popup_shown() { [[ -n $(comm -13 <(echo "$before") <(windows)) ]]; }

xdotool windowfocus --sync "$main"
before=$(windows)
xdotool key alt+e
wait_for "the Entry menu" popup_shown
popup=$(comm -13 <(echo "$before") <(windows) | head -1)
eval "$(xdotool getwindowgeometry --shell "$popup")"
popup_x=$X popup_y=$Y
xdotool key i
wait_for "the entry dialog from Alt+E, I" any_dialog
sleep 1  # room for the closing menu to take the dialog away
any_dialog >/dev/null || fail "the dialog opened by Alt+E, I left the screen"
xdotool mousemove --sync "$click_x" "$click_y" click 1
wait_for "the dialog to hide after Alt+E, I" no_dialog

xdotool windowfocus --sync "$main"
before=$(windows)
xdotool mousemove --sync $((popup_x + 10)) $((popup_y - 8)) click 1  # the Entry title
wait_for "the Entry menu by mouse" popup_shown
xdotool mousemove --sync $((popup_x + 30)) $((popup_y + 11)) click 1  # its first item, Insert
wait_for "the entry dialog from the menu" any_dialog
sleep 1
any_dialog >/dev/null || fail "the dialog opened from the menu by mouse left the screen"
xdotool mousemove --sync "$click_x" "$click_y" click 1
wait_for "the dialog to hide after the menu insert" no_dialog
echo "PASS"
