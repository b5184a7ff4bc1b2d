#!/usr/bin/env bash
# A pipe database listed in the example project and shown on the site: the
# site display's last pass draws its pipes in the link pen with their size
# labels and their nodes in the node pen with name and invert labels.
source "$(dirname "$0")/scenario_lib.sh" "$@"
command -v ogr2ogr >/dev/null || missing "ogr2ogr (gdal-bin, scripts/packages.txt)"
skip_start_questions
start_program
find_example_project
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
shot before_open
# Two pipes across the site (local metres around 5000, 5000), the table
# written by GDAL in the pipe database's fields.
table="$work/Water.dbf"
cat >"$work/Water.csv" <<'CSV'
NAME,TYPE,Y1,X1,Y2,X2,INVERT1,INVERT2,INSIZE1,INSIZE2,OUTSIZE1,OUTSIZE2,NO
W1,PVC,4970.0,4970.0,5030.0,5030.0,98.5,97.25,0,0,300,0,2
W2,PVC,5030.0,4970.0,4970.0,4990.0,99.5,99.0,0,0,450,600,1
CSV
echo '"String(24)","String(24)","Real(13.3)","Real(13.3)","Real(13.3)","Real(13.3)","Real(7.3)","Real(7.3)","Real(7.0)","Real(7.0)","Real(7.0)","Real(7.0)","Integer(5)"' \
  >"$work/Water.csvt"
ogr2ogr -f "ESRI Shapefile" "$table" "$work/Water.csv" >/dev/null 2>&1 || fail "GDAL wrote no $table"
# Points and pipe databases on; nodes in pen 5 (green), pipes in pen 3 (yellow).
set_display_switches "$project" "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,1"
set_project_setting "$project" PipeDatabase Line1 "Water,$table"
set_project_setting "$project" Water Show 1
set_project_setting "$project" Water NodeSym "5,2,1"
set_project_setting "$project" Water NodeText "5,10,0,{NAME} {INVERT.2}"
set_project_setting "$project" Water LinkSym "3,0,1"
set_project_setting "$project" Water LinkText "3,10,0,{SIZE} {TYPE}"

open_project "$project"
sleep 3
maximise_drawing_window
# The site's boundary is the drawing's, shown whatever the pass does; the
# pipes are looked for along their ends and the nodes at theirs (drawing
# across is the table's Y, up its X): the pens' buttons beside the view
# have those colours too.
until_picture site_pipes true
view_from_site_boundary site_pipes
expect_along before_open site_pipes '#ffff00' 80 "W1 does not show from 4970,4970 to 5030,5030" "4970 4970" "5030 5030"
expect_along before_open site_pipes '#ffff00' 80 "W2 does not show from 5030,4970 to 4970,4990" "5030 4970" "4970 4990"
expect_marks before_open site_pipes '#008000' 12 10 100 "the pipes' nodes do not show at their ends" \
  "4970 4970" "5030 5030" "5030 4970" "4970 4990"
quit_program_answering "^Save$" n
echo "the example site shows a listed pipe database's pipes and nodes"
