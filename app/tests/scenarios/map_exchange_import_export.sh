#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode. Map, Import,
# Theme: the wizard's first page offers the kinds of file; ArcView Shape, the
# shapefile of two parcels (one with a hole) made by ogr2ogr, Next, and the
# theme page proposes the names from the file; Finish reads it into the theme
# Parcels, whose objects and values sqlite3 finds and whose parcels show on
# the site after a redraw. Map, Export, Theme, ArcView Shape file into a
# folder: GDAL reads the parcels back as they were.
source "$(dirname "$0")/scenario_lib.sh" "$@"
command -v ogr2ogr >/dev/null || missing "ogr2ogr (Debian's gdal-bin, scripts/packages.txt)"
open_example_project_in_map_mode
join_new_gis_project Sites

# The project's projection writes map coordinates to exchange files negated:
# the parcels stand on the site at x 4980 to 5030, y 4970 to 5020.
cat >"$work/Parcels.geojson" <<'JSON'
{"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"OWNER": "Ndlovu", "AREA": 1500.5},
  "geometry": {"type": "Polygon", "coordinates": [[[-4980, -4990], [-5010, -4990], [-5010, -5020], [-4980, -5020], [-4980, -4990]],
                                                  [[-4990, -5000], [-5000, -5000], [-5000, -5010], [-4990, -5000]]]}},
 {"type": "Feature", "properties": {"OWNER": "Botha", "AREA": 820.0},
  "geometry": {"type": "Polygon", "coordinates": [[[-5015, -4970], [-5030, -4970], [-5030, -4985], [-5015, -4970]]]}}]}
JSON
ogr2ogr -f "ESRI Shapefile" "$work/Parcels.shp" "$work/Parcels.geojson" || fail "ogr2ogr made no shapefile"

import_shapefile_theme "$work/Parcels.shp"
sleep 2
rows=$(sqlite3 "$database" "SELECT Name, Type, GeographicDataTable, AttributeDataTable FROM Themes;
  SELECT count(*), group_concat(OWNER) FROM Parcels_Atr; SELECT count(DISTINCT ID) FROM Parcels_Crd;" | xargs)
# One object per ring: the hole is an object of its own with the parcel's values.
[[ "$rows" == "Parcels|2|Parcels_Crd|Parcels_Atr 3|Ndlovu,Ndlovu,Botha 3" ]] || fail "the import made: $rows"
shot imported
view_from_site_boundary imported
keys "$frame" F5
# The parcels' fill shows inside the square and the triangle (the import's
# refresh drew them already: the project as it opened is what they differ from).
expect_marks opened redrawn any 3 10 100 "the parcels do not show at their places" \
  "4985 4995" "5005 5015" "5027 4975"

# Map, Export, Theme: an ArcView Shape file into a folder, the theme chosen.
export_shapefiles_into "$work/out"
sleep 1
click_dialog_control "$chooser" 12 9 174 145
keys "$chooser" Return
wait_window_gone "^Select Themes to Export$" 10 || fail "OK leaves the themes chooser open"
wait_file "$work/out/PARCELS.dbf" 10 || fail "the export wrote no PARCELS shapefile: $(ls "$work/out")"
# GDAL reads back the three rings, their owners and the site coordinates negated again.
exported=$("$python" - "$work/out/PARCELS.shp" <<'PY'
import sys
from osgeo import ogr
source = ogr.Open(sys.argv[1])
layer = source.GetLayer()
for feature in layer:
    ring = feature.GetGeometryRef().GetGeometryRef(0)
    xs = [ring.GetX(i) for i in range(ring.GetPointCount())]
    ys = [ring.GetY(i) for i in range(ring.GetPointCount())]
    print(feature.GetField("OWNER"), ring.GetPointCount(), min(xs), min(ys), max(xs), max(ys))
PY
)
expected="Ndlovu 5 -5010.0 -5020.0 -4980.0 -4990.0
Ndlovu 4 -5000.0 -5010.0 -4990.0 -5000.0
Botha 4 -5030.0 -4985.0 -5015.0 -4970.0"
[[ "$exported" == "$expected" ]] || fail "GDAL reads the exported parcels as: $exported"
# The program asks here whether to keep the drawing, though no step changed it.
quit_program_answering "^Vellmora CAD" n
echo "the import wizard read a shapefile of two parcels into a theme that shows on the site; the export wrote it back as GDAL reads it"
