#!/usr/bin/env bash
# The breakline and strings imports in Survey mode on the example project:
# Survey, Import, Break Lines with a comma file of points whose marker
# column holds 1, 1, 1, 2, 2 and 3, a line of zeros among them, through
# "Import Breakline File" (its fields step opening on the columns kept as
# defaults: name, y, x, height and marker) and "Destination Surface"; then
# Survey, Import, Strings with another project's strings file of the string
# ONE. The database the program keeps holds the points with the break lines
# the marker rule gives (worked out here on its own), the project holds the
# copied strings file of ONE and lists ONE among its strings, and the
# picture is the wizard's fields step with its Marker column.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
printf '[BreakImport]\nSwitch=1,0,0,0,0,1\nColumnFields=0,1,2,3,4\n' >>"$user_folder/Tevan6.INI"
start_program
find_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

lines_file="$work/kerb_lines.bln"
{
  echo "K1,4702.125,4815.500,101.250,1"
  echo "K2,4704.000,4818.250,101.500,1"
  echo "K3,4707.500,4822.000,101.750,1"
  echo "K4,4712.000,4830.000,100.000,2"
  echo "ZERO,0,0,0,2"
  echo "K5,4716.250,4834.500,100.500,2"
  echo "K6,4720.000,4840.000,100.800,3"
} >"$lines_file"
other_strings="$work/Other.ONE.str"
cp "$source/fuzz/corpus/strings_file/one.str" "$other_strings"

dialog=$(window_by_menu "^Breakline file to import$" alt+u i b) || fail "Survey, Import, Break Lines asks for no file"
keys "$dialog" ctrl+a
type_text "$lines_file"
keys "$dialog" Return
wizard=$(wait_window "^Import Breakline File$" 10) || fail "the file chosen opens no \"Import Breakline File\""
sleep 1
eval "$(client_area "$wizard")"
# Delimited as kept: the options step goes to the fields.
wizard_press 187 231
shot fields_step
wizard_press 245 231
wait_window_gone "^Import Breakline File$" 10 || fail "Finish leaves \"Import Breakline File\" open"
surface=$(wait_window "^Destination Surface$" 20) || fail "the breakline file leads to no \"Destination Surface\""
keys "$surface" Return
wait_window_gone "^Destination Surface$" 10 || fail "OK leaves \"Destination Surface\" open"
sleep 2

dialog=$(window_by_menu "^Select strings file to Import...$" alt+u i s) || fail "Survey, Import, Strings asks for no file"
keys "$dialog" ctrl+a
type_text "$other_strings"
keys "$dialog" Return
wait_window_gone "^Select strings file to Import...$" 10 || fail "the strings file's name leaves its dialog open"
sleep 2
expect_nothing_over_frame "the imports"

quit_program_keeping_database
copied="$shared/Examples/Site.ONE.str"
cmp "$other_strings" "$copied" || fail "the project holds no copy of the strings file as $copied"
tr -d '\r' <"$project" | sed -n '/^\[TerrainStrings\]/,/^\[/p' | grep -qE '^StrName[0-9]+ *= *ONE$' ||
  fail "the project lists no string ONE: $(tr -d '\r' <"$project" | sed -n '/^\[TerrainStrings\]/,/^\[/p')"
"$python" - "$database" "$lines_file" <<'PY' || fail "the database holds other points or break lines than the file"
import sys
from point_database import read_points, read_lines

database, lines_file = sys.argv[1:3]
points, lines = read_points(database), read_lines(database)

# The marker rule: a line starts where a marker follows a marker 0, and on
# every change of marker once a marker has followed an equal one.
wanted, previous_marker, repeated, previous, names = set(), 0, False, None, set()
for line in open(lines_file).read().splitlines():
    name, y, x, z, marker = line.split(",")
    y, x, z, marker = float(y), float(x), float(z), int(marker)
    if y == x == z == 0:
        if name in points:
            sys.exit("a line of zeros added %s" % name)
        continue
    got = points.get(name)
    if got is None or any(abs(a - b) > 1e-9 for a, b in zip(got[:3], (y, x, z))):
        sys.exit("%s stored as %r, the file says %r" % (name, got, (y, x, z)))
    names.add(name)
    starts = (previous_marker == 0 and marker != 0) or (repeated and marker != previous_marker)
    repeated = repeated or marker == previous_marker
    previous_marker = marker
    if not starts and previous is not None:
        wanted.add(tuple(sorted((previous, name))))
    previous = name
if len({points[name][3] for name in names}) != 1:
    sys.exit("the points on several surfaces: %r" % {name: points[name][3] for name in names})
stored = {tuple(sorted((name, other))) for name in names for other in lines.get(name, [])}
if stored != wanted:
    sys.exit("break lines %r, the markers give %r" % (sorted(stored), sorted(wanted)))
print("the file's points stored with the %d break lines its markers give" % len(wanted))
PY
