#!/usr/bin/env bash
# The mining-grid conversion in Survey mode on the example project: Survey,
# Conversions, Goldfields opens on the Johannesburg grid, which OK takes; a
# file of grid points is chosen and a file to store to. Each point with
# coordinates is listed and written as the grid's similarity puts it on
# LO 29, and the line of zero coordinates is passed over.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode

grid="$work/grid.dat"
converted="$work/lo.dat"
printf 'P1,10000,20000,5\nZERO,0,0,9\nMINE7,-3250.5,41875.25,1612.25\n' >"$grid"
: >"$report"
keys "$frame" alt+u v g
print_manager_if_asked
dialog=$(wait_window "^Goldfields$" 10) || fail "Conversions, Goldfields shows no dialog"
keys "$dialog" Return
wait_window_gone "^Goldfields$" 10 || fail "OK leaves \"Goldfields\" open"
files=$(wait_window "^Select ASCII file to convert\\.\\.\\.$" 10) || fail "the grid leads to no file dialog"
keys "$files" ctrl+a
type_text "$grid"
keys "$files" Return
wait_window_gone "^Select ASCII file to convert\\.\\.\\.$" 10 || fail "the input's name leaves its file dialog open"
files=$(wait_window "^ASCII file to store to\\.\\.\\.$" 10) || fail "the input leads to no file dialog to store to"
keys "$files" ctrl+a
type_text "$converted"
keys "$files" Return
wait_window_gone "^ASCII file to store to\\.\\.\\.$" 10 || fail "the output's name leaves its file dialog open"
wait_file "$converted" 30 || fail "no file of the converted points"
report_settled
grep -q "  Johannesburg GF to LO 29" "$report" || fail "the listing names no Johannesburg grid: $(head -5 "$report")"

# Johannesburg's parameters: Y = a y - b x + c1, X = a x + b y + c2.
awk -v grid="$grid" '
  BEGIN { a = 0.00231216; b = -0.314799151; c1 = 94364.9566218; c2 = 2901382.38127 }
  {
    sub(/\r$/, "")
    while ((getline line < grid) > 0) {
      split(line, f, ",")
      if (f[2] + 0 != 0 || f[3] + 0 != 0) break
    }
    Y = a * f[2] - b * f[3] + c1; X = a * f[3] + b * f[2] + c2
    want = sprintf("%s,%.3f,%.3f,%.3f", f[1], Y, X, f[4])
    if ($0 != want) { print "written " $0 " worked " want; bad = 1 }
    count++
  }
  END {
    if (count != 2) { print count " lines written, 2 points have coordinates"; exit 1 }
    exit bad
  }' "$converted" >"$work/check.txt" || fail "the file disagrees with the grid: $(head -5 "$work/check.txt")"
grep -q "^  MINE7 " "$report" || fail "MINE7 is not listed"
grep -q "^  ZERO " "$report" && fail "the point without coordinates is listed"
echo "2 points converted and written"

quit_program_saving_nothing
