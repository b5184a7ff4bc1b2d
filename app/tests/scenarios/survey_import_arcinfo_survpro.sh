#!/usr/bin/env bash
# The ArcInfo generate and SurvPro imports in Survey mode on the example
# project: Survey, Import, ArcInfo Generate with a lines file of three
# features (one without an attribute line, one whose attribute is no
# number) and its attribute file, then Survey, Import, SurvPro with a file of
# loose points, two serial blocks around a random one and a line of zeros
# inside a string, one loose point far off the site; each through its file
# dialogs and "Destination Surface". The database the program keeps holds
# every vertex and point at its place, named and raised as the files say,
# and exactly the break lines counted here by hand; the picture is
# "Destination Surface" over the drawing as the ArcInfo import asks it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

lines_file="$work/site.lin"
attribute_file="$work/site.atr"
cat >"$lines_file" <<'LIN'
1
4700.000,4800.000
4712.500,4806.250
4725.000,4815.000
4731.250,4830.500
END
2
4690.000,4840.000
4702.750,4852.125
4715.000,4860.000
END
3
4680.500,4790.000
4684.000,4801.000
END
END
LIN
printf '2,Ridge\n1,101.5\n' >"$attribute_file"
survpro_file="$work/site.dat"
point_line() { printf '%10.3f%11.3f%11.3f %s\n' "$@"; }
{
  echo "SurvPro job SITE"
  point_line 4740 4800 95.5 L1
  echo "Serial"
  point_line 4745 4810 96 S1
  point_line 4750 4822.5 96.5 S2
  point_line 0 0 0 ZERO
  point_line 4755 4835 97 S3
  echo "Random"
  point_line 4760 4845 98 R1
  point_line 9100 9600 99 FAR
  echo "Serial"
  point_line 4765 4850 99.5 T1
  point_line 4770 4862.25 100 T2
} >"$survpro_file"

# A file dialog's path typed and taken.
choose_file() {
  keys "$1" ctrl+a
  type_text "$2"
  keys "$1" Return
}
# "Destination Surface" taken as it opens (its picture taken when named).
accept_destination() {
  local surfaces
  surfaces=$(wait_window "^Destination Surface$" 10) || fail "$1 asks for no \"Destination Surface\""
  sleep 0.5
  [[ -z "${2:-}" ]] || shot "$2"
  keys "$surfaces" Return
  wait_window_gone "^Destination Surface$" 10 || fail "OK leaves \"Destination Surface\" open"
}

dialog=$(window_by_menu "^Select ARCINFO File to Import\.\.\.$" alt+u i i) ||
  fail "Survey, Import, ArcInfo Generate asks for no lines file"
choose_file "$dialog" "$lines_file"
dialog=$(wait_window "^Select Attribute File to Import\.\.\.$" 10) ||
  fail "the lines file leads to no \"Select Attribute File to Import...\""
choose_file "$dialog" "$attribute_file"
accept_destination "the attribute file" destination_surface
sleep 2

dialog=$(window_by_menu "^Select SURVPRO File to Import\.\.\.$" alt+u i p) ||
  fail "Survey, Import, SurvPro asks for no file"
choose_file "$dialog" "$survpro_file"
accept_destination "the SurvPro file"
sleep 3
expect_nothing_over_frame "the imports"

quit_program_keeping_database
"$python" - "$database" <<'PY' || fail "the database holds other points or lines than the files"
import sys
from point_database import _records

records = list(_records(sys.argv[1]))
at = {r[0]: (round(r[2], 3), round(r[3], 3)) for r in records}
points = {at[r[0]]: (r[1], round(r[4], 3)) for r in records}
lines = {tuple(sorted((at[r[0]], at[o]))) for r in records for o in r[6] if o}

def chain(*ps):
    return {tuple(sorted(pair)) for pair in zip(ps, ps[1:])}

wanted = {}
one = [(4700, 4800), (4712.5, 4806.25), (4725, 4815), (4731.25, 4830.5)]
two = [(4690, 4840), (4702.75, 4852.125), (4715, 4860)]
three = [(4680.5, 4790), (4684, 4801)]
for p in one:
    wanted[p] = ("101.5", 101.5)
for p in two:
    wanted[p] = ("Ridge", 0)
for p in three:
    wanted[p] = ("", 0)
survpro = {(4740, 4800): ("L1", 95.5), (4745, 4810): ("S1", 96), (4750, 4822.5): ("S2", 96.5),
           (4755, 4835): ("S3", 97), (4760, 4845): ("R1", 98), (9100, 9600): ("FAR", 99),
           (4765, 4850): ("T1", 99.5), (4770, 4862.25): ("T2", 100)}
wanted.update(survpro)
for p, value in wanted.items():
    if points.get(p) != value:
        sys.exit("%r stored as %r, the files say %r" % (p, points.get(p), value))
# 3 + 2 + 1 ArcInfo lines, 2 + 1 SurvPro lines; none joining two features
# or blocks.
expected = chain(*one) | chain(*two) | chain(*three)
expected |= chain((4745, 4810), (4750, 4822.5), (4755, 4835)) | chain((4765, 4850), (4770, 4862.25))
made = {l for l in lines if l[0] in wanted and l[1] in wanted}
if made != expected:
    sys.exit("lines %r, counted by hand %r" % (sorted(made), sorted(expected)))
print("%d points and %d break lines stored as the files say" % (len(wanted), len(made)))
PY
