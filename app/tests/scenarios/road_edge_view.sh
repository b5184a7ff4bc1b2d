#!/usr/bin/env bash
# The Access Road's edge view from the road mode's Road, Edges, Edit
# Control: the design file holds a normal crown of 2 % rotated to one way
# at 6 % by 40 m with the TRH method, and lanes widening from 3.5 m to
# 4.5 m on the left. The road window shows the alignment band along 0
# (the default pen), the crossfall graph about it (edge pens 1 and 2 on the
# left and right crossfalls) and the width graph about the edge spacing
# (pen 3 on the edges, pen 4 on its centre line).
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[TemplateIndex]" "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=1" "StraightSuper=-2,-2" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "20,-2,-2,0,0" "40,6,-6,0,0" "60,6,-6,0,0" "80,-2,-2,0,0" \
  "[SuperElevation_Width]" "0,3.5,3.5" "50,4.5,3.5" "100,3.5,3.5" >>"$design"
open_found_road
shot before
open_settled_edge_view
while read -r colour least what; do
  pixels=$(appeared_pixels before view "$colour" "${view_box[@]}")
  (( pixels >= least )) || fail "$what: $pixels pixels of $colour in the edge view, not $least or more"
done <<'LINES'
#ff0000 300 the left crossfall line (pen 1)
#808000 300 the right crossfall line (pen 2)
#ffff00 600 the width graph's edges (pen 3)
#00ff00 300 the width graph's centre line (pen 4)
#ffaaab 300 the alignment band and its curve's labels
LINES
expect_nothing_over_frame "the edge view"
quit_program_saving_nothing
echo "the edge view shows the crossfall graph, the width graph and the alignment band"
