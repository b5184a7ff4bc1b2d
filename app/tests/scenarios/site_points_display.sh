#!/usr/bin/env bash
# The example project opened with its points shown on the site with their
# names and heights: the site display's point pass draws them at the
# repaint, each spot height's labels at its place on the 20 m grid.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# Points, names and heights on, labels sized to the drawing; the lines off,
# as they are drawn in the same pen.
set_display_switches "$project" "1,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0"
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
shot before_open

open_project "$project"
# The site's boundary is the drawing's, shown whatever the point pass does.
until_picture site_points true
view_from_site_boundary site_points
spots=()
for north in 4960 4980 5000 5020 5040; do
  for east in 4960 4980 5000 5020 5040; do
    spots+=("$east $north")
  done
done
# The ground's spot heights are on its surface, in the surface's pen 16.
expect_marks before_open site_points '#550000' 12 20 100 "the spot heights' names and heights do not show" "${spots[@]}"
quit_program
echo "the example site shows its points with names and heights"
