#!/usr/bin/env bash
# The MOSS GENIO import in Survey mode on the example project: Survey,
# Import, MOSS GENIO twice on one file of two points a line, a string broken
# by a negative x, a 300-character line and a string after "999". First onto
# the destination surface as it stands: the database the program keeps holds
# each string's points under its label joined by break lines, none to the
# point of the negative x, nothing of the string after "999". Then to strings
# files: "Import to Strings file" clicked and the name GIO typed
# ("Destination Surface" pictured): each string is a terrain string GIO_<label>
# of its own strings file, listed in the project, its vertices the file's
# points with their chainages the running plan length. The file is read here
# by a reader of the record layout of its own.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_example_database_in_survey_mode

genio="$work/site_strings.dtl"
"$python" - "$genio" <<'PY'
import sys
f = lambda *v: "".join("%12.3f" % x for x in v)
lines = ["GENIO", "001FORMAT(6F12.3)",
         "080,GKERB,SIDE",
         f(4702.125, 4815.5, 101.25, 4712.5, 4815.75, 100.75),
         # The third point's negative x starts a second piece.
         f(4707.25, -4826.0, 99.5, 4720.0, 4825.25, 98.0),
         # A 300-character line: its tail is no point of its own.
         f(4715.0, 4836.5, 97.25, 0, 0, 0) + " " * 228 + f(4790.0, 4790.0, 1.0),
         "080GEDGE",
         f(4730.5, 4840.25, 96.5, 4735.0, 4845.0, 96.0),
         f(4741.75, 4850.5, 95.5, 0, 0, 0),
         "999",
         "080GAFTER",
         f(4750.0, 4850.0, 90.0, 0, 0, 0)]
open(sys.argv[1], "w").write("".join(l + "\n" for l in lines))
PY

# The file as its record layout reads: the strings (label, [(y, x, height,
# joined to the point before)]) up to "999".
cat >"$work/genio_read.py" <<'PY'
def genio_strings(path):
    per_line, width, strings, current = 2, 12, [], None
    for line in open(path).read().split("\n"):
        if current is not None:
            for k in range(per_line):
                y, x, z = (float(line[(3 * k + i) * width:(3 * k + i + 1) * width] or 0) for i in range(3))
                if abs(y) <= 1e-12 and abs(x) <= 1e-12:
                    current = None
                    break
                current.append((abs(y), abs(x), z, x > 1e-12 and len(current) > 0))
            continue
        if line.startswith("001") and "(" in line:
            after = line[line.index("(") + 1:]
            per_line, width = int(after[0]) // 3, int(after[2:after.index(".")])
        elif line.startswith("080"):
            label = line[3:14].lstrip(",").split(",")[0].strip()
            current = []
            strings.append((label, current))
        elif line.startswith("999"):
            break
    return strings
PY

import_genio() {
  local dialog surfaces
  dialog=$(window_by_menu "^Select Moss File to Import\\.\\.\\.$" alt+u i g) ||
    fail "Survey, Import, MOSS GENIO asks for no file"
  keys "$dialog" ctrl+a
  type_text "$genio"
  keys "$dialog" Return
  wait_window_gone "^Select Moss File to Import\\.\\.\\.$" 10 || fail "the file's name leaves its dialog open"
  surfaces=$(wait_window "^Destination Surface$" 10) || fail "the file chosen opens no \"Destination Surface\""
  sleep 0.5
  if [[ -n "${1:-}" ]]; then
    # "Import to Strings file", then the name's field (the dialog is 174 by
    # 121 dialog units).
    eval "$(client_area "$surfaces")"
    click_screen $((X + 14 * WIDTH / 174)) $((Y + 57 * HEIGHT / 121))
    click_screen $((X + 80 * WIDTH / 174)) $((Y + 85 * HEIGHT / 121))
    type_text "$1"
    shot destination_strings
  fi
  keys "$surfaces" Return
  wait_window_gone "^Destination Surface$" 10 || fail "OK leaves \"Destination Surface\" open"
  sleep 3
  expect_nothing_over_frame "the MOSS GENIO import"
}

import_genio
import_genio GIO
quit_program_keeping_database

PYTHONPATH="$work:${PYTHONPATH:-}" "$python" - "$database" "$genio" <<'PY' || fail "the database holds other points or lines than the file's strings"
import sys
from point_database import _records
from genio_read import genio_strings

database, genio = sys.argv[1:3]
data = open(database, "rb").read()
records = [r for r in _records(database) if r[1].startswith("G")]
strings = genio_strings(genio)
if [label for label, _ in strings] != ["GKERB", "GEDGE"]:
    sys.exit("the file reads as %r" % [label for label, _ in strings])
wanted_points = sorted((label, y, x, z) for label, points in strings for y, x, z, _ in points)
stored_points = sorted((r[1], r[2], r[3], r[4]) for r in records)
if stored_points != wanted_points:
    sys.exit("points %r, the file's %r" % (stored_points, wanted_points))
key = {r[0]: (r[1], r[2], r[3]) for r in records}
wanted_lines = set()
for label, points in strings:
    for before, point in zip(points, points[1:]):
        if point[3]:
            wanted_lines.add(tuple(sorted([(label,) + before[:2], (label,) + point[:2]])))
stored_lines = set()
for r in records:
    features = data[r[7] + 43]
    for slot, other in enumerate(r[6]):
        if other:
            if not features & (1 << slot):
                sys.exit("a plain line from %r" % (key[r[0]],))
            stored_lines.add(tuple(sorted([key[r[0]], key[other]])))
if stored_lines != wanted_lines:
    sys.exit("lines %r, the file's %r" % (sorted(stored_lines), sorted(wanted_lines)))
print("%d points, %d break lines" % (len(stored_points), len(stored_lines)))
PY

write_strings_reader
for label in GKERB GEDGE; do
  grep -q "^StrName[0-9]*=GIO_$label\$" "$project" || fail "the project lists no string GIO_$label"
done
PYTHONPATH="$work:${PYTHONPATH:-}" "$python" - "$shared/Examples" "$genio" <<'PY' || fail "the strings files hold other strings than the file's"
import math, sys
from genio_read import genio_strings
from strings_file import read_strings

folder, genio = sys.argv[1:3]
for label, points in genio_strings(genio):
    name = "GIO_" + label
    strings = read_strings("%s/Site.%s.str" % (folder, name))
    if list(strings) != [name]:
        sys.exit("Site.%s.str holds %r" % (name, list(strings)))
    chainage, wanted = 0.0, []
    for i, (y, x, z, _) in enumerate(points):
        if i:
            chainage += math.hypot(y - points[i - 1][0], x - points[i - 1][1])
        wanted.append((y, x, z, chainage))
    got = [v[:4] for v in strings[name]]
    if len(got) != len(wanted) or any(abs(a - b) > 1e-9 for g, w in zip(got, wanted) for a, b in zip(g, w)):
        sys.exit("%s: vertices %r, the file's %r" % (name, got, wanted))
print("strings GIO_GKERB and GIO_GEDGE as the file's")
PY
