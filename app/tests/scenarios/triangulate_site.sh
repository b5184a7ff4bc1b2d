#!/usr/bin/env bash
# The example site triangulated twice from the terrain mode's Terrain, Model
# menu, its settings asked each time: first with the project's lines up to
# 100 m, every square of its grid cut by the same diagonal, then with 21 m
# typed in, so that the grid's sides stay and the squares' diagonals (28 m)
# go. Leaving, the changed database is saved on Yes.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# Points and lines shown, names and heights off so that only lines change.
set_display_switches "$project" "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_triangulation_settings "$project"
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
open_project "$project"

terrain_mode

# Terrain, Model, Triangulate; the maximum line length typed in when given
# (the third field: surface, the length check, the length).
triangulate() {
  local settings
  keys "$frame" alt+t m t
  settings=$(wait_window "^Triangulation Settings$" 10) || fail "Terrain, Model, Triangulate asks no settings"
  if [[ -n "${1:-}" ]]; then
    keys "$settings" Tab Tab ctrl+a
    type_text "$1"
  fi
  keys "$settings" Return
  wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
  sleep 3
  expect_nothing_over_frame "the triangulation"
}

# Each run shows the whole drawing first, so both pictures share one view.
# The lines in the pen of their surface, 16, in the drawing window's view.
triangulate
expect_pixels - lines_to_100 '#550000' '> 800' "the model's lines do not show"
lines_before=$pixels
# The site's points are a square grid of 20 m, every cell's corners on one
# circle: the model takes one diagonal of every cell, from its top left to
# its bottom right, whatever order the points came in. Each diagonal is
# looked along a metre apart, clear of the grid's lines and of where the two
# would cross.
view_from_site_boundary lines_to_100
taken=() other=()
for i in 0 1 2 3; do
  for j in 0 1 2 3; do
    e=$((4960 + 20 * i)) n=$((4960 + 20 * j))
    for d in 3 4 5 6 7 13 14 15 16 17; do
      taken+=("$((e + d)) $((n + 20 - d))")
      other+=("$((e + d)) $((n + d))")
    done
  done
done
expect_marks - lines_to_100 '#550000' 2 1 50 "the cells' diagonals from top left to bottom right do not all show" "${taken[@]}"
other_screen=()
for point in "${other[@]}"; do
  other_screen+=($(drawing_to_screen $point))
done
crossing=$("$python" "$source/app/tests/scenarios/screen_image.py" marks - "$work/shots/lines_to_100.png" \
  '#550000' 2 1 "${other_screen[@]}")
(( crossing * 100 <= ${#other[@]} * 5 )) ||
  fail "$crossing of ${#other[@]} places show a diagonal from bottom left to top right"
triangulate 21
until_picture lines_to_21 true
lines_after=$(appeared_pixels - lines_to_21 '#550000')
# Dashed, the diagonals held about a third of the lines' pixels.
(( lines_after * 100 < lines_before * 80 )) ||
  fail "the lines up to 21 m keep the long ones: $lines_before pixels of lines before, $lines_after after"
(( lines_after * 100 > lines_before * 50 )) ||
  fail "the lines up to 21 m lost short ones: $lines_before pixels of lines before, $lines_after after"

database="$shared/Examples/Site.dtm"
touch -d '2000-01-01' "$database"
quit_program_answering "^Save$" y "leaving asks nothing of the changed database"
[[ "$database" -nt "$work/shots/lines_to_21.png" ]] || fail "Yes does not save the database"
echo "the example site triangulated from the menu, then again with lines no longer than 21 m"
