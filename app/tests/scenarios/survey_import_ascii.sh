#!/usr/bin/env bash
# The ASCII point imports in Survey mode on the example project: Survey,
# Import, YXZ File with a comma file of a heading and points naming each
# other's records in their lines (one its own, one past the end, one a
# feature line, one a line of zeros), through the text import wizard (its
# fields step opening on the columns kept as defaults) and the destination
# surfaces; then Survey, Import, ModelMaker Exchange with a file whose
# surfaces carry flags or are 0 and one of whose points lies far off the
# site. The database the program keeps holds the points and lines worked
# here from the files, no reference map is left behind, and the picture is
# the wizard's fields step with its columns named.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
# The columns a layout saved as the defaults of the fields step gave them:
# name, Y, X, height, surface and line 1 in the file's first six.
printf '[SurveyImport]\nColumnFields=0,1,2,3,4,5,-1,-1,-1,-1,-1,-1,-1\n' >>"$user_folder/Tevan6.INI"
start_program
find_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

layout_file="$work/site_points.csv"
long_name="LONG$(printf 'N%.0s' $(seq 1 40))"
{
  echo "Name,Y,X,Height,Surface,Line 1"
  echo "IMP1,4702.125,4815.500,101.250,1,3"
  echo "IMP2,4687.004,4790.750,99.500,1,-4"
  echo "IMP3,4711.500,4801.125,-3.125,1,5"
  echo "ZERO,0,0,0,1,2"
  echo "IMP5,4720.000,4830.250,100.000,1,6"
  echo "IMP6,4725.500,4835.000,100.500,1,99"
  printf '%s,4730.000,4840.000,102.000,1,2%300s\n' "$long_name" ""
} >"$layout_file"
exchange_file="$work/site_points.tvm"
{
  echo "MM1,4740.000,4850.000,90.000,0,2"
  echo "MM2,4745.000,4855.000,91.000,$((0x4000 | 1)),-1"
  echo "MM3,9000.000,9500.000,92.000,$((0x8000 | 1)),0"
} >"$exchange_file"

open_import_wizard "$layout_file"
# Every line holds a comma: the comma file goes from the options to the fields.
wizard_press 187 231
shot fields_step
wizard_press 245 231
wait_window_gone "^Import ASCII File$" 10 || fail "Finish leaves \"Import ASCII File\" open"
surfaces=$(wait_window "^Destination Surface Selection$" 20) ||
  fail "the layout file leads to no \"Destination Surface Selection\""
keys "$surfaces" Return
wait_window_gone "^Destination Surface Selection$" 10 || fail "OK leaves the destination surfaces open"
sleep 2

dialog=$(window_by_menu "^ModelMaker exchange file to import$" alt+u i m) ||
  fail "Survey, Import, ModelMaker Exchange asks for no file"
keys "$dialog" ctrl+a
type_text "$exchange_file"
keys "$dialog" Return
wait_window_gone "^ModelMaker exchange file to import$" 10 || fail "the file's name leaves its dialog open"
sleep 3
expect_nothing_over_frame "the imports"

quit_program_keeping_database
leftover=$(find "$work" -name '*.tmp' -newer "$layout_file" | head -1)
[[ -z "$leftover" ]] || fail "an import left its reference map $leftover"
"$python" - "$database" "$layout_file" "$exchange_file" <<'PY' || fail "the database holds other points or lines than the files"
import sys
from point_database import read_points, read_lines

database, layout_file, exchange_file = sys.argv[1:4]
points, lines = read_points(database), read_lines(database)

def records(path):
    """Each line's name (blanks trimmed, 16 characters), numbers (0 when
    missing) and line references, numbered from 1 in the file."""
    out = []
    for line in open(path).read().splitlines():
        fields = line.split(",")
        number = lambda i: float(fields[i].replace(" ", "") or 0) if i < len(fields) else 0.0
        try:
            y, x, z = number(1), number(2), number(3)
        except ValueError:
            y = x = z = 0.0
        refs = []
        for f in fields[5:13]:
            try:
                refs.append(int(f.strip() or 0))
            except ValueError:
                refs.append(0)
        surface = int(fields[4]) if len(fields) > 4 and fields[4].strip().lstrip("-").isdigit() else 0
        out.append((fields[0].strip()[:16].strip(), y, x, z, surface, refs))
    return out

def check(path, surface_of):
    """The file's points stored as it gives them, and its lines, each made
    once whichever end names the other."""
    rs = records(path)
    wanted, names = set(), set()
    for n, (name, y, x, z, surface, refs) in enumerate(rs, 1):
        if y == x == z == 0:
            if name in points:
                sys.exit("%s: a line of zeros added %s" % (path, name))
            continue
        names.add(name)
        if name not in points:
            sys.exit("%s: %s not stored" % (path, name))
        got = points[name]
        if any(abs(a - b) > 1e-9 for a, b in zip(got[:3], (y, x, z))) or got[3] != surface_of(surface):
            sys.exit("%s: %s stored as %r, the file says %r" % (path, name, got, (y, x, z, surface_of(surface))))
        for r in refs:
            r = abs(r)
            if r == 0 or r == n or r > len(rs):
                continue
            other = rs[r - 1]
            if other[1] == other[2] == other[3] == 0:
                continue
            wanted.add(tuple(sorted((name, other[0]))))
    stored = {tuple(sorted((name, other))) for name in names for other in lines.get(name, [])}
    if stored != wanted:
        sys.exit("%s: lines %r, the file names %r" % (path, sorted(stored), sorted(wanted)))
    return len(wanted)

made = check(layout_file, lambda s: s)
# The exchange file's surfaces without their flags, 0 made 1.
made += check(exchange_file, lambda s: (s & 0xFF) or 1)
print("the files' points stored with their %d lines" % made)
PY
