#!/usr/bin/env bash
# Road, Sections, Edit Section on the Access Road's formation (layer 3, a
# crown of 0.1 m over 5 m each side): found at chainage 20, the centre
# point's elevation typed anew, a line inserted before it and a point
# typed there, the right edge's line deleted, Save. A later change left
# with Escape is asked about ("Save"), and No keeps it out. List Sections
# of the layer then lists the three points saved at 20, and the formation
# as it was at 15 and 25.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_road_range 15.000,25.000
set_project_setting "$project" Vazuv BaseSurf 3
open_found_road

# A click in the dialog $1 at the place (x, y) of its layout, in the units
# of its template ($2 by $3 wide and high).
click_in_layout() {
  local X Y WIDTH HEIGHT
  eval "$(client_area "$1")"
  click_screen $((X + $4 * WIDTH / $2)) $((Y + $5 * HEIGHT / $3))
}
# The editor's buttons and its chainage field, in its layout of 322 by 229.
click_editor() {
  case $2 in
    chainage) click_in_layout "$1" 322 229 280 26 ;;
    find) click_in_layout "$1" 322 229 280 43 ;;
    insert) click_in_layout "$1" 322 229 280 113 ;;
    delete) click_in_layout "$1" 322 229 280 131 ;;
    save) click_in_layout "$1" 322 229 280 157 ;;
    exit) click_in_layout "$1" 322 229 280 215 ;;
  esac
}
# A number typed into the active cell, the edit ended by the key $2
# (Tab: the next column, shift+Tab the one before, Return or Up and Down
# the next row or the one above). A minus typed as text is lost on some
# keyboard maps: its key is pressed.
type_cell() {
  if [[ "$1" == -* ]]; then
    xdotool key minus
    type_text "${1#-}"
  else
    type_text "$1"
  fi
  sleep 0.3
  xdotool key "$2"
  sleep 0.4
}

selection=$(window_by_menu "^Layer Selection$" alt+r s e) || fail "Road, Sections, Edit Section shows no \"Layer Selection\""
keys "$selection" Return
wait_window_gone "^Layer Selection$" 10 || fail "OK leaves \"Layer Selection\" open"
editor=$(wait_window "^Editing Layer " 10) || fail "the layer chosen opens no section editor"
click_editor "$editor" chainage
keys "$editor" ctrl+a
type_text 20
click_editor "$editor" find
shot found
# Row 1 column 1 is active: the centre point's elevation is row 2's second
# cell.
keys "$editor" Down Right
type_cell 7.25 shift+Tab
click_editor "$editor" insert
type_cell -2.5 Tab
type_cell 8 Tab
type_cell 5 Tab
type_cell 7 Return
# The right edge, row 4 now.
keys "$editor" Down
click_editor "$editor" delete
shot edited
click_editor "$editor" save
# A change after the save, in the cell the save left active, left with
# Escape from the chainage field (in the table Escape is the cell's).
type_cell 99 Up
click_editor "$editor" chainage
keys "$editor" Escape
question=$(wait_window "^Save$" 10) || fail "Escape leaves the changed section without asking to save it"
shot asked
keys "$question" n
wait_window_gone "^Editing Layer " 10 || fail "No to the question leaves the editor open"

: >"$report"
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
keys "$dialog" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
wait_window_gone "^Listing Details$" 10 || fail "OK leaves \"Listing Details\" open"
for _ in $(seq 1 100); do
  grep -q "^  Station :- 25.000 " "$report" 2>/dev/null && break
  sleep 0.2
done
sleep 2
shot listed
expect_nothing_over_frame "the section listing"
quit_program_saving_nothing
tr -d '\r' <"$report" >"$work/listing.txt"

"$python" - "$work/listing.txt" <<'PY' || fail "the listing is not the section as saved: $(cat "$work/listing.txt")"
import re, sys
listing = open(sys.argv[1]).read()
number = r"(-?\d+\.\d{3})"
listed = {}
for block in re.split(r"^  Station :- ", listing, flags=re.M)[1:]:
    chainage = float(block.split()[0])
    listed[chainage] = [(float(m.group(1)), float(m.group(2))) for m in
                        re.finditer(r"^\s+\d+\s+%s\s+%s\s*$" % (number, number), block, re.M)]
if sorted(listed) != [15.0, 20.0, 25.0]:
    sys.exit("chainages %s listed" % sorted(listed))
for chainage in (15.0, 25.0):
    (o1, e1), (o2, e2), (o3, e3) = listed[chainage]
    if (o1, o2, o3) != (-5.0, 0.0, 5.0) or abs(e2 - e1 - 0.1) > 0.0005 or abs(e2 - e3 - 0.1) > 0.0005:
        sys.exit("the formation at %.3f is no longer the road's: %s" % (chainage, listed[chainage]))
# The road climbs evenly: the untouched left edge at 20 lies halfway
# between those at 15 and 25.
edge = (listed[15.0][0][1] + listed[25.0][0][1]) / 2
saved = listed[20.0]
if len(saved) != 3 or saved[1:] != [(-2.5, 8.0), (0.0, 7.25)]:
    sys.exit("at 20.000 the listing holds %s, not the left edge, (-2.5, 8.0) and (0.0, 7.25)" % saved)
if saved[0][0] != -5.0 or abs(saved[0][1] - edge) > 0.0015:
    sys.exit("at 20.000 the left edge is %s, not at %.3f" % (saved[0], edge))
print(saved)
PY
echo "the section saved at 20 is listed with its typed, inserted and deleted lines, the change left with Escape and No is not"
