#!/usr/bin/env bash
# The traverse reduction in Survey mode on the example project: a book of a
# closed traverse laid out from known coordinates, booked with 20 seconds
# in one forward reading and 30 mm in one leg
# (survey/adjustments/tests/data/traverse_reference.py), loaded; Survey,
# Traverse, Reduce Flat asks for the surface of the new stations, then for
# the three known points it does not find (typed in), lists the legs, the misclosures the errors put in, and, after
# both adjustments asked for, the stations as adjusted; they are stored as
# points.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_output_bar_height 620
start_reporting_on_example_project
open_example_in_survey_mode sized

worked="$work/worked.txt"
"$python" "$source/survey/adjustments/tests/data/traverse_reference.py" flat 20 0.03 closed o adjust \
  origin=4700,4800 >"$worked" || fail "the hand-worked traverse cannot be made"
reduce_flat_traverse "$worked"
report_settled
report_lists "^  Preliminary Misclosures are       Angular   0 00 20" "Survey, Traverse, Reduce Flat"
# The output bar drawn up by its top edge, just above its title, to show the
# listing; the listing paged back to the misclosures and the adjustment.
edge=$(draw_up_output_bar 520)
pointer_to 300 $((edge + 420)) click --repeat 12 --delay 100 4
shot traverse_reduction_listing

# Each adjusted station as the hand-worked traverse has it, to the millimetre.
while read -r _ name y x; do
  line=$(grep -E "^ +Final $name +" "$report") || fail "the adjustment lists no station $name"
  read -r _ _ ly lx <<<"$line"
  awk -v a="$ly" -v b="$y" -v c="$lx" -v d="$x" 'BEGIN {exit !((a - b) ^ 2 < 1e-6 && (c - d) ^ 2 < 1e-6)}' ||
    fail "$name adjusted to $ly $lx, worked by hand $y $x"
done < <(grep "^station " "$worked")

quit_program_saving_nothing
