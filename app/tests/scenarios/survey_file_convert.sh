#!/usr/bin/env bash
# The file conversion and view in Survey mode on the example project, which
# they do not touch: Survey, Tools, File Conversion with a comma-delimited
# source filtered on its first item by the project's name pattern K*, and a
# fixed-column destination of name, Y, X and height with the running line
# number in item 5; every kept line is listed and written as the columns put
# it, numbered without gaps, and a line of 300 characters comes through as
# one line. Then Survey, Tools, View File lists the written file under its
# column ruler. Pictures of the destination's details and of both listings.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Terrain NameFilt "K*,--,--,--,--,NONE,--,--,--,--,8192"
open_example_in_survey_mode sized
draw_up_output_bar 380 >/dev/null

source_file="$work/points.dat"
converted="$work/columns.dat"
long_name="K$(printf 'L%.0s' $(seq 1 280))"
printf '%s\n' "K1,1502.125,-3021.5,101.25" "P7,10,20,30" "K12, 88.5 ,-0.25,7" "Q1,1,2,3" \
  "$long_name,5,6,7" "K3,,9.75," >"$source_file"

# Typed into the focused field, its text replaced; then the next field.
field() {
  xdotool key ctrl+a
  type_text "$1"
  xdotool key Tab
  sleep 0.1
}

: >"$report"
keys "$frame" alt+u t f
print_manager_if_asked
dialog=$(wait_window "^File Format$" 10) || fail "Survey, Tools, File Conversion shows no \"File Format\""
# Source: ASCII delimited; destination: Fixed columns, as at first.
keys "$dialog" Down
keys "$dialog" Return
wait_window_gone "^File Format$" 10 || fail "OK leaves \"File Format\" open"

dialog=$(wait_window "^Source File Format$" 10) || fail "a delimited source shows no \"Source File Format\""
# Fields 1 to 10 as they stand, the delimiter 44; the name filter on item 1.
for _ in $(seq 1 11); do xdotool key Tab; sleep 0.05; done
xdotool key space
sleep 0.3
keys "$dialog" Return
wait_window_gone "^Source File Format$" 10 || fail "OK leaves \"Source File Format\" open"

dialog=$(wait_window "^Destination File Format$" 10) || fail "the source leads to no \"Destination File Format\""
xdotool windowmove --sync "$dialog" 1180 40 2>/dev/null || xdotool windowmove "$dialog" 1180 40
sleep 0.5
keys "$dialog"
# Name 1-18, Y 20-31, X 33-44, height 46-54, the line number 56-60; the rest
# of the items in no columns.
for pair in "1 18" "20 31" "33 44" "46 54" "56 60" "0 0" "0 0" "0 0" "0 0" "0 0"; do
  read -r start stop <<<"$pair"
  field "$start"
  field "$stop"
done
# Past the source's disabled switch to the line number's switch and item.
xdotool key space Tab
field 5
sleep 0.3
shot destination_details
keys "$dialog" Return
wait_window_gone "^Destination File Format$" 10 || fail "OK leaves \"Destination File Format\" open"

filter=$(wait_window "^Filter$" 10) || fail "the source's name filter shows no filter sheet"
keys "$filter" Return
wait_window_gone "^Filter$" 10 || fail "OK leaves the filter sheet open"
files=$(wait_window "^Select ASCII file to convert\\.\\.\\.$" 10) || fail "the formats lead to no file dialog"
keys "$files" ctrl+a
type_text "$source_file"
keys "$files" Return
wait_window_gone "^Select ASCII file to convert\\.\\.\\.$" 10 || fail "the source's name leaves its file dialog open"
files=$(wait_window "^ASCII file to store to\\.\\.\\.$" 10) || fail "the source leads to no file dialog to store to"
keys "$files" ctrl+a
type_text "$converted"
keys "$files" Return
wait_window_gone "^ASCII file to store to\\.\\.\\.$" 10 || fail "the destination's name leaves its file dialog open"
wait_file "$converted" 30 || fail "no converted file"
report_lists "^  File Transformation$" "the conversion"
report_settled

# The lines worked here from the source: the K lines kept, their items
# trimmed and put in the columns, numbered 1, 2 ...
"$python" - "$source_file" "$converted" "$report" <<'PY' || fail "the conversion is not what the columns give"
import sys
source, converted, report = sys.argv[1:4]
columns = [(1, 18), (20, 31), (33, 44), (46, 54), (56, 60)]
expected, number = [], 1
for line in open(source).read().splitlines():
    fields = line.split(",")
    if not fields[0].strip().startswith("K"):
        continue
    items = [f.strip(" ") for f in fields[:4]] + [""] * (4 - len(fields[:4]))
    items.append(str(number))
    built = [" "] * 255
    for item, (start, stop) in zip(items, columns):
        for at, c in enumerate(item[: stop - start + 1]):
            built[start - 1 + at] = c
    expected.append("".join(built).rstrip(" "))
    number += 1
written = open(converted).read().splitlines()
if written != expected:
    sys.exit("written %r, worked %r" % (written, expected))
listed = [l.rstrip("\r\n").rstrip(" ") for l in open(report, encoding="latin-1")]
start = listed.index("  File Transformation")
if listed[start + 2 : start + 2 + len(expected)] != expected:
    sys.exit("listed %r" % listed[start:])
print(len(expected), "lines kept of 6, numbered 1 to", number - 1)
PY

: >"$report"
keys "$frame" alt+u t v
print_manager_if_asked
files=$(wait_window "^Select ASCII file to view$" 10) || fail "Survey, Tools, View File shows no file dialog"
keys "$files" ctrl+a
type_text "$converted"
keys "$files" Return
wait_window_gone "^Select ASCII file to view$" 10 || fail "the file's name leaves its file dialog open"
report_lists "^  Data Structure Review$" "the view"
report_settled
tr -d '\r' <"$report" >"$work/view.txt"
grep -qx "12345678901234567890123456789012345678901234567890123456789012345678901234567890" "$work/view.txt" ||
  fail "the view lists no column ruler: $(head -8 "$work/view.txt")"
[[ $(grep -c "^K" "$work/view.txt") == 4 ]] || fail "the view lists not the file's four lines: $(cat "$work/view.txt")"
shot view_listing
echo "converted and viewed"

quit_program_saving_nothing
