#!/usr/bin/env bash
# A child string beside a master string on the example site, from the
# shipped menu's Terrain, Strings: the master
# KERB clicked along three points at a fixed height of 10 m, then String
# Banks with its child details answered (the master's chainage string every
# 7 m, the child 2.5 m out at a grade of 1:-4) and the side clicked north of
# the master. The strings file holds the chainage string on the master at
# its corners and every 7 m along each leg, and the child's vertices 2.5 m
# left of it, square to the legs and mitred at the corner, 0.625 m lower;
# the drawing window shows the master and then the child along those places.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_string KERB

# A string's vertices, a python list of easting, northing pairs, shown in the
# strings' colour from screenshot NAME1 to NAME2 (see expect_along).
shown_along() {
  local vertices
  mapfile -t vertices < <("$python" -c 'import ast, sys
for east, north in ast.literal_eval(sys.argv[1]):
    print(east, north)' "$3")
  expect_along "$1" "$2" '#ffaaab' 90 "$4" "${vertices[@]}"
}

# The string commands in the terrain mode's own menu, Terrain, Strings.
keys "$frame" alt+t t
shot strings_menu
keys "$frame" Escape Escape Escape
define=$(window_by_menu "^Define String$" alt+t t g) || fail "Terrain, Strings, Define String shows no string details"
type_text KERB
answer_fixed_height "$define" 10
wait_window_gone "^Define String$" 10 || fail "OK leaves the string details open"
wait_prompt route_prompt || fail "no prompt for the string's route"
# Along the site from the west, turning north-north-east; a right click
# ends the route.
click_drawing 4965 4988
click_drawing 5005 4988
click_drawing 5025 5028
click_drawing 5030 4965 3
# The master's vertices where they were clicked (the file is made before
# they are written), and the string shown along them.
cat >"$work/master.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
vertices = read_strings(sys.argv[2]).get("KERB", [])
clicked = [(4965, 4988), (5005, 4988), (5025, 5028)]
# A click lands within a pixel, some 0.15 m, of the point aimed at.
if len(vertices) != 3 or any(math.hypot(v[0] - c[0], v[1] - c[1]) > 0.5 for v, c in zip(vertices, clicked)):
    sys.exit("KERB %s, clicked at %s" % (vertices, clicked))
if any(abs(v[2] - 10) > 1e-9 for v in vertices):
    sys.exit("KERB's heights %s, not the 10 m fixed" % [v[2] for v in vertices])
print([(v[0], v[1]) for v in vertices])
PY
master=$(check_strings_file "$work/master.py") || true
[[ "$master" == "["* ]] || fail "the strings file does not hold the string clicked: $master"
shown_along before_string defined "$master" "the drawing window does not show the string clicked"

child=$(window_by_menu "^Create Child String$" alt+t t i) || fail "Terrain, Strings, String Banks shows no child string details"
# The master's chainage string every 7 m, the child named as the dialog
# offers (T_KERB), the operation it offers first ("Grade, Hor Offset") at a
# grade of 1:-4 and 2.5 m out.
keys "$child" Tab ctrl+a
type_text 7
keys "$child" Tab Tab Tab ctrl+a minus 4
keys "$child" Tab ctrl+a
type_text 2.5
keys "$child" Return
wait_window_gone "^Create Child String$" 10 || fail "OK leaves the child string details open"
wait_prompt side_prompt || fail "no question on which side the child goes"
# North of the master's first leg: its left.
click_drawing 4985 4998
# The redraw places the child's vertices, and writes them.
cat >"$work/child.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
strings = read_strings(sys.argv[2])
master, chainages, child = (strings.get(name, []) for name in ("KERB", "CHG_KERB", "T_KERB"))
# The chainage string: the master's corners and a vertex every 7 m along
# each leg from its start, each where the master's legs put its chainage.
legs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(master, master[1:])]
corners = [0.0, legs[0], legs[0] + legs[1]]
want = sorted(set(corners) | {corners[leg] + 7.0 * k for leg in (0, 1) for k in range(1, 10) if 7 * k < legs[leg] - 1e-3})
def on_master(chainage):
    leg = 0 if chainage <= corners[1] else 1
    a, b = master[leg], master[leg + 1]
    share = (chainage - corners[leg]) / legs[leg]
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
if len(chainages) != len(want):
    sys.exit("chainage string at %s, the master's every 7 m is %s" % ([round(c[3], 3) for c in chainages], want))
for vertex, chainage in zip(chainages, want):
    e, n = on_master(chainage)
    if abs(vertex[3] - chainage) > 0.002 or math.hypot(vertex[0] - e, vertex[1] - n) > 0.002:
        sys.exit("chainage string vertex %s, the master's %.3f lies at %.3f,%.3f" % (vertex, chainage, e, n))
# The child: one vertex for each of the chainage string's, at its chainage,
# where the lines 2.5 m to the left of the legs on either side of it meet
# (square to the leg beside an end or along a straight), 0.625 m lower.
if len(child) != len(chainages):
    sys.exit("%d child vertices for %d of the chainage string" % (len(child), len(chainages)))
def offset_line(a, b):
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    ue, un = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    return (a[0] - 2.5 * un, a[1] + 2.5 * ue), (ue, un)
def meeting(first, second):
    (p, u), (q, v) = first, second
    cross = u[0] * v[1] - u[1] * v[0]
    if abs(cross) < 1e-9:
        return None
    t = ((q[0] - p[0]) * v[1] - (q[1] - p[1]) * v[0]) / cross
    return (p[0] + t * u[0], p[1] + t * u[1])
for i, (vertex, parent) in enumerate(zip(child, chainages)):
    lines = [offset_line(chainages[j], chainages[j + 1]) for j in (i - 1, i) if 0 <= j < len(chainages) - 1]
    at = meeting(*lines) if len(lines) == 2 else None
    if at is None:
        (p, u) = lines[0]
        at = (parent[0] - 2.5 * u[1], parent[1] + 2.5 * u[0])
    if abs(vertex[3] - parent[3]) > 1e-6 or math.hypot(vertex[0] - at[0], vertex[1] - at[1]) > 0.002:
        sys.exit("child vertex %s, 2.5 m left of its parent %s is %.3f,%.3f" % (vertex, parent, at[0], at[1]))
    if abs(vertex[2] - (parent[2] - 0.625)) > 0.001:
        sys.exit("child vertex at %.3f %.3f m high, its parent %.3f" % (vertex[3], vertex[2], parent[2]))
print([(v[0], v[1]) for v in child])
PY
child_points=$(check_strings_file "$work/child.py") || true
[[ "$child_points" == "["* ]] || fail "the strings file does not hold the child beside the master: $child_points"
shown_along defined banks "$child_points" "the drawing window does not show the child string"
expect_nothing_over_frame "the child string"
quit_program
echo "a child string 2.5 m beside a clicked master string, in the strings file and on the screen"
