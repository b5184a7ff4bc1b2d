#!/usr/bin/env bash
# Coordinate scaling in Survey mode on the example project, from Survey,
# Conversions. Coordinates: metres to links, the units chosen in "Unit
# Conversions", with constants added before and subtracted after in
# "Coordinate Details", every point through the filter into a file;
# Coordinates by User Factor: the same by a factor of 0.5 typed. Each file
# holds every point of the database scaled (to the link of 0.201168 m, and
# exactly by the user's factor) with its height, its surface and its lines
# as the numbers of the file's lines, and the listing shows the same.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized
maximise_drawing_window

# A command of Survey, Conversions (its letter) and its first dialog.
conversion() {
  menu_dialog "$2" alt+u v "$1" || fail "Survey, Conversions ($1) shows no \"$2\""
}

# The coordinate conversions' constants, the point filter passing every
# point and the file $1: Coordinate Details' four boxes in order, each typed
# over the value shown (and its picture taken as $2 when given).
scale_coordinates() {
  local dialog files
  dialog=$(wait_window "^Coordinate Details$" 10) || fail "no \"Coordinate Details\" follows"
  sleep 0.5
  for value in 100 -200 10 20; do
    xdotool key ctrl+a
    type_text "$value"
    xdotool key Tab
    sleep 0.15
  done
  [[ -z "${2:-}" ]] || shot "$2"
  keys "$dialog" Return
  answer_box Filter Return
  files=$(wait_window "^Select ASCII file to store to$" 10) || fail "the filter leads to no file dialog"
  keys "$files" ctrl+a
  type_text "$1"
  keys "$files" Return
  wait_file "$1" 30 || fail "no file of the scaled points"
  report_settled
}

# Each point of the database in file $1 and listed, scaled by factor $2
# (within the relative tolerance $3): Y = (y + 100) f - 10, X = (x - 200) f
# - 20, the height times f; its surface, and its lines as the numbers of the
# other ends' file lines.
check_scaled() {
  "$python" - "$database" "$1" "$2" "$3" "$report" <<'PY'
import re, sys
from point_database import read_points, read_lines
points, lines = read_points(sys.argv[1]), read_lines(sys.argv[1])
f, relative = float(sys.argv[3]), float(sys.argv[4])
rows = [row.split(",") for row in open(sys.argv[2]).read().split("\n") if row]
listing = open(sys.argv[5], encoding="latin-1").read().replace("\r", "")
names = [row[0] for row in rows]
if sorted(names) != sorted(points):
    sys.exit("the file holds %d points, the database %d: %s" % (len(names), len(points), sorted(set(names) ^ set(points))))
def near(got, want):
    return abs(got - want) <= abs(want) * relative + 0.0011
# The pairs come y first, or x first when the axes are north-east: the
# listed old pair of a point whose y and x differ tells.
old = re.search(r"^ +SH2 +(\S+) +(\S+) ", listing, re.M)
turned = old is not None and near(float(old.group(1)), points["SH2"][1])
for row in rows:
    y, x, z, surface = points[row[0]]
    Y, X = (y + 100) * f - 10, (x - 200) * f - 20
    want = (X, Y) if turned else (Y, X)
    if len(row) != 13 or not near(float(row[1]), want[0]) or not near(float(row[2]), want[1]) or not near(float(row[3]), z * f):
        sys.exit("%s written %s, scaled %.3f %.3f %.3f" % (row[0], row[1:4], *want, z * f))
    if int(row[4]) & 0xFF != surface:
        sys.exit("%s written on surface %s, stored on %d" % (row[0], row[4], surface))
    ends = sorted(names[int(k) - 1] for k in row[5:] if int(k))
    if ends != lines[row[0]]:
        sys.exit("%s written with lines to %s, stored with lines to %s" % (row[0], ends, lines[row[0]]))
    shown = re.search(r"^ +%s +(\S+) +(\S+) +(\S+) +(\S+)$" % re.escape(row[0]), listing, re.M)
    if not shown or not near(float(shown.group(3)), want[0]) or not near(float(shown.group(4)), want[1]):
        sys.exit("%s listed as %s, scaled %.3f %.3f" % (row[0], shown and shown.group(0), *want))
print("%d points scaled by %s, with their surfaces and lines" % (len(rows), sys.argv[3]))
PY
}

# Coordinates: distances only, from Metres to Links.
: >"$report"
dialog=$(conversion c "Unit Conversions")
sleep 0.5
keys "$dialog" Tab
type_text Metres
keys "$dialog" Tab
type_text Links
keys "$dialog" Return
scale_coordinates "$work/links.dat" coordinate_details
links=$(awk 'BEGIN {printf "%.12f", 1 / 0.201168}')
# The table's factors agree with the units' definitions to about a millionth.
check_scaled "$work/links.dat" "$links" 1.5e-6 || fail "the coordinates in links are not the points scaled"
grep -q "Int. Metres .* Links" <(tr -d '\r' <"$report") || fail "the units are not named: $(head -5 "$report")"

# Coordinates by User Factor: 0.5.
: >"$report"
dialog=$(conversion f "User Conversion")
sleep 0.5
keys "$dialog" ctrl+a
type_text 0.5
keys "$dialog" Return
scale_coordinates "$work/halved.dat"
check_scaled "$work/halved.dat" 0.5 0 || fail "the coordinates by the user's factor are not the points scaled"

quit_program_saving_nothing
