#!/usr/bin/env bash
# Manual optimisation on the Access Road (Road, Areas and Volumes): the
# template applied first, then Manual Optimise shows the first section's
# ground and design in the road window with the road reserve's two lines;
# Shift+Up moves the design up by the road's increment at once, and the
# design's pixels move while the ground's stay. Closing the window and
# answering No to the save question leaves the road as the template left it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
template="$shared/Examples/Pave.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n' >"$template"
printf '[TemplateIndex]\n1,%s,Pave\n[ManOptimize]\nIncrement=1.0\n' "$template" >>"$shared/Examples/Site.1.des"
set_road_range 0,100
set_project_setting "$project" Vazuv BaseSurf 1
set_project_setting "$project" Vazuv WorkSurf 2
open_found_road
apply_templates_over_range
shot after_apply
range=$(window_by_menu "Chainage Range" alt+r a n) || fail "Road, Areas and Volumes, Manual Optimise shows no range dialog"
keys "$range" Return
printer=$(wait_window "Print Manager" 10) || fail "manual optimisation asks for no report"
keys "$printer" Return
eval "$(client_area "$frame")"
# The road window's view, right of the legend and the tool bars, above its
# status line.
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
design=none
for _ in $(seq 1 20); do
  shot view
  design=$(appeared_box after_apply view "#008000")
  [[ "$design" != none ]] && (( $(count_pixels view "#00ff00" "${box[@]}") >= 300 )) && break
  sleep 0.5
done
[[ "$design" != none ]] || fail "Manual Optimise shows no design in the road window"
(( $(count_pixels view "#00ff00" "${box[@]}") >= 300 )) || fail "Manual Optimise shows no ground under the design"
read -r _ top _ _ <<<"$design"
# Shift+Up: the road's increment of 1 m at once, no dialog.
keys "$frame" shift+Up
moved=none
for _ in $(seq 1 20); do
  shot moved
  moved=$(appeared_box view moved "#008000")
  [[ "$moved" != none ]] && break
  sleep 0.5
done
[[ "$moved" != none ]] || fail "Shift+Up left the design where it was"
read -r _ moved_top _ _ <<<"$moved"
(( moved_top < top - 5 )) || fail "Shift+Up did not raise the design (its top row from $top to $moved_top)"
window_shown "Section vertical movement" && fail "Shift+Up asked for the step"
(( $(differing_pixels view moved "${box[@]}") > 100 )) || fail "the view hardly changed after Shift+Up"
# Paging on asks to save the moved section; No leaves the road as it was.
keys "$frame" Next
question=$(wait_window "Data Changed" 10) || fail "Page Down after a move does not ask to save the section"
keys "$question" n
wait_window_gone "Data Changed" 10 || fail "the save question stays"
quit_program_saving_nothing
echo "manual optimisation showed the first section, raised its design by the increment and asked to save it"
