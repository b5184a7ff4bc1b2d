#!/usr/bin/env bash
# The example site's ground measured from the terrain mode's menus: the
# line model validated (Terrain, Lines), its plan area, sloped area, volume
# above the datum proposed and sloped area by slope category (Terrain,
# Volumes), each surface asked for and answered OK, and a grid volume of the
# ground (Terrain, Volumes, Grid Volume) at a hole distance narrower than its
# triangles. The reports go
# to a list file as well as the screen; its figures are those of the site's
# 25 spot heights and 32 triangles worked out again here from the example's
# own ground, the categories those of the project's [SlopeShade] ranges and
# the grid's area left out that of the rows across triangles wider than the
# hole distance.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
# Points and lines shown, so that the painted triangles show beside them.
set_display_switches "$project" "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
# The ground, surface 1, offered in each surface dialog.
set_project_setting "$project" Terrain BaseSurf 1
open_example_site

# A dialog or box with the title given, answered with Return, after its
# screenshot when a name is given.
answer() {
  local shown
  shown=$(wait_window "$1" 10) || fail "$3: no window '$1'"
  [[ -n "$2" ]] && shot "$2"
  keys "$shown" Return
  wait_window_gone "$1" 10 || fail "$3: '$1' stays after Return"
}

window_by_menu "^Model Validation$" alt+t l m >/dev/null || fail "Terrain, Lines, Validate Model asks no surface"
answer "^Model Validation$" "" "validation"
answer "^Information$" validated "validation"

window_by_menu "^Area Details$" alt+t v p >/dev/null || fail "Terrain, Volumes, Plan Area asks no surface"
answer "^Area Details$" "" "plan area"
accept_print_manager "the plan area"
answer "^Information$" plan_area "plan area"

window_by_menu "^Area Details$" alt+t v s >/dev/null || fail "Terrain, Volumes, Sloped Area asks no surface"
answer "^Area Details$" "" "sloped area"
accept_print_manager "the sloped area"
answer "^Information$" "" "sloped area"

window_by_menu "^Volume Details$" alt+t v v >/dev/null || fail "Terrain, Volumes, Volume asks no surface"
# The surface, then the datum: two dialogs of one title.
surface=$(wait_window "^Volume Details$" 10) || fail "volume: no surface asked"
keys "$surface" Return
for _ in $(seq 1 100); do
  datum=$(xdotool search --onlyvisible --name "^Volume Details$" 2>/dev/null | grep -vx "$surface" | head -n 1) || true
  [[ -n "$datum" ]] && break
  sleep 0.1
done
[[ -n "$datum" ]] || fail "volume: no datum asked after the surface"
shot datum
keys "$datum" Return
wait_window_gone "^Volume Details$" 10 || fail "volume: the datum stays after Return"
accept_print_manager "the volume"
answer "^Information$" volume "volume"

window_by_menu "^Area Details$" alt+t v c >/dev/null || fail "Terrain, Volumes, Slope Categories asks no surface"
answer "^Area Details$" "" "slope categories"
accept_print_manager "the slope categories"
sleep 2
shot slope_categories

# One surface, the ground; a grid of 2.5 m, one sheet over the site; a hole
# distance of 15 m, which the site's 20 m triangles are wider than along
# many rows. The search distances' page says what that leaves out.
# The kind's picture clicked, so that each page's first field takes the keys.
wizard=$(window_by_menu "^DTM Volumes Wizard$" alt+t v g) || fail "Terrain, Volumes, Grid Volume shows no wizard"
eval "$(client_area "$wizard")"
click_screen $((X + WIDTH / 6)) $((Y + 34 * HEIGHT / 100))
keys "$wizard" alt+n
sleep 1
keys "$wizard" alt+n
sleep 1
keys "$wizard" ctrl+a
type_text 2.5
keys "$wizard" alt+n
sleep 1
keys "$wizard" ctrl+a
type_text 15
shot grid_hole_distance
# The explanation's text below the two distances, across the page: the
# pixels there that are not the page's grey.
band=($((X + WIDTH / 20)) $((Y + HEIGHT * 47 / 100)) $((X + WIDTH * 19 / 20)) $((Y + HEIGHT * 75 / 100)))
plain=$(count_pixels grid_hole_distance '#efefef' "${band[@]}")
explained=$(( (band[2] - band[0]) * (band[3] - band[1]) - plain ))
(( explained > 1000 )) || fail "the search distances' page explains nothing below the distances: $explained text pixels"
keys "$wizard" alt+n
accept_print_manager "the grid volume" 30
sleep 2
eval "$(client_area "$wizard")"
click_screen $((X + 212 * WIDTH / 1000)) $((Y + 912 * HEIGHT / 1000))
wait_window_gone "^DTM Volumes Wizard$" 10 || fail "Finish leaves the grid volume wizard open"

quit_program
[[ -s "$report" ]] || fail "no list file written"

"$python" - "$report" "$project" <<'PY' || fail "the list file is not the site's: $(cat "$report")"
import configparser, math, sys
import example_site
listing, project = sys.argv[1:3]
text = open(listing).read().splitlines()
# The example's 5 by 5 spot heights 20 m apart, each square cut south-west
# to north-east.
spots = [(4960 + 20 * c, 4960 + 20 * r, example_site.spot(c, r)) for r in range(5) for c in range(5)]
triangles = []
for r in range(4):
    for c in range(4):
        sw = r * 5 + c
        se, nw = sw + 1, sw + 5
        ne = nw + 1
        triangles += [(spots[sw], spots[se], spots[ne]), (spots[sw], spots[ne], spots[nw])]
