#!/usr/bin/env bash
# The Wild GSI and Ceaser TIN exports in Survey mode on the example project,
# from Survey, Export. Wild GSI: the file named, the filter sheet as the
# project has it; every point of the database is a record numbered in turn,
# its name filled with zeros to eight characters and its coordinates in
# millimetres. Ceaser TIN: "Export Ceaser TIN" on the project's surface 1,
# OK, the file named; each face of the surface's triangulated grid is a line
# of its three corners and its area, and the faces are painted as they are
# written. Pictures of the dialog and of the painted faces.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
set_project_setting "$project" Terrain BaseSurf 1
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized
maximise_drawing_window

# Wild GSI: the file first, then the filter sheet.
keys "$frame" alt+u e w
files=$(wait_window "^Select ASCII File to Store to\\.\\.\\.$" 10) || fail "Survey, Export, Wild GSI asks for no file"
keys "$files" ctrl+a
type_text "$work/points.dat"
keys "$files" Return
filter=$(wait_window "^Filter$" 10) || fail "no filter sheet follows the file"
keys "$filter" Return
wait_window_gone "^Filter$" 10 || fail "OK leaves the filter sheet open"
wait_file "$work/points.dat" 30 || fail "no Wild GSI file"
sleep 1
"$python" - "$database" "$work/points.dat" <<'PY' || fail "the Wild GSI file is not the database's points"
import re, sys
from point_database import point_list
points = point_list(sys.argv[1])
rows = open(sys.argv[2]).read().split("\n")
if rows[-1] != "":
    sys.exit("the file does not end with a line end")
rows = rows[:-1]
if len(rows) != len(points):
    sys.exit("%d records for %d points" % (len(rows), len(points)))
word = re.compile(r"^11(\d{4})\+(.{8}) 81\.\.10([+-]\d{8}) 82\.\.10([+-]\d{8}) 83\.\.10([+-]\d{8})$")
wanted = {p[0].rjust(8, "0"): p for p in points}
for number, row in enumerate(rows, 1):
    m = word.match(row)
    if not m:
        sys.exit("not a GSI-8 record: %r" % row)
    if int(m.group(1)) != number:
        sys.exit("record %d numbered %s" % (number, m.group(1)))
    p = wanted.pop(m.group(2), None)
    if p is None:
        sys.exit("no point named %r, or named twice" % m.group(2))
    for value, metres in zip(m.groups()[2:], (p[1], p[2], p[3])):
        if int(value) != round(metres * 1000):
            sys.exit("%s: %s for %.4f m" % (p[0], value, metres))
print("%d Wild GSI records" % len(rows))
PY

# Ceaser TIN: the dialog on surface 1, the file, the closing box.
dialog=$(menu_dialog "Export Ceaser TIN" alt+u e c) || fail "Survey, Export, Ceaser TIN shows no \"Export Ceaser TIN\""
shot ceaser_dialog
keys "$dialog" Return
wait_window_gone "^Export Ceaser TIN$" 10 || fail "OK leaves \"Export Ceaser TIN\" open"
files=$(wait_window "^Select Ceaser ASCII TIN File to Store to\\.\\.\\.$" 10) || fail "no TIN file is asked for"
keys "$files" ctrl+a
type_text "$work/terrain.asc"
keys "$files" Return
box=$(wait_window "^Information$" 30) || fail "the export tells nothing at its end"
shot ceaser_painted
keys "$box" Return
wait_window_gone "^Information$" 10 || fail "OK leaves the closing box open"
[[ -s "$work/terrain.asc" ]] || fail "no Ceaser TIN file"
# The faces are the triples of surface 1's points joined to each other,
# each once; the areas the cross products' halves; together they cover the
# grid's 80 m by 80 m.
"$python" - "$database" "$work/terrain.asc" <<'PY' || fail "the TIN file is not the faces of surface 1"
import itertools, math, sys
from point_database import point_list, read_lines
points = {p[0]: p for p in point_list(sys.argv[1]) if p[4] == 1}
lines = read_lines(sys.argv[1])
joined = {frozenset((a, b)) for a in points for b in lines.get(a, []) if b in points}
corner = lambda p: (round(p[1] * 1000), round(p[2] * 1000), round(p[3] * 1000))
faces = sorted(sorted(corner(points[n]) for n in t) for t in itertools.combinations(sorted(points), 3)
               if all(frozenset(e) in joined for e in itertools.combinations(t, 2)))
written, plan = [], 0.0
for row in open(sys.argv[2]).read().split("\n")[:-1]:
    fields = row.split("\t")
    if len(fields) != 10 or any(len(f.split(".")[-1]) != 3 for f in fields):
        sys.exit("not ten numbers of three decimals: %r" % row)
    v = [float(f) for f in fields]
    a, b, c = v[0:3], v[3:6], v[6:9]
    u = [b[i] - a[i] for i in range(3)]
    w = [c[i] - a[i] for i in range(3)]
    cross = (u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0])
    if abs(v[9] - 0.5 * math.sqrt(sum(x * x for x in cross))) > 0.002:
        sys.exit("area %s for corners %s" % (v[9], v[:9]))
    plan += 0.5 * abs(cross[2])
    written.append(sorted(tuple(round(x * 1000) for x in p) for p in (a, b, c)))
if sorted(written) != faces:
    sys.exit("%d triangles written, %d faces joined; differing: %s" %
             (len(written), len(faces), [f for f in written if f not in faces][:3]))
if abs(plan - 6400) > 0.01:
    sys.exit("the triangles cover %.3f m2 of the grid's 6400" % plan)
print("%d Ceaser TIN triangles, %.1f m2 in plan" % (len(written), plan))
PY

quit_program_saving_nothing
