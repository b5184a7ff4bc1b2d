#!/usr/bin/env bash
# The road job's ground model on the example project, from the menus: the
# survey points brought in from the example's "Site points.csv" into a new
# point database (as the job's survey does), then in the terrain mode a
# feature line added from SH6 to SH13 (Terrain, Lines, Add Feature Line),
# across the squares of spot heights west of the building, and the ground
# triangulated (Terrain, Model, Triangulate). The project saved, its point
# database read back holds the model: the new feature line and the hedge's
# are edges of it, no edge of the model crosses a feature line, every
# spot height keeps lines of the model, and away from the feature line the
# squares are split along the other diagonal than the imported lines.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_point_file_columns
skip_start_questions
start_program
find_example_project
points="$shared/Examples/Site points.csv"
# Points and lines shown, names and heights off.
set_display_switches "$project" "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_triangulation_settings "$project"
open_example_with_new_database 5000 5000 200
maximise_drawing_window
import_point_file "$points"
terrain_mode
keys "$frame" alt+v z a
sleep 2
shot imported
view_from_site_boundary imported

# The feature line from SH6 (4960,4980) to SH13 (5000,5000), a right click
# ending the chain; each click a little off its point.
keys "$frame" alt+t l f
wait_prompt feature_prompt || fail "Terrain, Lines, Add Feature Line asks for no start point"
click_drawing 4960.4 4980.3
click_drawing 5000.3 5000.4
click_drawing 5000.3 5000.4 3
keys "$frame" Escape
sleep 1
expect_nothing_over_frame "the new feature line"

settings=$(window_by_menu "^Triangulation Settings$" alt+t m t) || fail "Terrain, Model, Triangulate asks no settings"
keys "$settings" Return
wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
expect_pixels - triangulated '#550000' '> 800' "the model's lines do not show"
expect_nothing_over_frame "the triangulation"

save_project_database
quit_program_saving_nothing

"$python" - "$database" <<'PY' || fail "the saved model does not keep its feature lines"
import sys
from shapely.geometry import LineString, MultiPoint, Point
from point_database import read_points, read_line_kinds
points, kinds = read_points(sys.argv[1]), read_line_kinds(sys.argv[1])
def segment(line):
    (ay, ax, _, _), (by, bx, _, _) = points[line[0]], points[line[1]]
    return LineString([(ay, ax), (by, bx)])
features = [line for line, kind in kinds.items() if kind == "F"]
for line in [("SH13", "SH6"), ("SH14", "SH9"), ("SH19", "SH24")]:
    if kinds.get(line) != "F":
        sys.exit("%s-%s is not a feature line of the model: %s" % (line + (kinds.get(line),)))
# The model's edges of the ground: lines between spot heights.
ground = [line for line in kinds if line[0].startswith("SH") and line[1].startswith("SH")]
for line in ground:
    for feature in features:
        if set(line) & set(feature):
            continue
        if segment(line).crosses(segment(feature)):
            sys.exit("the model's edge %s-%s crosses the feature line %s-%s" % (line + feature))
# A triangulation of n points, h of them on the hull, has 3n - h - 3 edges.
spots = [(y, x) for name, (y, x, _, _) in points.items() if name.startswith("SH")]
hull = MultiPoint(spots).convex_hull.boundary
h = sum(1 for p in spots if hull.distance(Point(p)) < 1e-6)
if len(ground) != 3 * len(spots) - h - 3:
    sys.exit("%d edges between %d spot heights, %d on the hull: a triangulation has %d"
             % (len(ground), len(spots), h, 3 * len(spots) - h - 3))
lonely = [name for name in points if name.startswith("SH") and not any(name in line for line in ground)]
if lonely:
    sys.exit("spot heights outside the model: %s" % lonely)
# Without the feature line the square's diagonal SH7-SH12 would stand.
if ("SH12", "SH7") in kinds:
    sys.exit("the model keeps SH7-SH12 across the feature line")
# Away from it the model takes each square's other diagonal than the
# imported lines had: south of the building, SH4-SH8 for SH3-SH9.
if ("SH4", "SH8") not in kinds or ("SH3", "SH9") in kinds:
    sys.exit("the imported lines were not triangulated afresh: SH4-SH8 %s, SH3-SH9 %s"
             % (kinds.get(("SH4", "SH8")), kinds.get(("SH3", "SH9"))))
print("%d edges of the ground, %d feature lines kept" % (len(ground), len(features)))
PY
echo "the imported ground triangulated with its feature lines as edges of the model"
