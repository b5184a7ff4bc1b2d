#!/usr/bin/env bash
# Point comparison, screening and duplicate removal in Survey mode on the
# example project, from Survey, Points. Compare Points: "Compare Details"
# given 5 m, the first surface and "Plan radius"; the listing is each
# surface-1 point with a neighbour within 5 m, against the database read by
# Python. Manual Screen: the first pair's second point given a height of 0
# in "Manual Details", Cancel at the next. Automatic Screen: "Screen
# Details" given 5 m and "Set coords same". Remove Duplicates with "Retain
# line information": the banks' points the screening put onto each other
# go, their lines kept. After leaving with the database kept: no point lost
# but the duplicates, heights kept but the zeroed one (listed with a dot),
# no two places within 5 m, and every line still joins the points it
# joined, or the points that took their places. Pictures of the four
# dialogs.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_survey_on_example_database

# OK in dialog $2 (caption $1), then the filter sheet as the project has it
# and the Print Manager when it asks.
accept_with_filter() {
  local filter
  keys "$2" Return
  wait_window_gone "^$1$" 10 || fail "OK leaves \"$1\" open"
  filter=$(wait_window "^Filter$" 10) || fail "\"$1\" is followed by no filter sheet"
  keys "$filter" Return
  wait_window_gone "^Filter$" 10 || fail "OK leaves the filter sheet open"
  print_manager_if_asked
}

dialog=$(menu_dialog "Compare Details" alt+u p m) || fail "Survey, Points, Compare Points shows no \"Compare Details\""
sleep 0.5
retype 5
# The initial surface: the first of the list, then "Plan radius".
xdotool key Tab Home
click_dialog_control "$dialog" 15 57 217 125
shot compare_details
accept_with_filter "Compare Details" "$dialog"
report_lists "^  Compare Coordinates ( Radius 5.000 )" "the compare"
report_settled
tr -d '\r' <"$report" >"$work/compare.txt"

# Each line from the database's own coordinates: a point of surface 1 with
# its neighbour, the differences, the plan distance and the height difference.
"$python" - "$work/before.dtm" "$work/compare.txt" <<'PY' || fail "the compare is not the near points: $(cat "$work/compare.txt")"
import math, sys
from point_database import point_list
points = point_list(sys.argv[1])
text = open(sys.argv[2]).read().split("\n")
start = text.index("  ====               ========     ========     ====              ====   ====   ====   ====")
listed = []
for line in text[start + 1:]:
    if not line:
        break
    listed.append(line)
byname = {p[0]: p for p in points}
expected = []
for name, y, x, z, surface in points:
    if surface != 1:
        continue
    near = [q for q in points if q[0] != name and math.hypot(q[1] - y, q[2] - x) < 5]
    # No surface-1 point has another surface-1 point within 5 m here, so
    # each one with a neighbour lists the only neighbour it has.
    if near:
        assert len(near) == 1, (name, near)
        q = near[0]
        expected.append("  %-14s%13.3f%13.3f     %-16s%7.3f%7.3f%7.3f%7.3f" % (
            name, y, x, q[0], y - q[1], x - q[2], math.hypot(y - q[1], x - q[2]), z - q[3]))
if sorted(listed) != sorted(expected) or len(expected) != 3:
    sys.exit("listed\n%s\nexpected\n%s" % ("\n".join(listed), "\n".join(expected)))
print("%d near points listed" % len(listed))
PY

# Manual Screen at 5 m: the first pair's second point given a height of 0,
# then Cancel at the next pair, which ends the screening with nothing removed.
dialog=$(menu_dialog "Screen Details" alt+u p n) || fail "Survey, Points, Manual Screen shows no \"Screen Details\""
sleep 0.5
retype 5
accept_with_filter "Screen Details" "$dialog"
pair=$(wait_window "^Manual Details$" 20) || fail "the manual screening shows no pair"
click_dialog_control "$pair" 15 31 260 93
shot manual_details
click_dialog_control "$pair" 133 72 260 93
wait_window_gone "^Manual Details$" 5 || true
pair=$(wait_window "^Manual Details$" 10) || fail "the manual screening shows no second pair"
keys "$pair" Escape
wait_window_gone "^Manual Details$" 10 || fail "Cancel leaves \"Manual Details\" open"
report_lists "^  Screen Points ( Radius 5.000 )" "the manual screening"
report_settled
tr -d '\r' <"$report" >"$work/manual.txt"

