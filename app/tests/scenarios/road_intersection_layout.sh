#!/usr/bin/env bash
# Road, Intersections, New on the example project: "Intersection Layout
# Details" opens on the main road's left point, its coordinate labels the
# project's axis names. The spot height SH8 named there with both ordinates
# 0, and Update, fill its ordinates and height from the point database; OK
# and OK in "Intersection Curve Details" make the layout, and Review Layout
# lists the main road's left point as the database holds SH8, with the
# widths and crossfall typed for it. The intersection point shows its
# widths and crossfalls switched off.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_found_road

# Intersections is the fifth item from the Road menu's foot.
intersections_item() { keys "$frame" alt+r Up Up Up Up Up Right "$1"; }
intersections_item n
dialog=$(wait_window "^Intersection Layout Details$" 20) ||
  fail "Road, Intersections, New shows no \"Intersection Layout Details\""
shot opened
# The name field, at (64, 90) of the dialog's 264 by 208 units; then the
# ordinates (0: look the name up), the height (0: take the point's), the
# widths and crossfalls, and Update after them.
click_dialog_control "$dialog" 64 90 264 208
fill_fields SH8 0 0 0 3.5 3.25 -2 -2.5
keys "$dialog" space
sleep 1
shot layout_dialog
# The intersection point, the third radio button at (14, 43): its sides off.
click_dialog_control "$dialog" 14 43 264 208
shot intersection_point
eval "$(client_area "$dialog")"
# The width and crossfall fields of the right column, (196, 90) to (250,
# 150), are greyed: no white field background is left there.
white=$(count_pixels intersection_point "#ffffff" $((X + 200 * WIDTH / 264)) $((Y + 92 * HEIGHT / 208)) \
  $((X + 246 * WIDTH / 264)) $((Y + 148 * HEIGHT / 208)))
(( white < 50 )) || fail "the intersection point's widths and crossfalls stay on ($white white pixels)"
keys "$dialog" Return
curves=$(wait_window "^Intersection Curve Details$" 10) ||
  fail "OK in \"Intersection Layout Details\" shows no \"Intersection Curve Details\""
keys "$curves" Return
wait_window_gone "^Intersection Curve Details$" 10 || fail "OK leaves \"Intersection Curve Details\" open"

: >"$report"
intersections_item r
print_manager_if_asked
report_lists "^  Main Rd Left " "Road, Intersections, Review Layout"
report_settled
tr -d '\r' <"$report" >"$work/layout.txt"
# No to saving the new intersection too.
keys "$frame" alt+f x
answer_exit_questions "Data Changed"

"$python" - "$work/layout.txt" <<'PY' || fail "the layout listed is not SH8's: $(cat "$work/layout.txt")"
import math, re, sys
text = open(sys.argv[1]).read()
# SH8: the second row of the example's spot heights from the south, the
# third from the west, 20 m apart about (5000, 5000), its height the
# site's ground there to the millimetre.
east, north = 5000.0, 4980.0
dx, dy = east - 4985.0, north - 5010.0
height = round(102.5 - 0.025 * (east - 5000) + 0.0125 * (north - 5000) + 1.2 * math.exp(-(dx * dx + dy * dy) / 800), 3)
line = re.search(r"^  Main Rd Left +(\S+) +(-?\d+\.\d{3}) +(-?\d+\.\d{3}) +(-?\d+\.\d{3})\s*$", text, re.M)
if not line:
    sys.exit("no line for the main road's left point")
name, listed = line.group(1), [float(v) for v in line.group(2, 3, 4)]
if name != "SH8" or any(abs(a - b) > 0.0005 for a, b in zip(listed, (east, north, height))):
    sys.exit("listed %s %s, the database holds SH8 at %s" % (name, listed, (east, north, height)))
# The left point's widths and crossfalls as typed: its right side is the
# left edge's end on the main road.
end = re.search(r"^  Left Side Geometry.*?^  End Point +(-?\d+\.\d{3}) +(-?\d+\.\d{3})", text, re.M | re.S)
if not end or (float(end.group(1)), float(end.group(2))) != (3.25, -2.5):
    sys.exit("the left edge's end is not the width 3.25 and crossfall -2.5 typed for SH8")
print(name, listed)
PY
echo "Update took SH8's ordinates and height from the point database into the layout dialog, and Review Layout lists them"
