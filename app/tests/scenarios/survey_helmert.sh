#!/usr/bin/env bash
# The Helmert transformation of a group of points in Survey mode on the
# example project: Survey, Transformations, Helmert Group with parameters of
# its own typed in (a swing against the clock and a scale a little below
# one), the point filter passing every point, the file chosen. Each point is
# listed where the parameters put it, and the file written holds the points
# as listed, with their heights, surfaces and line numbers.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode

# From y, x; to Y, X; the constants a and b.
parameters=(1000.5 2000.25 50000 60000 0.9998765432 -0.0157080000)
moved="$work/moved.dat"
: >"$report"
keys "$frame" alt+u s g
print_manager_if_asked
answer_box Parameters y
dialog=$(wait_window "^Helmert Transform Parameters$" 10) || fail "Yes to own parameters shows no parameters dialog"
# The dialog opens on its first field; each value replaces the one shown.
sleep 0.5
for value in "${parameters[@]}"; do
  xdotool key ctrl+a
  type_text "$value"
  xdotool key Tab
  sleep 0.2
done
keys "$dialog" Return
wait_window_gone "^Helmert Transform Parameters$" 10 || fail "OK leaves the parameters open"
answer_box Filter Return
files=$(wait_window "^Select ASCII file to store to$" 10) || fail "the filter leads to no file dialog"
keys "$files" ctrl+a
type_text "$moved"
keys "$files" Return
wait_window_gone "^Select ASCII file to store to$" 10 || fail "the file's name leaves the file dialog open"
print_manager_if_asked
wait_file "$moved" 30 || fail "no file of the moved points"
report_settled
grep -q "Save transformation parameters" "$report" && fail "typed parameters are offered for saving"

# The listing's points (after the heading of the two systems, up to the
# empty line) moved as the parameters say, in the order the origins are
# listed, and the file's lines the same points with the same coordinates.
awk -v p="${parameters[*]}" -v file="$moved" '
  BEGIN { split(p, v, " "); y0 = v[1]; x0 = v[2]; Y0 = v[3]; X0 = v[4]; a = v[5]; b = v[6] }
  /^           From / { xFirst = ($2 + 0 == x0 + 0); next }
  /^                   =+   =+$/ { listing = 1; next }
  listing && NF == 0 { listing = 0 }
  listing {
    y = xFirst ? $3 : $2; x = xFirst ? $2 : $3
    Y = Y0 + a * (y - y0) + b * (x - x0); X = X0 + a * (x - x0) - b * (y - y0)
    first = xFirst ? X : Y; second = xFirst ? Y : X
    if ((first - $4) ^ 2 > 1e-6 || (second - $5) ^ 2 > 1e-6) { print "moved wrong: " $0; bad = 1 }
    if ((getline line < file) <= 0) { print "the file ends before " $1; exit 1 }
    n = split(line, f, ",")
    if (n != 13 || f[1] != $1 || f[2] != $4 || f[3] != $5) { print "listed " $0 " written " line; bad = 1 }
    count++
  }
  END {
    if ((getline line < file) > 0) { print "the file holds more than is listed: " line; exit 1 }
    if (count == 0) { print "no point listed"; exit 1 }
    print count " points"
    exit bad
  }' "$report" >"$work/check.txt" || fail "the listing and the file disagree: $(head -5 "$work/check.txt")"
echo "$(cat "$work/check.txt") moved and written"

quit_program_saving_nothing
