#!/usr/bin/env bash
# Placing joins in Survey mode on the example project: Survey, Calculations,
# Placing Joins from the spot height SH13 at the site's centre with a walking
# distance of 25 m (its picture taken); SH1 and SH25, the south-west and north-east corners
# outside it, typed into "Additional Joins" (its picture taken); the point
# filter as the project has it. The two corners are listed first with their
# joins from the base, then the walk: every spot height within 25 m once,
# each leg the distance from the point before, always on to the nearest
# point left; directions and distances worked here from the listed places
# and the spot heights' own grid. The listing's picture is taken.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
draw_up_output_bar 420 >/dev/null

: >"$report"
dialog=$(menu_dialog "Placing Joins" alt+u c l) || fail "Survey, Calculations, Placing Joins shows no \"Placing Joins\""
sleep 0.5
# The base station has the focus, the walking distance follows it.
retype SH13
xdotool key Tab
retype 25
shot placing_joins
keys "$dialog" Return
wait_window_gone "^Placing Joins$" 10 || fail "OK leaves \"Placing Joins\" open"
dialog=$(wait_window "^Additional Joins$" 10) || fail "no \"Additional Joins\" follows \"Placing Joins\""
move_window "$dialog" 1180 60
# Enter adds the name, which keeps the focus with its text selected.
retype SH1
xdotool key Return
sleep 0.3
retype SH25
xdotool key Return
sleep 0.3
shot additional_joins
keys "$dialog" alt+d
wait_window_gone "^Additional Joins$" 10 || fail "Done leaves \"Additional Joins\" open"
answer_box Filter Return
report_lists "^  Placing data from SH13 " "Placing Joins"
report_settled
shot listing

tr -d '\r' <"$report" >"$work/listing.txt"
"$python" - "$work/listing.txt" <<'PY' || fail "the listing is not what the spot heights give: $(cat "$work/listing.txt")"
import math, re, sys
lines = open(sys.argv[1]).read().split("\n")
head = lines.index("  Placing Joins")
assert lines[head + 1] == "  =============", lines[head + 1]
base = re.match(r"^  Placing data from SH13    \( (\S+)    (\S+) \)$", lines[head + 3])
assert base, lines[head + 3]
by, bx = float(base.group(1)), float(base.group(2))
# The spot heights every 20 m from (4960, 4960), row by row from the south.
spots = {"SH%d" % (5 * r + c + 1): (4960.0 + 20 * c, 4960.0 + 20 * r) for r in range(5) for c in range(5)}
assert (by, bx) == spots["SH13"], (by, bx)

def join(y, x):
    distance = math.hypot(y - by, x - bx)
    seconds = round(math.degrees(math.atan2(y - by, x - bx)) % 360 * 3600) % (360 * 3600)
    return "%d %02d %02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60), distance

extra = re.compile(r"^  (\S+) +(\d+ \d\d \d\d) +(\S+) +(\S+) +(\S+)$")
walk = re.compile(r"^  (\S+) +(\d+ \d\d \d\d) +(\S+) +\( *(\d+)\) +(\S+) +(\S+)$")
rows = lines[head + 7:lines.index("", head + 7)]
extras = [extra.match(row) for row in rows[:2]]
assert all(extras) and [m.group(1) for m in extras] == ["SH1", "SH25"], rows[:2]
for m in extras:
    y, x = spots[m.group(1)]
    angle, distance = join(y, x)
    assert (m.group(2), m.group(3), float(m.group(4)), float(m.group(5))) == (angle, "%.3f" % distance, y, x), m.group(0)
stops = [walk.match(row) for row in rows[2:]]
assert all(stops), rows[2:]
listed = [(m.group(1), float(m.group(5)), float(m.group(6))) for m in stops]
# Every spot height strictly between 1 and 25 m from the base, each once.
within = {n for n, (y, x) in spots.items() if 1 < math.hypot(y - by, x - bx) < 25}
names = [n for n, _, _ in listed]
assert within <= set(names) and len(names) == len(set(names)), (sorted(within), names)
here = (by, bx)
for i, (m, (name, y, x)) in enumerate(zip(stops, listed)):
    angle, distance = join(y, x)
    assert 1 < distance < 25, m.group(0)
    leg = math.hypot(y - here[0], x - here[1])
    if name in spots:
        assert (y, x) == spots[name], m.group(0)
        assert (m.group(2), m.group(3)) == (angle, "%.3f" % distance), (m.group(0), angle, distance)
        assert int(m.group(4)) == round(leg), (m.group(0), leg)
    else:
        # Listed to the millimetre: its join and leg worked from the place as listed.
        d, mm, ss = (int(v) for v in m.group(2).split())
        worked = math.degrees(math.atan2(y - by, x - bx)) % 360
        slack = math.degrees(0.0011 / distance) * 3600 + 1
        assert abs(((d * 3600 + mm * 60 + ss) - worked * 3600 + 648000) % 1296000 - 648000) <= slack, (m.group(0), worked)
        assert abs(float(m.group(3)) - distance) <= 0.0015, (m.group(0), distance)
        assert abs(int(m.group(4)) - leg) <= 0.502, (m.group(0), leg)
    # None of the points left was nearer.
    assert all(math.hypot(ly - here[0], lx - here[1]) >= leg - 1e-3 for _, ly, lx in listed[i + 1:]), m.group(0)
    here = (y, x)
print("SH1 and SH25 joined, then %d points walked nearest first: %s" % (len(listed), " ".join(names)))
PY

quit_program_saving_nothing
