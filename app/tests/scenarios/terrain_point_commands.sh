#!/usr/bin/env bash
# The point commands on the example site, from the terrain mode's menus,
# the report going to a list file:
# a point inserted where clicked with the name and height typed, that point
# identified by a click beside it, and a four-sided polygon's area. The
# report identifies the new point where it was clicked, at the height typed,
# and gives the polygon the area and perimeter its listed vertices enclose.
# Leaving without saving keeps the example's database as it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
open_example_site

# Terrain, Points, Insert Point: a click between the spot heights, the
# name and height typed over the proposal.
keys "$frame" alt+t p i
wait_prompt insert_prompt || fail "Terrain, Points, Insert Point asks for no position"
click_drawing 4991 4967
details=$(wait_window "^Point Details$" 10) || fail "the click shows no point details"
keys "$details" ctrl+a
type_text NEW7
keys "$details" Tab Tab Tab ctrl+a
type_text 101.25
keys "$details" Return
wait_window_gone "^Point Details$" 10 || fail "OK leaves the point details open"
keys "$frame" Escape
sleep 1
# Its mark where it was clicked, in the ground's pen 16: under the cursor's
# cross, which inverts what it covers, that pen's inverse.
expect_marks insert_prompt inserted '#550000,#aaffff' 3 1 100 "the point inserted does not show where clicked" "4991 4967"

# Terrain, Points, Identify Point: a click beside the new point.
keys "$frame" alt+t p y
settings=$(wait_window "^Point ID Settings$" 10) || fail "Terrain, Points, Identify Point shows no settings"
keys "$settings" Return
accept_print_manager "Point ID"
wait_prompt id_prompt || fail "Point ID asks for no point"
click_drawing 4991.6 4967.4
sleep 1
keys "$frame" Escape
sleep 1

# Terrain, Fences and Polygons, Polygon Area: four corners and a click back on the first.
keys "$frame" alt+t e a
wait_prompt area_prompt || fail "Terrain, Fences and Polygons, Polygon Area asks for no start point"
for corner in "4968 4964" "5013 4962" "5011 4996" "4972 4993" "4968.3 4964.2"; do
  # shellcheck disable=SC2086
  click_drawing $corner
done
accept_print_manager "Polygon Area"
sleep 1
shot area
keys "$frame" Escape
expect_nothing_over_frame "the point commands"

quit_program_answering "^Save$" n
cmp -s "$database" "$work/before.dtm" || fail "leaving without saving changed the example's database file"
wait_file "$report" || fail "no report written to $report"

"$python" - "$report" <<'PY' || fail "the report does not hold what was done: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
# The identified point is the new one, where it was clicked (a pixel is
# about a sixth of a metre), at the height typed. The insertion's own
# listing goes to the report window only: no report had been started.
name = re.search(r"^\s*NAME: (\S+)", text, re.M)
coords = re.search(r"^\s*COORDS: H (-?[0-9.]+)\s+V (-?[0-9.]+)\s+Z (-?[0-9.]+)", text, re.M)
if not name or name.group(1) != "NEW7" or not coords:
    sys.exit("the ID report names %s" % (name.group(1) if name else None))
east, north, height = (float(v) for v in coords.groups())
if abs(east - 4991) > 0.5 or abs(north - 4967) > 0.5 or abs(height - 101.25) > 1e-9:
    sys.exit("NEW7 identified at %s" % (coords.groups(),))
# The polygon's area is what its listed vertices enclose (the shoelace of
# the listing, closed on its first vertex), and so is its perimeter, within
# what the listing's millimetres leave out (half a millimetre along 150 m).
block = text.split("Area Calculation")[-1]
vertices = [(float(a), float(b)) for a, b in re.findall(r"^\s+(-?[0-9]+\.[0-9]{3})\s+(-?[0-9]+\.[0-9]{3})\s*$", block, re.M)]
if len(vertices) != 5 or vertices[0] != vertices[-1]:
    sys.exit("the polygon lists %s" % vertices)
twice = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(vertices, vertices[1:]))
perimeter = sum(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(vertices, vertices[1:]))
area = float(re.search(r"Area\s+= (-?[0-9.]+) m2", block).group(1))
listed = float(re.search(r"Perimeter = (-?[0-9.]+) m", block).group(1))
if abs(area - abs(twice) / 2) > 0.1 or abs(listed - perimeter) > 0.01:
    sys.exit("area %s and perimeter %s, the listed vertices give %.3f and %.3f" % (area, listed, abs(twice) / 2, perimeter))
if not 1300 < area < 1500:
    sys.exit("area %s for the corners clicked" % area)
print("NEW7 at %.3f %.3f, polygon %.3f m2" % (east, north, area))
PY
echo "a point inserted, identified and a polygon's area listed on the example site"
