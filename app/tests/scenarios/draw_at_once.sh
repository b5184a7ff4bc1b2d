#!/usr/bin/env bash
# A line, a circle and a text drawn in a new drawing window, typed on the
# command line and picked with the mouse: each shows on the screen as soon as
# it is made, with no redraw; the rubber band follows the mouse between the
# picks and one mark shows the last point; a zoom window and then Redraw (F5)
# keep the zoomed view.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program

pen='#ff0000'           # pen 1, the new drawing's current pen
text='#0000ff'          # the text defaults' pen
mark='#3f3f3f'          # the last-point mark, inverted over the grey view
keys "$frame" alt+f d   # File, New Drawing
sleep 1
shot empty

# Pixels of the colour (#rrggbb) that appeared from shot NAME1 to NAME2
# within the drawing rectangle X0 Y0 X1 Y1 (any two opposite corners).
appeared_near() {
  local colour=$1 a b ax ay bx by
  shift
  read -r ax ay <<<"$(drawing_to_screen "$3" "$4")"
  read -r bx by <<<"$(drawing_to_screen "$5" "$6")"
  local x0=$(( ax < bx ? ax : bx )) x1=$(( ax < bx ? bx : ax )) y0=$(( ay < by ? ay : by )) y1=$(( ay < by ? by : ay ))
  a=$(count_pixels "$1" "$colour" "$x0" "$y0" $(( x1 + 1 )) $(( y1 + 1 )))
  b=$(count_pixels "$2" "$colour" "$x0" "$y0" $(( x1 + 1 )) $(( y1 + 1 )))
  echo $(( b - a ))
}
# Pixels of the last-point mark about a drawing point.
marks_near() {
  local x y
  read -r x y <<<"$(drawing_to_screen "$2" "$3")"
  count_pixels "$1" "$mark" $(( x - 16 )) $(( y - 16 )) $(( x + 17 )) $(( y + 17 ))
}

# Typed: the line's pixels give the view's place and scale on the screen.
command_line "LINE [-40,-20] [40,-20] [#]"
shot typed_line
view_from_level_line empty typed_line "$pen" -40 40 -20

command_line "CIR [-30,20] [-15,20] [#]"
shot typed_circle
(( $(appeared_near "$pen" typed_line typed_circle -47 3 -13 37) > 40 )) || fail "the typed circle does not show before a redraw"

command_line "TEXT [10,15] Kerb [#]"
shot typed_text
(( $(appeared_near "$text" typed_circle typed_text 0 5 40 35) > 0 )) || fail "the typed text does not show before a redraw"

# Picked with the mouse, the commands from the Draw menu: the band follows
# the cursor between the two picks, and the one mark of the last point moves
# to each pick.
keys "$frame" alt+d l
click_drawing -50 -35
pointer_to $(drawing_to_screen 20 -42)
sleep 0.3
shot line_band
(( $(appeared_near "$pen" typed_text line_band -40 -33 10 -43) > 20 )) || fail "no rubber band follows the mouse while the line's end is picked"
(( $(marks_near line_band -50 -35) > 0 )) || fail "no mark at the point just picked"
(( $(marks_near line_band 0 0) == 0 )) || fail "the mark of the earlier last point stays beside the new one"
click_drawing 20 -42
keys "$frame" Escape
shot clicked_line
(( $(appeared_near "$pen" typed_text clicked_line -40 -33 10 -43) > 20 )) || fail "the clicked line does not show before a redraw"

keys "$frame" alt+d c
click_drawing 40 25
click_drawing 50 25
keys "$frame" Escape
shot clicked_circle
(( $(appeared_near "$pen" clicked_line clicked_circle 28 13 52 37) > 20 )) || fail "the clicked circle does not show before a redraw"

keys "$frame" alt+d t
click_drawing -20 40
sleep 0.5
type_text "Kerb"
xdotool key Return
sleep 0.5
keys "$frame" Escape
shot clicked_text
(( $(appeared_near "$text" clicked_circle clicked_text -30 30 10 60) > 0 )) || fail "the clicked text does not show before a redraw"

# A zoom window (F4), then Redraw (F5): the zoomed view stays.
keys "$frame" F4
click_drawing -45 -30
click_drawing 45 30
sleep 0.5
shot zoomed
keys "$frame" F5
sleep 0.5
shot redrawn
read -r zx0 zy0 <<<"$(drawing_to_screen -45 30)"
read -r zx1 zy1 <<<"$(drawing_to_screen 45 -30)"
(( $(differing_pixels zoomed redrawn "$zx0" "$zy0" "$zx1" "$zy1") < 50 )) || fail "Redraw after a zoom window changes the view"
# File, Exit, and no to storing the drawing.
keys "$frame" alt+f x
sleep 1
xdotool key n
wait_program_end 10
echo "typed and clicked lines, circles and texts showed at once, the band followed the mouse and Redraw kept the zoom"
