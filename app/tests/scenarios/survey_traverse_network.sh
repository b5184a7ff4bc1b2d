#!/usr/bin/env bash
# The traverse network adjustment in Survey mode on the example project: a
# book of a traverse with extra observations between its stations, booked
# from known coordinates with errors of a few seconds and millimetres
# (survey/adjustments/tests/data/traverse_network_reference.py), loaded;
# Survey, Traverse, Reduce Slope reduces it, and after the final adjustment
# "Proceed with network adjustment" leads through "Adjustment Settings" and
# the observation matrix to the least-squares listing, whose stations are
# those numpy's least squares gives; the error ellipses show until Esc.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_output_bar_height 620
start_reporting_on_example_project
open_example_in_survey_mode sized

worked="$work/worked.txt"
"$python" "$source/survey/adjustments/tests/data/traverse_network_reference.py" closed 5 0.004 0.0000001 \
  >"$worked" || fail "the network cannot be made"
book="$work/network.dat"
sed -n 's/^row //p' "$worked" >"$book"
enter_point() {
  local y x
  read -r y x < <(awk -v n="$1" '$1 == "point" && $2 == n {printf "%.6f %.6f\n", $3, $4}' "$worked")
  enter_coordinate "$1" "$y" "$x" 0
}

load_traverse_book "$book"
: >"$report"
sleep 1
keys "$frame" Escape
keys "$frame" alt+u r o
answer_box "Destination Surface" Return
enter_point A
enter_point B
answer_box Orientation n
print_manager_if_asked
enter_point R1
enter_point R2
answer_box Adjustment n
answer_box Adjustment y
answer_box Adjustment y
settings=$(wait_window "^Adjustment Settings$" 10) || fail "no \"Adjustment Settings\" after Proceed with network adjustment"
keys "$settings" Return
matrix=$(wait_window "^Observation Matrix Inspection$" 10) || fail "no observation matrix after the settings"
keys "$matrix" Return
report_lists "^  Final Horizontal Coordinates" "the network adjustment"
report_settled

# Each free station as numpy's least squares has it, to the millimetre.
while read -r _ name y x; do
  line=$(grep -E "^ +Final $name +" "$report" | tail -1) || fail "the adjustment lists no station $name"
  read -r _ _ ly lx <<<"$line"
  awk -v a="$ly" -v b="$y" -v c="$lx" -v d="$x" 'BEGIN {exit !((a - b) ^ 2 < 4e-6 && (c - d) ^ 2 < 4e-6)}' ||
    fail "$name adjusted to $ly $lx, numpy's least squares $y $x"
done < <(grep "^station " "$worked")

# The ellipses' prompt stands on the prompt line until Esc in the drawing
# takes it away; the drawing's window, behind the book's sheet, is brought
# forward by its caption.
wait_prompt ellipses_shown || fail "no prompt while the error ellipses show"
eval "$(client_area "$frame")"
click_screen $((X + 540)) $((Y + 203))
xdotool key Escape
gone=0
for _ in $(seq 1 20); do
  shot ellipses_ended
  area=$(client_area "$frame")
  (( $(eval "$area"; count_pixels ellipses_ended '#ffff00' "$X" "$Y" $((X + WIDTH)) $((Y + 60))) <= 50 )) && { gone=1; break; }
  sleep 0.3
done
(( gone )) || fail "Esc leaves the error ellipses' prompt"

quit_program_saving_nothing
