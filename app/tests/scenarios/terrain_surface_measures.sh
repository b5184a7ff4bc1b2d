#!/usr/bin/env bash
# The example site's ground measured from the terrain mode's menus, the
# commands without an item of the shipped menu put under Terrain, Model by a
# user's menu file: the line model validated, its plan area, sloped area,
# volume above the datum proposed (Terrain, Volumes, Volume) and sloped area
# by slope category, each surface asked for and answered OK. The reports go
# to a list file as well as the screen; its figures are those of the site's
# 25 spot heights and 32 triangles worked out again here from the example's
# own ground, and the categories those of the project's [SlopeShade] ranges.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
add_terrain_model_items "&Validate Model|TERRAINVALIDATEMODEL|Check the line model" \
  "&Plan Area|TERRAINAREAPLAN|Plan area of a surface" "Sloped &Area|TERRAINAREASLOPE|Sloped area of a surface" \
  "Slope Cate&gories|TERRAINAREASLOPECALC|Sloped area by slope category"
report_to_list_file
start_program
find_example_project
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

window_by_menu "^Model Validation$" alt+t m v >/dev/null || fail "Terrain, Model, Validate Model asks no surface"
answer "^Model Validation$" "" "validation"
answer "^Information$" validated "validation"

window_by_menu "^Area Details$" alt+t m p >/dev/null || fail "Terrain, Model, Plan Area asks no surface"
answer "^Area Details$" "" "plan area"
accept_print_manager "the plan area"
answer "^Information$" plan_area "plan area"

window_by_menu "^Area Details$" alt+t m a >/dev/null || fail "Terrain, Model, Sloped Area asks no surface"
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

window_by_menu "^Area Details$" alt+t m g >/dev/null || fail "Terrain, Model, Slope Categories asks no surface"
answer "^Area Details$" "" "slope categories"
accept_print_manager "the slope categories"
sleep 2
shot slope_categories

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
print("plan %.3f sloped %.3f datum %d volume %.3f, %d categories used" %
      (plan, sloped, datum, volume, sum(1 for a in want if a > 0)))
PY
echo "the example site's measures are its ground's"
