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
# Three chainages along the first straight, in coordinates 1000 (Y) and
# 2000 (X) short of the site's: ground sections of five points, and a level
# on old layer 20 at 0.
"$python" - "$old" <<'PY'
import sys
from quorvale_road import write
section = lambda c: [(o, 100.0 + c / 50 - abs(o) / 20) for o in (-10.0, -5.0, 0.0, 5.0, 10.0)]
write(sys.argv[1], [(c, 2976.0, 3945.0 + c, section(c), 100.5 if c == 0 else None) for c in (0.0, 50.0, 100.0)])
PY
printf '%s\n' "[Vazuv]" "Range=0,100" "" "[HorizontalAlignment]" "PI1,0,0,0,3945,2976,0" \
  "PI2,25,0,0,4030,2976,1" "PI3,0,0,0,4030,3038,2" "" "[LeftVertAlignment]" "0,100,0" "60,103,40" "120,101,0" \
  >"$shared/Examples/Old.D01"
open_found_road

# Road, then from the menu's foot: Service Clashes, Import and Export.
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
