#!/usr/bin/env bash
# Tacheometric rays on the example site from the command's word in the
# terrain mode's Terrain, Calculations menu: the dialog comes up, the
# centre spot height as the station with no suffix draws a ray to every
# point, and after Escape the next redraw shows the site as it was before.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# Points and lines shown, names and heights off so that only rays change.
set_display_switches "$project" "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
open_project "$project"

terrain_mode
sleep 2
shot before_rays

keys "$frame" alt+t c y
dialog=$(wait_window "^Tacheometric Rays$" 10) || fail "Terrain, Calculations, Tache Rays shows no ray details"
# The station's name first, then the suffix emptied.
keys "$dialog" ctrl+a
type_text "SH13"
keys "$dialog" Tab ctrl+a BackSpace Return
wait_window_gone "^Tacheometric Rays$" 10 || fail "OK leaves the ray details open"
expect_nothing_over_frame "the rays command"
# The rays in pen 1, red, across the drawing window's view.
expect_pixels before_rays rays '#ff0000' '> 1500' "no rays drawn from SH13"
rays=$pixels

# Escape ends the command; the next redraw (View, Redraw) leaves the rays out.
keys "$frame" Escape F5
expect_pixels before_rays after_rays '#ff0000' "< $(( rays / 20 ))" "the rays stay after Escape (of $rays pixels drawn)"
quit_program
echo "rays from the example site's centre to every point, gone after Escape"
