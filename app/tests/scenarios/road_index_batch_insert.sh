#!/usr/bin/env bash
# Road, Chainage Index, Batch Insert on the Access Road's ground (layer 1,
# a section every 5 m) from 0 to 40 every 2.5 m with the levels
# interpolated from layer 1: the
# dialog opens with its layer list shut until the box is ticked, OK lists
# every chainage of the batch, and List Sections of layer 1 then lists each
# new chainage with one point on the centre line at the level between the
# centre levels of the ground sections either side; the chainages that
# were there keep their ground.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Vazuv WorkSurf 1
set_road_range 0,40
open_found_road

# The ground as it stands, listed first.
: >"$report"
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
accept_and_report "Listing Details" "$dialog"
report_lists "^  Station :- 40.000 " "List Sections"
sleep 2
tr -d '\r' <"$report" >"$work/before.txt"

: >"$report"
dialog=$(window_by_menu "^Chainage Range Insertion$" alt+r i n) ||
  fail "Road, Chainage Index, Batch Insert shows no \"Chainage Range Insertion\""
# Start, stop, interval, then the box: ticking it opens the layer list.
keys "$dialog" ctrl+a
type_text "0"
keys "$dialog" Tab ctrl+a
type_text "40"
keys "$dialog" Tab ctrl+a
type_text "2.5"
keys "$dialog" Tab space
shot dialog
accept_and_report "Chainage Range Insertion" "$dialog"
report_lists "^  Inserted :     40.000" "Batch Insert"
sleep 1
tr -d '\r' <"$report" >"$work/inserted.txt"

: >"$report"
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
accept_and_report "Listing Details" "$dialog"
report_lists "^  Station :- 40.000 " "List Sections"
sleep 2
expect_nothing_over_frame "the section listing"
quit_program_saving_nothing
tr -d '\r' <"$report" >"$work/after.txt"

"$python" - "$work/before.txt" "$work/inserted.txt" "$work/after.txt" <<'PY' || fail "the batch is not as listed: $(cat "$work/inserted.txt") $(cat "$work/after.txt")"
import re, sys
def sections(path):
    found = {}
    for block in re.split(r"^  Station :- ", open(path).read(), flags=re.M)[1:]:
        chainage = float(block.split()[0])
        found[chainage] = [(float(a), float(b)) for a, b in
                           re.findall(r"^\s+\d+\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s*$", block, re.M)]
    return found
def centre(points):
    for (o0, z0), (o1, z1) in zip(points, points[1:]):
        if o0 <= 0 <= o1:
            return z0 if o1 == o0 else z0 + (0 - o0) / (o1 - o0) * (z1 - z0)
    return None
before, after = sections(sys.argv[1]), sections(sys.argv[3])
inserted = open(sys.argv[2]).read()
if "  Batch Chainage Insertion" not in inserted:
    sys.exit("no heading")
rows = re.findall(r"^  Inserted : +(-?\d+\.\d{3})(.*)$", inserted, re.M)
if [float(c) for c, _ in rows] != [2.5 * k for k in range(17)]:
    sys.exit("inserted %s" % rows)
old = sorted(c for c in before if 0 <= c <= 40)
if len(old) < 2 or old[0] != 0 or old[-1] != 40:
    sys.exit("the ground before: %s" % old)
for c, points in before.items():
    if after.get(c) != points:
        sys.exit("the ground at %.3f changed: %s, was %s" % (c, after.get(c), points))
new = [c for c in after if c not in before]
if not new:
    sys.exit("no new section listed")
for c in new:
    q = max(o for o in old if o < c)
    p = min(o for o in old if o > c)
    zq, zp = centre(before[q]), centre(before[p])
    want = zq + (c - q) / (p - q) * (zp - zq)
    if len(after[c]) != 1 or after[c][0][0] != 0 or abs(after[c][0][1] - want) > 0.0015:
        sys.exit("at %.3f %s, not the level %.3f between %.3f and %.3f" % (c, after[c], want, q, p))
print(len(new))
PY
echo "Batch Insert gave each new chainage from 0 to 40 the ground's level between its neighbours and left the ground sections as they were"
