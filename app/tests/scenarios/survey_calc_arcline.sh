#!/usr/bin/env bash
# Arc-line and parallel-line intersections in Survey mode on the example
# project: Survey, Calculations, Arc-Line Intersection from SH21 at 120
# degrees to an arc of 30 m about SH13 lists both cuts (its picture taken
# beside the listing), and the second, adopted in "Point Adoption", is
# stored as ARC1 and drawn at once; a sight at 300 degrees, away from the
# arc, is told "Elements will not intersect". Then Parallel Point from SH21
# by SH23 to SH13 with offsets 5 and 5 stores and draws PAR1 5 m inside both
# lines. The listed points are checked against the cuts and the corner
# worked here from the spot heights' places.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
sleep 2
shot site
view_from_site_boundary site
# The output bar drawn up, for the listing below the dialog; the top of the
# site, where the new points lie, stays in sight.
draw_up_output_bar 380 >/dev/null
# New points of surface 1 are drawn in its pen.
pen="#550000"

: >"$report"
dialog=$(menu_dialog "Arc-Line Intersection" alt+u c a) || fail "Calculations, Arc-Line Intersection shows no dialog"
# Moved up clear of the listing.
move_window "$dialog" 900 200
# Station, direction, arc centre, radius, target point.
fill_fields SH21 120 SH13 30
retype ARC1
shot before_arc
keys "$dialog" Return
adoption=$(wait_window "^Point Adoption$" 10) || fail "Process offers no cut for adoption"
shot point_adoption
keys "$adoption" Down Return
wait_window_gone "^Point Adoption$" 10 || fail "OK leaves \"Point Adoption\" open"
report_lists "^  Adopted :-" "Arc-Line Intersection"
sleep 0.5
shot arc_line_listing
# The second cut, 28.456 m from SH21 at 120 degrees, drawn in surface 1's pen.
expect_marks before_arc arc_drawn "$pen" 3 1 100 "ARC1 is not drawn at 4984.644,5025.772" "4984.644 5025.772"
# A sight away from the arc: the same names, the direction replaced.
xdotool key Tab
retype 300
keys "$dialog" Return
box=$(wait_window "^Error$" 10) || fail "a sight away from the arc is not refused"
keys "$box" Return
wait_window_gone "^Error$" 10 || fail "the refusal's box stays"
keys "$dialog" Escape
wait_window_gone "^Arc-Line Intersection$" 10 || fail "Close leaves \"Arc-Line Intersection\" open"

dialog=$(menu_dialog "Parallel Point" alt+u c o) || fail "Calculations, Parallel Point shows no dialog"
sleep 0.5
# First, middle and last point, the two offsets, the target point.
fill_fields SH21 SH23 SH13 5 5
retype PAR1
shot before_parallel
keys "$dialog" Return
report_lists "^  SH23  .* to PAR1 " "Parallel Point"
expect_marks before_parallel parallel_drawn "$pen" 3 1 100 "PAR1 is not drawn at 4995,5035" "4995 5035"
keys "$dialog" Escape
wait_window_gone "^Parallel Point$" 10 || fail "Close leaves \"Parallel Point\" open"
report_settled
expect_nothing_over_frame "the calculations"

"$python" - "$report" <<'PY' || fail "the listing is not what the spot heights give: $(cat "$report")"
import math, re, sys
text = open(sys.argv[1]).read().replace("\r", "")
# The spot heights' places as (y, x): 20 m apart from SH1 at (4960, 4960),
# SH21 at the north-west corner.
sh21, sh23, sh13 = (4960.0, 5040.0), (5000.0, 5040.0), (5000.0, 5000.0)
# The arc: the sight from SH21 at 120 degrees, the circle of 30 m about SH13.
a = math.radians(120)
u = (math.sin(a), math.cos(a))
d = (sh21[0] - sh13[0], sh21[1] - sh13[1])
b = u[0] * d[0] + u[1] * d[1]
root = math.sqrt(b * b - (d[0] ** 2 + d[1] ** 2 - 30 ** 2))
cuts = [(sh21[0] + t * u[0], sh21[1] + t * u[1]) for t in (-b + root, -b - root)]
def number(pattern):
    found = re.search(pattern, text, re.M)
    if not found:
        sys.exit("nothing listed like %r" % pattern)
    return [float(v) for v in found.groups()]
p1 = number(r"^  Point 1:\s+(-?[0-9.]+)\s+(-?[0-9.]+)$")
p2 = number(r"^  Point 2:\s+(-?[0-9.]+)\s+(-?[0-9.]+)$")
adopted = number(r"^  ARC1\s+(-?[0-9.]+)\s+(-?[0-9.]+)$")
# The drawing may list x first: the first cut tells the order.
order = (lambda p: p) if abs(p1[0] - cuts[0][0]) < 0.0005 else (lambda p: (p[1], p[0]))
for listed, want, what in ((p1, cuts[0], "Point 1"), (p2, cuts[1], "Point 2"), (adopted, cuts[1], "ARC1")):
    want = order(want)
    if abs(listed[0] - want[0]) > 0.0005 or abs(listed[1] - want[1]) > 0.0005:
        sys.exit("%s listed at %s, the cut lies at %.3f %.3f" % (what, listed, want[0], want[1]))
if "Elements will not intersect" in text or text.count("  Point 1:") != 1:
    sys.exit("the sight away from the arc listed cuts")
# The parallel point: 5 m to -x of SH21-SH23 (x = 5035), 5 m to -y of
# SH23-SH13, which heads -x (y = 4995); from SH23 at 225 degrees, 5 sqrt 2 m.
par = number(r"^\s+PAR1\s+(-?[0-9.]+)\s+(-?[0-9.]+)$")
want = order((4995.0, 5035.0))
if abs(par[0] - want[0]) > 0.0005 or abs(par[1] - want[1]) > 0.0005:
    sys.exit("PAR1 listed at %s" % par)
if not re.search(r"^  SH23\s+to PAR1\s+225 00 00\s+7\.071$", text, re.M):
    sys.exit("no join from SH23 at 225 00 00 over 7.071")
if not re.search(r"^  Offset 5\.000 from SH21 to SH23  and  5\.000 from SH23 to SH13$", text, re.M):
    sys.exit("no offsets listed")
print("cuts at %.3f %.3f and %.3f %.3f, ARC1 the second; PAR1 at %.3f %.3f" % (cuts[0] + cuts[1] + tuple(want)))
PY

quit_program_saving_nothing
