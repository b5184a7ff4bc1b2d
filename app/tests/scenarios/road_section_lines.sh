#!/usr/bin/env bash
# The section lines of the graphical section editor chosen by the user:
# Road, Sections, Graphical Editor Tools, Section Lines shows "Section
# Lines" over the editor; the formation line (Line 3) unchecked there and OK
# pressed, the editor shows the ground and design lines without it. The
# project keeps the choice.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# The ground line in green and a stored active line the ten lines do not
# have, which the dialog shows and stores as Line 1.
set_project_setting "$project" Vazuv Line1 "1,4,1"
set_project_setting "$project" Vazuv LiveLine 12
set_road_range 0,100
open_found_road
mode_by_menu "[Access Road]" alt+r s g || fail "Road, Sections, Graphical Editor opens no road window: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
shown() { count_pixels "$1" "$2" "${box[@]}"; }
for _ in $(seq 1 20); do
  shot with_formation
  (( $(shown with_formation "#ffff00") >= 150 )) && break
  sleep 0.5
done
(( $(shown with_formation "#ffff00") >= 150 )) || fail "the editor shows no formation line before the change"
dialog=$(window_by_menu "^Section Lines$" alt+r s o l) ||
  fail "Road, Sections, Graphical Editor Tools, Section Lines shows no \"Section Lines\""
shot section_lines_dialog
# Line 3's Display box, at its place in the dialog's layout (262 by 244 units).
eval "$(client_area "$dialog")"
click_screen $((X + 20 * WIDTH / 262)) $((Y + 59 * HEIGHT / 244))
shot section_lines_unchecked
keys "$dialog" Return
wait_window_gone "^Section Lines$" 10 || fail "\"Section Lines\" stays open after OK"
for _ in $(seq 1 20); do
  shot without_formation
  (( $(shown without_formation "#ffff00") < 20 )) && break
  sleep 0.5
done
formation=$(shown without_formation "#ffff00")
(( formation < 20 )) || fail "the formation line is still shown after it was unchecked ($formation pixels)"
ground=$(shown without_formation "#00ff00")
design=$(shown without_formation "#808000")
(( ground >= 150 && design >= 150 )) || fail "the ground ($ground) or design ($design) line went with the formation line"
quit_program_saving_nothing
settings=$(cat "$project")
grep -q '^Line3=3,3,0' <<<"$settings" || fail "the project does not keep Line 3 hidden: $(grep '^Line' <<<"$settings")"
grep -q '^LiveLine=0' <<<"$settings" || fail "the project keeps LiveLine $(grep '^LiveLine' <<<"$settings")"
echo "Section Lines hid the formation line in the editor and the project kept it"
