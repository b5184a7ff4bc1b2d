#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode. Map, Import,
# From Drawing: a new point theme Labels, the fields page's Add Multimedia
# giving it MM_MEDIA, "Raw data" on the type page, Finish, and MM_MEDIA
# chosen for the drawing's texts: the theme holds one point for the site's
# one text, keyed by it, its label and its point at the same place.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_example_project_in_map_mode
join_new_gis_project Sites

wizard=$(window_by_menu "^Import from CAD$" alt+m i d) || fail "Map, Import, From Drawing opens no wizard"
sleep 1
eval "$(client_area "$wizard")"
# page_spot DX DY: a place on the wizard's page in dialog units.
page_spot() { echo $((X + 13 + $1 * 3 / 2)) $((Y + 18 + $2 * 7 / 4)); }
click_screen $(page_spot 20 128)
click_screen $(page_spot 120 128)
type_text "Labels"
click_screen $(page_spot 150 152)
sleep 0.5
keys "$wizard" p Return
shot new_theme
keys "$wizard" alt+n
sleep 1
eval "$(client_area "$wizard")"
shot fields_empty
# Add Multimedia, the third of the buttons down the page's right side.
click_screen $((X + 83 * WIDTH / 100)) $((Y + 23 * HEIGHT / 100))
shot fields
keys "$wizard" alt+n
sleep 1
shot import_type
# Finish, beside Back along the wizard's foot.
eval "$(client_area "$wizard")"
click_screen $((X + 27 * WIDTH / 100)) $((Y + HEIGHT - 22))
field=$(wait_window "^CAD Text represents which field" 10) || fail "Finish asks for no field for the drawing's texts"
shot key_field
keys "$field" Return
wait_window_gone "^Import from CAD$" 20 || fail "the import leaves its wizard open"
sleep 2
rows=$(sqlite3 "$database" "SELECT Name, Type FROM Themes WHERE Name = 'Labels';
  SELECT group_concat(MM_MEDIA) FROM Labels_Atr;
  SELECT count(DISTINCT ID), count(DISTINCT printf('%.6f %.6f', LONGITUDE, LATITUDE)) FROM Labels_Crd;" | xargs)
[[ "$rows" == "Labels|0 EXAMPLE SITE 1|1" ]] || fail "the import made: $rows"
echo "the drawing import made the point theme Labels of the drawing's text, keyed by it"
