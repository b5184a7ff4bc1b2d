#!/usr/bin/env bash
# Starts the real program on a virtual screen as a new user would, opens a
# drawing window from the File menu, types command lines into the prompt
# bar's command line (a new layer, a line, then the drawing written to a
# file), and
# quits from the File menu. Passes when the typed lines took effect and the
# program ends by itself with code 0 having stored what a clean exit stores:
# the frames' placements.
source "$(dirname "$0")/start_program.sh"
xdotool windowfocus --sync "$frame" || true

# File, New Drawing, then File, Exit, through the keyboard as a user would
# without the mouse: the new drawing window's menus are those of CAD.MEN.
xdotool key alt+f
sleep 0.5
xdotool key d
sleep 1

# Tab takes the keyboard to the command line; Enter runs what was typed.
typed="$work/typed.DRG"
run_line() {
  xdotool key Tab
  sleep 0.5
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 0.5
}
run_line "NEWLAYER TypedRoads"
run_line "LINE [0,0] [100,0] [#]"
run_line "WRITEANYFILE $typed"

wait_file "$typed" || fail "the command lines typed into the prompt bar did not write the drawing"
# The layer the first typed line made is in the drawing written by the last.
grep -qi "TypedRoads" "$typed" || fail "the layer typed in the prompt bar is not in the drawing"

quit_program

defaults="$shared/Users/Guest/Tevan6.INI"
grep -qi '^\[MainFrame_TV\]' "$shared/vellmor.ini" || { echo "main frame placement not stored"; exit 1; }
grep -qi '^\[CADFrame\]' "$defaults" || { echo "no drawing window was open at exit"; exit 1; }
grep -q '^Terravane.exe - ' "$shared/Users/Guest/Modules.ver" || { echo "no Modules.ver"; exit 1; }
# The libraries the program starts answer with their own versions.
for module in Cad.dll Core.dll Database.dll Projection.dll Output.dll Spread.dll Survey.dll; do
  grep -q "^$module - [0-9]" "$shared/Users/Guest/Modules.ver" || { echo "$module has no version in Modules.ver"; cat "$shared/Users/Guest/Modules.ver"; exit 1; }
done
echo "started, opened a drawing window, ran typed command lines and quit cleanly"
