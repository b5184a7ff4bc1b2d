#!/usr/bin/env bash
# The corrections of observations in the LO plane in Survey mode on the
# example project. Survey, Conversions, t-T Corrections from a base TT1 the
# database lacks (typed in at 50000, -2900000), to TT2 (typed in at 52000,
# -2901000) and to TT1 itself: 0.1 and 0.0 seconds under the heading from
# TT1. Then Sea Level and Scale from TT1 (height 1500): TT2 (height 1600)
# level at 90 degrees over 1000 m at 20 degrees Celsius reduces to 999.844,
# and FIX9, which the database lacks, rising 1 30 00 at 270 degrees over
# 800 m at 15 degrees, gets its height estimated (mean 1510) and 799.600;
# the pictures of the two details dialogs are taken, and of the reduction
# dialog beside the listing.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
# The output bar drawn up, for the listing below the dialog.
draw_up_output_bar 330 >/dev/null

# The report once settled, as plain lines in $lines.
lines="$work/listed.txt"
take_listing() {
  report_settled
  tr -d '\r' <"$report" >"$lines"
}
# Fails with $2 unless a whole line of $lines matches the extended expression $1.
expect_listed() { grep -Eqx -- "$1" "$lines" || fail "$2"; }
# The details dialog of caption $1, opened by the Conversions menu's key $2,
# on the base TT1 (its name has the focus as the dialog opens); the picture
# $3 taken, then OK.
details_from_tt1() {
  : >"$report"
  dialog=$(menu_dialog "$1" alt+u v "$2") || fail "Survey, Conversions shows no \"$1\""
  sleep 0.5
  keys "$dialog" ctrl+a
  type_text "TT1"
  shot "$3"
  keys "$dialog" Return
  wait_window_gone "^$1$" 10 || fail "OK leaves \"$1\" open"
}
# The name $1 typed over the one the point selection $select shows; Enter adds it.
select_point() {
  keys "$select" ctrl+a
  type_text "$1"
  keys "$select" Return
}

details_from_tt1 "t-T Correction Details" i tt_details
enter_coordinate TT1 50000 -2900000 1500
select=$(wait_window "^Point Selection$" 10) || fail "the base found leads to no \"Point Selection\""
sleep 0.5
select_point TT2
enter_coordinate TT2 52000 -2901000 1600
sleep 0.5
select_point TT1
keys "$select" alt+o
wait_window_gone "^Point Selection$" 10 || fail "OK leaves \"Point Selection\" open"
report_lists "Observation correction to  *TT1" "t-T Corrections"
take_listing
expect_listed "  t-T  Corrections from TT1" "no heading from TT1: $(head -5 "$lines")"
expect_listed "  ======================" "the heading is not underlined by 22 '=': $(head -5 "$lines")"
expect_listed "$(printf '  Observation correction to %16s %6.1f secs' TT2 0.1)" \
  "TT2 is not corrected by 0.1 seconds: $(grep TT2 "$lines")"
expect_listed "$(printf '  Observation correction to %16s %6.1f secs' TT1 0)" \
  "TT1 seen from itself is not 0.0: $(grep TT1 "$lines")"
echo "t-T from TT1: $(grep -c "Observation correction" "$lines") corrections listed"

details_from_tt1 "Sea and Scale Constant Details" v sea_scale_constants
dialog=$(wait_window "^Sea Level and Scale Correction$" 10) || fail "no \"Sea Level and Scale Correction\" follows"
sleep 0.5
# The point to fix has the focus: then direction, distance, temperature and vertical angle.
reduce() {
  keys "$dialog"
  fill_fields "$1" "$2" "$3" "$4"
  retype "$5"
  keys "$dialog" Return
}
reduce TT2 90 1000 20 90
report_lists "^ *TT2 1550" "Process"
reduce FIX9 270 800 15 88.3
report_lists "^ *FIX9 1510" "the second Process"
shot reduction
keys "$dialog" Escape
wait_window_gone "^Sea Level and Scale Correction$" 10 || fail "Close leaves \"Sea Level and Scale Correction\" open"
take_listing
expect_listed "  Distance Reduction" "no heading: $(head -5 "$lines")"
expect_listed "$(printf '  From %16s' TT1)" "the base is not listed: $(head -8 "$lines")"
# The separator is the project's: any one character between the parts of the slope angle.
expect_listed " {15}TT2 1550    50500  1000\.000     0.00.00   20\.0  -0\.212   0\.056    0\.000 999\.844" \
  "TT2 is not reduced to 999.844: $(grep TT2 "$lines")"
expect_listed " {14}FIX9 1510    49600   800\.000     1.30.00   15\.0  -0\.165   0\.040   -0\.274 799\.600" \
  "FIX9 is not reduced to 799.600 on its estimated height: $(grep FIX9 "$lines")"
echo "distances from TT1 reduced: $(awk '/^ +(TT2|FIX9) / {printf "%s %s ", $1, $NF}' "$lines")"

quit_program_saving_nothing
