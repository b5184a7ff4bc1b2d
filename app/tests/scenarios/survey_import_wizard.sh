#!/usr/bin/env bash
# The text import wizard in the real program: Survey, Import, YXZ File on a
# fixed-column file of three points on the example project. "Import ASCII
# File" finds no delimiter on every line and opens on "Fixed width "; Next
# shows the lines with the first break after the longest, and three breaks
# clicked into the blanks between name, y, x and height (the picture taken,
# the breaks kept as defaults); Next, each column's value chosen from its
# heading's menu, Finish, then "Destination Surface Selection" OK. The
# database keeps the three points with the file's names and values, and the
# program defaults the breaks clicked.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

points="$work/site_points.dat"
# Name in columns 1 to 6, y to 18, x to 30, the height to 39.
printf '%-6s%12.3f%12.3f%9.3f\n' P1 4702.125 4815.500 101.250 STN22 4687.004 4790.750 99.500 \
  B3 4711.500 4801.125 -3.125 >"$points"
open_import_wizard "$points"
next() { wizard_press 187 231; }
shot options
next

# The lines' characters are 8 pixels wide from the list's left edge.
read -r lx ly < <(wizard_at 7 17)
for column in 8 20 31; do
  click_screen $((lx + 2 + column * 8)) $((ly + 8))
done
wizard_press 11 211 # Save settings as defaults
shot breaks
next

# The headings, a sixth of the list wide each: Name, the y axis, the x axis,
# Height, the menu's second to fifth items.
width=$((318 * WIDTH / 334 / 6))
for column in 0 1 2 3; do
  click_screen $((lx + 2 + column * width + width / 2)) $((ly + 10))
  sleep 0.5
  for _ in $(seq 0 $((column + 1))); do
    xdotool key Down
    sleep 0.1
  done
  xdotool key Return
  sleep 0.5
done
shot fields
wizard_press 245 231 # Finish
wait_window_gone "^Import ASCII File$" 10 || fail "Finish leaves \"Import ASCII File\" open"
surface=$(wait_window "^Destination Surface Selection$" 10) || fail "the import asks no destination surface"
keys "$surface" Return
wait_window_gone "^Destination Surface Selection$" 10 || fail "OK leaves \"Destination Surface Selection\" open"
sleep 2

quit_program_keeping_database
"$python" - "$database" <<'PY' || fail "the file's points are not in the database as written"
import sys
from point_database import read_points
points = read_points(sys.argv[1])
for name, y, x, z in (("P1", 4702.125, 4815.5, 101.25), ("STN22", 4687.004, 4790.75, 99.5),
                      ("B3", 4711.5, 4801.125, -3.125)):
    if name not in points:
        sys.exit("point %s not stored" % name)
    got = points[name][:3]
    if any(abs(a - b) > 1e-6 for a, b in zip(got, (y, x, z))):
        sys.exit("point %s stored at %s, written at %s" % (name, got, (y, x, z)))
print("three points stored as written")
PY
grep -qE '^ColumnBreaks *= *4,8,20,31,40' <(tr -d '\r' <"$user_folder/Tevan6.INI" | sed -n '/^\[SurveyImport\]/,/^\[/p') ||
  fail "the breaks kept are '$(tr -d '\r' <"$user_folder/Tevan6.INI" | grep ColumnBreaks)'"
