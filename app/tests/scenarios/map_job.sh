#!/usr/bin/env bash
# The map job on the example project, from the map mode's menus as a GIS
# user works, every report going to a list file as well:
# - a new GIS project joined to the project;
# - the example's parcels (a shapefile) and wells (a CSV file) read into the
#   themes Parcels and Wells: their records and coordinates are what OGR
#   reads from the files;
# - the parcels shown by a legend on their land use: a class of each use
#   OGR finds, each parcel drawn in its class's colour;
# - a query by attribute (Create View: the parcels of more than 200 m2) and
#   by area (the browser's circle of 20 m about the site's middle): what a
#   reading of the files gives;
# - a buffer of 5 m round the wells: a ring about each well, every vertex
#   5 m from it;
# - the buffer theme exported as a shapefile: OGR reads the rings back.
source "$(dirname "$0")/scenario_lib.sh" "$@"
gis="$shared/Examples/GIS"
mkdir -p "$user_folder"
report_to_list_file
open_example_project_in_map_mode
join_new_gis_project SiteGIS

# What ogrinfo reads of a file, a line per record: its fields, then the
# vertices of each ring (site coordinates; the exchange files hold them
# negated, as the project's projection writes them).
ogr_records() {
  "$python" - "$1" <<'PY'
import sys
from osgeo import ogr
source = ogr.Open(sys.argv[1])  # kept while its layer is read
for feature in source.GetLayer():
    values = ["%g" % value if isinstance(value, float) else str(value)
              for value in (feature.GetField(i) for i in range(feature.GetFieldCount()))]
    geometry = feature.GetGeometryRef()
    rings = [geometry.GetGeometryRef(i) for i in range(geometry.GetGeometryCount())] if geometry else []
    for ring in rings:
        points = ring.GetPoints()[:-1]
        print(" ".join(values + ["%g,%g" % (-x, -y) for x, y, *_ in points]))
    if not rings:
        print(" ".join(values))
PY
}

# Map, Import, Theme: the parcels.
import_shapefile_theme "$gis/Parcels.shp"
shot parcels
import_csv_theme "$gis/Wells.csv" Wells 6
shot imported
# One object per ring (the hole is an object of its own with its parcel's
# values), its vertices in their order.
stored=$("$python" - "$database" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for id_, owner, use, area in db.execute("SELECT GG_ID, OWNER, LANDUSE, AREA FROM Parcels_Atr ORDER BY GG_ID"):
    # Sequence 0 is the object's label point.
    points = db.execute("SELECT LONGITUDE, LATITUDE FROM Parcels_Crd WHERE ID = ? AND SEQUENCE > 0 ORDER BY SEQUENCE",
                        (id_,)).fetchall()
    print(" ".join([owner, use, "%g" % area] + ["%g,%g" % point for point in points]))
PY
)
expected=$(ogr_records "$gis/Parcels.shp")
[[ "$stored" == "$expected" ]] || fail "the parcels stored:
$stored
ogrinfo reads:
$expected"
# The wells: a point each at the file's lon and lat, with its name and depth.
wells=$("$python" - "$database" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for name, depth, x, y in db.execute("SELECT NAME, DEPTH, LONGITUDE, LATITUDE FROM Wells_Atr JOIN Wells_Crd"
                                    " ON ID = GG_ID WHERE SEQUENCE = 0 ORDER BY NAME"):
    print(name, depth, "%g,%g" % (x, y))
PY
)
expected=$("$python" - "$gis/Wells.csv" <<'PY'
import sys
from osgeo import ogr
source = ogr.Open(sys.argv[1])
rows = [(f.GetField("NAME"), f.GetField("DEPTH"), f.GetField("lon"), f.GetField("lat")) for f in source.GetLayer()]
for name, depth, lon, lat in sorted(rows):
    print(name, depth, "%g,%g" % (float(lon), float(lat)))
PY
)
[[ "$wells" == "$expected" ]] || fail "the wells stored:
$wells
ogrinfo reads:
$expected"

view_from_site_boundary imported
keys "$frame" F5
shot_now themes

