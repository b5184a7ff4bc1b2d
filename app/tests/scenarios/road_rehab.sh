#!/usr/bin/env bash
# Road, Road Rehabilitation on the Access Road, whose ground sections every
# 5 m stand on layer 1. First "Extract road data from DTM" answered with the
# Vertical Alignment alone: the source of a horizontal alignment is not
# asked, the vertical alignment is fitted to the ground along the centre
# line and told, and the design file's [LeftVertAlignment] reads back from
# the road's start to its end within the fit's tolerance of the ground the
# example was made from. Then the Horizontal and Vertical Alignment from
# control points clicked along the road in the drawing (the start PI, a
# point on the first straight, one on the bend, two on the straight after
# it, Esc): the rows replace the road's alignment, which is coordinated and
# its ground extracted from the terrain model, and the vertical alignment
# fitted to that ground reads back along the alignment the rows give, within
# the tolerance of the model's triangles.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
design="$shared/Examples/Site.1.des"
# No points or lines of the site drawn for the clicks to snap to.
set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
open_found_road
shot road
view_from_site_boundary road

dialog=$(window_by_menu "^Extract road data from DTM$" alt+r r) ||
  fail "Road, Road Rehabilitation shows no \"Extract road data from DTM\""
shot rehab_dialog
# From the road type's buttons to the boxes: Horizontal, then Vertical.
keys "$dialog" Tab Tab space
shot rehab_vertical
keys "$dialog" Return
wait_window_gone "^Extract road data from DTM$" 10 || fail "OK leaves \"Extract road data from DTM\" open"
window_shown "^Horizontal Extract$" && fail "the vertical alignment alone asks where the horizontal alignment comes from"
print_manager_if_asked 5
told=$(wait_window "^Information$" 20) || fail "the vertical stage tells nothing"
shot told
keys "$told" Return
wait_window_gone "^Information$" 10 || fail "the extraction's message stays"
expect_nothing_over_frame "the vertical stage"
cp "$design" "$work/vertical.des"

dialog=$(window_by_menu "^Extract road data from DTM$" alt+r r) ||
  fail "Road, Road Rehabilitation shows no \"Extract road data from DTM\" the second time"
keys "$dialog" Tab space Tab space
shot rehab_horizontal
keys "$dialog" Return
asked=$(wait_window "^Horizontal Extract$" 10) || fail "the horizontal alignment's source is not asked"
keys "$asked" n
asked=$(wait_window "^Overwrite Alignemnt$" 10) || fail "the road's alignment of three rows is not offered for overwriting"
keys "$asked" y
wait_prompt start_pi || fail "no prompt for the start PI"
# The road runs east along northing 4976 from easting 4945, turns left about
# (5005, 5001) with a radius of 25 and runs north along easting 5030.
for point in "4945 4976" "4975 4976" "5022.678 4983.322" "5030 5015" "5030 5035"; do
  # shellcheck disable=SC2086
  click_drawing $point
  sleep 0.5
done
shot picked
keys "$frame" Escape
# Coordination, its listing and the road file made anew, the extraction
# and its listing, up to the fit's message.
told=""
for _ in $(seq 1 120); do
  for name in "Coordination Details" "Cross Section Extraction" "Print Manager" "Delete Vazuv File" "Information"; do
    shown=$(xdotool search --onlyvisible --name "^$name$" 2>/dev/null | head -1) || true
    [[ -n "$shown" ]] || continue
    if [[ "$name" == "Delete Vazuv File" ]]; then keys "$shown" y; else keys "$shown" Return; fi
    [[ "$name" == Information ]] && told=1
  done
  [[ -n "$told" ]] && break
  sleep 0.5
done
[[ -n "$told" ]] || fail "the stages after the picked alignment end without the fit's message"
wait_window_gone "^Information$" 10 || fail "the extraction's message stays"
shot fitted
expect_nothing_over_frame "the stages after the picked alignment"
quit_program_saving_nothing

"$python" - "$work/vertical.des" "$design" <<'PY' || fail "the fitted vertical alignments are not the ground's: $(sed -n '/^\[LeftVertAlignment\]/,/^$/p' "$work/vertical.des" "$design")"
import math, sys
from example_site import ground, height

def section(path, name):
    rows, inside = [], False
    for line in open(path):
        line = line.strip()
        if line.startswith("["):
            inside = line == "[%s]" % name
        elif inside and line:
            rows.append(line.split(","))
    return rows

def level(vpis, c):
    """The vertical alignment's level at c: grades between the VPIs, a
    parabola of the VPI's length about each."""
    grades = [(b[1] - a[1]) / (b[0] - a[0]) for a, b in zip(vpis, vpis[1:])]
    for i in range(1, len(vpis) - 1):
        at, z, length = vpis[i]
        if length > 0 and abs(c - at) <= length / 2:
            x = c - (at - length / 2)
            back, ahead = grades[i - 1], grades[i]
            return z - back * length / 2 + back * x + (ahead - back) * x * x / (2 * length)
    for (a, za, _), (b, zb, _) in zip(vpis, vpis[1:]):
        if a <= c <= b:
            return za + (zb - za) * (c - a) / (b - a)
    sys.exit("%.3f lies outside the VPIs %s" % (c, vpis))

