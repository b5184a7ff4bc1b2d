#!/usr/bin/env bash
# A road of one bend on the example site coordinated from the road mode's
# Road, Horizontal, Coordinate: the coordination details answered with intervals of 8 m on the
# straights and 3 m on the bend and a listing file, the road file
# re-coordinated. The listing holds the road's start, the bend's ends and the
# road's end, a chainage at every interval between them, and each at its
# place on the road as worked out here from the road's PIs. At exit the road
# is offered for saving: its section file then holds the listed chainages
# and no work copy of it is left.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
# The road's alignment by its PIs, as the design file keeps them (Y east,
# X north): in from the west, a bend of 20 m radius turning 60 degrees to
# the right at the PI, out to the south-south-east.
design="$shared/Examples/Site.1.des"
printf '[Global]\nVersion=6\n[HorizontalAlignment]\n%s\n%s\n%s\n' \
  "S,0.000,0.000,0.000,4965.000000,5000.000000,0,0.000" \
  "P1,20.000,0.000,0.000,5005.000000,5000.000000,1,0.000" \
  "E,0.000,0.000,0.000,5020.000000,4974.019238,2,0.000" >"$design"
open_project "$project"

mode_by_menu "[Road mode]" alt+o r || fail "Modes, Road leaves the caption at: $(xdotool getwindowname "$frame")"
details=$(window_by_menu "^Coordination Details$" alt+r h o) ||
  fail "Road, Horizontal, Coordinate shows no coordination details"
# Straights every 8 m and the bend every 3 m, "Spreadsheet output" on.
coordination_details_to_spreadsheet "$details" 8 3
shot details
coordinate_to_listing "$details" "$listing"
# At File, Exit the coordinated road is offered for saving, and Yes puts it
# into the road's section file.
exit_saving_road
leftover=$(find "$work" -name 'Site.1.[rs]bk')
[[ -z "$leftover" ]] || fail "work copies of the road left after exit: $leftover"

"$python" - "$listing" <<'PY' || fail "the listing is not the alignment's: $(cat "$listing")"
import math, sys
# The alignment worked out from its PIs (east, north): the tangent points a
# tangent length T = R tan(deflection / 2) either side of the PI, the arc
# turning right about the centre square to the first straight.
start, pi, end = (4965.0, 5000.0), (5005.0, 5000.0), (5020.0, 4974.019238)
radius = 20.0
def bearing(a, b):
    return math.atan2(b[0] - a[0], b[1] - a[1])
def polar(p, angle, distance):
    return (p[0] + distance * math.sin(angle), p[1] + distance * math.cos(angle))
back, forward = bearing(start, pi), bearing(pi, end)
turn = forward - back  # to the right: the bearing grows
tangent = radius * math.tan(turn / 2)
bc_chainage = math.dist(start, pi) - tangent
ec_chainage = bc_chainage + radius * turn
end_chainage = ec_chainage + math.dist(pi, end) - tangent
bc, ec = polar(pi, back + math.pi, tangent), polar(pi, forward, tangent)
centre = polar(bc, back + math.pi / 2, radius)
def at(chainage):
    if chainage <= bc_chainage:
        return polar(start, back, chainage)
    if chainage <= ec_chainage:
        return polar(centre, back - math.pi / 2 + (chainage - bc_chainage) / radius, radius)
    return polar(ec, forward, chainage - ec_chainage)
want = {0.0, bc_chainage, ec_chainage, end_chainage}
want |= {8.0 * k for k in range(1, 20) if 8 * k < bc_chainage - 1e-3 or ec_chainage + 1e-3 < 8 * k < end_chainage - 1e-3}
want |= {3.0 * k for k in range(1, 30) if bc_chainage + 1e-3 < 3 * k < ec_chainage - 1e-3}
want = sorted(want)
rows = [line.split(",") for line in open(sys.argv[1]).read().split("\n") if line.strip()]
if any(len(row) != 3 for row in rows):
    sys.exit("lines of other than chainage, east and north")
got = [[float(value) for value in row] for row in rows]
if len(got) != len(want) or any(abs(g[0] - w) > 0.0015 for g, w in zip(got, want)):
    sys.exit("chainages %s, the alignment's are %s" % ([g[0] for g in got], ["%.3f" % w for w in want]))
for chainage, east, north in got:
    e, n = at(chainage)
    if math.hypot(east - e, north - n) > 0.002:
        sys.exit("at %.3f the listing has %.3f,%.3f, the alignment %.3f,%.3f" % (chainage, east, north, e, n))
print(len(got))
PY
"$python" - "$shared/Examples/Site.1.sec" "$listing" <<'PY' || fail "the road's section file does not hold the coordinated chainages"
import sys
from road_section_file import chainages
found = chainages(sys.argv[1])
listed = [float(line.split(",")[0]) for line in open(sys.argv[2]).read().split("\n") if line.strip()]
if len(found) != len(listed) or any(abs(a - b) > 0.0015 for a, b in zip(found, listed)):
    sys.exit("the file holds chainages %s, the listing %s" % (found, listed))
PY
echo "the road coordinated from the menu: $(wc -l <"$listing") chainages listed at their places on the alignment"
