#!/usr/bin/env bash
# The graphical error figure in Survey mode on the example project: an
# error-figure book (directions at the station to fix and at a known
# station, a distance) made from a position 15 cm off the station's stored
# one (error_figure_book.py), loaded through Survey, Error Figure, Load;
# Graphical Figure asks for the four points it does not find (typed in),
# zooms onto the station and draws the figure; a pick inside it lists the
# observations against the picked position, and No to "Save new
# coordinates" keeps the point.
source "$(dirname "$0")/scenario_lib.sh" "$@"
# The cross and the scale bar in black, the pen the user chose for the
# library's drawing (the default pen 255 is a pale pink).
mkdir -p "$user_folder"
printf '[Global]\nDefaultPen=14\n' >>"$user_folder/Tevan6.INI"
start_reporting_on_example_project
open_example_in_survey_mode sized

book="$work/figure.dat"
"$python" "$source/app/tests/scenarios/error_figure_book.py" "$book"
load_field_book f "Select Error Figure field book..." "$book"

: >"$report"
sleep 1
keys "$frame" Escape
keys "$frame" alt+u f g
print_manager_if_asked
enter_coordinate P 4300.000 4400.000 12.5
enter_coordinate A 4650.400 4710.700 0
enter_coordinate B 3920.300 4605.200 0
enter_coordinate C 4405.600 3955.100 0
wait_prompt figure_prompt || fail "Survey, Error Figure, Graphical Figure asks for no position"
# The book and the drawing side by side.
keys "$frame" alt+w v
sleep 1.5
shot graphical_figure

# A pick inside the figure, in the drawing window on the right.
read -r cx cy < <(xdotool getwindowgeometry --shell "$frame" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print int(x + w * 0.76), int(y + h * 0.55)}')
click_screen "$cx" "$cy"
answer_box Save n
report_lists "^  Fixed Point : P" "Survey, Error Figure, Graphical Figure"
report_lists "^  Prov.  4300.000   4400.000" "Survey, Error Figure, Graphical Figure"
report_lists "^  C  *P  *457\\.175  *457\\.2" "Survey, Error Figure, Graphical Figure"

quit_program_saving_nothing
