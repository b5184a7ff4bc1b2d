#!/usr/bin/env bash
# A crossfall point moved with the mouse from the road mode's Road, Edges,
# Move Point with the edge view open on the Access Road: the design file
# holds a normal crown of 2 % at 0, 20 and 80 m and one way at 6 % at 40
# and 60 m (without the TRH method, so the point goes where it is
# dropped). The point at 20 m, picked on the crossfall graph, is dragged
# past the two one-way points and dropped at 70 m: the preview follows the
# cursor, the graph is drawn again with the point there, and the rows saved
# as the program ends are in chainage order with every point's crossfalls
# as they were.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[TemplateIndex]" "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=0" "StraightSuper=-2,-2" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "20,-2,-2,0,0" "40,6,-6,0,0" "60,6,-6,0,0" "80,-2,-2,0,0" \
  "[SuperElevation_Width]" "0,3.5,3.5" "100,3.5,3.5" >>"$design"
open_found_road
shot before
open_settled_edge_view
# The left crossfall line (pen 1) shows from the point at 20 m, where it
# leaves the right line it lay under, to the last at 80 m, from -2 % up to
# 6 % (its row ticks a little beyond): its box places the graph on the
# screen.
read -r left top right bottom <<<"$("$python" "$source/app/tests/scenarios/screen_image.py" box \
  "$work/shots/view.png" "#ff0000" "${view_box[@]}")"
[[ "$left" != none ]] || fail "the edge view shows no left crossfall line"
view_map 20 -2 80 6 "$left" "$bottom" "$right" "$top"

keys "$frame" alt+r e m
read -r from_x from_y <<<"$(drawing_to_screen 20 -2)"
read -r to_x to_y <<<"$(drawing_to_screen 70 -2)"
pointer_to "$from_x" "$from_y"
sleep 0.3
click_screen "$from_x" "$from_y"
# The drag: the preview follows the cursor to 70 m.
for step in 1 2 3 4 5; do
  pointer_to $((from_x + (to_x - from_x) * step / 5)) "$from_y"
  sleep 0.2
done
shot dragging
(( $(differing_pixels view dragging "${view_box[@]}") > 0 )) || fail "the drag shows no preview"
click_screen "$to_x" "$to_y"
for _ in $(seq 1 30); do
  shot moved
  (( $(differing_pixels dragging moved "${view_box[@]}") > 0 )) && break
done
expect_nothing_over_frame "the edge view after the move"

keys "$frame" alt+f x
question=$(wait_window "^Data changed$" 10) || fail "File, Exit does not offer the moved point for saving"
keys "$question" y
answer_exit_questions "Edge Control"

"$python" - "$design" <<'PY' || fail "the saved crossfalls are not the moved point's: $(cat "$design")"
import re, sys
design = open(sys.argv[1]).read().replace("\r", "")
grade = re.search(r"^\[SuperElevation_Grade\]\n((?:[^\[\n][^\n]*\n?)*)", design, re.M)
rows = [[float(f) for f in line.split(",")] for line in (grade.group(1).split("\n") if grade else []) if line.strip()]
chainages = [r[0] for r in rows]
if len(rows) != 5 or chainages != sorted(chainages):
    sys.exit("the rows are not five in chainage order: %s" % rows)
# The point from 20 m lies between the one-way points' 60 m and the last
# point, every point with the crossfalls it had.
if [r[0] for r in rows[:3]] != [0, 40, 60] or rows[4][0] != 80 or not 66 < rows[3][0] < 74:
    sys.exit("the point was not moved from 20 m to about 70 m: %s" % chainages)
falls = [r[1:3] for r in rows]
if falls != [[-2, -2], [6, -6], [6, -6], [-2, -2], [-2, -2]]:
    sys.exit("the crossfalls changed: %s" % falls)
PY
echo "the crossfall point dragged past its neighbours went to its place and every point kept its crossfalls"
