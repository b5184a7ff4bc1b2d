#!/usr/bin/env bash
# The double polar in Survey mode on the example project: Survey,
# Calculations, Double Polar with two stations 100 m apart (typed in when
# Process asks for them), level sights of 70.711 m to a point between them.
# The first station's circle reads 340 degrees to a point due +x of it
# (typed in too), so its orientation dialog works out a correction of 20
# degrees (its picture taken) and its reading of 25 degrees is listed
# reduced to 45; the second station takes no orientation. The listing gives
# both provisional points and the final one at 4750, 4850, and the dialog
# stays open beside it (its picture taken) until Close.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
# The listing shows above the frame's foot; the dialog, which holds the
# frame while it is open, is moved off it to the right.
draw_up_output_bar 400 >/dev/null

: >"$report"
dialog=$(menu_dialog "Double Polar" alt+u c d) || fail "Survey, Calculations, Double Polar shows no \"Double Polar\""
move_window "$dialog" 980 140
# The first station's name has the focus; the fields follow row by row.
fill_fields DPA 25 90 70.711 DPB 315 90 70.711 0
keys "$dialog" Return
enter_coordinate DPA 4700 4800 0
enter_coordinate DPB 4800 4800 0

orientation=$(wait_window "^Orientation from DPA$" 10) || fail "Process shows no orientation of DPA"
sleep 0.5
# Down from "No orientation correction" chooses the calculation, which
# opens its fields: the observed station, the reading, Calculate.
keys "$orientation" Down Tab
retype DPR
xdotool key Tab
retype 340
xdotool key Tab space
enter_coordinate DPR 4700 5300 0
sleep 1
shot orientation_dialog
# The correction's field, then OK.
keys "$orientation" Tab Return
wait_window_gone "^Orientation from DPA$" 10 || fail "OK leaves the orientation of DPA open"
orientation=$(wait_window "^Orientation from DPB$" 10) || fail "Process shows no orientation of DPB"
keys "$orientation" Return
wait_window_gone "^Orientation from DPB$" 10 || fail "OK leaves the orientation of DPB open"

report_lists "^                                ================" "Survey, Calculations, Double Polar"
report_settled
shot double_polar
listed=$(tr -d '\r' <"$report")
grep -Eq "^  Double Polar Calculations$" <<<"$listed" || fail "no title listed: $listed"
grep -Eq "^  Combined correction factor :-  0\.000 \(m/km\)$" <<<"$listed" || fail "no correction factor: $listed"
# DPA's reading of 25 degrees, corrected by 20, and DPB's as read.
grep -Eq "^    25 00 00   90 00 00   70\.711    45 00 00   70\.711$" <<<"$listed" ||
  fail "DPA's sight is not listed oriented to 45 degrees: $listed"
grep -Eq "^   315 00 00   90 00 00   70\.711   315 00 00   70\.711$" <<<"$listed" ||
  fail "DPB's sight is not listed: $listed"
grep -Eq "^  Proportional error 1: +[0-9]+ Misclosure :- +0\.000 +0\.000$" <<<"$listed" ||
  fail "no misclosure of 0 listed: $listed"
# y then x, or x then y in a north-east drawing: both 4750 and 4850.
grep -Eq "^      Final adjusted value :-   C1 +(4750\.000 +4850\.000|4850\.000 +4750\.000)$" <<<"$listed" ||
  fail "the final point is not listed at 4750, 4850: $listed"
echo "listed: $(grep "Final adjusted" <<<"$listed" | tr -s ' ')"
window_shown "^Double Polar$" || fail "Process closed \"Double Polar\""

keys "$dialog" Escape
wait_window_gone "^Double Polar$" 10 || fail "Close leaves \"Double Polar\" open"
quit_program_saving_nothing
