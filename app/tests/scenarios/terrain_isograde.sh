#!/usr/bin/env bash
# A grade line of 1 % up the example site, from Terrain, Calculations,
# Isograde Line: its details answered OK (the ground surface both for the
# start point and the line), the spot height in the site's middle snapped on
# and the starting direction clicked to the north-west. The points listed
# lie on lines of the site's 32 triangles (worked out again here), each 1 %
# above the one before it along the ground, the first one step from the
# start; the last on the site's edge. They are drawn in the surface's pen.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_project_setting "$project" Terrain WorkSurf 1
set_project_setting "$project" Terrain BaseSurf 1
set_project_setting "$project" Isoline Grade 1.000
open_example_site

details=$(window_by_menu "^Grade Line Details$" alt+t c s) || fail "Terrain, Calculations, Isograde Line shows no details"
shot details
keys "$details" Return
wait_window_gone "^Grade Line Details$" 10 || fail "OK leaves the details open"
accept_print_manager "the grade line"
wait_prompt start_prompt || fail "no prompt for the start point"
# Beside the middle spot height, snapped onto it; then the direction.
click_drawing 5001 4999
sleep 1
click_drawing 4980 5020
# The line in the ground surface's pen, 16, in the drawing window's view.
expect_pixels site grade_line '#550000' '> 100' "the grade line does not show"
quit_program_answering "^Save$" n "no question whether to keep the points added"
[[ -s "$report" ]] || fail "no list file written"

"$python" - "$report" <<'PY' || fail "the grade line is not on the site's ground at 1 %: $(cat "$report")"
import math, sys
import example_site
lines = open(sys.argv[1]).read().splitlines()
# The example's ground, each square cut south-west to north-east; easting e,
# northing n. A point on the site's west or south edge may lie a rounding
# outside it: it takes the edge's square.
def ground(e, n):
    return example_site.ground(max(e, 4960.0), max(n, 4960.0), 0)
def on_a_line(e, n):
    u, v = (e - 4960) / 20, (n - 4960) / 20
    near = lambda w: abs(w - round(w)) < 0.0001  # within 2 mm
    return near(u) or near(v) or near(u - v)
assert "  IsoGrade Line" in lines, "no heading"
start = lines.index("  ---------------- ---------- ------------ ---") + 1
points = []
for line in lines[start:]:
    fields = line.split()
    if len(fields) != 4:
        break
    name, e, n, surface = fields[0], float(fields[1]), float(fields[2]), int(fields[3])
    assert name == "fla" and surface == 1, line
    points.append((e, n))
assert len(points) >= 3, "%d points listed" % len(points)
previous = (5000.0, 5000.0, example_site.spot(2, 2))
for e, n in points:
    assert on_a_line(e, n), ("not on a line of the model", e, n)
    z = ground(e, n)
    run = math.hypot(e - previous[0], n - previous[1])
    assert run > 0.001 and abs((z - previous[2]) / run - 0.01) < 0.0005, ("not at 1 %", previous, (e, n, z))
    previous = (e, n, z)
last = points[-1]
assert min(abs(last[0] - 4960), abs(last[0] - 5040), abs(last[1] - 4960), abs(last[1] - 5040)) < 0.002, last
print("%d points at 1 %% from the middle to %.3f,%.3f" % (len(points), last[0], last[1]))
PY
echo "the grade line climbs the ground at 1 %"
