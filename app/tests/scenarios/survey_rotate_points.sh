#!/usr/bin/env bash
# Point rotation and surface change in Survey mode on the example project,
# from Survey, Points. Rotate Points: "Rotation Details" given SH7 and 30
# degrees for an export, the filter sheet as the project has it, the file
# named; every point is in the file turned about SH7, y before x, its lines
# as the numbers of the other ends' lines, the database as it was. Then 90
# degrees back the other way in place, and Surface Change of surface 1 onto
# surface 5: after leaving with the database kept, each point lies where a
# quarter turn about SH7 puts it, surface 1's points on surface 5 and no line
# joins two surfaces. Escape in "Rotation Details" or in its filter sheet
# first turns nothing. Pictures of both dialogs.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_survey_on_example_database

# "Rotation Details": the point's name, the angle, "In place rotation"
# clicked for a rotation in place (the dialog opens on the export), then
# OK; the filter sheet taken as it stands.
rotate() {
  local dialog filter
  dialog=$(menu_dialog "Rotation Details" alt+u p r) || fail "Survey, Points, Rotate Points shows no \"Rotation Details\""
  sleep 0.5
  retype "$1"
  xdotool key Tab
  retype "$2"
  if [[ "$3" == in_place ]]; then
    click_dialog_control "$dialog" 7 46 187 115
  fi
  sleep 0.3
  [[ -z "${4:-}" ]] || shot "$4"
  keys "$dialog" Return
  wait_window_gone "^Rotation Details$" 10 || fail "OK leaves \"Rotation Details\" open"
  filter=$(wait_window "^Filter$" 10) || fail "the rotation shows no filter sheet"
  keys "$filter" Return
  wait_window_gone "^Filter$" 10 || fail "OK leaves the filter sheet open"
}

# Escape in "Rotation Details", then in the filter sheet after a rotation in
# place was asked for: each ends the command with nothing turned, which the
# last check of the database finds (its points turned once only).
dialog=$(menu_dialog "Rotation Details" alt+u p r) || fail "Survey, Points, Rotate Points shows no \"Rotation Details\""
sleep 0.5
keys "$dialog" Escape
wait_window_gone "^Rotation Details$" 10 || fail "Escape leaves \"Rotation Details\" open"
sleep 1
! window_shown "^Filter$" || fail "Escape in \"Rotation Details\" goes on to the filter sheet"
dialog=$(menu_dialog "Rotation Details" alt+u p r) || fail "Survey, Points, Rotate Points shows no \"Rotation Details\" again"
sleep 0.5
retype SH7
xdotool key Tab
retype 45.0000
click_dialog_control "$dialog" 7 46 187 115
sleep 0.3
keys "$dialog" Return
filter=$(wait_window "^Filter$" 10) || fail "the rotation shows no filter sheet"
keys "$filter" Escape
wait_window_gone "^Filter$" 10 || fail "Escape leaves the filter sheet open"
sleep 1
! window_shown "^Print Manager$" || fail "Escape in the filter sheet goes on to the report"

rotate SH7 30.0000 export rotation_details
files=$(wait_window "^Select ASCII file to save to$" 10) || fail "the export asks for no file"
keys "$files" ctrl+a
type_text "$work/rotated.dat"
keys "$files" Return
wait_window_gone "^Select ASCII file to save to$" 10 || fail "the file's name leaves the file dialog open"
print_manager_if_asked
wait_file "$work/rotated.dat" 30 || fail "no rotation file"
report_lists "^  Batch Rotation about SH7" "the rotation"
sleep 1

# Each point of the database in the file, turned 30 degrees about SH7 as the
# rotation matrix puts it, its lines the numbers of its own lines' ends.
"$python" - "$work/before.dtm" "$work/rotated.dat" <<'PY' || fail "the rotation file is not the turned points: $(head -5 "$work/rotated.dat")"
import math, sys
from point_database import point_list, read_lines
database, path = sys.argv[1:3]
points = point_list(database)
lines = read_lines(database)
rows = open(path).read().split("\n")
assert rows[-1] == "", "the file does not end with a line end"
rows = [r.split(",") for r in rows[:-1]]
names = [r[0] for r in rows]
if sorted(names) != sorted(p[0] for p in points):
    sys.exit("the file holds %s" % sorted(set(names) ^ set(p[0] for p in points)))
cy, cx = next((p[1], p[2]) for p in points if p[0] == "SH7")
t = math.radians(30)
stored = {p[0]: p for p in points}
for r in rows:
    name, y, x, z, surface = r[0], float(r[1]), float(r[2]), float(r[3]), int(r[4])
    sy, sx, sz, ss = stored[name][1:5]
    dy, dx = sy - cy, sx - cx
    ey, ex = cy + dy * math.cos(t) + dx * math.sin(t), cx + dx * math.cos(t) - dy * math.sin(t)
    if abs(y - ey) > 0.0005 or abs(x - ex) > 0.0005 or abs(z - sz) > 0.0005 or surface != ss:
        sys.exit("%s written %s, turned it is %.3f %.3f %.3f on %d" % (r, ey, ex, sz, ss))
    ends = sorted(names[int(n) - 1] for n in r[5:] if int(n))
    if ends != lines[name]:
        sys.exit("%s written with lines to %s, stored with lines to %s" % (name, ends, lines[name]))
print("%d points turned in the file" % len(rows))
PY

rotate SH7 -90.0000 in_place
print_manager_if_asked
report_lists "^  Batch Rotation about SH7" "the rotation in place"
report_settled

dialog=$(menu_dialog "Surface Change Details" alt+u p s) || fail "Survey, Points, Surface Change shows no \"Surface Change Details\""
sleep 0.5
# From surface 1 (the project's) to surface 5: the to combo four down from 1.
keys "$dialog" Tab Home Down Down Down Down
shot surface_details
keys "$dialog" Return
wait_window_gone "^Surface Change Details$" 10 || fail "OK leaves \"Surface Change Details\" open"
filter=$(wait_window "^Filter$" 10) || fail "the surface change shows no filter sheet"
keys "$filter" Return
wait_window_gone "^Filter$" 10 || fail "OK leaves the filter sheet open"
print_manager_if_asked
report_lists "^  Surface Change$" "the surface change"
report_settled
quit_program_keeping_database

"$python" - "$work/before.dtm" "$database" <<'PY' || fail "the database is not turned and moved"
import math, sys
from point_database import point_list, read_lines, read_points
before, after = sys.argv[1:3]
old, new = point_list(before), read_points(after)
cy, cx = next((p[1], p[2]) for p in old if p[0] == "SH7")
if len(new) != len(old):
    sys.exit("%d points before, %d after" % (len(old), len(new)))
for name, y, x, z, surface in old:
    dy, dx = y - cy, x - cx
    # A quarter turn back: the direction from SH7 less 90 degrees.
    ey, ex = cy - dx, cx + dy
    ny, nx, nz, ns = new[name]
    if abs(ny - ey) > 1e-6 or abs(nx - ex) > 1e-6 or nz != z or ns != (5 if surface == 1 else surface):
        sys.exit("%s at %.3f %.3f on %d, turned it is %.3f %.3f on %d" % (name, ny, nx, ns, ey, ex, surface))
for name, ends in read_lines(after).items():
    for end in ends:
        if new[end][3] != new[name][3]:
            sys.exit("%s on %d keeps its line to %s on %d" % (name, new[name][3], end, new[end][3]))
print("%d points turned back in place, surface 1 on 5" % len(new))
PY