dialog=$(menu_dialog "Screen Details" alt+u p a) || fail "Survey, Points, Automatic Screen shows no \"Screen Details\""
sleep 0.5
retype 5
click_dialog_control "$dialog" 15 55 198 95
shot screen_details
accept_with_filter "Screen Details" "$dialog"
report_lists "^  Screen Points ( Radius 5.000 )" "the automatic screening"
report_settled

dialog=$(menu_dialog "Duplicate Point Removal" alt+u p u) ||
  fail "Survey, Points, Remove Duplicates shows no \"Duplicate Point Removal\""
sleep 0.5
click_dialog_control "$dialog" 7 21 187 89
shot remove_duplicates
keys "$dialog" Return
wait_window_gone "^Duplicate Point Removal$" 10 || fail "OK leaves \"Duplicate Point Removal\" open"
print_manager_if_asked
count=$(wait_window "^Information$" 20) || fail "the duplicate removal shows no count"
keys "$count" Return
report_lists "^  4 points removed\\.$" "the duplicate removal"
report_settled
quit_program_keeping_database

"$python" - "$work/before.dtm" "$database" "$work/manual.txt" <<'PY' || fail "the database is not screened"
import math, sys
from point_database import point_list, read_lines
before, after, manual = sys.argv[1:4]
old = {p[0]: p for p in point_list(before)}
new = {p[0]: p for p in point_list(after)}
gone = sorted(set(old) - set(new))
if len(gone) != 4 or any(old[n][4] != 3 for n in gone):
    sys.exit("removed %s" % gone)
# The one height the manual screening set to 0, listed with a dot, of a
# point that has a neighbour within 5 m.
zeroed = [n for n in new if new[n][3] != old[n][3]]
if len(zeroed) != 1 or new[zeroed[0]][3] != 0:
    sys.exit("heights changed: %s" % [(n, old[n][3], new[n][3]) for n in zeroed])
listed = [l for l in open(manual).read().split("\n") if l.startswith("  %-16s  " % zeroed[0])]
if len(listed) != 1 or not listed[0].endswith("       .     %d" % new[zeroed[0]][4]):
    sys.exit("the zeroed point is listed as %s" % listed)
o = old[zeroed[0]]
if not any(n != o[0] and math.hypot(p[1] - o[1], p[2] - o[2]) < 5 for n, p in old.items()):
    sys.exit("%s has no neighbour within 5 m" % o[0])
for name, (_, y, x, z, surface) in new.items():
    if (z != old[name][3] and name not in zeroed) or surface != old[name][4]:
        sys.exit("%s changed its height or surface" % name)
    if math.hypot(y - old[name][1], x - old[name][2]) >= 5:
        sys.exit("%s moved 5 m or more" % name)
places = sorted({(p[1], p[2]) for p in new.values()})
for i, a in enumerate(places):
    for b in places[i + 1:]:
        if math.hypot(a[0] - b[0], a[1] - b[1]) < 5:
            sys.exit("%s and %s are within 5 m" % (a, b))
# A removed point's place is taken by the one point of its surface within
# 5 m of where it was; the lines follow it.
def heir(name):
    if name in new:
        return name
    o = old[name]
    near = [n for n, p in new.items() if p[4] == o[4] and math.hypot(p[1] - o[1], p[2] - o[2]) < 5]
    assert len(near) == 1, (name, near)
    return near[0]
def joined(lines):
    return {tuple(sorted((a, b))) for a, ends in lines.items() for b in ends}
expected = {tuple(sorted((heir(a), heir(b)))) for a, b in joined(read_lines(before)) if heir(a) != heir(b)}
if joined(read_lines(after)) != expected:
    sys.exit("lines %s, expected %s" % (sorted(joined(read_lines(after)) ^ expected), ""))
print("%d points left, %d removed, %d lines kept" % (len(new), len(gone), len(expected)))
PY
