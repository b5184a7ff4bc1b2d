#!/usr/bin/env bash
# Road, Import/Export, Quorvale Road File on the Access Road: an old road
# file of three chainages (written here from the format's byte table, with
# ground sections of five points on old layer 1 and one level on old layer
# 20) and its design file "Old.D01" beside it, in plan coordinates 1000 and
# 2000 short of the site's. The file chosen, the constants 1000 and 2000
# typed and the road's own section file given up: the design file is the
# old one's in the rows of version 6.0, its PIs on the site, the PI sheet
# shows them, and the road saved at exit holds the three chainages.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
old="$shared/Examples/Old.r01"
"$python" - "$old" <<'PY'
import struct, sys

records = {}


def put(n, at, fmt, *values):
    record = records.setdefault(n, bytearray(80))
    struct.pack_into("<" + fmt, record, at, *values)


# Chainage records 1, 2, 3 at 0, 50 and 100 along the first straight;
# each with its layer 1 record (4, 6, 8) and its points (5, 7, 9), and
# layer 20 (10, 11) at 0.
put(0, 9, "H", 2)
for i, (record, chainage) in enumerate([(1, 0.0), (2, 50.0), (3, 100.0)]):
    put(record, 1, "dHH", chainage, record - 1 if record > 1 else 0, record + 1 if record < 3 else 0)
    put(record, 23, "H", 4 + 2 * i)
    put(record, 63, "dd", 2976.0, 3945.0 + chainage)
    put(4 + 2 * i, 11, "H", 5 + 2 * i)
    put(5 + 2 * i, 11, "Hh", 0, 5)
    for p, offset in enumerate([-10.0, -5.0, 0.0, 5.0, 10.0]):
        put(5 + 2 * i, 20 + 10 * p, "ffBB", offset, 100.0 + chainage / 50 - abs(offset) / 20, 0, 0)
put(1, 61, "H", 10)
put(10, 11, "H", 11)
put(11, 11, "Hh", 0, 1)
put(11, 20, "ffBB", 0.0, 100.5, 0, 0)
with open(sys.argv[1], "wb") as out:
    for n in range(max(records) + 1):
        out.write(records.get(n, bytearray(80)))
PY
printf '%s\n' "[Vazuv]" "Range=0,100" "" "[HorizontalAlignment]" "PI1,0,0,0,3945,2976,0" \
  "PI2,25,0,0,4030,2976,1" "PI3,0,0,0,4030,3038,2" "" "[LeftVertAlignment]" "0,100,0" "60,103,40" "120,101,0" \
  >"$shared/Examples/Old.D01"
open_found_road

# Road, then from the menu's foot: Service Clashes, Import/Export.
keys "$frame" alt+r Up Up Right
keys "$frame" q
name_file "Quorvale File to Import\\.\\.\\." "$old"
constants=$(wait_window "^Constants$" 10) || fail "the old road file asks for no constants"
keys "$constants"
fill_fields 1000 2000 0
shot constants
keys "$constants" Return
wait_window_gone "^Constants$" 10 || fail "OK leaves \"Constants\" open"
asked=$(wait_window "^Overwrite$" 10) || fail "the road's section file is not offered for overwriting"
keys "$asked" y
wait_window_gone "^Overwrite$" 10 || fail "Yes leaves \"Overwrite\" open"
sleep 2
expect_nothing_over_frame "the import"

"$python" - "$shared/Examples/Site.1.des" <<'PY' || fail "the design file is not the old one's: $(cat "$shared/Examples/Site.1.des")"
import sys
text = open(sys.argv[1]).read()
want = ("[Global]\nVersion=6.0\n\n[Vazuv]\nRange=0,100\n\n[HorizontalAlignment]\n"
        "PI1,0.000,0.000,0.000,4945.000,4976.000,0,0.000\n"
        "PI2,25.000,0.000,0.000,5030.000,4976.000,1,0.000\n"
        "PI3,0.000,0.000,0.000,5030.000,5038.000,2,0.000\n\n"
        "[LeftVertAlignment]\n0.000,100.000,0.000\n60.000,103.000,40.000\n120.000,101.000,0.000\n\n"
        "[Carriageways]\nDual=0\n\n")
assert text.startswith(want), text
PY
mode_by_menu "[Horizontal Alignment - Access Road]" alt+r h e || fail "Road, Horizontal, Edit Alignment shows no sheet"
sleep 1
shot pi_sheet
exit_saving_road
"$python" - "$shared/Examples/Site.1.sec" <<'PY' || fail "the saved road does not hold the old file's chainages"
import sys
from road_section_file import chainages
found = chainages(sys.argv[1])
assert found == [0.0, 50.0, 100.0], found
PY
echo "the Quorvale road file and its design file became the Access Road's sections and design file, moved by the constants"
