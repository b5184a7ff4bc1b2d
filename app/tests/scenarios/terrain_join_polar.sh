#!/usr/bin/env bash
# Joins and a polar point on the example site from the terrain mode's
# Terrain, Calculations menu, the report going to a list file:
# clicks beside SH1, SH7 and SH8 join each spot height from the one before,
# each join told in its box; a polar point from SH13 at 120 degrees 30
# minutes and 15.5 m is stored as typed. The report lists each join's
# bearing and distance and the polar point where the bearing and distance
# put it, as worked out from the spot heights' own positions.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_site

keys "$frame" alt+t c j
accept_print_manager "Join"
wait_prompt join_prompt || fail "Join asks for no start point"
click_drawing 4960.6 4960.4
for beside in "4980.4 4980.7" "5000.5 4979.6"; do
  # shellcheck disable=SC2086
  click_drawing $beside
  box=$(wait_window "^Information$" 10) || fail "a join near $beside tells nothing"
  keys "$box" Return
  wait_window_gone "^Information$" 10 || fail "the join's box stays"
done
keys "$frame" Escape
sleep 1

keys "$frame" alt+t c p
accept_print_manager "Polar"
wait_prompt polar_prompt || fail "Polar asks for no base point"
click_drawing 5000.4 5000.5
details=$(wait_window "^Polar from SH13$" 10) || fail "the base point picked shows no polar details"
# Direction (D.MMSS), distance, then the proposed name.
keys "$details" ctrl+a
type_text 120.3
keys "$details" Tab ctrl+a
type_text 15.5
keys "$details" Tab ctrl+a
type_text PL1
keys "$details" Return
wait_window_gone "^Polar from SH13$" 10 || fail "OK leaves the polar details open"
coordinate=$(wait_window "^Enter Coordinate$" 10) || fail "the polar point is not offered for entry"
keys "$coordinate" Return
wait_window_gone "^Enter Coordinate$" 10 || fail "OK leaves the coordinate entry open"
sleep 1
keys "$frame" Escape
sleep 1
expect_nothing_over_frame "the calculations"
# The next redraw shows PL1's mark, in the ground's pen 16, where 15.5 m
# at 120 degrees 30 minutes from SH13 (5000,5000) puts it.
keys "$frame" F5
expect_marks site polar '#550000' 3 1 100 "the polar point does not show at 5013.355,4992.133" "5013.355 4992.133"
quit_program_answering "^Save$" n
wait_file "$report" || fail "no report written to $report"

"$python" - "$report" <<'PY' || fail "the report is not what the spot heights give: $(cat "$report")"
import math, re, sys
text = open(sys.argv[1]).read()
spots = {"SH1": (4960, 4960), "SH7": (4980, 4980), "SH8": (5000, 4980), "SH13": (5000, 5000)}
# Bearings are taken from north (x, up) towards east (y, across).
def bearing(a, b):
    (ya, xa), (yb, xb) = spots[a], spots[b]
    return math.degrees(math.atan2(yb - ya, xb - xa)) % 360, math.hypot(yb - ya, xb - xa)
def dms(degrees):
    seconds = round(degrees * 3600)
    return "%3d%c%02d%c%02d" % (seconds // 3600, " ", seconds // 60 % 60, " ", seconds % 60)
joins = re.findall(r"^\s+(\S+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s+(\d+ \d\d \d\d)\s+([0-9.]+)\s*$", text, re.M)
if "Join(s) from SH1" not in text or [j[0] for j in joins] != ["SH7", "SH8"]:
    sys.exit("joins listed %s" % joins)
for (name, _, _, direction, distance), (a, b) in zip(joins, [("SH1", "SH7"), ("SH7", "SH8")]):
    want, length = bearing(a, b)
    if direction.split() != dms(want).split() or abs(float(distance) - length) > 0.0005:
        sys.exit("%s to %s listed %s %s, the positions give %s %.3f" % (a, b, direction, distance, dms(want), length))
# The polar point: 15.5 m from SH13 on a bearing of 120 degrees 30 minutes.
turn = math.radians(120.5)
y, x = 5000 + 15.5 * math.sin(turn), 5000 + 15.5 * math.cos(turn)
polar = re.search(r"^\s+PL1\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s*$", text, re.M)
ray = re.search(r"^\s+SH13\s+to PL1\s+(\d+ \d\d \d\d)\s+([0-9.]+)\s*$", text, re.M)
if not polar or not ray:
    sys.exit("no polar point listed")
if abs(float(polar.group(1)) - y) > 0.0005 or abs(float(polar.group(2)) - x) > 0.0005:
    sys.exit("PL1 listed at %s, the bearing and distance give %.3f %.3f" % (polar.groups(), y, x))
if ray.group(1).split() != ["120", "30", "00"] or float(ray.group(2)) != 15.5:
    sys.exit("the polar line %s" % (ray.groups(),))
print("joins %s, PL1 at %.3f %.3f" % ([j[3] for j in joins], y, x))
PY
echo "two joins and a polar point listed as the spot heights' positions give them"
