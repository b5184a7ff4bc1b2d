#!/usr/bin/env bash
# The road mode's Road, Road Expert on the Access Road, whose alignment,
# vertical alignment and templates stand, but whose coordination and
# vertical levels are to do again, as is its template: the Road Expert opens
# with those three ticked under Do Next, the levels under Edit Data too (the
# project's choice). The template is unticked and OK runs the steps up to the
# levels: the coordination without its dialog, every 10 m from the project's
# settings, the ground sections extracted afresh at the new chainages, the
# vertical alignment marked done, and the levels over the range their dialog
# offers, listed. At exit the road is saved: its section file holds the new
# chainages, and the listing the levels the three VPIs give.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
add_access_road_vpis
set_project_setting "$project" HorizCurve Coord "0,10,20,20,50,1,10,1"
# The template's working surface is the design layer, which the road has.
set_project_setting "$project" Vazuv WorkSurf 2
set_project_setting "$project" Vazuv AutoList "0,1,0,0,1,0,0,1"
set_project_setting "$project" Vazuv AutoEdit "0,0,0,0,1,0,0,0"
open_found_road

expert=$(window_by_menu "^Road Expert$" alt+r x) || fail "Road, Road Expert shows no \"Road Expert\""
shot road_expert
eval "$(client_area "$expert")"
# Do Next of "Apply the Road Template", the last row, at its place in the
# dialog's layout (262 by 186 units).
click_screen $((X + 200 * WIDTH / 262)) $((Y + 135 * HEIGHT / 186))
shot chosen
(( $(differing_pixels road_expert chosen "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT))) > 0 )) ||
  fail "the click left the template's Do Next as it was"
keys "$expert" Return
wait_window_gone "^Road Expert$" 10 || fail "OK leaves the Road Expert open"

# The coordination, not shown, makes the road file anew without asking;
# the levels ask their range.
range=$(wait_window "^Chainage Range Details$" 30) || fail "the level generation shows no range dialog"
shot levels_range
keys "$range" Return
print_manager_if_asked 10
report_lists "^ *100\.000 " "the level generation"
report_settled
shot generated
expect_nothing_over_frame "the Road Expert's run"
tr -d '\r' <"$report" >"$work/levels.txt"

exit_saving_road

"$python" - "$shared/Examples/Site.1.sec" <<'PY' || fail "the road's section file does not hold the expert's coordination"
import sys
from road_section_file import chainages
found = chainages(sys.argv[1])
# Every 10 m along the road, the bend's ends and the road's end; none of the
# 5 m chainages the road had before.
want = sorted({10.0 * k for k in range(14)} | {60.0, 99.270, 136.270})
if len(found) != len(want) or any(abs(a - b) > 0.0015 for a, b in zip(found, want)):
    sys.exit("chainages %s, the expert's coordination gives %s" % (found, want))
PY
"$python" - "$work/levels.txt" <<'PY' || fail "the listing is not the vertical alignment's levels: $(cat "$work/levels.txt")"
import re, sys
rows = re.findall(r"^\s+(\d+\.\d{3})\s+(\d+\.\d{3})", open(sys.argv[1]).read(), re.M)
levels = {round(float(c), 3): float(z) for c, z in rows}
# The VPIs 0 m at 100, 40 m at 103 and 100 m at 101, joined by straight grades.
def level(c):
    return 100 + 3 * c / 40 if c <= 40 else 103 - 2 * (c - 40) / 60
for c in (10.0, 20.0, 30.0, 50.0, 70.0, 90.0):
    if c not in levels:
        sys.exit("no level listed at %.3f" % c)
    if abs(levels[c] - level(c)) > 0.0015:
        sys.exit("at %.3f the level %.3f, the grades give %.3f" % (c, levels[c], level(c)))
if any(c > 100.0015 for c in levels):
    sys.exit("levels listed beyond the range's end: %s" % sorted(levels))
print(len(levels))
PY
"$python" - "$project" <<'PY' || fail "the project's design steps are not those the run did"
import configparser, sys
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(sys.argv[1])
# Each step done marks every later one to do: the coordination, the ground
# sections (the extraction ran without its dialog), the vertical alignment
# and the levels done, the superelevation, edge levels and template to do.
done = ini.get("Vazuv", "AutoList", fallback="")
if done != "0,0,0,0,0,1,1,1" or ini.get("Vazuv", "Display", fallback="") != "0":
    sys.exit("AutoList %s, Display %s" % (done, ini.get("Vazuv", "Display", fallback="")))
PY
echo "the Road Expert ran the coordination, the ground sections and the levels it was given"
