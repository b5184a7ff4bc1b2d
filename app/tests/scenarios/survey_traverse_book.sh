#!/usr/bin/env bash
# The traverse field book in Survey mode on the example project: Survey,
# Traverse, New opens the "Traverse Fieldbook" sheet; Load, its file dialog
# answered with a small book typed loosely (fewer decimals, a name of 20
# characters, an unknown letter), fills the sheet; Save writes the book back
# in place as the book writes it (four decimals for angles, three for
# distances and heights, the name cut to 16, the unknown line gone); List
# reports the traverse's two ends.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized

book="$work/small.dat"
cat >"$book" <<'BOOK'
{,STN1,0,0,0,0,0,1.5
%,BEACON,45.3,225.3
u,STN2,10.153,190.153,123.456,90.01,269.59,1.6
U,SKIPPED,1,2,3
{,STN2,0,0,0,0,0,1.45
u,STN1,190.153,10.153,123.457,89.595,270.001,1.6
o,STN3ABCDEFGHIJKLMNOP,45,225,98.765,90,270,1.6
{,STN3ABCDEFGHIJKLMNOP
BOOK

# The sheet opens inside the frame, not maximised: its rows are read back
# from the file Save writes.
load_traverse_book "$book"
shot traverse_field_book

keys "$frame" alt+u r s
expected=$'{,STN1,0.0000,0.0000,0.000,0.0000,0.0000,1.500
%,BEACON,45.3000,225.3000,0.000,0.0000,0.0000,0.000
u,STN2,10.1530,190.1530,123.456,90.0100,269.5900,1.600
{,STN2,0.0000,0.0000,0.000,0.0000,0.0000,1.450
u,STN1,190.1530,10.1530,123.457,89.5950,270.0010,1.600
o,STN3ABCDEFGHIJKL,45.0000,225.0000,98.765,90.0000,270.0000,1.600
{,STN3ABCDEFGHIJKL,0.0000,0.0000,0.000,0.0000,0.0000,0.000'
for _ in $(seq 1 50); do
  [[ "$(cat "$book")" == "$expected" ]] && break
  sleep 0.2
done
[[ "$(cat "$book")" == "$expected" ]] || fail "Survey, Traverse, Save wrote: $(cat "$book")"

: >"$report"
keys "$frame" alt+u r i
print_manager_if_asked
report_lists "^  Traverse from STN1 to STN3ABCDEFGHIJKL" "Survey, Traverse, List"
report_lists "^  Or-out BEACON  " "Survey, Traverse, List"
shot listed

quit_program_saving_nothing
