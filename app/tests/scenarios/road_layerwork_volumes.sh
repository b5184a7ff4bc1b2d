#!/usr/bin/env bash
# Road, Areas and Volumes, Layerwork Volumes on the Access Road, whose
# sections were never worked by a template run: "Layerworks" opens with its
# spreadsheet box off, and OK starts the listing, which stops at the first
# section with "There is no base surface - Run Apply Template" and still
# gives its heading and the (empty) totals.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
start_program
find_example_project
set_project_setting "$project" Vazuv WorkSurf 2
set_project_setting "$project" Vazuv BaseSurf 1
open_found_road
shot before
dialog=$(window_by_menu "^Layerworks$" alt+r a l) ||
  fail "Road, Areas and Volumes, Layerwork Volumes shows no \"Layerworks\""
eval "$(client_area "$dialog")"
expect_pixels before layerworks any ">= 1500" "the layerworks dialog" "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT))
keys "$dialog" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
error=$(wait_window "^Error$" 10) || fail "OK in \"Layerworks\" brings no error over the unworked sections"
shot no_base
keys "$error" Return
wait_window_gone "^Error$" 10 || fail "the error stays open after Return"
for _ in $(seq 1 50); do
  grep -q "Layerworks volumes" "$report" 2>/dev/null && break
  sleep 0.2
done
expect_nothing_over_frame "the layerwork volumes"
quit_program_saving_nothing
grep -q "   Chain         LW Area   LW Area    Cum Vol  Cum Prep   Layer" "$report" ||
  fail "the listing has no heading: $(cat "$report")"
grep -q "^  Layerworks volumes" "$report" || fail "the listing has no totals: $(cat "$report")"
if grep -q " CUT " "$report"; then fail "a section without base surface was measured: $(cat "$report")"; fi
echo "Layerworks opened, its OK listed the heading, stopped at the unworked section with its error, and totalled"
