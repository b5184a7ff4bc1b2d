#!/usr/bin/env bash
# Windows of the example project whose texts are long for their places, in
# the fonts of a fresh machine: the drawing file dialog with its list's
# columns, its folder's path and the preview pane beside them; the road
# mode's legend bar, where the surface key's pen column is as wide as its
# "Pen" heading; and the 3D view, whose fourth page tab "Output" stands in
# the row's end, where the row's arrows stood while its tabs did not fit.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1

# File, Open Drawing, in the example's folder.
keys "$frame" alt+f w
open=$(wait_window "^Open$" 10) || fail "File, Open Drawing shows no file dialog"
type_text "$(dirname "$project")/"
keys "$open" Return
sleep 2
# The name box's list of the folder's files goes first.
keys "$open" Escape
sleep 1
shot open_drawing
eval "$(client_area "$open")"
# Name, size, type and date, the sidebar and the preview: wider than the
# toolkit's own first size (some 620 pixels in these fonts).
(( WIDTH > 760 )) || fail "the file dialog comes up $WIDTH pixels wide, too narrow for its columns and preview"
keys "$open" Escape
wait_window_gone "^Open$" 10 || fail "Escape leaves the file dialog open"

open_project "$project"
mode_by_menu "[Road mode]" alt+o r || fail "Modes, Road leaves the caption at: $(xdotool getwindowname "$frame")"
sleep 2
shot legend_keys
eval "$(client_area "$frame")"
# The first surface's pen, 16 (#550000), fills its cell of the key's pen
# column, as wide as the heading "Pen" needs (its cell was 15 pixels).
read -r x0 _ x1 _ <<<"$("$python" "$source/app/tests/scenarios/screen_image.py" box "$work/shots/legend_keys.png" \
  '#550000' "$X" $((Y + 150)) $((X + 200)) $((Y + 320)))"
[[ "$x0" != none ]] || fail "the legend bar shows no surface key with the first surface's pen"
(( x1 - x0 + 1 >= 24 )) || fail "the surface key's pen column is $((x1 - x0 + 1)) pixels wide: its heading \"Pen\" shows cut"

terrain_mode
triangulate=$(window_by_menu "^Triangulation Settings$" alt+t m t) || fail "Terrain, Model, Triangulate asks no settings"
keys "$triangulate" Return
wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
sleep 3
surfaces=$(window_by_menu "^View Surface Details$" alt+t 3) || fail "Terrain, 3D View shows no surface details"
keys "$surfaces" Return
view3d=$(wait_window "^3D View - " 30) || fail "no 3D view"
sleep 4
shot view3d_tabs
# The sheet's area is 7 to 132 of the dialog's 530 units across, its row
# of tabs about 19 units down: a click 11 units short of the area's end
# lands on the last tab, where the arrows stood.
eval "$(client_area "$view3d")"
click_screen $((X + 121 * WIDTH / 530)) $((Y + 19 * HEIGHT / 342))
sleep 2
shot view3d_output
# The Output page's buttons in place of the View page's fields.
changed=$(differing_pixels view3d_tabs view3d_output $((X + 10 * WIDTH / 530)) $((Y + 40 * HEIGHT / 342)) \
  $((X + 130 * WIDTH / 530)) $((Y + 300 * HEIGHT / 342)))
(( changed > 2000 )) || fail "a click at the end of the 3D view's row of tabs shows no other page ($changed pixels changed)"
keys "$view3d" Escape
wait_window_gone "^3D View - " 10 || fail "Escape leaves the 3D view open"

quit_program_saving_nothing
echo "showed the file dialog's columns, the surface key's pen column and the 3D view's last tab whole"
