#!/usr/bin/env bash
# Road, Chainage Index, Edit Chainage Record on the Access Road: "Chainage
# Record Edit" opens on the first chainage, Next chainage shows 5.000, and
# the skew typed there as 12 with the chainage switched off is saved; Edit
# Layer Record on the work layer (layer 2, as "Layer Edit" offers it) saves
# the user code 77 typed at the first chainage. List Chainage Records and
# List Layer Records then list just those changes over the range 0 to 60.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Vazuv WorkSurf 2
set_road_range 0,60
open_found_road

# Close (Escape) ends the editor $1.
close_editor() {
  keys "$2" Escape
  wait_window_gone "^$1$" 10 || fail "Close leaves \"$1\" open"
}

editor=$(window_by_menu "^Chainage Record Edit$" alt+r i e) ||
  fail "Road, Chainage Index, Edit Chainage Record shows no \"Chainage Record Edit\""
shot chainage_editor_opened
keys "$editor" alt+n
sleep 0.5
# The record shown puts the focus on the Y coord; two fields on is the skew.
keys "$editor" Tab Tab
type_text 12
keys "$editor" Tab space Return
shot chainage_editor
close_editor "Chainage Record Edit" "$editor"

choice=$(window_by_menu "^Layer Edit$" alt+r i r) ||
  fail "Road, Chainage Index, Edit Layer Record shows no \"Layer Edit\""
keys "$choice" Return
editor=$(wait_window "^Layer Record Edit$" 10) || fail "OK in \"Layer Edit\" shows no \"Layer Record Edit\""
sleep 0.5
# From the area indicator to the user code.
keys "$editor" Tab
type_text 77
keys "$editor" Return
shot layer_editor
close_editor "Layer Record Edit" "$editor"

list_chainage_index c "$work/chainages.txt"
list_chainage_index l "$work/layers.txt"
expect_nothing_over_frame "the index listings"
quit_program_saving_nothing

"$python" - "$work/chainages.txt" "$work/layers.txt" <<'PY' || fail "the listings do not show the edits: $(cat "$work/chainages.txt" "$work/layers.txt")"
import re, sys
chainages, layers = (open(p).read() for p in sys.argv[1:3])
records = re.findall(r"^  +(\d+\.\d{3})  +(-?\d+\.\d{3}) +(-?\d+\.\d{3})  +(-?\d+)   ([01])", chainages, re.M)
# The Access Road has a chainage every 5 m: 13 from 0 to 60.
if [float(r[0]) for r in records] != [5.0 * i for i in range(13)]:
    sys.exit("chainage records %s" % records)
edited = [(r[0], r[3], r[4]) for r in records if (r[3], r[4]) != ("0", "0")]
if edited != [("5.000", "12", "1")]:
    sys.exit("skews and off flags changed at %s" % edited)
# The coordinates of 5.000 are those of the road 5 m east of its start.
if len({(r[1], r[2]) for r in records}) != len(records):
    sys.exit("chainage records repeat a point: %s" % records)
codes = re.findall(r"^  +(\d+\.\d{3})  .* +(\d+)$", layers, re.M)
if [float(c[0]) for c in codes] != [5.0 * i for i in range(13)]:
    sys.exit("layer records %s" % codes)
changed = [c for c in codes if c[1] != codes[1][1]]
if changed != [("0.000", "77")]:
    sys.exit("user codes %s" % codes)
print(len(records))
PY
echo "Edit Chainage Record saved skew 12 and off at 5.000, Edit Layer Record user code 77 at 0.000, and the listings show just those"