def bend(start, pi, end, radius):
    """The centre line of a straight, an arc of the radius and a straight
    through the three PIs: (east, north) at a chainage, and the length."""
    b1 = math.atan2(pi[0] - start[0], pi[1] - start[1])
    b2 = math.atan2(end[0] - pi[0], end[1] - pi[1])
    turn = (b2 - b1 + math.pi) % (2 * math.pi) - math.pi
    tangent = radius * math.tan(abs(turn) / 2)
    first = math.hypot(pi[0] - start[0], pi[1] - start[1]) - tangent
    arc = radius * abs(turn)
    last = math.hypot(end[0] - pi[0], end[1] - pi[1]) - tangent
    def at(c):
        if c <= first:
            return start[0] + c * math.sin(b1), start[1] + c * math.cos(b1)
        if c <= first + arc:
            bearing = b1 + math.copysign((c - first) / radius, turn)
            side = b1 + math.copysign(math.pi / 2, turn)
            bc = (start[0] + first * math.sin(b1), start[1] + first * math.cos(b1))
            centre = (bc[0] + radius * math.sin(side), bc[1] + radius * math.cos(side))
            return centre[0] - radius * math.sin(bearing + math.copysign(math.pi / 2, turn)), \
                centre[1] - radius * math.cos(bearing + math.copysign(math.pi / 2, turn))
        d = c - first - arc
        return end[0] - (last - d) * math.sin(b2), end[1] - (last - d) * math.cos(b2)
    return at, first + arc + last

def off_ground(vpis, centre_line, ground_at):
    """How far the alignment stands off the ground every half metre from its
    first VPI to its last: the largest and the mean, and where the largest
    is; the ends must stand on it."""
    start, stop = vpis[0][0], vpis[-1][0]
    for c in (start, stop):
        if abs(level(vpis, c) - ground_at(*centre_line(c))) > 0.02:
            sys.exit("the VPI at %.3f is not on the ground" % c)
    chainages = [start + 0.5 * k for k in range(int((stop - start) / 0.5) + 1)]
    offs = [(abs(level(vpis, c) - ground_at(*centre_line(c))), c) for c in chainages]
    return max(offs), sum(o for o, _ in offs) / len(offs)

# The fit puts a VPI where the ground's grade turns by more than the grade
# tolerance and rounds the curves' lengths, so over the hollow by the bend
# it stands some tenths off: nowhere 0.35 m, on average under 0.15 m.
def check(name, vpis, centre_line, ground_at):
    (worst, at), mean = off_ground(vpis, centre_line, ground_at)
    if worst > 0.35 or mean > 0.15:
        sys.exit("%s: %.3f m off the ground at %.3f, %.3f m on average" % (name, worst, at, mean))
    print("%s: %d VPIs, at most %.3f m off the ground, %.3f on average" % (name, len(vpis), worst, mean))

def vpis_of(path):
    vpis = [[float(v) for v in row] for row in section(path, "LeftVertAlignment")]
    if len(vpis) < 2:
        sys.exit("%s holds the VPIs %s" % (path, vpis))
    return vpis

# The Access Road as the example was made, on the ground its sections hold,
# fitted from end to end.
centre_line, length = bend((4945, 4976), (5030, 4976), (5030, 5038), 25)
vpis = vpis_of(sys.argv[1])
if abs(vpis[0][0]) > 1e-3 or abs(vpis[-1][0] - length) > 0.01:
    sys.exit("the VPIs %s do not run from 0 to %.3f" % (vpis, length))
check("vertical alone", vpis, centre_line, height)

# The clicked alignment: the three PIs where they were clicked, the bend's
# radius the road's, within a pixel's reach.
rows = section(sys.argv[2], "HorizontalAlignment")
want = [("PI1", 0, 4945, 4976, 0), ("PI2", 25, 5030, 4976, 1), ("PI3", 0, 5030, 5035, 2)]
if len(rows) != 3:
    sys.exit("the clicked alignment has the rows %s" % rows)
for row, (name, radius, east, north, number) in zip(rows, want):
    if row[0] != name or int(row[6]) != number or abs(float(row[1]) - radius) > 0.5 or \
            math.hypot(float(row[4]) - east, float(row[5]) - north) > 0.3:
        sys.exit("the row %s is not %s" % (row, (name, radius, east, north, number)))
points = [(float(r[4]), float(r[5])) for r in rows]
centre_line, length = bend(points[0], points[1], points[2], float(rows[1][1]))
# The terrain model's ground, its triangles split south-west to north-east:
# it covers the site from easting 4960, so the fit starts at the first
# chainage on it, and ends at the clicked road's end.
vpis = vpis_of(sys.argv[2])
if not 15 <= vpis[0][0] <= 20.001 or abs(vpis[-1][0] - length) > 0.01:
    sys.exit("the VPIs %s do not run along the clicked road of %.3f" % (vpis, length))
check("clicked", vpis, centre_line, lambda e, n: ground(e, n, 0))
PY
echo "Road Rehabilitation fitted [LeftVertAlignment] to the Access Road's ground with the vertical alignment alone, not asking where a horizontal alignment comes from, and to the ground along an alignment clicked as control points"
