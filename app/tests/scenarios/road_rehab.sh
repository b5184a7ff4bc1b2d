#!/usr/bin/env bash
# Road, Road Rehabilitation on the Access Road, whose ground sections every
# 5 m stand on layer 1: "Extract road data from DTM" answered with the
# Vertical Alignment alone (the source of a horizontal alignment is not
# asked), the vertical alignment fitted to the ground along the centre line
# and told, and the design file's [LeftVertAlignment] read back: from the
# road's start to its end, each VPI on the ground the example was made from
# within the fit's tolerance.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
design="$shared/Examples/Site.1.des"
open_found_road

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
quit_program_saving_nothing

"$python" - "$design" <<'PY' || fail "the fitted vertical alignment is not the ground's: $(sed -n '/^\[LeftVertAlignment\]/,/^$/p' "$design")"
import math, sys
from example_site import height

# The Access Road as the example was made: east from (4945, 4976) for 60 m,
# a quarter turn left of radius 25 about (5005, 5001), then north to 5038.
bend_start, radius = 60.0, 25.0
bend_end = round((bend_start + radius * math.pi / 2) * 1000) / 1000
road_end = bend_end + (5038 - (4976 + radius))

def centre_line(c):
    if c <= bend_start:
        return 4945 + c, 4976
    if c <= bend_end:
        turned = (c - bend_start) / radius
        return 5005 + radius * math.sin(turned), 5001 - radius * math.cos(turned)
    return 5030, 5001 + (c - bend_end)

rows, inside = [], False
for line in open(sys.argv[1]):
    line = line.strip()
    if line.startswith("["):
        inside = line == "[LeftVertAlignment]"
    elif inside and line:
        rows.append([float(v) for v in line.split(",")])
if len(rows) < 2 or abs(rows[0][0]) > 1e-3 or abs(rows[-1][0] - road_end) > 1e-3:
    sys.exit("the VPIs %s do not run from 0 to %.3f" % (rows, road_end))

def level(c):
    """The alignment's level at c: grades between the VPIs, a parabola of
    the VPI's length about each."""
    grades = [(b[1] - a[1]) / (b[0] - a[0]) for a, b in zip(rows, rows[1:])]
    for i in range(1, len(rows) - 1):
        at, z, length = rows[i]
        if length > 0 and abs(c - at) <= length / 2:
            x = c - (at - length / 2)
            back, ahead = grades[i - 1], grades[i]
            return z - back * length / 2 + back * x + (ahead - back) * x * x / (2 * length)
    for (a, za, _), (b, zb, _) in zip(rows, rows[1:]):
        if a <= c <= b:
            return za + (zb - za) * (c - a) / (b - a)
    sys.exit("%.3f lies outside the VPIs" % c)

# Within the dialog's vertical tolerance of 0.2 m and the levels' rounding.
worst = max((abs(level(c) - height(*centre_line(c))), c) for c in [k * 5.0 for k in range(28)] + [road_end])
if worst[0] > 0.25:
    sys.exit("at %.3f the alignment stands %.3f m off the ground" % (worst[1], worst[0]))
print("%d VPIs, at most %.3f m off the ground" % (len(rows), worst[0]))
PY
echo "Road Rehabilitation with the vertical alignment alone fitted [LeftVertAlignment] to the Access Road's ground without asking where a horizontal alignment comes from"
