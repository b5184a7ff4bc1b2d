#!/usr/bin/env bash
# Road, Chainage Index on the Access Road: Set Layer Field with the area
# indicator chosen (as the dialog opens) and 3 typed sets it on the work
# layer's record at every chainage of the range the range dialog offers, and
# lists each; List Layer Records then lists the same chainages with 3, the
# other fields as they were; List Chainage Records lists the chainage
# records of the range with their coordinates.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Vazuv WorkSurf 2
set_road_range 0,60
open_found_road

# The range dialog the command $1 opens next, accepted as it opens.
accept_range() {
  local range
  range=$(wait_window "^Chainage Range Details$" 10) || fail "$1 shows no \"Chainage Range Details\""
  shot "${2:-range}"
  accept_and_report "Chainage Range Details" "$range"
}

: >"$report"
dialog=$(window_by_menu "^Layer Field Editing$" alt+r i f) ||
  fail "Road, Chainage Index, Set Layer Field shows no \"Layer Field Editing\""
# From the field buttons to the value, which takes the 3 typed over it.
keys "$dialog" Tab
type_text 3
shot layer_field
keys "$dialog" Return
wait_window_gone "^Layer Field Editing$" 10 || fail "OK leaves \"Layer Field Editing\" open"
accept_range "Set Layer Field" layer_range
report_settled
tr -d '\r' <"$report" >"$work/set.txt"

list_chainage_index l "$work/listed.txt"
list_chainage_index c "$work/chainages.txt"
expect_nothing_over_frame "the chainage listing"
quit_program_saving_nothing

"$python" - "$work/set.txt" "$work/listed.txt" "$work/chainages.txt" <<'PY' || fail "the index listings are not as set: $(cat "$work/set.txt" "$work/listed.txt" "$work/chainages.txt")"
import re, sys
set_text, listed, chainages = (open(p).read() for p in sys.argv[1:4])
row = re.compile(r"^  +(\d+\.\d{3})  +(\d+) (.{9}) (\d)(.*)$", re.M)
for name, text in (("set", set_text), ("listed", listed)):
    if "  Surface Records" not in text or "  Listing :- " not in text:
        sys.exit("%s: no heading" % name)
set_rows = row.findall(set_text)
listed_rows = row.findall(listed)
walked = [float(r[0]) for r in set_rows]
# The Access Road has a chainage every 5 m: the range 0 to 60 takes 13.
if walked != [5.0 * i for i in range(13)]:
    sys.exit("set walked %s" % walked)
if [r[1] for r in set_rows] != ["3"] * 13 or set_rows != listed_rows:
    sys.exit("set %s, listed %s" % (set_rows, listed_rows))
records = re.findall(r"^  +(\d+\.\d{3})  +(-?\d+\.\d{3}) +(-?\d+\.\d{3})  +(-?\d+)   ([01])", chainages, re.M)
if [float(r[0]) for r in records] != walked:
    sys.exit("chainage records %s" % records)
# The road runs east from its start: the coordinates change along it.
if len({(r[1], r[2]) for r in records}) != len(records):
    sys.exit("chainage records repeat a point: %s" % records)
print(len(records))
PY
echo "Set Layer Field put area indicator 3 on layer 2 from 0 to 60, and both listings show the range's records"
