#!/usr/bin/env bash
# The ModelMaker model import in Survey mode on the example project: Survey,
# Import, ModelMaker Model with a model of points of three, four and five
# items (one a line of zeros the model dropped) and triangles of six to nine
# items, through "ModelMaker TOT Import" (its picture taken: the ruler and
# the file's first lines, "Apply constants" checked, a y constant typed to
# add, "Save settings" left off) and the destination surface. The database the
# program keeps holds the model's points moved by the constant and one plain
# line for each triangle edge between two of them; the constants are not
# kept as settings and no line file is left behind.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_example_database_in_survey_mode

model="$work/site_model.tot"
{
  echo "ModelMaker model of the site, 6 points"
  echo "MM1 4702.125 4815.500 101.250"
  echo "11 MM2 4712.500 4815.500 100.750"
  echo "4707.250 4826.000 99.500"
  echo "0.000 0.000 0.000"
  echo "MM5 4720.000 4825.250 98.000"
  echo "15 MM6 4715.000 4836.500 97.250"
  echo "TRIANGLE"
  echo "1 2 3 0.5 -1 1"
  echo "x 2 5 3 0.5 -1 2"
  echo "t 9 8 3 5 6 0.5 -1 3"
  echo "3 4 6 0.5 -1 4"
} >"$model"

dialog=$(window_by_menu "^Model Maker File to Import\.\.\.$" alt+u i d) ||
  fail "Survey, Import, ModelMaker Model asks for no file"
keys "$dialog" ctrl+a
type_text "$model"
keys "$dialog" Return
wait_window_gone "^Model Maker File to Import\.\.\.$" 10 || fail "the file's name leaves its dialog open"
details=$(wait_window "^ModelMaker TOT Import$" 10) || fail "the model chosen opens no \"ModelMaker TOT Import\""
sleep 0.5
# From the preview to "Apply constants", checked; then the y constant, and
# "Add" clicked (the dialog is 344 by 222 dialog units; the settings start
# on "Multiply", which a constant of 0 would refuse).
keys "$details" Tab space Tab
retype "5"
eval "$(client_area "$details")"
click_screen $((X + 186 * WIDTH / 344)) $((Y + 163 * HEIGHT / 222))
shot details
keys "$details" Return
wait_window_gone "^ModelMaker TOT Import$" 10 || fail "OK leaves \"ModelMaker TOT Import\" open"
surfaces=$(wait_window "^Destination Surface$" 10) || fail "the details lead to no \"Destination Surface\""
keys "$surfaces" Return
wait_window_gone "^Destination Surface$" 10 || fail "OK leaves the destination surface open"
sleep 3
expect_nothing_over_frame "the ModelMaker import"

quit_program_keeping_database
leftover=$(find "$work" -name '*.tmp' -newer "$model" | head -1)
[[ -z "$leftover" ]] || fail "the import left its line file $leftover"
! grep -q "MMTotImport" "$user_folder/Tevan6.INI" || fail "the constants were kept with \"Save settings\" off"
"$python" - "$database" "$model" <<'PY' || fail "the database holds other points or lines than the model"
import sys
from point_database import _records

database, model = sys.argv[1:3]
records = list(_records(database))
rows = open(model).read().splitlines()
end = rows.index("TRIANGLE")
# Point lines of 3, 4 or 5 items numbered in turn, the name before the last
# three; a line of zeros keeps its number and is no point.
numbered = []
for row in rows[1:end]:
    items = row.split()
    if len(items) not in (3, 4, 5):
        continue
    y, x, z = map(float, items[-3:])
    name = items[-4] if len(items) > 3 else ""
    numbered.append(None if y == x == z == 0 else (name, y + 5, x, z))
# Each point of the model found once, by its name and place (one is nameless).
ref_of = {}
for number, point in enumerate(numbered, 1):
    if point is None:
        continue
    found = [r[0] for r in records if r[1] == point[0] and
             all(abs(a - b) < 1e-9 for a, b in zip(r[2:5], point[1:]))]
    if len(found) != 1:
        sys.exit("point %d %r stored %d times" % (number, point, len(found)))
    ref_of[found[0]] = number
# The corners are the three items before the last three.
wanted = set()
for row in rows[end + 1:]:
    corners = [int(i) for i in row.split()[-6:-3]]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        if numbered[a - 1] and numbered[b - 1]:
            wanted.add(tuple(sorted((a, b))))
stored = set()
for r in records:
    for other in r[6]:
        if other and (r[0] in ref_of or other in ref_of):
            if r[0] not in ref_of or other not in ref_of:
                sys.exit("a line from a point of the model to another: %r" % (r[1],))
            stored.add(tuple(sorted((ref_of[r[0]], ref_of[other]))))
if stored != wanted:
    sys.exit("lines %r, the model's edges %r" % (sorted(stored), sorted(wanted)))
print("the model's %d points stored with their %d edges" % (len(ref_of), len(wanted)))
PY
