#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode and a CSV file of
# six wells read into the theme Wells. Map, Query, Query Grid opens the theme
# browser on it (the one theme is taken without asking): the grid lists the
# wells. A click in the "Sel" cell of the third row selects W3: its row turns
# yellow and the well shows highlighted on the site. Print Selected Records
# lists it alone in the report. Map, Query, Create View: the query
# dialog, a condition typed, OK: the view theme Deep, whose records sqlite3
# finds are the wells the same condition gives.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_wells_project

browser=$(window_by_menu "^Browse Theme - Wells$" alt+m q q) || fail "Map, Query, Query Grid opens no browser on Wells"
sleep 1
xdotool windowmove "$browser" 1000 120
sleep 1
shot browsing
eval "$(client_area "$browser")"
browser_area=("$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT)))
# The "Sel" cell of data row R: the grid's rows are 17 pixels high below its heading.
sel_cell() { echo $((X + 22)) $((Y + 47 + 17 * $1)); }
click_screen $(sel_cell 3)
shot selected
(( $(appeared_pixels browsing selected '#ffff00' "${browser_area[@]}") > 300 )) ||
  fail "the row of W3 does not turn yellow"
# W3 at 5020,4975 is drawn highlighted on the site.
expect_marks browsing selected any 10 10 100 "W3 shows no highlight on the site" "5020 4975"
shot_now browser_selection

# Print Selected Records (13015, the third after the tool bar's gap) lists
# W3 alone in the report.
click_screen $((X + 273)) $((Y + 12))
accept_print_manager "the listing"
report_lists "Table data for theme Wells" "the listing"
report_settled
grep -q "W3 *40" "$report" && ! grep -q "W1" "$report" || fail "the listing of the selection reads: $(cat "$report")"

# Map, Query, Create View: Deep, the wells deeper than 10 m.
query=$(window_by_menu "^Query Theme$" alt+m q c) || fail "Map, Query, Create View opens no query dialog"
sleep 1
keys "$query" Tab
type_text "Deep"
keys "$query" Tab Tab Tab Tab Tab Tab Tab
type_text "DEPTH > 10"
shot_now builder
keys "$query" Tab Return
wait_window_gone "^Query Theme$" 10 || fail "OK leaves the query dialog open"
sleep 1
themes=$(sqlite3 "$database" "SELECT Name, AttributeDataTable, GeographicDataTable FROM Themes ORDER BY Name;" | xargs)
[[ "$themes" == "Deep|DeepAt|DeepCd Wells|Wells_Atr|Wells_Crd" ]] || fail "the query made the themes: $themes"
kept=$(sqlite3 "$database" "SELECT NAME FROM DeepAt ORDER BY NAME;" | xargs)
[[ -n "$kept" && "$kept" == "$(sqlite3 "$database" "SELECT NAME FROM Wells_Atr WHERE DEPTH > 10 ORDER BY NAME;" | xargs)" ]] ||
  fail "the view Deep keeps: $kept"
quit_program
echo "the theme browser listed the wells, selected W3 on the grid and the map and listed it; the query made the view theme Deep of the deep wells"
