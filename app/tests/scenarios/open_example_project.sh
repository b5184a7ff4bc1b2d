#!/usr/bin/env bash
# The example project that ships with the program opens from File, Open
# Project on a new account: its drawing and point database are found beside
# the project file without a question, and the project then names them there;
# the drawing's window takes the drawing's name. The file dialog starts in the
# examples' folder.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
shot before_open

# On a first start the file dialog starts among the examples: the name alone opens it.
open_project "$(basename "$project")" "$project"
sleep 2
names=$(program_window_names)
[[ "$names" == "$project - Terravane [Orvanta mode]" ]] || fail "the project asked or told something: $names"
# The site's boundary and building in pen 1, its title in pen 7, in the
# drawing window's view.
expect_pixels before_open example_project '#ff0000' '> 500' "the example's site does not show when the project opens"
expect_pixels before_open example_project '#00ffff' '> 100' "the example's title does not show when the project opens"
key() { sed -n "s/^$1=//p" "$project" | tr -d '\r'; }
[[ "$(key Drawing)" == "$shared/Examples/Site.drg" ]] || fail "the project's drawing is $(key Drawing)"
[[ "$(key Quorvale)" == "$shared/Examples/Site.dtm" ]] || fail "the project's point database is $(key Quorvale)"
# Its drawing's window is named by the drawing's file, not "Untitled".
maximise_drawing_window
caption=$(xdotool getwindowname "$frame")
[[ "$caption" == *" - [Site.drg]" ]] || fail "the example drawing's window is shown as '$caption'"
quit_program
# The point database opened: its display settings were marked read.
grep -q '^Updated=1,1,1,1,1,1' "$project" || fail "the project's point database did not open"
[[ ! -e "$shared/Examples/Site.LOK" ]] || fail "the example drawing stays locked"
echo "the example project opened with its drawing and points"
