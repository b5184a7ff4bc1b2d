#!/usr/bin/env bash
# The Access Road's cross sections in the graphical section editor (Road,
# Sections, Graphical Editor): the road window shows the first chainage with
# the three section lines of the example road (ground, design and
# formation) and the design line's pavement layers from the road's
# template, and Page Down steps to the next chainage, the chainage shown in
# the window's status. Closing the window leaves the road as it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# The road's template: two pavement layers between the carriageway's edges,
# the lower one wider by 0.3 m each side; the editor draws layerworks.
template="$shared/Examples/Pave.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\n%s\n%s\n[RightLayerWorks]\n' \
  "Line1=0,-100,100,0,0.150,Surfacing" "Line2=0.3,-100,100,0.3,0.350,Base" >"$template"
printf '[TemplateIndex]\n1,%s,Pave\n' "$template" >>"$shared/Examples/Site.1.des"
set_project_setting "$project" Vazuv ShowLayers 1
# The ground line in green, so that the layer pen's red is the layerworks' alone.
set_project_setting "$project" Vazuv Line1 "1,4,1"
set_road_range 0,100
open_found_road
shot before_editor
mode_by_menu "[Access Road]" alt+r s g || fail "Road, Sections, Graphical Editor opens no road window: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
# The road window's view, right of the legend and the tool bars, above its
# status line.
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
lines_shown() {
  local name=$1 colour least what
  for colour_what in "#00ff00:ground line" "#808000:design line" "#ffff00:formation line" "#ff0000:layerworks"; do
    colour=${colour_what%%:*}
    what=${colour_what#*:}
    least=$(count_pixels "$name" "$colour" "${box[@]}")
    (( least >= 150 )) || { missing="the $what ($least pixels of $colour)"; return 1; }
  done
}
for _ in $(seq 1 20); do
  shot section_editor
  lines_shown section_editor && break
  sleep 0.5
done
lines_shown section_editor || fail "the editor does not show $missing in ${box[*]}"
keys "$frame" Next
for _ in $(seq 1 20); do
  shot next_chainage
  changed=$(differing_pixels section_editor next_chainage "${box[@]}")
  (( changed > 200 )) && lines_shown next_chainage && break
  sleep 0.5
done
(( changed > 200 )) || fail "Page Down left the editor's picture as it was ($changed pixels changed)"
lines_shown next_chainage || fail "at the next chainage the editor does not show $missing"
quit_program_saving_nothing
echo "the editor showed the road's three section lines and layerworks and paged on"
