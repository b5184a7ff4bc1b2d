#!/usr/bin/env bash
# The design criteria as the user opens them: Road, Vertical, Design
# Criteria shows "Road Design Criteria" with the TRH 17 rows in its grid;
# with criteria used and no design speed chosen, OK is refused with a
# message, and Cancel then leaves the project's speed unset.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
set_project_setting "$project" RoadVDesign Design 1
set_project_setting "$project" RoadVDesign Speed 0
open_found_road
dialog=$(window_by_menu "^Road Design Criteria" alt+r v c) ||
  fail "Road, Vertical, Design Criteria shows no \"Road Design Criteria\""
shot design_criteria
eval "$(client_area "$dialog")"
# The grid's numbers, dark on white, fill its left part.
text=$(count_pixels design_criteria "#000000" "$X" $((Y + HEIGHT / 10)) $((X + WIDTH * 7 / 10)) $((Y + HEIGHT * 3 / 4)))
(( text >= 400 )) || fail "the criteria grid shows no rows ($text dark pixels)"
keys "$dialog" Return
message=$(wait_window "^Error$" 10) || fail "OK with criteria and no design speed is not refused"
shot no_speed
keys "$message" Return
wait_window_gone "^Error$" 10 || fail "the message stays open"
window_shown "^Road Design Criteria" || fail "\"Road Design Criteria\" closed though OK was refused"
keys "$dialog" Escape
wait_window_gone "^Road Design Criteria" 10 || fail "\"Road Design Criteria\" stays open after Escape"
quit_program_saving_nothing
grep -q '^Speed=0' "$project" || fail "the cancelled dialog stored a design speed: $(grep '^Speed=' "$project")"
echo "Design Criteria showed the TRH 17 rows, refused OK without a design speed, and Cancel stored nothing"
