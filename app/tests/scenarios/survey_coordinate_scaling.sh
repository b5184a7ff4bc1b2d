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
  fill_fields 100 -200 10 20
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

# Each point of the database in file $1 (numbered_point_file.py) and
# listed, scaled by factor $2 (within the relative tolerance $3): Y = (y +
# 100) f - 10, X = (x - 200) f - 20, the height times f.
check_scaled() {
  "$python" - "$database" "$1" "$2" "$3" "$report" <<'PY'
import sys
import numbered_point_file
f, relative = float(sys.argv[3]), float(sys.argv[4])
count = numbered_point_file.check(sys.argv[1], sys.argv[2], sys.argv[5],
                                  lambda y, x, z: ((y + 100) * f - 10, (x - 200) * f - 20, z * f),
                                  lambda got, want: abs(got - want) <= abs(want) * relative + 0.0011)
print("%d points scaled by %s, with their surfaces and lines" % (count, sys.argv[3]))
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
