#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode and a CSV file of
# six wells read into the theme Wells. Map, Properties: a click on W3 opens
# the object properties window on its record and draws the well
# highlighted; with editing on, a depth typed into its value cell is in the
# attribute table (sqlite3); Print Record lists the record; a click on W5
# shows W5; Escape in the drawing window closes the window. Map, Query,
# Query by Example: the form cleared, 1 typed as the depth's example and the
# query run gives the wells whose depth holds a 1, as sqlite3's LIKE does;
# Print lists them, Highlight all marks them on the site. The browser on the
# wells the query selected: Zoom Selected fits the view about them, Clear
# Selection unselects them.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_wells_project

# Map, Properties: the pick hook's prompt, then W3 indicated.
keys "$frame" alt+m p
wait_prompt properties_prompt || fail "Map, Properties gives no prompt"
click_drawing 5020 4975
properties=$(wait_window "^Object Properties$" 10) || fail "a click on W3 opens no object properties window"
sleep 1
xdotool windowmove "$properties" 1150 150
sleep 1
xdotool mousemove 900 900
shot_now object_properties
expect_marks imported object_properties any 10 10 100 "W3 shows no highlight on the site" "5020 4975"
eval "$(client_area "$properties")"
# The tool bar: Edit Record, Select Fields, Print Record, Swap, Multimedia;
# the grid's rows 17 pixels high below its heading: GG ID, NAME, DEPTH.
tool() { echo $((X + 12 + 23 * $1)) $((Y + 13)); }
value_cell() { echo $((X + 100)) $((Y + 63 + 17 * $1)); }
click_screen $(tool 0)
click_screen $(value_cell 2)
type_text "41.5"
keys "$properties" Return
click_screen $(value_cell 1)
for _ in $(seq 1 20); do
  [[ "$(sqlite3 "$database" "SELECT DEPTH FROM Wells_Atr WHERE NAME = 'W3';")" == 41.5 ]] && break
  sleep 0.3
done
[[ "$(sqlite3 "$database" "SELECT DEPTH FROM Wells_Atr WHERE NAME = 'W3';")" == 41.5 ]] ||
  fail "the depth typed is not stored: $(sqlite3 "$database" "SELECT * FROM Wells_Atr;")"
shot edited
# Print Record lists the record as stored.
click_screen $(tool 2)
accept_print_manager "the record's listing"
report_lists "Table data for theme Wells" "the record's listing"
report_lists "DEPTH: 41.5" "the record's listing"
# The next object indicated takes the window's place.
click_drawing 5010 4985
sleep 1
click_screen $(tool 2)
print_manager_if_asked
report_lists "NAME: W5" "the second object's listing"
report_settled
# Escape in the drawing window ends the command and closes the window.
keys "$frame" Escape
wait_window_gone "^Object Properties$" 10 || fail "Escape leaves the object properties window open"

# Map, Query, Query by Example: the one theme is taken without asking.
qbe=$(window_by_menu "^Query by Example: Wells$" alt+m q e) || fail "Map, Query, Query by Example opens no form on Wells"
sleep 1
xdotool windowmove "$qbe" 1150 150
sleep 1
eval "$(client_area "$qbe")"
# Widened to show the whole tool bar: Synchronise, Query, Revert, Clear,
# Edit SQL, Highlight all, First, Previous, Next, Last, Edit Record, Select
# Fields, Print, Multimedia, New Theme; rows GG ID, NAME, DEPTH.
xdotool windowsize "$qbe" 400 "$HEIGHT"
sleep 1
eval "$(client_area "$qbe")"
value_cell() { echo $((X + 170)) $((Y + 67 + 17 * $1)); }
shot qbe_first
click_screen $(tool 3)
click_screen $(value_cell 2)
type_text "1"
keys "$qbe" Return
click_screen $(tool 1)
sleep 1
: >"$report"
click_screen $(tool 12)
print_manager_if_asked
report_lists "Table data for theme Wells" "the query's listing"
report_settled
listed=$(grep -oE "^ +[0-9]+ +W[0-9]" "$report" | awk '{print $2}' | xargs)
wanted=$(sqlite3 "$database" "SELECT NAME FROM Wells_Atr WHERE DEPTH LIKE '%1%' ORDER BY GG_ID;" | xargs)
[[ -n "$wanted" && "$listed" == "$wanted" ]] || fail "the query lists '$listed', sqlite3 gives '$wanted': $(cat "$report")"
# Highlight all marks the wells of the query on the site (the current
# record flashed in the highlight colour); Next and
# Previous show the query's condition in the status bar again.
click_screen $(tool 5)
click_screen $(tool 8)
click_screen $(tool 7)
shot_now query_by_example
expect_marks imported query_by_example '#ffff00,#00ffff' 10 10 100 "the wells of the query show no highlight" \
  "4980 4990" "5020 4975" "5010 4985" "5025 5005"

# The browser on the theme the query selected: Zoom Selected fits the view
# about the four wells, Clear Selection unselects them.
browser=$(window_by_menu "^Browse Theme - Wells$" alt+m q q) || fail "Map, Query, Query Grid opens no browser on Wells"
sleep 1
xdotool windowmove "$browser" 1000 120
sleep 1
eval "$(client_area "$browser")"
shot browsing
# The box of the selection's yellow in the drawing window.
selection_box() {
  "$python" - "$work/shots/$1.png" $(drawing_view "$1") <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
xs, ys = [], []
for y in range(y0, y1):
    for x in range(x0, x1):
        if image.getpixel((x, y)) == (255, 255, 0):
            xs.append(x)
            ys.append(y)
print("%d %d" % (max(xs) - min(xs), max(ys) - min(ys)) if xs else "none")
PY
}
read -r wide_before high_before <<<"$(selection_box browsing)"
[[ "$wide_before" != none ]] || fail "the browser opens with no selection drawn"
click_screen $((X + 150)) $((Y + 12))
xdotool mousemove 900 900
shot zoomed
read -r wide_after high_after <<<"$(selection_box zoomed)"
[[ "$wide_after" != none ]] && (( wide_after * 10 > wide_before * 20 && high_after * 10 > high_before * 20 )) ||
  fail "Zoom Selected shows the selection $wide_after by $high_after pixels, before $wide_before by $high_before"
click_screen $((X + 173)) $((Y + 12))
xdotool mousemove 900 900
shot cleared
[[ "$(selection_box cleared)" == none ]] || fail "Clear Selection leaves the selection drawn"
quit_program
