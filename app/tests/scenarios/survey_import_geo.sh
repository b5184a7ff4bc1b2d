#!/usr/bin/env bash
# The geographical coordinate import in Survey mode on the example project,
# which has no projection, on its central meridian LO 19. Survey, Import,
# Geographical Coordinates with a file of names, longitudes, latitudes and
# heights in D.MMSS (a line of blanks and one of empty fields among them), through the geographic wizard (its first step choosing
# D.MMSS, its fields step opening on the columns kept as defaults) and
# "Destination Surface". The database the program keeps holds each point
# where PROJ puts it for Cape / Lo19 (EPSG:22279: y west, x south; the
# built-in LO is on Cape's Clarke 1880) to the millimetre, rather than as
# degrees; the picture is the
# wizard's first step with the D.MMSS choice.
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import pyproj' 2>/dev/null || missing "pyproj for $python (python3-pyproj, scripts/packages.txt)"
skip_start_questions
report_to_list_file
# Delimited, D.MMSS; name, longitude, latitude and height in the file's
# first four columns.
printf '[GeoImport]\nSwitch=1,0,0,0,0,1,1\nColumnFields=0,1,2,3\n' >>"$user_folder/Tevan6.INI"
start_program
find_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

geo_file="$work/sites.csv"
{
  echo "GEO1,18.2530,-33.5530,12.250"
  echo ""
  echo "   "
  echo ",,,"
  echo "GEO2,19.3015,-34.0545,398.500"
  echo "GEO3,20.1005,-32.5959,1612.000"
} >"$geo_file"

dialog=$(window_by_menu "^Geographical coordinate file to import$" alt+u i c) ||
  fail "Survey, Import, Geographical Coordinates asks for no file"
keys "$dialog" ctrl+a
type_text "$geo_file"
keys "$dialog" Return
wizard=$(wait_window "^Geographical Coordinate Import$" 10) ||
  fail "the file chosen opens no \"Geographical Coordinate Import\""
sleep 1
eval "$(client_area "$wizard")"
shot first_step
# Every line holds a comma: the comma file goes from the options to the fields.
wizard_press 187 231
wizard_press 245 231
wait_window_gone "^Geographical Coordinate Import$" 10 || fail "Finish leaves \"Geographical Coordinate Import\" open"
surfaces=$(wait_window "^Destination Surface$" 20) || fail "the wizard leads to no \"Destination Surface\""
keys "$surfaces" Return
wait_window_gone "^Destination Surface$" 10 || fail "OK leaves \"Destination Surface\" open"
sleep 3
expect_nothing_over_frame "the import"

quit_program_keeping_database
"$python" - "$database" "$geo_file" <<'PY' || fail "the database holds the points elsewhere than PROJ puts them"
import sys
import pyproj
from point_database import read_points

database, geo_file = sys.argv[1:3]
points = read_points(database)
cape_lo19 = pyproj.Transformer.from_crs("EPSG:4222", "EPSG:22279")

def degrees(dms):
    """Packed D.MMSS as decimal degrees, the sign kept."""
    value = abs(float(dms))
    whole = int(value)
    minutes = int(round((value - whole) * 100, 6))
    seconds = ((value - whole) * 100 - minutes) * 100
    return (1 if float(dms) >= 0 else -1) * (whole + minutes / 60 + seconds / 3600)

wanted = 0
for line in open(geo_file).read().splitlines():
    if not line.strip(" ,"):
        continue
    name, longitude, latitude, height = line.split(",")
    wanted += 1
    # Cape / Lo19's axes are y (west) and x (south), as the project has them.
    y, x = cape_lo19.transform(degrees(latitude), degrees(longitude))
    if name not in points:
        sys.exit("%s not stored" % name)
    got = points[name]
    if abs(got[0] - y) > 0.001 or abs(got[1] - x) > 0.001 or abs(got[2] - float(height)) > 1e-9:
        sys.exit("%s stored at %r, PROJ puts it at %r" % (name, got[:3], (y, x, float(height))))
geo = [name for name in points if name.startswith("GEO")]
if len(geo) != wanted:
    sys.exit("%d points of the file stored, %d wanted" % (len(geo), wanted))
# A line of blanks or of empty fields holds no point: none lies at 0 and 0
# degrees, 2,000 km off LO 19.
far = [name for name, point in points.items() if abs(point[0]) > 500000]
if far:
    sys.exit("points far off LO 19: %r" % far)
print("the file's %d points stored where PROJ puts them on Cape / Lo19" % wanted)
PY
