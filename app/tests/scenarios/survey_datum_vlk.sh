#!/usr/bin/env bash
# The Clarke 1880 to WGS 84 datum transformation in Survey mode on the
# example project, its projection (and its database's) made the Lo system
# 29 on the Cape datum with a false northing that puts the site at about 26
# degrees south, inside South Africa. Survey, Transformations, WGS 84 Datum Individual: three
# points picked, listed on the same Lo system on WGS 84; WGS 84 Datum Group:
# every point through the filter into a numbered point file, listed. Each
# position is checked against a PROJ pipeline built here (pyproj): the Lo
# system inverted on the Cape datum's ellipsoid, the Cape to WGS 84
# geocentric translation (-136, -108, -292 m) and the Lo system on WGS 84.
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import pyproj' 2>/dev/null || missing "pyproj for $python (python3-pyproj, scripts/packages.txt)"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
# The site surveyed on the Cape datum (49) in Lo 29: its database made on
# that projection (each point held by its latitude and longitude there, as
# such a database holds it), and the project has it. y grows west and x
# south: x 5000 is 2876 km south of the equator.
false_northing=2871000
cp "$database" "$work/local.dtm"
"$python" - "$database" "$false_northing" <<'PY' || fail "the database cannot be put on Lo 29"
import sys
import pyproj
from point_database import reproject
lo29 = pyproj.Proj("+proj=tmerc +lat_0=0 +lon_0=29 +k=1 +x_0=0 +y_0=%s +a=6378249.145 +rf=293.4663077" % sys.argv[2])
def geographic(y, x):
    longitude, latitude = lo29(-y, -x, inverse=True)
    return latitude, longitude
reproject(sys.argv[1], 49, 29, float(sys.argv[2]), geographic)
PY
set_project_setting "$project" Global Projection 0
set_project_setting "$project" Global Datum 49
set_project_setting "$project" Global PrimeMeridian 29
set_project_setting "$project" Global FalseNorthing "$false_northing"
open_example_in_survey_mode sized
maximise_drawing_window

# The points picked.
: >"$report"
dialog=$(menu_dialog "Point Selection" alt+u s d) ||
  fail "Survey, Transformations, WGS 84 Datum Individual shows no \"Point Selection\""
select_points "$dialog" SH1 SH25 pd6
report_lists "^  *pd6 " "WGS 84 Datum Individual"
# The output bar drawn up by its top edge shows the listing.
draw_up_output_bar 420 >/dev/null
shot individual_listing
tr -d '\r' <"$report" >"$work/picked.txt"
grep -q "Old system LO 29E          New system WGS84 29E" "$work/picked.txt" ||
  fail "the heading names other systems: $(head -5 "$work/picked.txt")"

# Every point, into a file.
: >"$report"
keys "$frame" alt+u s a
print_manager_if_asked
answer_box Filter Return
files=$(wait_window "^Select ASCII file to store to$" 10) || fail "the filter leads to no file dialog"
keys "$files" ctrl+a
type_text "$work/wgs84.dat"
keys "$files" Return
wait_file "$work/wgs84.dat" 30 || fail "no file of the points on WGS 84"
report_settled

# The points' places and lines as the site had them.
"$python" - "$work/local.dtm" "$work/picked.txt" "$work/wgs84.dat" "$report" "$false_northing" <<'PY' ||
import re, sys
import pyproj
import numbered_point_file
from point_database import read_points
points = read_points(sys.argv[1])
lo = "+proj=tmerc +lat_0=0 +lon_0=29 +k=1 +x_0=0 +y_0=%s" % sys.argv[5]
cape = "+a=6378249.145 +rf=293.4663077"
pipeline = pyproj.Transformer.from_pipeline(
    "+proj=pipeline +step +inv %s %s +step +proj=cart %s +step +proj=helmert +x=-136 +y=-108 +z=-292 "
    "+step +inv +proj=cart +ellps=WGS84 +step %s +ellps=WGS84" % (lo, cape, cape, lo))
def move(y, x, z):
    # y grows west and x south.
    east, north = pipeline.transform(-y, -x)
    return -east, -north, z
listing = open(sys.argv[2]).read()
for name in ("SH1", "SH25", "pd6"):
    found = re.search(r"^ +%s +(\S+) +(\S+) +(\S+) +(\S+)$" % name, listing, re.M)
    y, x = points[name][:2]
    want = move(y, x, 0)[:2]
    if not found or [float(v) for v in found.groups()[:2]] != [round(y, 3), round(x, 3)] or \
            any(abs(float(got) - w) > 0.0011 for got, w in zip(found.groups()[2:], want)):
        sys.exit("%s listed as %s, PROJ moves it to %.3f %.3f" % (name, found and found.group(0), *want))
count = numbered_point_file.check(sys.argv[1], sys.argv[3], sys.argv[4], move,
                                  lambda got, want: abs(got - want) <= 0.0011)
shift = move(*points["SH13"][:3])
print("3 points listed and %d written on WGS 84 as PROJ moves them (SH13 by %.3f, %.3f)" %
      (count, shift[0] - points["SH13"][0], shift[1] - points["SH13"][1]))
PY
  fail "the points on WGS 84 are not where PROJ moves them"

quit_program_saving_nothing