# The legend on the parcels' land use: the Parcels row's "..." button is
# the top left of what their import added to the legend list.
row=$("$python" - "$work/shots/opened.png" "$work/shots/parcels.png" "${legend_bar[@]}" <<'PY'
import sys
from PIL import Image, ImageChops
before, after = (Image.open(path).convert("RGB") for path in sys.argv[1:3])
area = tuple(int(value) for value in sys.argv[3:7])
box = ImageChops.difference(before.crop(area), after.crop(area)).getbbox()
print("none" if box is None else "%d %d" % (area[0] + box[0], area[1] + box[1]))
PY
)
[[ "$row" != none ]] || fail "the legend list shows no row for Parcels"
read -r row_x row_y <<<"$row"
click_screen $((row_x + 9)) $((row_y + 9))
sheet=$(wait_window "^Legend for Parcels$" 10) || fail "the row's \"...\" button opens no legend sheet"
sleep 1
eval "$(client_area "$sheet")"
# The Field box opened, L its one field of that letter; then Create.
click_screen $((X + 176)) $((Y + 118))
keys "$sheet" l Return
shot_now legend_field
click_screen $((X + 80)) $((Y + 269))
naming=$(wait_window "^Legend Name$" 10) || fail "Create asks for no legend name"
keys "$naming" Return
wait_window_gone "^Legend Name$" 10 || fail "OK leaves the legend name open"
shot legend_classes
click_screen $((X + WIDTH - 224)) $((Y + HEIGHT - 24))
shot legend_ok
keys "$frame" F5
shot legend_drawn
# The legend's classes: the parcels' land uses as OGR reads them, each
# parcel drawn in its class's colour.
legend_file="$user_folder/SiteGIS/ParcelsLANDUSELegend.csv"
[[ -s "$legend_file" ]] || fail "the legend is stored in no file: $(ls "$user_folder/SiteGIS")"
classes=$("$python" - "$legend_file" "$gis/Parcels.shp" <<'PY'
import csv, sys
from osgeo import ogr
rows = list(csv.DictReader(open(sys.argv[1])))
source = ogr.Open(sys.argv[2])
uses = sorted({feature.GetField("LANDUSE") for feature in source.GetLayer()})
if sorted(row["FieldValue"] for row in rows) != uses:
    sys.exit("classes %s for the land uses %s" % ([row["FieldValue"] for row in rows], uses))
for row in rows:
    colour = int(row["BrushColor"])  # 0x00BBGGRR
    print(row["FieldValue"], "#%02x%02x%02x" % (colour & 255, colour >> 8 & 255, colour >> 16 & 255))
PY
) || fail "the legend's classes: $classes"
residential=$(awk '$1 == "Residential" {print $2}' <<<"$classes")
business=$(awk '$1 == "Business" {print $2}' <<<"$classes")
expect_marks - legend_drawn "$residential" 3 5 100 "the residential parcels are not drawn in their class's colour" \
  "4985 4995" "4980 5032"
expect_marks - legend_drawn "$business" 3 5 100 "the business parcel is not drawn in its class's colour" "5027 4973"
shot_now legend

# Map, Query, Create View: Large, the parcels of more than 200 m2.
query=$(window_by_menu "^Query Theme$" alt+m q c) || fail "Map, Query, Create View opens no query dialog"
sleep 1
# The first theme, Parcels, is chosen; the new theme's name, then the condition.
keys "$query" Tab
type_text "Large"
keys "$query" Tab Tab Tab Tab Tab Tab Tab
type_text "AREA > 200"
shot_now query
keys "$query" Tab Return
wait_window_gone "^Query Theme$" 10 || fail "OK leaves the query dialog open"
sleep 1
kept=$(sqlite3 "$database" "SELECT OWNER FROM LargeAt ORDER BY GG_ID;" | xargs)
expected=$("$python" - "$gis/Parcels.shp" <<'PY'
import sys
from osgeo import ogr
source = ogr.Open(sys.argv[1])
# A parcel with a hole is two objects of the theme, each with its values.
print(" ".join(owner for feature in source.GetLayer() if feature.GetField("AREA") > 200
               for owner in [feature.GetField("OWNER")] * feature.GetGeometryRef().GetGeometryCount()))
PY
)
[[ -n "$kept" && "$kept" == "$expected" ]] || fail "the view Large keeps: $kept, not $expected"

# Map, Query, Query Grid on Wells, then Select by Circle about the site's
# middle: the wells within 20 m of it, as their coordinates give.
chooser=$(window_by_menu "^Select theme$" alt+m q q) || fail "Map, Query, Query Grid asks for no theme"
keys "$chooser" Down Return
browser=$(wait_window "^Browse Theme - Wells$" 10) || fail "the query grid opens no browser on Wells"
sleep 1
xdotool windowmove "$browser" 1000 120
sleep 1
eval "$(client_area "$browser")"
# Select by Circle, the second button of the browser's tool bar (with
# nothing selected yet it asks nothing of the current selection): the
# centre and a point of the edge in the drawing.
click_screen $((X + 36)) $((Y + 12))
wait_prompt circle_centre || fail "Select by Circle asks for no centre"
click_drawing 5000 5000
wait_prompt circle_edge || fail "Select by Circle asks for no edge point"
click_drawing 5020 5000
sleep 1
# The browser is back where it stood first.
xdotool windowmove "$browser" 1000 120
sleep 1
eval "$(client_area "$browser")"
shot_now area_selection
# Print Selected Records, the third button after the tool bar's gap.
click_screen $((X + 273)) $((Y + 12))
accept_print_manager "the listing"
report_lists "Table data for theme Wells" "the listing"
report_settled
listed=$(grep -o '\bW[0-9]\b' "$report" | sort | xargs)
inside=$("$python" - "$gis/Wells.csv" <<'PY'
import csv, math, sys
print(" ".join(sorted(row["NAME"] for row in csv.DictReader(open(sys.argv[1]))
                      if math.hypot(float(row["lon"]) - 5000, float(row["lat"]) - 5000) < 20)))
PY
)
[[ "$listed" == "$inside" ]] || fail "the circle selected $listed, not the wells within it: $inside"
keys "$browser" Escape
wait_window_gone "^Browse Theme - Wells$" 10 || fail "Escape leaves the browser open"

