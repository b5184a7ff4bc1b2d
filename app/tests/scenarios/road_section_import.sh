#!/usr/bin/env bash
# Road, Import and Export, Import Cross Sections on the Access Road: a
# cross-section file of two sections chosen, the layout dialog shows its
# first lines under the column ruler, in a fixed-pitch face; OK with the
# layout as it opens and the range dialog's range and layer 5 store both
# sections, listed in the report with their points in offset order; List
# Sections of layer 5 then lists the same points, and Export Cross Sections
# of layer 5 writes them back in the file's own lines.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Vazuv BaseSurf 5
set_project_setting "$project" Vazuv WorkSurf 5
set_road_range 0,60
sections="$work/sections.dat"
printf '%s\n' "Chainage,10.000,Pts,3" "4.000,101.250,2" "-4.000,100.750,1" "0.000,101.500,0" " " \
  "Chainage,25.000,Pts,2" "-3.500,99.125,4" "3.500,99.375,3" " " >"$sections"
open_found_road

: >"$report"
keys "$frame" alt+r d c
name_file "ASCII File to Import..." "$sections"
layout=$(wait_window "^ASCII Cross Section File Details$" 10) ||
  fail "Import Cross Sections shows no \"ASCII Cross Section File Details\""
shot import_layout
# The preview is the list across the top: the ruler's digits and the
# file's lines are dark text on its light ground.
eval "$(xdotool getwindowgeometry --shell "$layout")"
dark=$("$python" - "$work/shots/import_layout.png" "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT * 2 / 5)) <<'PY'
import sys
from PIL import Image
box = tuple(int(v) for v in sys.argv[2:6])
region = Image.open(sys.argv[1]).convert("L").crop(box)
print(sum(1 for v in region.getdata() if v < 90))
PY
)
(( dark > 400 )) || fail "the layout dialog's preview shows no text ($dark dark pixels)"
keys "$layout" Return
wait_window_gone "^ASCII Cross Section File Details$" 10 || fail "OK leaves the layout dialog open"
range=$(wait_window "^ASCII Cross Section Import Details$" 10) || fail "no \"ASCII Cross Section Import Details\" follows"
shot import_range
accept_and_report "ASCII Cross Section Import Details" "$range"
report_settled
tr -d '\r' <"$report" >"$work/imported.txt"

: >"$report"
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
accept_and_report "Listing Details" "$dialog"
report_settled
expect_nothing_over_frame "the section listing"

exported="$work/exported.dat"
keys "$frame" alt+r d e
range=$(wait_window "^ASCII Cross Section Export$" 10) || fail "Export Cross Sections shows no \"ASCII Cross Section Export\""
keys "$range" Return
wait_window_gone "^ASCII Cross Section Export$" 10 || fail "OK leaves the export's range dialog open"
name_file "Select ASCII file to store to" "$exported"
print_manager_if_asked
wait_file "$exported" 30 || fail "no exported file $exported"
expect_nothing_over_frame "the export"
quit_program_saving_nothing
expected=$(printf '%s\n' "Chainage,10.000,Pts,3" "-4.000,100.750,1" "0.000,101.500,0" "4.000,101.250,2" " " \
  "Chainage,25.000,Pts,2" "-3.500,99.125,4" "3.500,99.375,3" " ")
[[ "$(cat "$exported")" == "$expected" ]] || fail "the export wrote: $(cat "$exported")"
tr -d '\r' <"$report" >"$work/listed.txt"

"$python" - "$work/imported.txt" "$work/listed.txt" <<'PY' || fail "the import is not as the file: $(cat "$work/imported.txt") $(cat "$work/listed.txt")"
import re, sys
imported, listed = (open(p).read() for p in sys.argv[1:3])
if "  Cross Section Import\n  ====================\n" not in imported:
    sys.exit("no heading")
blocks = {}
for block in re.split(r"^  Chainage +", imported, flags=re.M)[1:]:
    lines = block.splitlines()
    blocks[float(lines[0])] = [tuple(map(float, l.split())) for l in lines[1:] if l.strip()]
expected = {10.0: [(-4.0, 100.75), (0.0, 101.5), (4.0, 101.25)], 25.0: [(-3.5, 99.125), (3.5, 99.375)]}
if blocks != expected:
    sys.exit("imported %s" % blocks)
for chainage, points in expected.items():
    station = re.search(r"^  Station :- %.3f .*?(?=^  Station :- |\Z)" % chainage, listed, re.M | re.S)
    if not station:
        sys.exit("no listing at %.3f" % chainage)
    rows = [(float(a), float(b)) for a, b in re.findall(r"^\s+\d+\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})", station.group(0), re.M)]
    if rows != points:
        sys.exit("listed at %.3f: %s" % (chainage, rows))
PY
