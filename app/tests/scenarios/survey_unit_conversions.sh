#!/usr/bin/env bash
# Unit conversions in Survey mode on the example project, from Survey,
# Conversions. Units: acres to hectares, chosen in "Unit Conversions", two
# values processed; User Units: a factor of 0.3048 typed, one value
# processed. The factor and values listed are checked against the units'
# definitions (the acre 4046.8564224 m², the foot 0.3048 m).
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
maximise_drawing_window

# A command of Survey, Conversions (its letter) and its first dialog.
conversion() {
  menu_dialog "$2" alt+u v "$1" || fail "Survey, Conversions ($1) shows no \"$2\""
}
# Values typed into "General Unit Conversions", each processed; Close.
convert_values() {
  local dialog
  dialog=$(wait_window "^General Unit Conversions$" 10) || fail "no \"General Unit Conversions\" follows"
  sleep 0.5
  for value in "$@"; do
    keys "$dialog"
    retype "$value"
    xdotool key Return
    sleep 0.5
  done
  keys "$dialog" Escape
  wait_window_gone "^General Unit Conversions$" || fail "Close leaves \"General Unit Conversions\" open"
}
listed() { tr -d '\r' <"$report" | grep -E "$1" | tail -1; }
close_to() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN {exit !((a - b) ^ 2 <= t ^ 2)}'; }

# Units: Area, from the list's Acres to its Hectares, found by their names.
# The table's factors agree with the units' definitions to about a
# millionth.
: >"$report"
dialog=$(conversion u "Unit Conversions")
sleep 0.5
keys "$dialog" Right Tab
type_text Acres
keys "$dialog" Tab
type_text Hectares
shot unit_conversions
keys "$dialog" Return
convert_values 12.5 0.75
acre=0.40468564224
factor=$(listed "^  Conversion factor Acres to Hectares = " | awk '{print $NF}')
close_to "$factor" "$acre" 2e-6 || fail "the factor acres to hectares is listed as '$factor', an acre is $acre ha"
for value in 12.5 0.75; do
  line=$(listed "^ +$value[0]* +Acres += ")
  close_to "$(awk '{print $(NF-1)}' <<<"$line")" "$(awk -v v="$value" -v a="$acre" 'BEGIN {print v * a}')" 0.00015 ||
    fail "$value acres are listed as '$line'"
done
echo "acres to hectares: $(listed "^ +12.5[0]* +Acres" | tr -s ' ')"

# User Units: the factor typed over the 0 it opens on.
: >"$report"
dialog=$(conversion s "User Conversion")
sleep 0.5
keys "$dialog" ctrl+a
type_text 0.3048
keys "$dialog" Return
convert_values 250
[[ "$(listed "^  Conversion factor = ")" == "  Conversion factor = 0.304800000000" ]] ||
  fail "the user factor is listed as '$(listed "^  Conversion factor")'"
listed "^ +250\\.0000  =>  +76\\.2000$" >/dev/null || fail "250 by 0.3048 is listed as '$(listed "=>")'"
echo "user units: $(listed "=>" | tr -s ' ')"

quit_program_saving_nothing
