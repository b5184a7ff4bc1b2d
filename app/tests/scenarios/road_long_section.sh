#!/usr/bin/env bash
# The Access Road's vertical alignment in the road window (Road, Vertical,
# Edit Alignment): the long section shows the grades and curves of its four
# VPIs, the grade envelopes of the design criteria, the ground line along
# the road's sections and a culvert of the project's pipe database that
# crosses the road, each in its own pen.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
examples="$shared/Examples"
printf '[LeftVertAlignment]\n0.000,101.600,0\n45.000,103.400,40\n95.000,101.900,30\n136.270,102.700,0\n' \
  >>"$examples/Site.1.des"
# A culvert of two barrels across the road 30 m from its start.
"$python" - "$examples/Culverts.dbf" <<'PY'
import sys
import pipe_database
pipe_database.write(sys.argv[1], [{"NAME": "C1", "Y1": 4975, "X1": 4966, "Y2": 4975, "X2": 4986, "INVERT1": 100.2,
                                   "INVERT2": 100.2, "OUTSIZE1": 1200, "OUTSIZE2": 600, "NO": 2}])
PY
set_project_setting "$project" PipeDatabase Line1 "Culverts,$examples/Culverts.dbf"
set_project_setting "$project" LongSection VertAlignFlag "1,3"
set_project_setting "$project" LongSection CrossingPipes "16,1"
# Ground line 1 at the centre line in green, the envelopes in olive, the
# culvert in yellow.
set_project_setting "$project" VertCurve Line1 "1,4,0.000,1,0.000"
set_project_setting "$project" RoadVDesign Design 1
set_project_setting "$project" RoadVDesign Speed 60
set_project_setting "$project" RoadVDesign Pen 2
open_found_road
mode_by_menu "[Access Road]" alt+r v e || fail "Road, Vertical, Edit Alignment opens no road window: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
lines_shown() {
  local name=$1 colour least what
  for colour_what in "#ff0000:grade line" "#00ff00:ground line" "#808000:grade envelope" "#ffff00:crossing culvert"; do
    colour=${colour_what%%:*}
    what=${colour_what#*:}
    least=$(count_pixels "$name" "$colour" "${box[@]}")
    (( least >= 40 )) || { missing="the $what ($least pixels of $colour)"; return 1; }
  done
}
for _ in $(seq 1 20); do
  shot long_section
  lines_shown long_section && break
  sleep 0.5
done
lines_shown long_section || fail "the long section does not show $missing in ${box[*]}"
quit_program_saving_nothing
echo "the long section showed the grades, the envelopes, the ground line and the culvert"
