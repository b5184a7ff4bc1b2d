#!/usr/bin/env bash
# The ASCII point exports in Survey mode on the example project, from
# Survey, Export. YXZ File: "Survey Export" on its type page, Fixed Columns
# chosen, Next to the fixed page with the installation's columns, Finish,
# the file named; ModelMaker Exchange: the filter sheet as the project has
# it, the file named. Each file holds every point of the database in its
# form, with its height and surface, and its lines as the numbers of the
# other ends' lines in the file (negative for a break line in the fixed
# file). Pictures of both pages of "Survey Export".
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized
maximise_drawing_window

# Every point of the database in file $1 (kind $2: fixed or exchange), its
# lines the numbers of the other ends' lines.
check_exported() {
  "$python" - "$database" "$1" "$2" <<'PY'
import sys
from point_database import point_list, read_lines
database, path, kind = sys.argv[1:4]
points = [p for p in point_list(database) if p[1] != 0 or p[2] != 0]
lines = read_lines(database)
rows = open(path).read().split("\n")
if rows[-1] != "":
    sys.exit("the file does not end with a line end")
rows = rows[:-1]
def cut(row, start, stop):
    return row[start - 1:stop].strip()
parsed = []
for row in rows:
    if kind == "fixed":
        columns = [(1, 16), (18, 27), (29, 40), (42, 50), (52, 56)] + [(58 + 6 * k, 62 + 6 * k) for k in range(8)]
        fields = [cut(row, a, b) for a, b in columns]
        refs = [int(f) for f in fields[5:]]
    else:
        fields = row.split(",")
        refs = [int(f) for f in fields[5:]]
    parsed.append((fields[0], float(fields[1]), float(fields[2]), float(fields[3]), int(fields[4]), refs))
names = [p[0] for p in parsed]
want = sorted(p[0].replace(" ", "") if kind == "fixed" else p[0] for p in points)
if sorted(names) != want:
    sys.exit("the file holds %d points, the database %d: %s" % (len(names), len(points), sorted(set(names) ^ set(want))))
stored = {p[0]: p for p in points}
for name, y, x, z, surface, refs in parsed:
    sy, sx, sz, ss = stored[name][1:5]
    if abs(y - sy) > 0.0005 or abs(x - sx) > 0.0005 or abs(z - sz) > 0.0005 or surface & 0xFF != ss:
        sys.exit("%s written %s %s %s on %d, stored %.3f %.3f %.3f on %d" % (name, y, x, z, surface, sy, sx, sz, ss))
    if kind == "exchange" and any(r <= 0 for r in refs):
        sys.exit("%s: an exchange file's line references are positive: %s" % (name, refs))
    ends = sorted(names[abs(r) - 1] for r in refs if r)
    if ends != lines[name]:
        sys.exit("%s written with lines to %s, stored with lines to %s" % (name, ends, lines[name]))
print("%d points in the %s file with %d lines, %d of them break lines" %
      (len(parsed), kind, sum(1 for p in parsed for r in p[5] if r), sum(1 for p in parsed for r in p[5] if r < 0)))
PY
}

# A click in "Survey Export" (window $1) at the pixel ($2, $3) of its client
# area as it opens, 511 by 350 pixels, scaled to the area it has.
click_in_export() {
  local X Y WIDTH HEIGHT
  eval "$(client_area "$1")"
  click_screen $((X + $2 * WIDTH / 511)) $((Y + $3 * HEIGHT / 350))
}

# YXZ File: the type page, Fixed Columns, Next to the fixed page, Finish in
# Next's place.
dialog=$(menu_dialog "Survey Export" alt+u e y) || fail "Survey, Export, YXZ File shows no \"Survey Export\""
sleep 0.5
click_in_export "$dialog" 52 87
shot type_page
click_in_export "$dialog" 145 317
sleep 0.5
shot fixed_page
click_in_export "$dialog" 145 317
save_as "Save ASCII file as\\.\\.\\." "$work/points.dat"
check_exported "$work/points.dat" fixed || fail "the fixed-column file is not the database's points"

# ModelMaker Exchange: the filter sheet, the file.
filter=$(menu_dialog Filter alt+u e m) || fail "Survey, Export, ModelMaker Exchange shows no filter sheet"
keys "$filter" Return
wait_window_gone "^Filter$" 10 || fail "OK leaves the filter sheet open"
save_as "Save ModelMaker exchange file as\\.\\.\\." "$work/points.tvm"
check_exported "$work/points.tvm" exchange || fail "the exchange file is not the database's points"

quit_program_saving_nothing
