#!/usr/bin/env bash
# A string family on the example site turned into DTM points and lines from
# its menu items under Terrain, Strings: the master KERB clicked along three
# points at 10 m, its child 2.5 m out every 7 m (STRINGSBANKS), then
# STRINGSDTM on the master with its children, onto surface 2 as break lines. Saved at exit, the point
# database holds on surface 2 a point for each vertex of the family's three
# strings, named by string and number, where the strings file has them, the
# points of each string joined in order and each child vertex joined to the
# parent vertex at its chainage. Opened again with the lines shown and the
# strings not, the drawing window shows the family as the database's lines.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_strings KERB

define_string_by_clicks KERB 10 "4965 4988" "5005 4988" "5025 5028" "5030 4965"
cat >"$work/family.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
strings = read_strings(sys.argv[2])
want = int(sys.argv[3])
if len(strings) != want or any(len(v) < 2 for v in strings.values()):
    sys.exit("strings %s, %d wanted" % ({n: len(v) for n, v in strings.items()}, want))
print(sorted(strings))
PY
out=$(check_strings_file "$work/family.py" 1) || true
[[ "$out" == "['KERB']" ]] || fail "the strings file does not hold the master clicked: $out"
bank_child_string 7 -4 2.5 "4985 4998"
out=$(check_strings_file "$work/family.py" 3) || true
[[ "$out" == "['CHG_KERB', 'KERB', 'T_KERB']" ]] || fail "the strings file does not hold the family: $out"
expect_nothing_over_frame "the child string"

keys "$frame" alt+t t d
# A string the last command left selected is offered first: No, and the
# master is picked at its middle vertex.
if question=$(wait_window "^Continue\?$" 2); then
  keys "$question" n
fi
wait_prompt dtm_prompt || fail "STRINGSDTM asks for no string"
click_drawing 5005 4988
# The master and its chainage string meet there: the master, offered first.
choice=$(wait_window "^Multiple Strings$" 10) || fail "no choice between the strings at the master's vertex"
keys "$choice" Return
dialog=$(wait_window "^Convert string to DTM: KERB$" 10) || fail "no conversion details for KERB"
shot dtm_dialog
# The surface list has the keyboard: the surface after the first; break
# lines, the master kept and its children converted, as offered.
keys "$dialog" Down Return
if question=$(wait_window "^Activate$" 3); then
  keys "$question" y
fi
wait_window_gone "^Convert string to DTM" 10 || fail "OK leaves the conversion details open"
window_shown "^Clear surface$" && fail "surface 2 of the example site is said to hold points"
expect_nothing_over_frame "the conversion"
database="$shared/Examples/Site.dtm"
quit_program_answering "^Save$" y "leaving asks nothing of the database the strings went into"

# The database's points on surface 2 against the strings file: names,
# places, heights and lines.
"$python" - "$work" "$strings" "$database" <<'PY' || fail "the point database does not hold the family as DTM points and lines"
import math, struct, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
strings = read_strings(sys.argv[2])
data = open(sys.argv[3], "rb").read()
page, slots, size = 73016, 500, 146
buckets = struct.unpack_from("<I", data, 56)[0]
if not 0 < buckets <= len(data) // page:
    sys.exit("a header counting %d buckets in %d bytes" % (buckets, len(data)))
points = {}
for n in range(1, buckets + 1):
    count = struct.unpack_from("<H", data, n * page + 12)[0]
    if count > slots:
        sys.exit("bucket %d counts %d points" % (n, count))
    for s in range(count):
        at = n * page + 16 + s * size
        name = data[at:at + 17].split(b"\0")[0].decode()
        north, east, height = struct.unpack_from("<ddd", data, at + 17)
        surface = struct.unpack_from("<H", data, at + 41)[0] & 0xff
        own = struct.unpack_from("<8I", data, at + 44)
        # References count a bucket's slots from 1.
        points[n * slots + s + 1] = (name, east, north, height, surface, own)
ours = {ref: p for ref, p in points.items() if p[4] == 2}
by_name = {p[0]: ref for ref, p in ours.items()}
# Every vertex a point NAME<number>, numbered from 1 along the string.
wanted = {}
for name, vertices in strings.items():
    for k, (east, north, height, chainage, _) in enumerate(vertices, 1):
        wanted["%s%d" % (name, k)] = (east, north, height, name, chainage)
if sorted(by_name) != sorted(wanted) or len(by_name) != len(ours):
    sys.exit("surface 2 holds %s, the family's vertices are %s" % (sorted(p[0] for p in ours.values()), sorted(wanted)))
for name, (east, north, height, _, _) in wanted.items():
    p = ours[by_name[name]]
    if math.hypot(p[1] - east, p[2] - north) > 1e-6 or abs(p[3] - height) > 1e-6:
        sys.exit("%s at %.3f,%.3f %.3f m, its vertex at %.3f,%.3f %.3f m" % (name, p[1], p[2], p[3], east, north, height))
# Lines, either way round, among surface 2's points and to no other.
lines = set()
for ref, p in ours.items():
    for other in p[5]:
        if other == 0:
            continue
        if other not in ours:
            sys.exit("%s has a line to %s, not a point of the family" % (p[0], points.get(other, ("no point",))[0]))
        lines.add(frozenset((p[0], ours[other][0])))
want = set()
for name, vertices in strings.items():
    want |= {frozenset(("%s%d" % (name, k), "%s%d" % (name, k + 1))) for k in range(1, len(vertices))}
# Each child vertex to its parent's vertex at the chainage it hangs on
# (truncated to the millimetre), the first one to the parent's first when
# it hangs on none: the offset child on the chainage string, the chainage
# string on the master.
def mm(chainage):
    return math.floor(chainage * 1000 + 1e-6)
for child, parent in (("T_KERB", "CHG_KERB"), ("CHG_KERB", "KERB")):
    for k, v in enumerate(strings[child], 1):
        if k == 1 and v[4] == -999999.999:
            want.add(frozenset(("%s1" % child, "%s1" % parent)))
            continue
        for j, p in enumerate(strings[parent], 1):
            if mm(v[4]) == mm(p[3]):
                want.add(frozenset(("%s%d" % (child, k), "%s%d" % (parent, j))))
if lines != want:
    sys.exit("lines missing %s, lines not wanted %s" % (sorted(map(sorted, want - lines)), sorted(map(sorted, lines - want))))
print(len(ours), len(lines))
PY

# The site again, its lines shown and the strings not: the family's lines
# show among the site's own.
set_display_switches "$project" "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
start_program
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
open_project "$project"
terrain_mode
maximise_drawing_window
until_picture program true
view_from_site_boundary program
# Each string of the family along its vertices in the pen of surface 2,
# among the site's own lines; break lines are drawn dash-dotted, their gaps
# showing the ground.
for name in KERB CHG_KERB T_KERB; do
  mapfile -t vertices < <("$python" - "$work" "$strings" "$name" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
for vertex in read_strings(sys.argv[2]).get(sys.argv[3], []):
    print(vertex[0], vertex[1])
PY
)
  expect_along - program '#7f2d2a' 70 "the drawing window does not show $name's DTM lines" "${vertices[@]}"
done
quit_program
echo "a string family turned into DTM points and lines: in the saved database and on the screen"
