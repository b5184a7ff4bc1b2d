#!/usr/bin/env bash
# A string copied on the example site from Terrain, Strings, Copy String: the
# master KERB clicked along three points at 10 m and picked (No to going on
# with the selected string). The dialog "Copy String: KERB" offers the name
# CP_KERB; shifted 5 m along the horizontal axis (east) and 3 m along the
# vertical one (north), OK writes the family file of CP_KERB holding every
# vertex of KERB moved by that much at its height and selected; KERB's own
# file keeps its vertices and is no longer the selected string. Escape at
# the dialog, first, writes nothing.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_strings KERB

define_example_kerb
copy="$shared/Examples/Site.CP_KERB.str"

# The copy dialog for KERB, picked.
open_copy_dialog() {
  keys "$frame" alt+t t y
  question=$(wait_window "^Continue\?$" 10) || fail "no question whether to go on with the selected string"
  keys "$question" n
  wait_prompt copy_pick || fail "Terrain, Strings, Copy String asks for no string"
  click_drawing 4985 4988
  dialog=$(wait_window "^Copy String: KERB$" 10) || fail "no copy dialog for KERB"
}
open_copy_dialog
keys "$dialog" Escape
wait_window_gone "^Copy String: KERB$" 10 || fail "Escape leaves the copy dialog open"
[[ ! -e "$copy" ]] || fail "Escape at the copy dialog wrote $copy"
cmp "$work/clicked.str" "$strings" || fail "Escape at the copy dialog changed KERB's file"

open_copy_dialog
keys "$dialog" Tab ctrl+a
type_text 5
keys "$dialog" Tab ctrl+a
type_text 3
keys "$dialog" Return
wait_window_gone "^Copy String: KERB$" 10 || fail "OK leaves the copy dialog open"
wait_file "$copy" 10 || fail "OK wrote no file for CP_KERB"
cat >"$work/copied.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
master = read_strings(sys.argv[2]).get("KERB", [])
copy = read_strings(sys.argv[3]).get("CP_KERB", [])
if len(copy) != len(master) or any(abs(c[0] - m[0] - 5) > 1e-6 or abs(c[1] - m[1] - 3) > 1e-6 or
                                    abs(c[2] - m[2]) > 1e-9 for c, m in zip(copy, master)):
    sys.exit("CP_KERB %s, KERB %s" % ([c[:3] for c in copy], [m[:3] for m in master]))
print([c[:3] for c in copy])
PY
out=$(check_strings_file "$work/copied.py" "$copy") || fail "the copy is not KERB shifted 5 m east and 3 m north: $out"
cat >"$work/kept.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
# The selected flag: the last byte of the first block's header.
selected = lambda path: open(path, "rb").read()[12 + 221]
if read_strings(sys.argv[2]) != read_strings(sys.argv[3]):
    sys.exit("KERB's vertices changed")
if (selected(sys.argv[2]), selected(sys.argv[4])) != (0, 1):
    sys.exit("selected: KERB %d, CP_KERB %d" % (selected(sys.argv[2]), selected(sys.argv[4])))
print("ok")
PY
out=$(check_strings_file "$work/kept.py" "$work/clicked.str" "$copy") || fail "after the copy: $out"
expect_nothing_over_frame "the copy"
shot copied
quit_program
echo "a string copied shifted in plan into a family of its own; Escape at the dialog wrote nothing"
