#!/usr/bin/env bash
# Road, Import/Export on the Access Road. First its sections and design file
# from a Quorvale road file (five chainages along the first straight, each
# with a section of seven points on old layer 1 and the vertical alignment's
# level on old layer 20), so that the road has what Ceaser's tables take.
# Then Ceaser Tables of layer 1: "Export to Ceaser files" lists the road's
# layers, and the ten tables beside the project hold the sides, the
# alignments and the surface, whose triangles shapely finds covering the
# strip between the outer offsets without overlap. Last Ceaser Design File
# into road 2: the file is road 2's design file under the name the road
# reads.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
examples="$shared/Examples"
"$python" - "$examples/Old.r01" <<'PY'
import sys
from quorvale_road import write
section = [(-12.0, 98.0), (-9.0, 99.5), (-3.5, 100.0), (0.0, 100.1), (3.5, 100.0), (8.0, 100.0), (10.0, 99.0)]
write(sys.argv[1], [(c, 4976.0, 4945.0 + c, section, 99.6 + c / 1000) for c in (0.0, 10.0, 20.0, 35.0, 50.0)])
PY
printf '%s\n' "[Vazuv]" "Range=0,50" "" "[HorizontalAlignment]" "PI1,0,0,0,4945,4976,0" "PI2,0,0,0,5030,4976,1" "" \
  "[LeftVertAlignment]" "0,99.6,0" "25,99.625,-80.25" "50,99.65,0" "" "[SuperElevation]" "0,-2,-2,3.5,3.5,0,1" \
  >"$examples/Old.D01"
printf '%s\n' "[Global]" "Version=6" "[Vazuv]" "Range=0,77" "; from Ceaser" >"$examples/Farm.des"
open_found_road

# Road, Import/Export (the menu's foot: Service Clashes, then it), Quorvale
# Road File, no constants, and the road's own sections given up.
keys "$frame" alt+r Up Up Right q
name_file "Quorvale File to Import\\.\\.\\." "$examples/Old.r01"
constants=$(wait_window "^Constants$" 10) || fail "the old road file asks for no constants"
keys "$constants" Return
asked=$(wait_window "^Overwrite$" 10) || fail "the road's section file is not offered for overwriting"
keys "$asked" y
wait_window_gone "^Overwrite$" 10 || fail "Yes leaves \"Overwrite\" open"
sleep 2
expect_nothing_over_frame "the old road file's import"

# Ceaser Tables: the first layer chosen from the keyboard.
keys "$frame" alt+r Up Up Right t
dialog=$(wait_window "^Export to Ceaser files$" 10) || fail "Ceaser Tables shows no \"Export to Ceaser files\""
keys "$dialog" Down
shot export_dialog
keys "$dialog" Return
told=$(wait_window "^Information$" 30) || fail "the export ends without its note"
shot export_told
keys "$told" Return
wait_window_gone "^Information$" 10 || fail "the export's note stays"
for table in XD XE XX XY YX YY XA XC CA XI; do
  [[ -f "$examples/Site$table.asc" ]] || fail "no table Site$table.asc"
done
"$python" - "$examples" <<'PY' || fail "the tables do not hold the road: $(head -n 3 "$examples"/Site*.asc)"
import sys
from shapely.geometry import Polygon
from shapely.ops import unary_union
folder = sys.argv[1]
table = lambda name: open("%s/Site%s.asc" % (folder, name)).read()
# One section all along: both sides falling 1 in 2 outwards, so both
# ratios positive (XY and YY), each at the first and the last chainage;
# the vertical alignment rising 0.01 m every 10 m moves the centre's offset.
assert table("XY") == "0.000\t2.000\t5.500\t-0.500\n50.000\t2.000\t5.500\t-0.500\n", table("XY")
assert table("YY") == "0.000\t2.000\t4.500\t0.000\n50.000\t2.000\t4.500\t0.000\n", table("YY")
assert table("XX") == "" and table("YX") == "", (table("XX"), table("YX"))
assert table("XI").splitlines() == ["%.3f\t%.3f" % (c, 0.5 - c / 1000) for c in (0, 10, 20, 35, 50)], table("XI")
assert table("XC") == "0.000\t99.600\t0.000\t0.000\n25.000\t99.625\t20.000\t60.000\n50.000\t99.650\t0.000\t0.000\n", table("XC")
assert table("XD") == "0.000\t-2.000\t-2.000\n" and table("XE") == "0.000\t3.500\t3.500\n", (table("XD"), table("XE"))
triangles = [Polygon([(v[0], v[1]), (v[3], v[4]), (v[6], v[7])])
             for v in ([float(x) for x in line.split()] for line in table("CA").splitlines() if line.strip())]
# Negative offsets to the left of travel: north of the road going east.
strip = Polygon([(4945.0, 4988.0), (4995.0, 4988.0), (4995.0, 4966.0), (4945.0, 4966.0)])
union = unary_union(triangles)
assert abs(union.area - sum(t.area for t in triangles)) < 1e-6, (union.area, sum(t.area for t in triangles))
assert union.symmetric_difference(strip).area < 1e-6, union.symmetric_difference(strip).area
print("%d triangles over %.3f m2" % (len(triangles), union.area))
PY

# Ceaser Design File into road 2.
keys "$frame" alt+r Up Up Right d
name_file "Open" "$examples/Farm.des"
dialog=$(wait_window "^Import Ceser design$" 10) || fail "the design file asks for no road"
keys "$dialog" Down
shot import_dialog
keys "$dialog" Return
told=$(wait_window "^Information$" 10) || fail "the import tells nothing"
keys "$told" Return
wait_window_gone "^Information$" 10 || fail "the import's note stays"
cmp -s "$examples/Farm.des" "$examples/Site.2.des" || fail "road 2's design file is not the Ceaser file: $(ls "$examples")"
quit_program_saving_nothing
echo "the Access Road went to Ceaser's ten tables, its surface covering its strip, and a Ceaser design file became road 2's"
