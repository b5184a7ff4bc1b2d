#!/usr/bin/env bash
# The tacheometric section book in Survey mode on the example project:
# Survey, Tache Sections, Load fills the "Tache Section Fieldbook" sheet
# with chainage 1250.4 observed from CL and from L2; Reduce asks for the
# sections file and for the centre-line point 1250, which the database
# lacks (typed in at 100.000), and writes the section as worked by hand:
# the side shots R (+4.981, 99.564) and L (-25.909, 98.958), then CL, L1
# (reached only from L2), L2 and R1 (by stadia at zenith 80°: 20 cos² 10° =
# 19.397 out, 102.920).
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode

book="$work/sections.dat"
cat >"$book" <<'BOOK'
#,,0.0000,1250.400,0.000
{,CL/centre,0.0000,0.000,1.500
t,R1/kerb,80.0000,20.000,2.000
e,R,95.0000,5.000,1.500
e,L2,90.0000,20.000,1.500
{,L2/bank,0.0000,0.000,1.400
e,L1,90.0000,10.000,1.400
e,L/toe,100.0000,6.000,1.400
BOOK

load_field_book o "Select tache section field book..." "$book"

: >"$report"
# The sheet takes the keyboard back after the file dialog: wait for it, so
# the menu keys are not typed into a cell.
sleep 1
keys "$frame" Escape
keys "$frame" alt+u o r
print_manager_if_asked
sections="$work/reduced.DAT"
dialog=$(wait_window "^Save ASCII Sections As\.\.\.$" 10) || fail "Survey, Tache Sections, Reduce asks for no sections file"
keys "$dialog" ctrl+a
type_text "$sections"
keys "$dialog" Return
wait_window_gone "^Save ASCII Sections As\.\.\.$" 10 || fail "the sections file's name leaves its dialog open"
enter_coordinate 1250 5000 5000 100
report_lists "^  5     L     6.000    1.400  100 00 00   -25.909   98.958   toe$" "Survey, Tache Sections, Reduce"
wait_file "$sections" 10 || fail "Survey, Tache Sections, Reduce writes no $sections"
expected=$'Chainage,1250.400,Pts,6\n4.981,99.564\n-25.909,98.958\n0.000,100.000\n-10.000,100.000\n-20.000,100.000\n19.397,102.920\n '
for _ in $(seq 1 50); do
  [[ "$(cat "$sections")" == "$expected" ]] && break
  sleep 0.2
done
[[ "$(cat "$sections")" == "$expected" ]] || fail "the sections file holds: $(cat "$sections")"

quit_program_saving_nothing
