#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode and a shapefile of
# five roads meeting at their ends (a fork and a loop) read into the line
# theme Roads. Map, Network, Build Topology with a separation of 0.5: the
# table Roads_Top holds each pair of roads that meet, both ways, with half of
# both lengths (sqlite3 against the roads' lengths computed here). Map,
# Network, Shortest Route by the names: R1 picked as the origin, then R4:
# the route back over R2 is listed and drawn highlighted; then R5, reached
# over R3 and not round the loop. Escape ends the command.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_roads_project

# Map, Network, Build Topology: the theme, then the separation.
chooser=$(window_by_menu "^Select theme$" alt+m w t) || fail "Map, Network, Build Topology asks for no theme"
click_dialog_control "$chooser" 7 7 174 145
keys "$chooser" Return
separation=$(wait_window "^Node Separation$" 10) || fail "the theme chosen asks for no node separation"
sleep 0.5
type_text "0.5"
keys "$separation" Return
wait_window_gone "^Node Separation$" 10 || fail "OK leaves the node separation open"
sleep 2
# The pairs that meet, from the roads' own ends: each way once, with half of
# both lengths.
topology=$(sqlite3 -separator ' ' "$database" "SELECT a.NAME_, b.NAME_, printf('%.3f', t.ARC_LENGTH) FROM Roads_Top t
  JOIN Roads_Atr a ON a.GG_ID = t.GG_ID JOIN Roads_Atr b ON b.GG_ID = t.ARC_ID ORDER BY 1, 2;") ||
  fail "no topology table: $(sqlite3 "$database" .tables)"
wanted=$("$python" - <<'PY'
from math import dist
roads = {"R1": ((4970, 4970), (4990, 4990)), "R2": ((4990, 4990), (5000, 5015)), "R3": ((4990, 4990), (5020, 4990)),
         "R4": ((5000, 5015), (5010, 5030)), "R5": ((5020, 4990), (5010, 5030))}
length = {name: dist(*ends) for name, ends in roads.items()}
for a in sorted(roads):
    for b in sorted(roads):
        if a != b and set(roads[a]) & set(roads[b]):
            print(a, b, "%.3f" % ((length[a] + length[b]) / 2))
PY
)
[[ "$topology" == "$wanted" ]] || fail "the topology holds
$topology
where the roads give
$wanted"

# Map, Network, Shortest Route: the theme, the field the legs are listed by,
# then the origin and destinations picked on the map.
chooser=$(window_by_menu "^Select theme$" alt+m w r) || fail "Map, Network, Shortest Route asks for no theme"
click_dialog_control "$chooser" 7 7 174 145
keys "$chooser" Return
field=$(wait_window "^Select report field$" 10) || fail "the theme chosen asks for no report field"
sleep 0.5
keys "$field" n Return
wait_window_gone "^Select report field$" 10 || fail "OK leaves the report field open"
accept_print_manager "the route's listing"
wait_prompt route_origin || fail "the route asks for no origin"
click_drawing 4980 4980
wait_prompt route_destination || fail "the route asks for no destination after the origin"
: >"$report"
click_drawing 5005 5022
report_lists "Shortest path from R1 to R4" "the route to R4"
report_lists "R1 to R2" "the route to R4"
report_lists "R2 to R4" "the route to R4"
report_settled
grep -q "R3\|R5" "$report" && fail "the route to R4 goes round the loop: $(cat "$report")"
expect_marks roads route_r4 any 3 10 100 "the route to R4 is not drawn highlighted" \
  "4980 4980" "4995 5002" "5005 5022"
: >"$report"
click_drawing 5015 5010
report_lists "Shortest path from R1 to R5" "the route to R5"
report_lists "R1 to R3" "the route to R5"
report_lists "R3 to R5" "the route to R5"
report_settled
grep -q "R2\|R4" "$report" && fail "the route to R5 goes round the loop: $(cat "$report")"
shot_now route
keys "$frame" Escape
echo "the topology of five roads holds each meeting pair with half of both lengths; the shortest routes from R1 are listed and drawn"
