#!/usr/bin/env bash
# A point grid on the example site from Terrain, Points, Point Grid, the
# report going to a list file: with columns 10 m and rows
# 5 m apart, turned by 20 degrees, two clicked corners give six columns of
# six rows from the first corner, each point where the turned spacing puts
# it, named G1 to G36 row by row, its height taken from the ground; the
# next redraw shows them.
# Leaving without saving keeps the example's database as it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
# The grid's settings as the dialog will offer them: the ground surface for
# both, so that no surface needs switching on.
for setting in "Terrain BaseSurf 1" "Terrain WorkSurf 1" "PointGrid YSpace 10.000" "PointGrid XSpace 5.000" \
  "PointGrid SearchDist 100.000" "PointGrid Angle 20.000" "PointGrid Ignore0s 0"; do
  # shellcheck disable=SC2086
  set_project_setting "$project" $setting
done
open_example_site

keys "$frame" alt+t p g
settings=$(wait_window "^Point Grid Settings$" 10) || fail "Terrain, Points, Point Grid shows no settings"
keys "$settings" Return
wait_window_gone "^Point Grid Settings$" 10 || fail "OK leaves the grid settings open"
wait_prompt first_corner || fail "the point grid asks for no first corner"
click_drawing 4970 4970
wait_prompt second_corner || fail "the point grid asks for no second corner"
click_drawing 5005 5005
accept_print_manager "The grid"
sleep 2
shot grid
expect_nothing_over_frame "the point grid"
# The points are stored, not drawn one by one: the next redraw shows them.
keys "$frame" F5
expect_pixels site grid_redrawn any '>= 36' "the redrawn view shows no grid points" $(drawing_box 4962 5012 5020 4968)

quit_program_answering "^Save$" n
cmp -s "$database" "$work/before.dtm" || fail "leaving without saving changed the example's database file"
wait_file "$report" || fail "no report written to $report"

"$python" - "$report" <<'PY' || fail "the grid listed is not the one asked for: $(cat "$report")"
import math, re, sys
text = open(sys.argv[1]).read()
if "Point Grid Generation" not in text:
    sys.exit("no grid report")
points = re.findall(r"^\s+(G\d+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s*$", text, re.M)
names = [p[0] for p in points]
if names != ["G%d" % n for n in range(1, 37)]:
    sys.exit("the grid lists %s" % names)
at = [(float(p[1]), float(p[2])) for p in points]
heights = [float(p[3]) for p in points]
# The first corner where clicked (a pixel is about a sixth of a metre).
if math.dist(at[0], (4970, 4970)) > 0.5:
    sys.exit("G1 at %s, the first corner clicked at 4970 4970" % (at[0],))
# Along a row 10 m at 20 degrees from east towards north; from row to row
# 5 m at right angles, towards the second corner.
turn = math.radians(20)
column = (10 * math.cos(turn), 10 * math.sin(turn))
row = (-5 * math.sin(turn), 5 * math.cos(turn))
for r in range(6):
    for c in range(6):
        want = (at[0][0] + c * column[0] + r * row[0], at[0][1] + c * column[1] + r * row[1])
        got = at[r * 6 + c]
        if math.dist(got, want) > 0.002:
            sys.exit("G%d at %s, the turned spacing gives %s" % (r * 6 + c + 1, got, want))
# Heights from the ground, which lies about 100 m up.
if not all(90 < z < 110 for z in heights):
    sys.exit("heights %s" % heights)
print("G1 at %.3f %.3f, G36 at %.3f %.3f" % (at[0] + at[-1]))
PY
echo "a point grid of six by six turned by 20 degrees listed from the corners clicked"
