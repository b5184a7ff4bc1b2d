#!/usr/bin/env bash
# The first window opens 800 by 600, as a placement never stored does; a
# size the user gives it is the size it opens with next time.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
shot first_window
size() { xdotool getwindowgeometry "$frame" | sed -n 's/.*Geometry: //p'; }
read -r width height < <(size | tr x ' ')
# Under a window manager its frame takes a few pixels of the 800 by 600.
(( width >= 780 && width <= 800 && height >= 560 && height <= 600 )) ||
  fail "the first window is ${width}x${height}, not 800x600"

xdotool windowsize --sync "$frame" 1200 800
sleep 1
given=$(size)
quit_program
start_program
[[ "$(size)" == "$given" ]] || fail "the window given $given opened as $(size)"
quit_program
echo "the first window opened 800x600 and the size given to it was kept"
