#!/usr/bin/env bash
# The site job's terrain half on the example project, from the menus as a
# user works, every report going to a list file as well:
# - the site's survey points brought in from the example's "Site
#   points.csv" into a new point database of the project (Survey, Import,
#   YXZ File), the project saved and its database holding the file's points
#   and lines; then in the terrain mode:
# - the ground (surface 1) triangulated with its break and feature lines;
# - contoured every 0.5 m and the contours switched on: each contour point
#   of the surface's contour file lies where the ground between two spot
#   heights is at its level;
# - the level pad (surface 4) triangulated and a 1 m grid of ground against
#   design: the cut and fill are the ground's volume above and below the pad
#   as worked out here from the spot heights; a single-surface grid of the
#   ground gives its volume above the datum;
# - the drainage network over that grid: its routes show downhill, in the
#   site's south-east;
# - the pond (surface 5) triangulated and its dam volume to 99.6 m in steps
#   of 0.4 m clicked inside it: each level's area and the volumes as worked
#   out here from the pond's triangles.
# Leaving, nothing is saved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_point_file_columns
start_reporting_on_example_project
examples="$shared/Examples"
# Points, lines and the contour file's contours shown, contours off.
set_display_switches "$project" "1,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0"
set_triangulation_settings "$project"
open_example_with_new_database 5000 5000 200
maximise_drawing_window
import_point_file "$examples/Site points.csv"
save_project_database
"$python" - "$database" "$examples/Site points.csv" <<'PY' || fail "the point database does not hold the file's points"
import sys
from point_database import point_file_differences
problems = point_file_differences(*sys.argv[1:3])
if problems:
    sys.exit("\n".join(problems))
PY
terrain_mode
# The view laid over the new database's square: the whole site shown again.
keys "$frame" alt+v z a
shot opened
view_from_site_boundary opened

# Pixels of the colour in the drawing box EAST0 NORTH0 EAST1 NORTH1 of
# screenshot NAME.
pixels_in_site_box() { appeared_pixels - "$1" "$2" $(drawing_box "$3" "$4" "$5" "$6"); }

# Terrain, Model, Triangulate of the surface the keys choose in the settings
# (the surfaces' lists run from surface 1 on).
triangulate() {
  local settings
  settings=$(window_by_menu "^Triangulation Settings$" alt+t m t) || fail "Terrain, Model, Triangulate asks no settings"
  keys "$settings" $1
  keys "$settings" Return
  wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
  sleep 3
  expect_nothing_over_frame "the triangulation of the $2"
}

triangulate Home ground
# The lines in the pen of their surface, 16, in the drawing window's view.
expect_pixels - triangulated '#550000' '> 800' "the ground's lines do not show"

contours=$(window_by_menu "^Contour Details$" alt+t m c) || fail "Terrain, Model, Contour asks no details"
keys "$contours" Tab Tab ctrl+a
type_text 0.5
keys "$contours" Return
wait_window_gone "^Contour Details$" 10 || fail "OK leaves the contour details open"
sleep 3
keys "$frame" alt+t o
sleep 3
shot contours
# Every 0.5 m in pen 6, each metre in pen 5 and labelled.
for pen in '#008080' '#008000'; do
  shown=$(pixels_in_site_box contours "$pen" 4960 4960 5040 5040)
  (( shown > 1000 )) || fail "the contours in $pen do not show: $shown pixels"
done

