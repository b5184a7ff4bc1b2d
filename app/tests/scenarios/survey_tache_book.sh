#!/usr/bin/env bash
# The tacheometry book in Survey mode on the example project: Survey,
# Tacheometry, Load asks the file type in "Tache File", where Wild is
# chosen, then the file; a Wild download of a set-up, an orientation (word
# 71 value 1) and an observation fills the "Tache Fieldbook" sheet, its
# line whose first word is short giving nothing. Save asks to convert it
# and for a new name, and writes the book in its own format; List reports
# the set-up and the observation.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode

download="$work/survey.gsi"
{
  printf '%s\n' "41....+0000STN1 87....+00001550 "
  printf '%s\n' "71....+00000001 72....+00000RO1 21....+04530000 "
  printf '%s\n' "71....+00000003 72....+0000P101 21....+12345560 22....+08400010 31....+00100000 87....+00001500 "
  printf '%s\n' "72..+P9         71....+00000003 "
} >"$download"

keys "$frame" alt+u a n
sleep 1
types=$(window_by_menu "^Tache File$" alt+u a l) || fail "Survey, Tacheometry, Load shows no \"Tache File\" dialog"
# From the book's own type, checked as the dialog opens, down to Wild.
keys "$types" Down Down Down Down
shot tache_file_type
keys "$types" Return
wait_window_gone "^Tache File$" 10 || fail "OK leaves \"Tache File\" open"
dialog=$(wait_window "^Select Tache fieldbook\.\.\.$" 10) || fail "the file type is followed by no file dialog"
keys "$dialog" ctrl+a
type_text "$download"
keys "$dialog" Return
wait_window_gone "^Select Tache fieldbook\.\.\.$" 10 || fail "the download's name leaves the file dialog open"
sleep 1
shot tache_field_book

book="$work/converted.dat"
keys "$frame" Escape
keys "$frame" alt+u a s
answer_box "Convert" y
dialog=$(wait_window "^Save Tache As\.\.\.$" 10) || fail "the conversion asks for no new name"
keys "$dialog" ctrl+a
type_text "$book"
keys "$dialog" Return
wait_window_gone "^Save Tache As\.\.\.$" 10 || fail "the new name leaves the save dialog open"
expected=$'{,STN1,0.0000,0.0000,0.000,1.550
%,RO1,45.3000,0.0000,0.000,0.000
e,P101,123.4556,84.0001,100.000,1.500'
for _ in $(seq 1 50); do
  [[ "$(cat "$book" 2>/dev/null)" == "$expected" ]] && break
  sleep 0.2
done
[[ "$(cat "$book" 2>/dev/null)" == "$expected" ]] || fail "Survey, Tacheometry, Save wrote: $(cat "$book" 2>/dev/null)"

: >"$report"
keys "$frame" alt+u a i
print_manager_if_asked
report_lists "^  Set up at          STN1$" "Survey, Tacheometry, List"
report_lists "^  e P101              123 45 56   84 00 01    100.000      1.500$" "Survey, Tacheometry, List"

quit_program_saving_nothing
