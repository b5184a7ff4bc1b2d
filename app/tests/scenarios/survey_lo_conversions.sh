#!/usr/bin/env bash
# LO to geographical and LO to LO in Survey mode on the example project,
# which has no projection (the built-in LO 19 on the Clarke 1880 modified
# ellipsoid, the southern orientation: y west, x south). Constants move the
# site's points 2870 km south, to about 26 degrees. Survey, Conversions, LO
# to Geographical: three points picked, listed in D.MMSS; then every point
# through the filter into a file in decimal degrees. LO to LO: every point
# onto LO 21 (the new LO offered), the constant taken off again, into a
# numbered point file. Each position is checked against PROJ's transverse
# Mercator on that ellipsoid (pyproj): the geographical ones to a few
# millimetres, those on LO 21, two degrees off the central meridian, to
# 5 mm (the built-in series keeps within a millimetre there).
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import pyproj' 2>/dev/null || missing "pyproj for $python (python3-pyproj, scripts/packages.txt)"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized
maximise_drawing_window
south=2870000

# A click in the dialog (window $1) at the middle of a control placed at
# dialog units (x, y) of a dialog of W by H units: $2 $3 $4 $5.
click_in_dialog() {
  local X Y WIDTH HEIGHT
  eval "$(client_area "$1")"
  click_screen $((X + $2 * WIDTH / $4)) $((Y + $3 * HEIGHT / $5))
}
# A value typed over the box clicked.
type_in_dialog() {
  click_in_dialog "$@"
  xdotool key ctrl+a
  type_text "$6"
}
# The point filter passing every point, then the file $1.
all_points_into() {
  local files
  answer_box Filter Return
  files=$(wait_window "^Select ASCII file to store to$" 10) || fail "the filter leads to no file dialog"
  keys "$files" ctrl+a
  type_text "$1"
  keys "$files" Return
  wait_file "$1" 30 || fail "no file $1 written"
  report_settled
}

# LO to Geographical on SH1, SH25 and pd6, in D.MMSS ("LO to Geo Details"
# is 194 by 152 units: X before at 135,62, Selected points at 19,102,
# D.MMSS at 112,102).
: >"$report"
dialog=$(menu_dialog "LO to Geo Details" alt+u v r) || fail "Survey, Conversions, LO to Geographical shows no details"
type_in_dialog "$dialog" 135 62 194 152 "$south"
click_in_dialog "$dialog" 19 102 194 152
click_in_dialog "$dialog" 112 102 194 152
shot lo_to_geo_details
keys "$dialog" Return
dialog=$(wait_window "^Point Selection$" 10) || fail "Selected points leads to no \"Point Selection\""
select_points "$dialog" SH1 SH25 pd6
report_lists "^  *pd6 " "LO to Geographical on the points picked"
tr -d '\r' <"$report" >"$work/picked.txt"

# Every point, in decimal degrees, into a file (Decimal degrees at 112,114,
# All points at 19,114).
: >"$report"
dialog=$(menu_dialog "LO to Geo Details" alt+u v r) || fail "Survey, Conversions, LO to Geographical shows no details"
type_in_dialog "$dialog" 135 62 194 152 "$south"
click_in_dialog "$dialog" 19 114 194 152
click_in_dialog "$dialog" 112 114 194 152
keys "$dialog" Return
all_points_into "$work/geographical.dat"
tr -d '\r' <"$report" >"$work/all.txt"

"$python" - "$database" "$work/picked.txt" "$work/geographical.dat" "$south" <<'PY' || fail "the geographical positions are not PROJ's"
import re, sys
import pyproj
from point_database import read_points
points = read_points(sys.argv[1])
south = float(sys.argv[4])
lo19 = pyproj.Proj("+proj=tmerc +lat_0=0 +lon_0=19 +k=1 +x_0=0 +y_0=0 +a=6378249.145 +rf=293.466307656")
def geographical(y, x):
    # y west and x south of the central meridian's equator.
    longitude, latitude = lo19(-y, -(x + south), inverse=True)
    return latitude, longitude
def dms(text):
    sign, d, m, s = re.fullmatch(r"([- ]?) *(\d+)\D(\d\d)\D(\d\d\.\d{4})", text).groups()
    return (-1 if sign == "-" else 1) * (int(d) + int(m) / 60 + float(s) / 3600)
listing = open(sys.argv[2]).read()
for name in ("SH1", "SH25", "pd6"):
    found = re.search(r"^ +%s +(\S+) +(\S+)    (.{15})  (.{15})$" % name, listing, re.M)
    if not found:
        sys.exit("%s is not listed in D.MMSS: %s" % (name, listing))
    latitude, longitude = geographical(*points[name][:2])
    got = dms(found.group(3)), dms(found.group(4))
    # A ten-thousandth of a second is 3 mm.
    if abs(got[0] - latitude) * 3600 > 0.0003 or abs(got[1] - longitude) * 3600 > 0.0003:
        sys.exit("%s listed at %s %s, PROJ puts it at %.10f %.10f" % (name, found.group(3), found.group(4), latitude, longitude))
rows = [row.split(",") for row in open(sys.argv[3]).read().replace("\r", "").split("\n") if row]
if sorted(row[0] for row in rows) != sorted(points):
    sys.exit("the geographical file holds %s" % sorted(row[0] for row in rows))
for name, latitude, longitude, height in rows:
    want = geographical(*points[name][:2])
    # 3e-8 degrees is 3 mm.
    if abs(float(latitude) - want[0]) > 3e-8 or abs(float(longitude) - want[1]) > 3e-8 or \
            abs(float(height) - points[name][2]) > 0.0006:
        sys.exit("%s written %s %s %s, PROJ puts it at %.8f %.8f" % (name, latitude, longitude, height, *want))
print("3 points listed in D.MMSS and %d written in degrees where PROJ puts them" % len(rows))
PY

# LO to LO: every point onto the new LO offered, 21 ("LO to LO Details" is
# 194 by 208 units: X before at 135,62, X after at 135,118, All points at
# 19,170).
: >"$report"
dialog=$(menu_dialog "LO to LO Details" alt+u v l) || fail "Survey, Conversions, LO to LO shows no details"
type_in_dialog "$dialog" 135 62 194 208 "$south"
type_in_dialog "$dialog" 135 118 194 208 "$south"
click_in_dialog "$dialog" 19 170 194 208
keys "$dialog" Return
all_points_into "$work/lo21.dat"
# The project's datum is WGS 84: its systems are headed "WG".
grep -q "^  System .* WG 21E$" <(tr -d '\r' <"$report") || fail "the heading names no LO 21: $(head -5 "$report")"
"$python" - "$database" "$work/lo21.dat" "$report" "$south" <<'PY' || fail "the points on LO 21 are not PROJ's"
import sys
import pyproj
import numbered_point_file
south = float(sys.argv[4])
clarke = "+lat_0=0 +k=1 +x_0=0 +y_0=0 +a=6378249.145 +rf=293.466307656"
lo19, lo21 = (pyproj.Proj("+proj=tmerc +lon_0=%d %s" % (lo, clarke)) for lo in (19, 21))
def move(y, x, z):
    east, north = lo21(*lo19(-y, -(x + south), inverse=True))
    return -east, -north - south, z
count = numbered_point_file.check(sys.argv[1], sys.argv[2], sys.argv[3], move,
                                  lambda got, want: abs(got - want) <= 0.005)
print("%d points on LO 21 where PROJ puts them, with their surfaces and lines" % count)
PY

quit_program_saving_nothing