def sub(a, b):
    return [a[i] - b[i] for i in range(3)]
def cross(u, v):
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
plan = sloped = 0.0
datum = math.floor(min(z for _, _, z in spots)) - 1
volume = 0.0
areas = []
for a, b, c in triangles:
    n = cross(sub(b, a), sub(c, a))
    flat, area = abs(n[2]) / 2, math.sqrt(sum(v * v for v in n)) / 2
    plan += flat
    sloped += area
    volume += ((a[2] + b[2] + c[2]) / 3 - datum) * flat
    areas.append((100 * math.hypot(n[0], n[1]) / abs(n[2]), area))

def line_after(prefix):
    found = [line for line in text if line.startswith(prefix)]
    assert found, "no line " + prefix
    return found[-1]
def number(line):
    return float(line.split("=")[1].split()[0])
assert abs(number([l for l in text if " - Plan Area = " in l][-1]) - plan) < 0.0015, plan
assert abs(number([l for l in text if " - Sloped Area = " in l][-1]) - sloped) < 0.0015, sloped
assert abs(number(line_after("  Datum Elevation =")) - datum) < 0.0005, datum
assert abs(number(line_after("  Datum Volume    =")) - volume) < 0.0015, volume

# The category table: the project's ranges, a triangle in the first that
# holds its slope.
ini = configparser.RawConfigParser()
ini.read(project)
ranges = []
for k in range(1, 65):
    fields = (ini.get("SlopeShade", "Category%d" % k, fallback="") + ",,").split(",")
    low = float(fields[0]) if fields[0].strip() else 2.0 * (k - 1)
    high = float(fields[1]) if fields[1].strip() else 2.0 * k
    ranges.append((low, high))
want = [0.0] * 65
for slope, area in areas:
    k = next((i for i, (low, high) in enumerate(ranges)
              if slope >= low - abs(low) * 1e-12 - 1e-12 and slope < high - abs(high) * 1e-12 - 1e-12), 64)
    want[k] += area
start = text.index("  --------  --------  -------  ---------") + 1
rows = text[start:start + 64]
for k, row in enumerate(rows):
    low, high, share, area = (float(v) for v in row.split())
    assert (round(low, 3), round(high, 3)) == (round(ranges[k][0], 3), round(ranges[k][1], 3)), row
    assert abs(area - want[k]) < 0.0015, (row, want[k])
    assert abs(share - 100 * want[k] / sloped) < 0.0015, (row, want[k])
over = text[start + 64].split()
assert over[0] == "Over" and abs(float(over[3]) - want[64]) < 0.0015, (text[start + 64], want[64])
total = text[start + 66].split()
assert abs(float(total[0]) - 100) < 0.01 and abs(float(total[1]) - sloped) < 0.0015, text[start + 66]

# The grid's rows, lines of one easting 2.5 m apart from 4960 over its one
# sheet of 40 cells: each triangle's chord along a row longer than the 15 m
# hole distance is left out, but for the half interval a run reaches into it
# from a neighbouring chord short enough to be joined; strips are the means
# of their rows.
hole, step = 15.0, 2.5
assert line_after("  Hole Distance     :").split(":")[1].strip() == "15.000", line_after("  Hole Distance")
assert line_after("  Grid Interval     :").split(":")[1].strip() == "2.500", line_after("  Grid Interval")
def chords(e):
    found = set()
    for t in triangles:
        at = []
        for (e0, n0, _), (e1, n1, _) in ((t[0], t[1]), (t[1], t[2]), (t[2], t[0])):
            if e0 == e1 == e:
                at += [n0, n1]
            elif min(e0, e1) <= e <= max(e0, e1) and e0 != e1:
                at.append(n0 + (e - e0) / (e1 - e0) * (n1 - n0))
        if at and max(at) - min(at) > 1e-9:
            found.add((round(min(at), 9), round(max(at), 9)))
    return sorted(found)
def row(e):
    c = chords(e)
    joined = [b - a <= hole + 1e-9 for a, b in c]
    out = 0.0
    for k, (a, b) in enumerate(c):
        if not joined[k]:
            out += b - a - step / 2 * ((k > 0 and joined[k - 1]) + (k + 1 < len(c) and joined[k + 1]))
    return out, (80.0 if 4960 <= e <= 5040 else 0.0)
# The row along the site's top side has the site below it only: the strip
# above it holds nothing of it.
left_out = inside = 0.0
previous = row(4960)
for k in range(1, 41):
    now = row(4960 + k * step)
    if 4960 + (k - 1) * step == 5040:
        previous = (0.0, 0.0)
    left_out += (previous[0] + now[0]) / 2 * step
    inside += (previous[1] + now[1]) / 2 * step
    previous = now
assert abs(inside - 6400) < 1e-9, inside
said = [l for l in text if "left out by the hole distance" in l]
assert said, "no area left out reported"
figures = said[-1].split()
assert abs(float(figures[0]) - left_out) < 0.006, (said[-1], left_out)
share = float(figures[8].strip("(%"))
assert abs(share - 100 * left_out / inside) < 0.06, (said[-1], 100 * left_out / inside)
print("plan %.3f sloped %.3f datum %d volume %.3f, %d categories used, %.2f sq.m. left out (%.1f%%)" %
      (plan, sloped, datum, volume, sum(1 for a in want if a > 0), left_out, 100 * left_out / inside))
PY
echo "the example site's measures are its ground's"
