#!/usr/bin/env bash
# The example project opened with its points, names, heights and the grid,
# then its break and feature lines and its contours switched on with the
# buttons of the drawing window: each shows on the site at once.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
[[ -s "$shared/Examples/Site.1.cnt" ]] || fail "the example project has no contour file"
# Points, names, heights, the grid and contours from the contour file;
# lines and contours themselves off until their buttons are pressed.
set_display_switches "$project" "1,0,0,0,0,1,1,1,0,0,1,0,0,0,1,0,0,0,0"
# A window as large as the screen shows the site large enough to read.
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
shot before_open

open_project "$project"
until_picture site_points true
# The project's grid lines, every 25 m, in pen 8, across the view above its
# scale bar (the view's bottom 30 rows), which has that blue too.
read -r left top right bottom <<<"$(drawing_view site_points)"
expect_pixels before_open site_points '#0000ff' '> 3000' "the grid does not show" "$left" "$top" "$right" $((bottom - 30))

# The site display's buttons on the drawing window's bar, where it opens:
# names, heights, lines, contours, filter, one under the other.
eval "$(client_area "$frame")"
display_button() {
  click_screen $(( X + 163 )) $(( Y + $1 ))
  sleep 2
}
display_button 273
# The lines in the pen of their surface, 16.
expect_pixels site_points site_lines '#550000' '> 800' "the site's lines do not show"

display_button 293
# Contours every 0.25 m in pen 6, each metre in pen 5.
for pen in '#008080' '#008000'; do
  expect_pixels site_lines site_lines_contours "$pen" '> 1000' "the contours in $pen do not show"
done
# Maximised, the window's bitmap is made anew at its new size and the site
# drawn across all of it: the grid reaches right of where the window ended.
# The names and heights keep their height on the screen, so in the taller
# window they are below the view's text-to-boxes size and show as frames.
read -r _ _ window_right _ <<<"$(drawing_view site_lines_contours)"
maximise_drawing_window
until_picture site_maximised true
read -r _ top right bottom <<<"$(drawing_view site_maximised)"
(( right > window_right + 200 )) || fail "the maximised view ends at $right, the window's at $window_right"
expect_pixels site_lines_contours site_maximised '#0000ff' '> 500' \
  "the maximised window is not drawn across" "$window_right" "$top" "$right" "$bottom"
quit_program
echo "the example site shows its lines, contours and grid"
