#!/usr/bin/env bash
# A command typed on the command line whose question replaces the command
# line with the yes/no bar: DELPREV after a line and an arrow, Enter to the
# first question (the arrow goes), the No button to the second (the line
# stays); then DELPREV again from the command line built anew, answered No
# at once. The program keeps running and its command line runs the next
# command.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program

pen='#ff0000'           # pen 1, the new drawing's current pen
keys "$frame" alt+f d   # File, New Drawing
sleep 1
shot empty

command_line "LINE [-40,-20] [40,-20] [#]"
shot typed_line
view_from_level_line empty typed_line "$pen" -40 40 -20
read -r ax0 ay0 <<<"$(drawing_to_screen 25 35)"
read -r ax1 ay1 <<<"$(drawing_to_screen 50 15)"
arrow_area() { echo "$ax0" "$ay0" $(( ax1 + 1 )) $(( ay1 + 1 )); }

command_line "ARROW [30,20] [45,30] [#]"
shot typed_arrow
# shellcheck disable=SC2046
(( $(differing_pixels typed_line typed_arrow $(arrow_area)) > 8 )) || fail "the typed arrow does not show"

# The yes/no bar takes the command line's place and the pointer goes to Yes,
# its first button; No is the button after it, as wide.
command_line "DELPREV"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the question was shown"
eval "$(xdotool getmouselocation --shell)"
yes_x=$X yes_y=$Y
eval "$(client_area "$frame")"
xdotool key Return
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on Enter to the question"
shot arrow_deleted
# shellcheck disable=SC2046
(( $(differing_pixels typed_line arrow_deleted $(arrow_area)) < 5 )) || fail "Enter to the question kept the arrow"
# The No button pressed (the bar's first control starts 4 pixels inside the
# frame's client area), and the line still there.
answer_no() {
  click_screen $(( yes_x + 2 * (yes_x - X - 4) )) "$yes_y"
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended on the No button ($1)"
  shot "$1"
  box=$(appeared_box empty "$1" "$pen")
  [[ "$box" != none ]] || fail "No to the question deleted the line ($1)"
}
answer_no answered_no

# Again from the command line built anew: No at once keeps the line.
command_line "DELPREV"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the question was asked again"
answer_no answered_no_again

command_line "CIR [-30,20] [-15,20] [#]"
shot typed_circle
read -r cx0 cy0 <<<"$(drawing_to_screen -47 37)"
read -r cx1 cy1 <<<"$(drawing_to_screen -13 3)"
(( $(differing_pixels answered_no_again typed_circle "$cx0" "$cy0" $(( cx1 + 1 )) $(( cy1 + 1 ))) > 40 )) ||
  fail "the command line runs no command after the question"

quit_program_discarding_drawing
echo "DELPREV from the command line twice: Enter deleted the arrow, No kept the line, and the next command ran"
