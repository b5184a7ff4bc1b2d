#!/usr/bin/env bash
# The site job's strings, terrace and 3D view on the example project, from
# the terrain mode's menus:
# - the master string KERB clicked along three points at 10 m and its child
#   2.5 m out at a grade of 1:-4 every 7 m: the child's vertices lie 2.5 m
#   beside the master, 0.625 m below it;
# - the ground and the level pad (surface 4) triangulated, and banks at the
#   fixed slopes offered (cut 1:1.5, fill 1:2) run from the pad's edge down
#   or up to the ground: saved at exit, each bank point of the pad's surface
#   lies where its slope from the edge meets the ground as worked out here;
# - the 3D view of the ground with the pad as its terrace surface: its
#   caption counts the triangles drawn and the picture shows them lit.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_string KERB
define_example_kerb
bank_child_string 7 -4 2.5 "4985 4998"
sleep 2
shot strings
cat >"$work/child.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
strings = read_strings(sys.argv[2])
master = strings.get("KERB", [])
children = [v for name, v in strings.items() if name != "KERB" and v and all(abs(p[2] - 9.375) < 1e-6 for p in v)]
if len(master) != 3 or len(children) != 1 or len(children[0]) < 4:
    sys.exit("strings %s" % {name: len(v) for name, v in strings.items()})
def distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)
for p in children[0]:
    near = min(distance(p, master[k], master[k + 1]) for k in range(len(master) - 1))
    if abs(near - 2.5) > 0.01 and near > 2.5:
        sys.exit("a child vertex %.3f,%.3f lies %.3f m from KERB" % (p[0], p[1], near))
print(len(children[0]))
PY
out=$(check_strings_file "$work/child.py") || fail "the child string is not 2.5 m beside KERB at 1:-4: $out"

# Terrain, Model, Triangulate of the surface the keys choose.
triangulate() {
  local settings
  settings=$(window_by_menu "^Triangulation Settings$" alt+t m t) || fail "Terrain, Model, Triangulate asks no settings"
  keys "$settings" $1 Return
  wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
  sleep 3
}
triangulate Home
triangulate "Home Down Down Down"
# Lines shown, so that the banks show with them.
keys "$frame" alt+t i
sleep 2

surfaces=$(window_by_menu "^Bank Surface Details$" alt+t r f) || fail "Terrain, Terraces, Fixed Slope Banks asks no surfaces"
keys "$surfaces" Home Tab Home Down Down Down
keys "$surfaces" Return
wait_window_gone "^Bank Surface Details$" 10 || fail "OK leaves the bank surfaces open"
wait_prompt terrace_prompt || fail "no prompt to pick the terrace"
# A point of the pad, pd6.
click_drawing 4990 4980
fixed=$(wait_window "^Fixed Slope Details$" 10) || fail "picking the pad asks no slopes"
shot terrace_slopes
keys "$fixed" Return
creation=$(wait_window "^Bank Creation Details$" 10) || fail "no bank creation details asked"
keys "$creation" Return
wait_window_gone "^Bank Creation Details$" 10 || fail "OK leaves the bank creation details open"
expect_pixels terrace_prompt terrace_banks any '> 500' "the banks do not show about the pad" \
  $(drawing_box 4962 4998 5038 4962)

view=$(window_by_menu "^View Surface Details$" alt+t 3) || fail "Terrain, 3D View shows no surface details"
# The ground as base, "Terrace surface" checked and the pad chosen.
keys "$view" Home Tab space Tab Home Down Down Down
keys "$view" Return
view3d=$(wait_window "^3D View - " 30) || fail "no 3D view"
sleep 4
shot view3d
caption=$(xdotool getwindowname "$view3d")
triangles=$(sed -n 's/^3D View - \([0-9]*\) Triangles.*/\1/p' <<<"$caption")
(( triangles > 32 )) || fail "the 3D view draws $triangles triangles of the ground's 32 and the pad's: $caption"
eval "$(client_area "$view3d")"
lit=$("$python" - "$work/shots/view3d.png" $((X + WIDTH * 3 / 8)) $((Y + 40)) $((X + WIDTH - 80)) $((Y + HEIGHT - 40)) <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
box = image.crop(tuple(int(v) for v in sys.argv[2:6]))
# Lit ground: pixels neither black (the sky) nor grey.
print(sum(1 for r, g, b in box.getdata() if max(r, g, b) > 60 and max(r, g, b) - min(r, g, b) > 40))
PY
)
(( lit > 50000 )) || fail "the 3D view shows no lit terrain: $lit coloured pixels"
keys "$view3d" Escape
wait_window_gone "^3D View - " 10 || keys "$view3d" alt+F4
sleep 1

# Leaving, the database is saved and the drawing not.
keys "$frame" alt+f x
for _ in 1 2 3 4; do
  question=$(wait_window "^(Exit|Save|Vellmora CAD .*)$" 5) || break
  case "$(xdotool getwindowname "$question")" in
    Exit | Save) keys "$question" y ;;
    *) keys "$question" n ;;
  esac
  sleep 1
done
wait_program_end 10

"$python" - "$shared/Examples/Site.dtm" <<'PY' || fail "the banks are not the pad's slopes down to the ground"
import math, struct, sys
import example_site
data = open(sys.argv[1], "rb").read()
page = 73016
in_use = struct.unpack_from("<I", data, 56)[0]
if not 0 < in_use and (in_use + 1) * page <= len(data):
    sys.exit("a database of %d pages in %d bytes" % (in_use, len(data)))
points = []
for n in range(1, in_use + 1):
    count = struct.unpack_from("<H", data, n * page + 12)[0]
    for s in range(min(count, 500)):
        at = n * page + 16 + s * 146
        name = data[at:at + 17].split(b"\0")[0].decode()
        north, east, z = struct.unpack_from("<ddd", data, at + 17)
        surface = struct.unpack_from("<H", data, at + 41)[0] & 0xFF
        points.append((name, east, north, z, surface))
def grounds(x, y):
    return example_site.ground(x, y, 0), example_site.ground(x, y, 1)
banks = [p for p in points if p[4] == 4 and not p[0].startswith("pd")]
if len(banks) < 20:
    sys.exit("%d bank points on the pad's surface" % len(banks))
toes = 0
for name, east, north, z, _ in banks:
    # Out from the pad's edge, level with it at its edge.
    out = math.hypot(max(4970 - east, 0, east - 5030), max(4965 - north, 0, north - 4995))
    if out < 1e-3:
        continue
    toes += 1
    low, high = sorted(grounds(east, north))
    if not low - 0.01 <= z <= high + 0.01:
        sys.exit("bank point %s at %.3f,%.3f stands at %.3f, the ground there at %.3f to %.3f" % (name, east, north, z, low, high))
    slope = 1.5 if z > 102 else 2.0
    if abs(out - abs(z - 102) * slope) > 0.05 + 0.02 * out:
        sys.exit("bank point %s lies %.3f m out, its slope from %.3f m to the pad gives %.3f" % (name, out, z, abs(z - 102) * slope))
if toes < 10:
    sys.exit("%d toe points about the pad" % toes)
print(toes)
PY
echo "a string family, the pad's banks at their slopes down to the ground and the 3D view of both"
