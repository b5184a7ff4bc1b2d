#!/usr/bin/env bash
# An auxiliary lane added to the Access Road's edges from the road mode's
# Road, Edges, Add Auxiliary Lane with the edge view open: the design file
# holds 3.5 m lanes from 0 to 100 m and the lane dialog's last settings, a
# right lane of 3.5 m from 30 to 60 m with tapers of 20 m. OK adds its four
# width points to the edge sheets, the edge view's width graph widens on the
# right, and the rows saved as the program ends are in the design file: the
# taper ends at the road's width, the lane's ends 3.5 m wider, the rows
# between left to be interpolated.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[TemplateIndex]" "1,0,Urban" "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=0" \
  "StraightSuper=-2,-2" "[Vazuv]" "Range=0.000,100.000" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "100,-2,-2,0,0" "[SuperElevation_Width]" "0,3.5,3.5" "50,,3.5" \
  "100,3.5,3.5" "[SuperElevation_Template]" "0,Urban,,,,,,,,," "[AuxiliaryLane]" "LaneWidth=3.500" \
  "TaperIn=20.000" "TaperOut=20.000" "LaneStart=30.000" "LaneEnd=60.000" >>"$design"
open_found_road
keys "$frame" alt+r e e
# The edge view settled before the lane, as the width graph's pen 3.
eval "$(client_area "$frame")"
view_box=($((X + 220)) $((Y + 200)) $((X + WIDTH - 80)) $((Y + HEIGHT - 120)))
shot before
for _ in $(seq 1 30); do
  cp "$work/shots/before.png" "$work/shots/before.previous.png"
  shot before
  (( $(differing_pixels before.previous before "${view_box[@]}") == 0 )) &&
    (( $(count_pixels before "#ffff00" "${view_box[@]}") > 300 )) && break
done
(( $(count_pixels before "#ffff00" "${view_box[@]}") > 300 )) || fail "the edge view shows no width graph"

keys "$frame" alt+r e a
lane=$(wait_window "^Add Auxiliary Lane$" 10) || fail "Road, Edges, Add Auxiliary Lane shows no lane dialog"
shot dialog
eval "$(client_area "$lane")"
echo "$X $Y $WIDTH $HEIGHT" >"$work/shots/dialog.box"
keys "$lane" Return
wait_window_gone "^Add Auxiliary Lane$" 10 || fail "OK leaves the lane dialog open"
# The width graph drawn again with the lane on the right edge.
eval "$(client_area "$frame")"
for _ in $(seq 1 30); do
  shot lane
  (( $(differing_pixels before lane "${view_box[@]}") > 0 )) && break
done
(( $(differing_pixels before lane "${view_box[@]}") > 0 )) || fail "the edge view does not change with the lane"
expect_nothing_over_frame "the edge view with the lane"

# File, Exit offers the edited sheets for saving: Yes writes them to the
# design file; nothing else is kept.
keys "$frame" alt+f x
question=$(wait_window "^Data changed$" 10) || fail "File, Exit does not offer the lane for saving"
keys "$question" y
answer_exit_questions "Edge Control"

"$python" - "$design" <<'PY' || fail "the saved widths are not the lane's"
import re, sys
design = open(sys.argv[1]).read().replace("\r", "")
widths = re.search(r"^\[SuperElevation_Width\]\n((?:[^\[\n][^\n]*\n?)*)", design, re.M)
rows = [line for line in (widths.group(1).split("\n") if widths else []) if line.strip()]
blank = "-2147483647.000"
want = ["0.000,3.500,3.500", "10.000,%s,3.500" % blank, "30.000,%s,7.000" % blank, "50.000,%s,%s" % (blank, blank),
        "60.000,%s,7.000" % blank, "80.000,%s,3.500" % blank, "100.000,3.500,3.500"]
if rows != want:
    sys.exit("the design file's widths are %s, the lane's %s" % (rows, want))
PY
echo "the auxiliary lane added to the edge sheets, shown in the edge view and saved"
