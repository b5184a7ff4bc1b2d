#!/usr/bin/env bash
# The example project's pond (surface 5) triangulated and contoured every
# 0.25 m from the terrain mode's menus, then Terrain, Show Contours: beside
# the ground's contours, computed as the display surface's, the site draws
# the pond's contour file, its rings where the pond's sides are at their
# levels, with no display setting changed.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
examples="$shared/Examples"
# Points alone, as a new project shows them.
set_display_switches "$project" "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_triangulation_settings "$project"
[[ ! -e "$examples/Site.5.cnt" ]] || fail "the example project has the pond's contour file already"
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
open_project "$project"
terrain_mode
maximise_drawing_window

settings=$(window_by_menu "^Triangulation Settings$" alt+t m t) || fail "Terrain, Model, Triangulate asks no settings"
keys "$settings" Home Down Down Down Down
keys "$settings" Return
wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
sleep 3
expect_nothing_over_frame "the triangulation of the pond"

contours=$(window_by_menu "^Contour Details$" alt+t m c) || fail "Terrain, Model, Contour asks no details"
keys "$contours" Home Down Down Down Down Tab Tab ctrl+a
type_text 0.25
keys "$contours" Return
wait_window_gone "^Contour Details$" 10 || fail "OK leaves the contour details open"
wait_file "$examples/Site.5.cnt" 20 || fail "no contour file of the pond"
sleep 3
expect_nothing_over_frame "the contours of the pond"
# The view the contouring may have zoomed out to; what it drew as it went
# is in its own pen.
until_picture contoured true
view_from_site_boundary contoured
read -r left top right bottom <<<"$(drawing_box 4960 4960 5040 5040)"
(( $(appeared_pixels - contoured '#008080' "$left" "$top" "$right" "$bottom") < 200 )) ||
  fail "contours in the display's pen show before they are switched on"

keys "$frame" alt+t o
# The pond's bottom at 98 m and its inner ring 10 m out at 99 m: the
# contours at 98.25, 98.5 and 98.75 m are hexagons through the quarters
# of its spokes, in pen 6.
corners=()
for radius in 2.5 5 7.5; do
  for angle in 0 60 120 180 240 300; do
    corners+=("$(awk -v r=$radius -v a=$angle 'BEGIN { t = a * atan2(0, -1) / 180
      printf "%.3f %.3f", 5022 + r * cos(t), 5016 + r * sin(t) }')")
  done
done
expect_marks contoured surfaces '#008080' 3 1 80 "the pond's contours do not show" "${corners[@]}"
# The ground's every 0.25 m across the site, in pen 6 too.
expect_pixels contoured surfaces '#008080' '> 1000' "the ground's contours do not show" "$left" "$top" "$right" "$bottom"
quit_program_saving_nothing
control=$(sed -n 's/^DisplayControl=//p' "$project" | tr -d '\r')
# Contours on and still computed for the display surface.
[[ "$(cut -d, -f3,8 <<<"$control")" == "1,0" ]] || fail "the project keeps the switches $control"
echo "the pond's contour file shows beside the ground's contours"
