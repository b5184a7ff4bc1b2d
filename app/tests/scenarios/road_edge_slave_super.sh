#!/usr/bin/env bash
# The Access Road's curve slaved into its crossfalls from the road mode's
# Road, Edges, Slave Super, with the design criteria in use at 60 km/h:
# the design file holds a normal crown of 2 % at 0 and 400.
# The curve dialog opens on the road's curve; Recalculate All works its rate
# and developments out, and Close updates the edge levels: the curve's rows
# go into the Crossfalls sheet between the two rows there, which the sheets
# show on top (Vazuv EdgeSpreadFocus). Generate Levels first offers the
# edited sheets for saving: Yes writes the rows to the design file, where
# the curve, turning left, runs from the normal crown to one way at its rate
# (-e, +e) and back, its rows in chainage order between the alignment's
# ends at the normal crown.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
# The design speed's criteria: the slope factor 140, the least runoff 40,
# the highest rate 8 %, ...
printf "[Vazuv]\nEdgeSpreadFocus=1\n[RoadSDesign]\nSpeed60=140,40,8,105,500\n" >>"$user_folder/Tevan6.INI"
road_steps_alone
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[TemplateIndex]" "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=1" "StraightSuper=-2,-2" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "400,-2,-2,0,0" "[SuperElevation_Width]" "0,3.5,3.5" >>"$design"
set_project_setting "$project" RoadVDesign Design 1
set_project_setting "$project" RoadVDesign Speed 60
open_found_road
shot before

keys "$frame" alt+r e s
dialog=$(wait_window "^Horizontal Curve No" 15) || fail "Road, Edges, Slave Super shows no curve dialog"
[[ "$(xdotool getwindowname "$dialog")" == "Horizontal Curve No. 1" ]] ||
  fail "the curve dialog is on $(xdotool getwindowname "$dialog"), not the road's curve 1"
shot curve_dialog
eval "$(client_area "$dialog")"
# "Recalculate All" stands at 174..239 by 194..208 of the dialog's 315 by 232 units.
click_screen $((X + WIDTH * 206 / 315)) $((Y + HEIGHT * 201 / 232))
sure=$(wait_window "^Recalculate All$" 10) || fail "Recalculate All asks nothing"
keys "$sure" y
# The warnings the recalculation may write go to the report window.
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
# The question goes, and the message of the same caption comes.
for _ in $(seq 1 50); do
  xdotool getwindowname "$sure" >/dev/null 2>&1 || break
  sleep 0.2
done
done_box=$(wait_window "^Recalculate All$" 10) || fail "Recalculate All does not tell that it is complete"
keys "$done_box" Return
wait_window_gone "^Recalculate All$" 10 || fail "the recalculation's message stays open"
shot recalculated
keys "$dialog" Return
update=$(wait_window "^Save Changes$" 10) || fail "Close does not offer to update the edge levels"
keys "$update" y
wait_window_gone "^Horizontal Curve No" 10 || fail "the curve dialog stays open after the update"
if warned=$(wait_window "^Warnings$" 3); then
  keys "$warned" Return
fi
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$frame")" == *"[Edge Control Single Carriageway - Access Road]" ]] && break
  sleep 0.2
done
[[ "$(xdotool getwindowname "$frame")" == *"[Edge Control Single Carriageway - Access Road]" ]] ||
  fail "Slave Super leaves the caption at: $(xdotool getwindowname "$frame")"
shot sheets

keys "$frame" alt+r e g
question=$(wait_window "^Data changed$" 10) || fail "Generate Levels does not offer the slaved rows for saving"
keys "$question" y
range=$(wait_window "^Range Details$" 10) || fail "Road, Edges, Generate Levels shows no range dialog after the save"
keys "$range" Escape
wait_window_gone "^Range Details$" 10 || fail "Escape leaves the range dialog open"
# With the road expert not interrupting, the edge sheets going at exit also
# offer to generate the levels of the data not generated yet: No.
keys "$frame" alt+f x
answer_exit_questions "Edge Control"

"$python" - "$design" <<'PY' || fail "the slaved rows are not the curve's: $(cat "$design")"
import re, sys
design = open(sys.argv[1]).read().replace("\r", "")
grade = re.search(r"^\[SuperElevation_Grade\]\n((?:[^\[\n][^\n]*\n?)*)", design, re.M)
rows = [[float(f) for f in line.split(",")] for line in (grade.group(1).split("\n") if grade else []) if line.strip()]
# Rebuilt from the alignment's start to its end at the normal crown.
if len(rows) < 4 or rows[0][:3] != [0, -2, -2] or rows[-1][1:3] != [-2, -2] or int(rows[-1][4]) != 0:
    sys.exit("the rebuilt rows do not start and end at the normal crown: %s" % rows)
curve = rows[1:-1]
if any(int(r[4]) != 1 for r in curve):
    sys.exit("rows between the ends not of curve 1: %s" % curve)
chainages = [r[0] for r in rows]
if chainages != sorted(chainages):
    sys.exit("rows out of chainage order: %s" % chainages)
if curve[0][1:3] != [-2, -2] or curve[-1][1:3] != [-2, -2]:
    sys.exit("the curve does not leave and reach the normal crown: %s" % curve)
full = [r for r in curve if r[1] < 0 and r[2] > 0 and r[1] == -r[2]]
# A curve of radius 25 m takes the highest rate.
if len(full) != 2 or full[0][2] != 8:
    sys.exit("no full superelevation turning left: %s" % curve)
PY
echo "Slave Super wrote the curve's rows into the crossfalls and they were saved"
