#!/usr/bin/env bash
# The area runs' range dialog as the user opens it: Road, Areas and Volumes,
# Recalculate shows "Chainage Range" with its warning in red; cancelled, the
# project keeps its layers. Set Batters shows it without the warning, and
# its OK brings "Batter Details", whose Cancel runs nothing.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
set_project_setting "$project" Vazuv WorkSurf 2
set_project_setting "$project" Vazuv BaseSurf 1
open_found_road
red() {
  local shot=$1 dialog=$2
  eval "$(client_area "$dialog")"
  count_pixels "$shot" "#ff0000" "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT))
}
dialog=$(window_by_menu "^Chainage Range$" alt+r a r) ||
  fail "Road, Areas and Volumes, Recalculate shows no \"Chainage Range\""
shot recalculate_range
warning=$(red recalculate_range "$dialog")
(( warning >= 40 )) || fail "the recalculation's range shows no warning in red ($warning pixels)"
keys "$dialog" Escape
wait_window_gone "^Chainage Range$" 10 || fail "\"Chainage Range\" stays open after Escape"
dialog=$(window_by_menu "^Chainage Range$" alt+r a b) ||
  fail "Road, Areas and Volumes, Set Batters shows no \"Chainage Range\""
shot batters_range
plain=$(red batters_range "$dialog")
(( plain < 10 )) || fail "the set batters' range shows red ($plain pixels)"
keys "$dialog" Return
batters=$(wait_window "^Batter Details$" 10) || fail "OK in the set batters' range brings no \"Batter Details\""
shot batter_details
keys "$batters" Escape
wait_window_gone "^Batter Details$" 10 || fail "\"Batter Details\" stays open after Escape"
quit_program_saving_nothing
settings=$(cat "$project")
grep -q '^WorkSurf=2' <<<"$settings" || fail "the project's batter layer changed: $(grep '^WorkSurf' <<<"$settings")"
echo "Recalculate's range warned in red, Set Batters' led to Batter Details, and Cancel ran nothing"
