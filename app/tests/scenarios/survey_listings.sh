#!/usr/bin/env bash
# The point listings in Survey mode on the example project. Survey,
# Listings, Coordinates and Heights: "Listing Details" with Sorted chosen and
# the sort by name (its picture taken), "Constants" and the filter sheet as
# they are; every point of the database is listed once, in the order of the
# names' keys worked here from the database file (letters, then the number's
# value, then the rest), with its stored coordinates, height ("." for zero)
# and surface, and the count; the listing's picture is taken. Then Survey,
# Listings, Schedule YX Comment: a point typed into "Manual Listing" with a
# comment longer than its column, Print (its picture taken), Cancel; the
# schedule lists the point's stored coordinates, the comment cut to 24
# characters.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized
draw_up_output_bar 420 >/dev/null

: >"$report"
dialog=$(menu_dialog "Listing Details" alt+u g h) || fail "Survey, Listings, Coordinates and Heights shows no \"Listing Details\""
sleep 0.5
# "File" has the focus; the arrow moves the choice on to "Sorted", which
# opens the sort keys with "Name" chosen.
keys "$dialog" Down
shot listing_details
keys "$dialog" Return
wait_window_gone "^Listing Details$" 10 || fail "OK leaves \"Listing Details\" open"
answer_box Constants Return
answer_box Filter Return
print_manager_if_asked
report_lists "^  [0-9]* points listed" "Coordinates and Heights"
report_settled
shot sorted_listing
tr -d '\r' <"$report" >"$work/listing.txt"
"$python" - "$database" "$work/listing.txt" <<'PY' || fail "the sorted listing is not the database's points by name"
import re, sys
from point_database import point_list
database, listing = sys.argv[1:3]
def key(name):
    # The listing's order: the letters (codes from ":" on), the number
    # after them by value, then the rest, a missing part sorting last.
    name = name.strip()
    i = 0
    while i < len(name) and name[i] >= ":":
        i += 1
    j = i
    while j < len(name) and name[j].isdigit():
        j += 1
    prefix = name[:i].encode() + b"z" * (16 - i)
    return (prefix, int(name[i:j] or "0"), name[j:].encode() + b":" * (16 - len(name) + j))
points = point_list(database)
lines = open(listing).read().split("\n")
listed = []
at = next(i for i, line in enumerate(lines) if line.startswith("  Constants")) + 2
while lines[at]:
    listed.append(lines[at])
    at += 1
if lines[at + 1] != "  %d points listed" % len(points):
    sys.exit("the count reads %r for %d points" % (lines[at + 1], len(points)))
names = [line[2:18].rstrip() for line in listed]
if sorted(names) != sorted(p[0] for p in points):
    sys.exit("listed %d names, the database holds %d" % (len(names), len(points)))
keys = [key(n) for n in names]
if keys != sorted(keys):
    first = next(i for i in range(1, len(keys)) if keys[i] < keys[i - 1])
    sys.exit("%s listed before %s" % (names[first - 1], names[first]))
stored = {p[0]: p for p in points}
for line in listed:
    name = line[2:18].rstrip()
    _, y, x, z, surface = stored[name]
    fields = line[18:].split()
    height = "." if abs(z) <= 1e-12 else "%.3f" % z
    if fields != ["%.3f" % y, "%.3f" % x, height, str(surface)]:
        sys.exit("%s listed as %s, stored %.3f %.3f %.3f on %d" % (name, fields, y, x, z, surface))
print("%d points listed in the names' order" % len(listed))
PY

first=$("$python" -c "
import sys
from point_database import point_list
print(sorted(p[0] for p in point_list(sys.argv[1]) if p[0])[0])" "$database")
: >"$report"
keys "$frame" alt+u g m
answer_box Constants Return
print_manager_if_asked
dialog=$(wait_window "^Manual Listing$" 10) || fail "Schedule YX Comment shows no \"Manual Listing\""
sleep 0.5
# The point name has the focus, its text selected; the comment is the next
# field open.
type_text "$first"
xdotool key Tab
xdotool key ctrl+a
type_text "a comment longer than its column"
keys "$dialog" Return
sleep 0.5
shot manual_listing
keys "$dialog" Escape
wait_window_gone "^Manual Listing$" 10 || fail "Cancel leaves \"Manual Listing\" open"
report_lists "a comment longer than it" "Schedule YX Comment"
report_settled
tr -d '\r' <"$report" >"$work/schedule.txt"
"$python" - "$database" "$work/schedule.txt" "$first" <<'PY' || fail "the schedule is not the point's line: $(cat "$work/schedule.txt")"
import sys
from point_database import point_list
database, schedule, name = sys.argv[1:4]
_, y, x, z, surface = next(p for p in point_list(database) if p[0] == name)
want = "  %-16s  %12.3f %12.3f    %-24.24s" % (name, y, x, "a comment longer than its column")
lines = open(schedule).read().split("\n")
if want not in lines:
    sys.exit("no line %r" % want)
print(want)
PY

quit_program_saving_nothing
