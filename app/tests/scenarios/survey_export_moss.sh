#!/usr/bin/env bash
# The MOSS GENIO exports in Survey mode on the example project. In Terrain
# mode the master string KERB is clicked along three points at 10 m and its
# child banked 2.5 m out. Survey, Export, MOSS GENIO Strings: the file
# named, "Select String to export. " shows KERB with its child below it
# (pictured), KERB chosen: the file holds KERB and the strings below it,
# depth first, their vertices as the strings file holds them, in the GENIO
# layout. (survey_export_moss_points.sh: the points' export.)
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_string KERB
define_example_kerb
bank_child_string 7 -4 2.5 "4985 4998"
sleep 2
mode_by_menu "[Survey mode]" alt+o s || fail "Modes, Survey leaves the caption at: $(xdotool getwindowname "$frame")"

# Survey, Export, MOSS GENIO Strings: KERB, the family's head, chosen.
save_title="Select MOSS file to write to\\.\\.\\."
keys "$frame" alt+u e s
# The file is written once the string is chosen.
name_file "$save_title" "$work/kerb.dtl"
tree=$(wait_window "^Select String to export\\. $" 10) || fail "no \"Select String to export. \" follows the file"
keys "$tree" Home
shot string_tree
keys "$tree" Return
wait_window_gone "^Select String to export\\. $" 10 || fail "OK leaves \"Select String to export. \" open"
wait_file "$work/kerb.dtl" 30 || fail "no GENIO file of the strings"
sleep 1
cat >"$work/kerb_check.py" <<'PY'
import struct, sys
from genio_file import genio
data = open(sys.argv[2], "rb").read()
blocks = {}
for at in range(12, len(data) - 3921, 3922):
    text = lambda start: data[at + start:at + start + 32].split(b"\0")[0].decode()
    count = struct.unpack_from("<h", data, at + 72)[0]
    vertices = [struct.unpack_from("<dddd", data, at + 222 + 74 * v) for v in range(count)]
    blocks[text(0)] = {"children": (text(77), text(109)), "next": text(173), "vertices": vertices}
def vertices(name):
    found, seen = [], set()
    while name and name not in seen and name in blocks:
        seen.add(name)
        found += blocks[name]["vertices"]
        name = blocks[name]["next"]
    # (y, x, z) of each (chainage, x, y, z), in chainage order.
    return [(v[2], v[1], v[3]) for v in sorted(found)]
# The tree below KERB, depth first: a string, then its first child's tree,
# then its second's.
def tree(name):
    if not name or name not in blocks:
        return []
    return [(name, vertices(name))] + sum((tree(child) for child in blocks[name]["children"]), [])
strings = tree("KERB")
if len(strings) < 2:
    sys.exit("KERB has no child in the strings file")
expected = genio(strings)
written = open(sys.argv[3]).read()
if written != expected:
    sys.exit("written:\n%s\nexpected:\n%s" % (written, expected))
print(" ".join(name for name, _ in strings))
PY
out=$(check_strings_file "$work/kerb_check.py" "$work/kerb.dtl") || fail "the strings' GENIO file is not KERB and its child: $out"

quit_program_saving_nothing
