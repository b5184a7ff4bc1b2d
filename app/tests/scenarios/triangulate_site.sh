#!/usr/bin/env bash
# The example site triangulated from the terrain mode's Terrain, Model menu:
# the settings question comes up with the project's settings, and OK makes
# the model anew. With lines no longer than 21 m, the grid's sides stay and
# the squares' diagonals (28 m) go; leaving, the database is saved on Yes.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# Points and lines shown, names and heights off so that only lines change.
set_display_switches "$project" "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_project_setting "$project" Terrain BaseSurf 1
set_project_setting "$project" Terrain Search 21
set_project_setting "$project" Terrain TriRetain 0
set_project_setting "$project" Terrain TriPass 1
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
open_project "$project"

keys "$frame" alt+o t
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$frame")" == *"[Terrain mode]"* ]] && break
  sleep 0.1
done
[[ "$(xdotool getwindowname "$frame")" == *"[Terrain mode]"* ]] ||
  fail "Modes, Terrain leaves the caption at: $(xdotool getwindowname "$frame")"
# The command shows the whole drawing first: so does the picture before it
# (View, Zoom, Home).
keys "$frame" F7
sleep 2
shot before_model
# The lines in the pen of their surface, 16.
lines_before=$(count_pixels before_model '#550000' 0 0 1600 1000)
(( lines_before > 800 )) || fail "the example's lines do not show: $lines_before pixels of their pen"

keys "$frame" alt+t m t
settings=$(wait_window "^Triangulation Settings$" 10) || fail "Terrain, Model, Triangulate asks no settings"
shot settings
keys "$settings" Return
wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
sleep 3
others=$(program_window_names | grep -vxF "$(xdotool getwindowname "$frame")" || true)
[[ -z "$others" ]] || fail "the triangulation shows: $others"
shot after_model
lines_after=$(count_pixels after_model '#550000' 0 0 1600 1000)
# Dashed, the diagonals held a sixth of the lines' pixels.
(( lines_after * 100 < lines_before * 92 )) ||
  fail "the model anew keeps its long lines: $lines_before pixels of lines before, $lines_after after"
(( lines_after * 100 > lines_before * 60 )) ||
  fail "the model anew lost its short lines: $lines_before pixels of lines before, $lines_after after"
# Leaving, the changed database is saved when the user says so.
database="$shared/Examples/Site.dtm"
touch -d '2000-01-01' "$database"
keys "$frame" alt+f x
question=$(wait_window "^Save$" 5) || fail "leaving asks nothing of the changed database"
keys "$question" y
if question=$(wait_window "^Exit$" 2); then
  keys "$question" y
fi
wait_program_end 10
[[ "$database" -nt "$work/shots/settings.png" ]] || fail "Yes does not save the database"
echo "the example site triangulated from the menu with lines no longer than 21 m"