"$python" - "$examples/Site.1.cnt" <<'PY' || fail "the contour file is not the ground's"
import math, struct, sys
import example_site
# The ground's spot heights, as the example has them to the millimetre.
spots = {(c, r): example_site.spot(c, r) for c in range(5) for r in range(5)}
# A contour point lies on a side or diagonal of a square of spots, where
# the ground along it is at the level.
def on_ground(east, north, level):
    c, r = min(int((east - 4960) // 20), 3), min(int((north - 4960) // 20), 3)
    corners = [(c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1)]
    for i, a in enumerate(corners):
        for b in corners[i + 1:]:
            ax, ay, bx, by = 4960 + 20 * a[0], 4960 + 20 * a[1], 4960 + 20 * b[0], 4960 + 20 * b[1]
            length = math.hypot(bx - ax, by - ay)
            t = ((east - ax) * (bx - ax) + (north - ay) * (by - ay)) / length ** 2
            off = abs((east - ax) * (by - ay) - (north - ay) * (bx - ax)) / length
            if -1e-6 <= t <= 1 + 1e-6 and off < 0.002:
                if abs(spots[a] + t * (spots[b] - spots[a]) - level) < 0.002:
                    return True
    return False
data = open(sys.argv[1], "rb").read()
surface = struct.unpack_from("<h", data, 0)[0]
at, levels, points = 52, set(), 0
while at + 27 <= len(data):
    count, level = struct.unpack_from("<Hd", data, at + 1)
    at += 27
    if at + 16 * count > len(data):
        sys.exit("a contour of %d points past the file's end" % count)
    for k in range(count):
        north, east = struct.unpack_from("<dd", data, at + 16 * k)
        if not on_ground(east, north, level):
            sys.exit("a point of the %.2f contour at %.3f,%.3f is off the ground at that level" % (level, east, north))
    at += 16 * count
    levels.add(level)
    points += count
want = {101.5 + 0.5 * k for k in range(6)}
if surface != 1 or levels != want:
    sys.exit("surface %d contoured at %s, the ground's half metres are %s" % (surface, sorted(levels), sorted(want)))
print(points)
PY

# Terrain, Volumes, Grid Volume: the kind's picture clicked (at SIXTHS of
# the pictures' row across the first page, 1 for one surface, 3 for ground
# and design), the surfaces chosen by their keys, a grid of 1 m with the
# description, the hole distances kept; the report to the Print Manager's
# destinations, for two surfaces the volume details calculated without
# topsoil and finished; then Finish.
grid_volumes() {
  local name=$1 sixths=$2 surfaces=$3 description=$4 wizard details
  wizard=$(window_by_menu "^DTM Volumes Wizard$" alt+t v g) || fail "Terrain, Volumes, Grid Volume shows no wizard"
  eval "$(client_area "$wizard")"
  click_screen $((X + WIDTH * sixths / 6)) $((Y + 34 * HEIGHT / 100))
  keys "$wizard" alt+n
  sleep 1
  keys "$wizard" $surfaces
  shot "${name}_grid_surfaces"
  keys "$wizard" alt+n
  sleep 1
  keys "$wizard" ctrl+a
  type_text 1
  keys "$wizard" Tab Tab
  type_text "$description"
  keys "$wizard" alt+n
  sleep 1
  keys "$wizard" alt+n
  accept_print_manager "the $name grid volumes" 30
  if (( sixths != 1 )); then
    details=$(wait_window "^Volume Details$" 20) || fail "no volume details after the $name grid volumes"
    keys "$details" ctrl+a
    type_text 0
    keys "$details" Return
    sleep 1
    keys "$details" Escape
    wait_window_gone "^Volume Details$" 10 || fail "Finish leaves the volume details open"
  fi
  sleep 1
  eval "$(client_area "$wizard")"
  click_screen $((X + 137 * WIDTH / 637)) $((Y + 240 * HEIGHT / 265))
  wait_window_gone "^DTM Volumes Wizard$" 10 || fail "Finish leaves the $name grid volumes wizard open"
  sleep 2
}
triangulate "Home Down Down Down" pad
grid_volumes pad 3 "Home Tab Home Down Down Down" Pad
shot pad_grid
grid_volumes ground 1 Home Ground
shot ground_grid

drainage=$(window_by_menu "^Drainage network$" alt+t g n) || fail "Terrain, Grid, Drainage Network shows no drainage settings"
# Routes from 25 cells upstream; "Shade grid with flow directions" (past the
# pen and "Cad output") off, so that the routes show on the site.
keys "$drainage" ctrl+a
type_text 25
keys "$drainage" Tab Tab Tab space
shot drainage_settings
keys "$drainage" Return
wait_window_gone "^Drainage network$" 10 || fail "OK leaves the drainage settings open"
sleep 3
shot drainage_routes
keys "$frame" Escape
# The routes in pen 1: where the ground falls to, not where it falls from.
downhill=$(( $(pixels_in_site_box drainage_routes '#ff0000' 5002 4962 5038 4998) -
  $(pixels_in_site_box ground_grid '#ff0000' 5002 4962 5038 4998) ))
uphill=$(( $(pixels_in_site_box drainage_routes '#ff0000' 4962 5002 4998 5038) -
  $(pixels_in_site_box ground_grid '#ff0000' 4962 5002 4998 5038) ))
(( downhill > 2000 && uphill * 10 < downhill )) ||
  fail "the drainage routes do not run downhill: $downhill pixels south-east, $uphill north-west"

triangulate "Home Down Down Down Down" pond
dam=$(window_by_menu "^Dam Volumes$" alt+t v d) || fail "Terrain, Volumes, Dam Volume shows no dam volumes"
keys "$dam" ctrl+a
type_text 99.6
keys "$dam" Tab Home Down Down Down Down Tab ctrl+a
type_text 0.4
# CAD output: the water surface.
keys "$dam" Tab Down
shot dam_settings
keys "$dam" Return
wait_window_gone "^Dam Volumes$" 10 || fail "OK leaves the dam volumes open"
wait_prompt dam_prompt || fail "no prompt to click inside the dam"
click_drawing 5022 5016
accept_print_manager "the dam volumes" 20
expect_pixels dam_prompt dam_water any '> 300' "the water surface does not show about the pond" \
  $(drawing_box 5000 5040 5044 4994)

quit_program_saving_nothing
wait_file "$report" || fail "no report written to $report"

"$python" - "$report" <<'PY' || fail "the reports are not the site's volumes: $(cat "$report")"
import math, re, sys
import example_site
text = open(sys.argv[1]).read()
def numbers(label):
    return [float(v) for v in re.findall(r"^\s*(-?[0-9.]+) " + re.escape(label), text, re.M)]
# The ground as triangles between the spot heights, each square split along
# either diagonal: the triangulation picks one of the two for these squares.
ground = example_site.ground
def integral(west, south, east, north, datum):
    results = []
    for diagonal in (0, 1):
        n, above, below = 240, 0.0, 0.0
        cell = (east - west) * (north - south) / n / n
        for i in range(n):
            for j in range(n):
                d = ground(west + (east - west) * (i + 0.5) / n, south + (north - south) * (j + 0.5) / n, diagonal) - datum
                above, below = above + max(d, 0) * cell, below + max(-d, 0) * cell
        results.append((above, below))
    return results
def within(value, candidates, tolerance, what):
    low, high = min(candidates) * (1 - tolerance), max(candidates) * (1 + tolerance)
    if not low <= value <= high:
        sys.exit("%s %.2f, the ground gives %.2f to %.2f" % (what, value, min(candidates), max(candidates)))
# The pad, 60 by 30 m at 102 m: the grid's nodes take cells a little beyond
# its edge, so its volumes compare per square metre of the cells counted.
cut, fill = numbers("cu.m. total Cut."), numbers("cu.m. total Fill.")
cut_area, fill_area = numbers("sq.m. total area in Cut."), numbers("sq.m. total area in Fill.")
if not (len(cut) == len(fill) == len(cut_area) == len(fill_area) == 1):
    sys.exit("not one ground and design report")
cells = cut_area[0] + fill_area[0]
if not 1800 <= cells <= 61 * 31:
    sys.exit("%.1f square metres of pad cells, the pad is 1800" % cells)
pad = integral(4970, 4965, 5030, 4995, 102.0)
within(cut[0] * 1800 / cells, [a for a, _ in pad], 0.01, "cut")
within(fill[0] * 1800 / cells, [b for _, b in pad], 0.01, "fill")
datum = numbers("cu.m. to elevation datum.")
base = re.findall(r"Datum for Volumes : (-?[0-9.]+)", text)
if len(datum) != 1 or len(base) != 1:
    sys.exit("not one single surface report")
site = integral(4960, 4960, 5040, 5040, float(base[0]))
within(datum[0], [a - b for a, b in site], 0.01, "the ground above the datum")
# The pond: its bottom, an inner ring of six points 10 m out, and the rim of
# six 20 m out turned by 30 degrees; a fan about the bottom and a band of
# triangles between the rings.
points = [(5022, 5016, 98.0)]
for k in range(12):
    rim = k >= 6
    angle = math.radians(60 * (k % 6) + (30 if rim else 0))
    points.append((5022 + (20 if rim else 10) * math.cos(angle), 5016 + (20 if rim else 10) * math.sin(angle),
                   100.0 if rim else 99.0))
triangles = []
for i in range(6):
    a, b = 1 + i, 1 + (i + 1) % 6
    triangles += [(0, a, b), (a, b, 7 + i), (7 + (i - 1) % 6, a, 7 + i)]
def flooded(triangle, level):
    corners, outline = [points[i] for i in triangle], []
    for k in range(3):
        p, q = corners[k], corners[(k + 1) % 3]
        if p[2] <= level:
            outline.append(p)
        if (p[2] - level) * (q[2] - level) < 0:
            t = (level - p[2]) / (q[2] - p[2])
            outline.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    n = len(outline)
    return abs(sum(outline[k][0] * outline[(k + 1) % n][1] - outline[(k + 1) % n][0] * outline[k][1]
                   for k in range(n))) / 2 if n > 2 else 0.0
rows = re.findall(r"^\s+(9[0-9]\.[0-9]{3})\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)$", text.split("Dam volumes")[-1], re.M)
levels = [99.6, 99.2, 98.8, 98.4, 98.0]
if [float(r[0]) for r in rows] != levels:
    sys.exit("dam levels %s, from 99.6 m down by 0.4 m to the bottom at 98 m are %s" % ([r[0] for r in rows], levels))
areas = [sum(flooded(t, level) for t in triangles) for level in levels]
slices = [0.4 * (areas[k] + areas[k + 1]) / 2 for k in range(4)] + [0.0]
for k, (level, area, slice_volume, held) in enumerate(rows):
    want_held = sum(slices[k:])
    if abs(float(area) - areas[k]) > 0.06 or abs(float(slice_volume) - slices[k]) > 0.06 or abs(float(held) - want_held) > 0.06:
        sys.exit("at %s m the dam has %s m2, %s and %s m3; the pond gives %.1f m2, %.1f and %.1f m3"
                 % (level, area, slice_volume, held, areas[k], slices[k], want_held))
print("cut %.2f fill %.2f ground %.2f dam %.1f" % (cut[0], fill[0], datum[0], sum(slices)))
PY
echo "the example site triangulated, contoured, its grid volumes, drainage routes and pond's dam volume as worked out"
