#!/usr/bin/env bash
# The first window takes the screen; a size the user gives it is the size it
# opens with next time.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
shot first_window
size() { xdotool getwindowgeometry "$frame" | sed -n 's/.*Geometry: //p'; }
read -r width height < <(size | tr x ' ')
# Under a window manager its frame takes a few pixels of the screen.
(( width >= 1580 && height >= 940 )) || fail "the first window is ${width}x${height} on a $screen_size screen"

xdotool windowsize --sync "$frame" 1200 800
sleep 1
given=$(size)
quit_program
start_program
[[ "$(size)" == "$given" ]] || fail "the window given $given opened as $(size)"
quit_program
echo "the first window took the screen and the size given to it was kept"