# Map, Query, Buffer: the wells (the second theme), 5 m.
buffer=$(window_by_menu "^Theme Buffer$" alt+m q b) || fail "Map, Query, Buffer shows no theme buffer"
click_dialog_control "$buffer" 75 9 197 85
keys "$buffer" w Return
click_dialog_control "$buffer" 75 28 197 85
type_text "WellBuffer"
click_dialog_control "$buffer" 75 46 197 85
retype 5
shot_now buffer_options
keys "$buffer" Return
wait_window_gone "^Theme Buffer$" 20 || fail "OK leaves the theme buffer open"
sleep 2
keys "$frame" F5
shot buffer
read -r buffer_atr buffer_crd <<<"$(sqlite3 -separator ' ' "$database" \
  "SELECT AttributeDataTable, GeographicDataTable FROM Themes WHERE Name = 'WellBuffer';")"
[[ -n "$buffer_crd" ]] || fail "no theme WellBuffer: $(sqlite3 "$database" 'SELECT Name FROM Themes;')"
# A ring about each well, every vertex 5 m from it; what is off is listed.
"$python" - "$database" "$buffer_crd" "$gis/Wells.csv" >"$work/rings.txt" <<'PY' || fail "the buffer's rings: $(cat "$work/rings.txt")"
import csv, math, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
wells = [(float(row["lon"]), float(row["lat"])) for row in csv.DictReader(open(sys.argv[3]))]
rings = {}
for id_, x, y in db.execute("SELECT ID, LONGITUDE, LATITUDE FROM [%s] WHERE SEQUENCE > 0 ORDER BY ID, SEQUENCE"
                            % sys.argv[2]):
    rings.setdefault(id_, []).append((x, y))
centres = []
for id_, ring in rings.items():
    centre = min(wells, key=lambda well: math.dist(well, ring[0]))
    off = [point for point in ring if abs(math.dist(point, centre) - 5) > 0.005]
    if len(ring) < 16 or off:
        sys.exit("ring %d of %d vertices about %s: %s off the 5 m circle" % (id_, len(ring), centre, off[:3]))
    centres.append(centre)
if sorted(centres) != sorted(wells):
    sys.exit("rings about %s, wells at %s" % (sorted(centres), sorted(wells)))
PY

# Map, Export, Theme: the buffer as an ArcView Shape file; OGR reads back
# the rings the theme holds.
export_shapefiles_into "$work/out"
sleep 1
click_dialog_control "$chooser" 12 9 174 145
# The list keeps Parcels chosen by the click; the buffer is chosen as well.
keys "$chooser" Down Down Down space
shot_now export_choice
keys "$chooser" Return
wait_window_gone "^Select Themes to Export$" 10 || fail "OK leaves the themes chooser open"
# The file is named by the theme name's first eight letters.
wait_file "$work/out/WELLBUFF.dbf" 10 || fail "the export wrote no WELLBUFF shapefile: $(ls "$work/out")"
sleep 1
# A shapefile's outer rings run clockwise: the rings are compared from
# their first vertex in either direction.
ogr_records "$work/out/WELLBUFF.shp" >"$work/exported.txt"
"$python" - "$database" "$buffer_atr" "$buffer_crd" "$work/exported.txt" <<'PY' || fail "OGR reads the exported buffer otherwise than the theme holds it"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def both_ways(words):
    ring = words[2:]
    return tuple(words[:2]), {tuple(ring), tuple(ring[:1] + ring[:0:-1])}
stored = {}
for id_, name, depth in db.execute("SELECT GG_ID, NAME, DEPTH FROM [%s]" % sys.argv[2]):
    ring = db.execute("SELECT LONGITUDE, LATITUDE FROM [%s] WHERE ID = ? AND SEQUENCE > 0 ORDER BY SEQUENCE"
                      % sys.argv[3], (id_,)).fetchall()
    stored[(name, depth)] = tuple("%g,%g" % point for point in ring)
exported = [both_ways(line.split()) for line in open(sys.argv[4])]
if len(exported) != len(stored):
    sys.exit("%d rings exported of %d" % (len(exported), len(stored)))
for values, rings in exported:
    if stored.get(values) not in rings:
        sys.exit("the ring of %s differs: %s" % (values, sorted(rings)[0][:4]))
PY
quit_program_answering "^Vellmora CAD" n
echo "the map job read the parcels and wells as OGR does, classified the parcels by land use, queried the parcels by their area and the wells by a circle, buffered the wells and exported the buffer as OGR reads it"
