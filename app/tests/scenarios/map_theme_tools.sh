#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode and a shapefile of
# five roads read into the line theme Roads. Map, Themes, Check Theme on the
# orphaned coordinate rows: a row of an object the theme does not hold,
# written by sqlite3, is listed and deleted. Map, Query, Buffer: the theme
# RoadBuffer of the roads at 10 shows round them. Map, Import, From Drawing:
# a new region theme's name and kind, Next, and the fields page offers the
# new theme's fields; Cancel leaves the project's tables as they were. Map,
# Themes, Fix Datum to meridian 21 on the Cape datum: the project file
# records both, the site's local coordinates stay.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_roads_project

# A coordinate row of object 99, which Roads_Atr does not hold.
sqlite3 "$database" "INSERT INTO Roads_Crd (ID, SEQUENCE, LONGITUDE, LATITUDE)
  SELECT 99, SEQUENCE, LONGITUDE, LATITUDE FROM Roads_Crd WHERE ID = 1;" || fail "sqlite3 wrote no orphaned row"
: >"$report"
field=$(window_by_menu "^Select report field$" alt+m h k) || fail "Map, Themes, Check Theme asks for no report field"
sleep 0.5
keys "$field" n Return
check=$(wait_window "^Consistency Check$" 10) || fail "the field chosen shows no consistency check"
click_dialog_control "$check" 14 62 190 121
shot check_options
keys "$check" Return
wait_window_gone "^Consistency Check$" 10 || fail "OK leaves the consistency check open"
accept_print_manager "the check's listing"
report_lists "Orphaned Coordinate records consistency check" "the check's listing"
report_lists "Coordinate record ID = 99: No attribute record, record(s) deleted" "the check's listing"
report_settled
[[ "$(sqlite3 "$database" "SELECT count(*) FROM Roads_Crd WHERE ID = 99; SELECT count(DISTINCT ID) FROM Roads_Crd;" | xargs)" == "0 5" ]] ||
  fail "the orphaned row is not deleted alone: $(sqlite3 "$database" "SELECT ID, count(*) FROM Roads_Crd GROUP BY ID;")"

# Map, Query, Buffer: Roads offered first; the new theme's name typed, the
# distance left at 10.
buffer=$(window_by_menu "^Theme Buffer$" alt+m q b) || fail "Map, Query, Buffer shows no theme buffer"
click_dialog_control "$buffer" 70 25 197 85
type_text "RoadBuffer"
shot buffer_options
keys "$buffer" Return
wait_window_gone "^Theme Buffer$" 20 || fail "OK leaves the theme buffer open"
sleep 2
[[ "$(sqlite3 "$database" "SELECT Name FROM Themes WHERE Name = 'RoadBuffer';")" == RoadBuffer ]] ||
  fail "no theme RoadBuffer: $(sqlite3 "$database" 'SELECT Name FROM Themes;')"
keys "$frame" F5
# The outline 10 away from R1's middle on either side.
expect_marks roads buffered any 4 5 100 "the buffer does not show round the roads" "4987 4973" "4973 4987"

# Map, Import, From Drawing: a new region theme, then its fields.
tables=$(sqlite3 "$database" .tables | xargs)
wizard=$(window_by_menu "^Import from CAD$" alt+m i d) || fail "Map, Import, From Drawing opens no wizard"
sleep 1
shot import_theme
eval "$(client_area "$wizard")"
# page_spot DX DY: a place on the wizard's page in dialog units.
page_spot() { echo $((X + 13 + $1 * 3 / 2)) $((Y + 18 + $2 * 7 / 4)); }
click_screen $(page_spot 20 128)
click_screen $(page_spot 120 128)
type_text "Parcels"
click_screen $(page_spot 150 152)
sleep 0.5
keys "$wizard" r Return
shot import_new_theme
keys "$wizard" alt+n
sleep 1
# The fields page has widened the wizard: Add Calculated at its top right
# gives a region's AREA and PERIM.
eval "$(client_area "$wizard")"
shot fields_empty
click_screen $((X + 83 * WIDTH / 100)) $((Y + 9 * HEIGHT / 100))
shot fields
# The grid's rows, in its left two thirds, filled.
(( $(differing_pixels fields_empty fields "$X" $((Y + 15 * HEIGHT / 100)) $((X + 60 * WIDTH / 100)) $((Y + 60 * HEIGHT / 100))) > 100 )) ||
  fail "Add Calculated puts no fields in the grid"
keys "$wizard" Escape
wait_window_gone "^Import from CAD$" 10 || fail "Cancel leaves the drawing import open"
[[ "$(sqlite3 "$database" .tables | xargs)" == "$tables" ]] || fail "the cancelled import left: $(sqlite3 "$database" .tables)"

# Map, Themes, Fix Datum: the multi-user question, then meridian 21 on the
# Cape datum. The example site is in local coordinates, which no datum
# moves: the points keep them and the project file takes both settings.
before=$(sqlite3 "$database" "SELECT printf('%.9f %.9f', LONGITUDE, LATITUDE) FROM Roads_Crd WHERE ID = 1 AND SEQUENCE = 1;")
keys "$frame" alt+m h d
answer_box "Modify Theme" y
fix=$(wait_window "^Fix Datum$" 10) || fail "the question answered shows no datum fix"
click_dialog_control "$fix" 124 20 200 133
keys "$fix" ctrl+a
type_text "21"
click_dialog_control "$fix" 46 82 200 133
sleep 0.5
type_text "Cape"
keys "$fix" Return
sleep 0.5
shot datum_fix
keys "$fix" Return
wait_window_gone "^Fix Datum$" 10 || fail "OK leaves the datum fix open"
closing=$(wait_window "^Information$" 60) || fail "the datum fix shows no closing box"
keys "$closing" Return
after=$(sqlite3 "$database" "SELECT printf('%.9f %.9f', LONGITUDE, LATITUDE) FROM Roads_Crd WHERE ID = 1 AND SEQUENCE = 1;")
[[ -n "$after" && "$after" == "$before" ]] || fail "the datum fix moved R1's first point of local coordinates from $before to $after"
settings=$(tr -d '\r' <"$project")
grep -qx "PrimeMeridian=21" <<<"$settings" && grep -qx "Datum=49" <<<"$settings" ||
  fail "the project file does not record meridian 21 on Cape: $(grep -E 'PrimeMeridian|Datum' <<<"$settings")"
echo "the check deleted an orphaned coordinate row, the buffer theme shows round the roads, the drawing import reached its fields page and left nothing when cancelled, the datum fix recorded the new datum and meridian"
