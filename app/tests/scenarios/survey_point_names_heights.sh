#!/usr/bin/env bash
# The point name and height commands in Survey mode on the example project,
# from Survey, Points. Height Difference: the pond's points (surface 5)
# against the spot-height grid's triangles (surface 1), into an ASCII file;
# Height Interpolation: the pond's points given the grid's heights; Height
# Constant: 0.5 added to every point; Name Change: every point renamed from
# "A9" on with Increment; Name Constant: "Z" put before every name. The file
# and the database saved at the end are checked against the planes of the
# grid's triangles and the heights and names worked here. Pictures of "Name
# Details" and of the interpolation's listing.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
set_project_setting "$project" Terrain BaseSurf 1
set_project_setting "$project" Terrain WorkSurf 5
open_example_in_survey_mode sized
maximise_drawing_window

# The command of the Points popup's key $2 opened on its dialog $1; the
# window in $dialog.
open_points_dialog() {
  dialog=$(menu_dialog "$1" alt+u p "$2") || fail "Survey, Points shows no \"$1\" for key $2"
  keys "$dialog"
  sleep 0.3
}
# OK in the open dialog $1, then in the filter sheet as the project has it.
accept_with_filter() {
  keys "$dialog" Return
  wait_window_gone "^$1$" 10 || fail "OK leaves \"$1\" open"
  answer_box Filter Return
}

# Height Difference: "Interpolate on" the grid, "Heights from" the pond, as
# the project's surfaces have them; the file named.
differences="$work/differences.dat"
: >"$report"
open_points_dialog "Height Difference Details" f
accept_with_filter "Height Difference Details"
files=$(wait_window "^Select ASCII file to store to$" 10) || fail "Height Difference asks for no file"
keys "$files" ctrl+a
type_text "$differences"
keys "$files" Return
wait_window_gone "^Select ASCII file to store to$" 10 || fail "the file's name leaves the file dialog open"
print_manager_if_asked
wait_file "$differences" 30 || fail "no height difference file $differences"
report_lists "^  pn13 " "Height Difference"

# Height Interpolation between the same surfaces, its question answered OK.
open_points_dialog "Height Interpolation Details" o
accept_with_filter "Height Interpolation Details"
answer_box "Alter Levels" Return
print_manager_if_asked
report_lists "^  Height Interpolation$" "Height Interpolation"
report_settled
draw_up_output_bar 420 >/dev/null
shot height_interpolation

# Height Constant: 0.5 added.
open_points_dialog "Constant Details" h
retype 0.5
accept_with_filter "Constant Details"
print_manager_if_asked
report_lists "^  Level Constants$" "Height Constant"

# Name Change: "A9", Increment checked (the field's Tab leads to it).
open_points_dialog "Name Details" c
retype A9
xdotool key Tab space
sleep 0.3
shot name_details
accept_with_filter "Name Details"
print_manager_if_asked
report_lists "^  Name Change$" "Name Change"

# Name Constant: "Z" added to the start, as the dialog opens.
open_points_dialog "Constant Details" t
retype Z
accept_with_filter "Constant Details"
print_manager_if_asked
report_lists "^  Name Constant Additions$" "Name Constant"
report_settled

quit_program_keeping_database
"$python" - "$work/before.dtm" "$database" "$differences" <<'PY' || fail "the file or the saved database is not as worked"
import sys
from point_database import point_list
before, after, differences = point_list(sys.argv[1]), point_list(sys.argv[2]), sys.argv[3]
grid = {p[0]: p for p in before if p[4] == 1}

def ground(y, x):
    """The plane of the grid's triangle under (y, x): the cells of 20 m from
    4960 are cut by the diagonal from SHn to SHn+6 (y and x both up)."""
    i, j = min(int((y - 4960) // 20), 3), min(int((x - 4960) // 20), 3)
    n = 1 + i + 5 * j
    corner = lambda k: grid["SH%d" % k][1:4]
    a, c = corner(n), corner(n + 6)
    b = corner(n + 1) if (y - a[0]) >= (x - a[1]) else corner(n + 5)
    # z = a + (y - ya) p + (x - xa) q through the three corners.
    det = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])
    p = ((b[2] - a[2]) * (c[1] - a[1]) - (c[2] - a[2]) * (b[1] - a[1])) / det
    q = ((b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2])) / det
    return a[2] + (y - a[0]) * p + (x - a[1]) * q

pond = [p for p in before if p[4] == 5]
rows = [r.split(",") for r in open(differences).read().splitlines()]
if sorted(r[0] for r in rows) != sorted(p[0] for p in pond):
    sys.exit("the file lists %s, the pond holds %s" % ([r[0] for r in rows], [p[0] for p in pond]))
for name, y, x, z, surface in pond:
    row = next(r for r in rows if r[0] == name)
    want = (y, x, z, ground(y, x), z - ground(y, x))
    if any(abs(float(f) - w) > 0.0006 for f, w in zip(row[1:], want)):
        sys.exit("the file lists %s, worked %s" % (row, ["%.3f" % w for w in want]))

# Each point where it was: the pond's on the grid, every height 0.5 up.
if len(after) != len(before):
    sys.exit("the database holds %d points, %d before" % (len(after), len(before)))
names = set()
for (name, y, x, z, surface), new in zip(before, after):
    if abs(new[1] - y) > 1e-9 or abs(new[2] - x) > 1e-9 or new[4] != surface:
        sys.exit("%s moved to %s" % (name, new))
    want = (ground(y, x) if surface == 5 else z) + 0.5
    if abs(new[3] - want) > 1e-6:
        sys.exit("%s (now %s) has height %.4f, worked %.4f" % (name, new[0], new[3], want))
    names.add(new[0])
want = {"ZA%d" % k for k in range(9, 9 + len(before))}
if names != want:
    sys.exit("the names are %s, worked %s" % (sorted(names), sorted(want)))
print("pond on the grid, heights 0.5 up, names ZA9 to ZA%d" % (8 + len(before)))
PY
