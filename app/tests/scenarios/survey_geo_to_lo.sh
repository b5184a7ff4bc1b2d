#!/usr/bin/env bash
# Geographical coordinates to LO in Survey mode on the example project:
# Survey, Conversions, Geographical File to LO on a file of three points (one
# at 0, 0, which holds no point), the project's LO kept, the files chosen;
# the file written holds the two points as listed. Then Geographical to LO:
# "Geo to LO Details" (its picture taken), and in "Geo to LO Conversion" a
# point typed in decimal degrees, listed under its name with them.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
maximise_drawing_window

input="$work/geo.csv"
output="$work/lo.dat"
printf 'GA1,-25,44,12.5,28,11,3.25,1402.5\nNONE,0,0,0,0,0,0,9\nGB22,-25,47,40,28,14,55.75,1398.25\n' >"$input"
: >"$report"
keys "$frame" alt+u v e
print_manager_if_asked
dialog=$(wait_window "^LO Details$" 10) || fail "Geographical File to LO shows no \"LO Details\""
keys "$dialog" Return
wait_window_gone "^LO Details$" 10 || fail "OK leaves \"LO Details\" open"
files=$(wait_window "^Select ASCII file to convert\\.\\.\\.$" 10) || fail "no file to convert is asked for"
keys "$files" ctrl+a
type_text "$input"
keys "$files" Return
wait_window_gone "^Select ASCII file to convert\\.\\.\\.$" 10 || fail "the input's name leaves its dialog open"
files=$(wait_window "^ASCII file to store to\\.\\.\\.$" 10) || fail "no file to store to is asked for"
keys "$files" ctrl+a
type_text "$output"
keys "$files" Return
wait_window_gone "^ASCII file to store to\\.\\.\\.$" 10 || fail "the output's name leaves its dialog open"
wait_file "$output" 30 || fail "no file of LO coordinates"
report_settled
grep -q "Geographical to LO" "$report" || fail "no heading listed: $(head -5 "$report")"
grep -q "NONE" "$output" "$report" && fail "the line at 0, 0 gave a point"
# Each written line's name and pair are listed on one line.
count=0
while IFS=, read -r name first second height; do
  grep -E -q " $first +$second +$height $name\$" <(tr -d '\r' <"$report") ||
    fail "written $name,$first,$second,$height but listed: $(grep "$name" "$report")"
  count=$((count + 1))
done <"$output"
[[ $count == 2 ]] || fail "$count points written: $(cat "$output")"
echo "2 points converted from the file and written as listed"

: >"$report"
keys "$frame" alt+u v o
print_manager_if_asked
dialog=$(wait_window "^Geo to LO Details$" 10) || fail "Geographical to LO shows no \"Geo to LO Details\""
shot geo_to_lo_details
keys "$dialog" Return
wait_window_gone "^Geo to LO Details$" 10 || fail "OK leaves \"Geo to LO Details\" open"
dialog=$(wait_window "^Geo to LO Conversion$" 10) || fail "no \"Geo to LO Conversion\" follows"
sleep 0.5
# The name box has the focus: name, then the surface, latitude and longitude.
xdotool key ctrl+a
type_text "GEO1"
xdotool key Tab Tab ctrl+a
type_text "-25.4412"
xdotool key Tab ctrl+a
type_text "28.1103"
sleep 0.3
shot geo_to_lo_conversion
keys "$dialog" Return
sleep 1
keys "$dialog" Escape
wait_window_gone "^Geo to LO Conversion$" 10 || fail "Cancel leaves \"Geo to LO Conversion\" open"
report_settled
grep -E -q "^ +GEO1  -25\.4412000000  28\.1103000000 +-?[0-9]+\.[0-9]{3} +-?[0-9]+\.[0-9]{3}$" <(tr -d '\r' <"$report") ||
  fail "the typed point is not listed: $(tail -5 "$report")"
echo "the typed point is listed: $(grep GEO1 "$report" | tr -s ' ')"

quit_program_saving_nothing
