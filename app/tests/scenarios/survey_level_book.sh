#!/usr/bin/env bash
# The level field book in Survey mode on the example project: Survey,
# Levelling, Load fills the "Level Fieldbook" sheet (the title line of the
# file, which holds no comma, left out) with a loop levelled out
# from LVA through LT1 to LT2 and back (as levelled -0.012); Reduce asks for
# LVA, which the database lacks (typed in at 100.000), lists the misclosure
# (0.012 over four change points), adjusts, and re-adjusts the loop onto
# LT2 given 99.950 in "Bend Point Details": LT1 out and back meaned to
# 100.228, as worked by hand.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized

book="$work/loop.dat"
cat >"$book" <<'BOOK'
Loop round the depot booked on the 3rd of May
c,1.000,0,0,LVA
c,1.200,0,0.800,LT1
c,0.900,0,1.500,LT2
c,1.100,0,0.600,LT1
c,0,0,1.312,LVA
BOOK

load_field_book l "Select level field book..." "$book"
shot level_field_book

: >"$report"
# The sheet takes the keyboard back after the file dialog: wait for it, so
# the menu keys are not typed into a cell.
sleep 1
keys "$frame" Escape
keys "$frame" alt+u l r
print_manager_if_asked
enter_coordinate LVA 1000 2000 100
report_lists "^       Misclosure           0.012$" "Survey, Levelling, Reduce"
report_lists "^       No. of Change Points   4$" "Survey, Levelling, Reduce"
answer_box Adjust y
answer_box Levels n
report_lists "^      1.100                 0.600    0.300             0.009    100.209  LT1$" "Survey, Levelling, Reduce"
answer_box Readjust y
dialog=$(wait_window "^Bend Point Details$" 10) || fail "the re-adjustment shows no \"Bend Point Details\""
# The change point nearest the loop's middle is offered: LT2 at its adjusted level.
sleep 0.5
xdotool key Tab
sleep 0.2
xdotool key ctrl+a
type_text 99.950
keys "$dialog" Return
answer_box Levels n
report_lists "^     100.225     100.231     -0.006    100.228   LT1$" "Survey, Levelling, Reduce"
report_lists "^      99.950                            99.950   LT2$" "Survey, Levelling, Reduce"
shot level_loop_adjusted

quit_program_saving_nothing
