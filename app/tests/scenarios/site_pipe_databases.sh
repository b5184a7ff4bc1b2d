#!/usr/bin/env bash
# A pipe database listed in the example project and shown on the site: the
# site display's last pass draws its pipes in the link pen with their size
# labels and their nodes in the node pen with name and invert labels.
source "$(dirname "$0")/scenario_lib.sh" "$@"
command -v ogr2ogr >/dev/null || missing "ogr2ogr (gdal-bin, scripts/packages.txt)"
skip_start_questions
start_program
find_example_project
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
until_picture site_pipes true
# Looked for in the drawing window's view: the pens' buttons beside it have
# those colours too.
view_area=$(drawing_view site_pipes)
[[ "$view_area" != none ]] || fail "no drawing window's view on the screen"
pipes=$("$python" "$source/app/tests/scenarios/screen_image.py" box "$work/shots/site_pipes.png" "#ffff00" $view_area)
nodes=$("$python" "$source/app/tests/scenarios/screen_image.py" box "$work/shots/site_pipes.png" "#008000" $view_area)
[[ "$pipes" != none ]] || fail "no pipe shows on the site"
[[ "$nodes" != none ]] || fail "no pipe node shows on the site"
read -r left top right bottom <<<"$pipes"
# W1 runs 60 m north-east across the site: its line spans both ways.
(( right - left > 150 && bottom - top > 150 )) || fail "the pipes span only $pipes"
quit_program_answering "^Save$" n
echo "the example site shows a listed pipe database's pipes and nodes"
