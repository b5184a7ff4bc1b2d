#!/usr/bin/env bash
# The tacheometric reduction in Survey mode on the example project: a
# tacheometry book of one set-up, an orientation observation read at 340
# degrees to a point due north of the station, a stadia and a slope
# observation at zenith 84, loaded through Survey, Tacheometry, Load;
# Survey, Tacheometry, Reduce asks for the station and the orientation point
# (typed in), proposes the orientation correction of 20 degrees, shows the
# set-up (its picture taken) with the suffix of the user's settings, and
# lists the points it adds: 100 by stadia at 84 degrees is 98.907, by slope
# 99.452, at bearings 10 and 110.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_output_bar_height 420
skip_start_questions
report_to_list_file
# The reduced points' names take an "a", as the user has it set.
printf '[Terrain]\nTacheSuffix=a\n' >>"$user_folder/Tevan6.INI"
start_program
find_example_project
open_example_in_survey_mode sized

book="$work/detail.dat"
printf '%s\n' "{,TS1,0.0000,0.0000,0.000,1.550" "%,TR1,340.0000,0.0000,0.000,0.000" \
  "t,T1,350.0000,84.0000,100.000,1.550" "e,T2,90.0000,84.0000,100.000,1.200" >"$book"
load_tache_book "$book"

: >"$report"
# The sheet takes the keyboard back after the file dialog.
sleep 1
keys "$frame" Escape
keys "$frame" alt+u a r
print_manager_if_asked
enter_coordinate TS1 4700 4800 100
enter_coordinate TR1 4700 5300 0
orientation=$(wait_window "^Orientation corrections from TS1$" 10) ||
  fail "Survey, Tacheometry, Reduce shows no orientation of TS1"
keys "$orientation" Return
wait_window_gone "^Orientation corrections from TS1$" 10 || fail "OK leaves the orientation dialog open"
setup=$(wait_window "^Station setup details$" 10) || fail "the reduction shows no set-up of TS1"
shot tache_setup_dialog
keys "$setup" Return
wait_window_gone "^Station setup details$" 10 || fail "OK leaves \"Station setup details\" open"
report_lists "^  T2a " "Survey, Tacheometry, Reduce"
report_settled
grep -Eq "^  Orientation Corrections from TS1" "$report" || fail "no orientation listed: $(cat "$report")"
grep -Eq "^  TR1 +340.00.00 +0.00.00 +20.00.00 +500\.000" "$report" ||
  fail "TR1 is not listed with the correction of 20 degrees: $(cat "$report")"
grep -Eq "^  Reductions From \.+ TS1" "$report" || fail "no set-up heading: $(cat "$report")"
grep -Eq "^  T1a +10.00.00 +98\.907 " "$report" || fail "T1 is not reduced to 98.907 at 10 degrees: $(cat "$report")"
grep -Eq "^  T2a +110.00.00 +99\.452 " "$report" || fail "T2 is not reduced to 99.452 at 110 degrees: $(cat "$report")"

quit_program_saving_nothing
