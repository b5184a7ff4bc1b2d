#!/usr/bin/env bash
# A T-intersection in the road window (Road, Intersections): Load reads an
# ".int" file beside the example project (a main road on an arc of radius
# 100, an intersecting road square to it, curves at both ends of the left
# edge and tapers on the right), Calculate lists both edges and draws the
# main road's far edge and both edges in blue, its centre line in red and
# the construction lines in teal (the Print Manager, when it asks, answered
# as it stands); the edges reach the main road and the listing names every
# key point of both edges. CAD Dump draws it into the drawing too, and one Undo
# takes that away.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
# Pens that stand out on the white window.
printf "[Vazuv]\nIntersectionPens=1,6,8\n" >>"$user_folder/Tevan6.INI"
start_program
find_example_project
layout="$shared/Examples/Tee.int"
cat >"$layout" <<'INT'
[RoadLayout]
ML,4935.721,4976.604,48.000,7.000,5.000,-2.000,-2.500
MR,5057.358,4981.915,49.000,6.000,8.000,-1.500,-2.000
IP,5000.000,5000.000,49.500,3.500,3.500,-2.000,-2.000
P,5000.000,5060.000,50.000,4.000,3.500,-2.000,-3.000

[LeftLayout]
30.000,0.000,18.000,1.500,1
15.000
40.000,0.000,18.000,-1.000,1

[RightLayout]
0.000,10.000,18.000,1.500,2
15.000
0.000,4.000,16.000,-1.000,2
INT
open_found_road

# The Road menu's Intersections group, five items from the menu's foot.
intersections_menu() { keys "$frame" alt+r Up Up Up Up Up Right "$@"; }
load_and_calculate_intersection "$layout"

# The road window, right of the legend and left of the pens' palette.
eval "$(client_area "$frame")"
area=($((X + 200)) $((Y + 200)) $((X + WIDTH - 80)) $((Y + HEIGHT - 140)))
blue='#0000ff'
red='#ff0000'
teal='#008080'
shown() {
  local colour
  for colour in "$blue" "$red" "$teal"; do
    (( $(count_pixels "$1" "$colour" "${area[@]}") >= 100 )) || return 1
  done
}
for _ in $(seq 1 20); do
  shot road_window
  shown road_window && break
  sleep 0.5
done
shown road_window || fail "the road window does not show the main road, its centre line, the construction lines and the edges"

"$python" - "$report" <<'PY' || fail "the edge listing is not the calculated intersection's: $(cat "$report")"
import re, sys
text = open(sys.argv[1], errors="replace").read()
rows = {m.group(1): tuple(map(float, m.group(2, 3, 4, 5)))
        for m in re.finditer(r"^  ([LR]-\w+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)$", text, re.M)}
for side in "LR":
    for key in ("Beg", "BCIn", "BCC", "ECC", "ECOut", "End"):
        if side + "-" + key not in rows:
            sys.exit("no %s-%s row" % (side, key))
# The left edge's curves list their centres, the right's tapers none.
if not re.search(r"^  L-CCIn ", text, re.M) or re.search(r"^  R-CCIn ", text, re.M):
    sys.exit("the centres listed are not the left edge's curves")
# Both edges start on the intersecting road, 60 from the main road, and end
# on its near edge (radius 105 and 106 about 5000,4900), chainages growing.
for side, near in (("L", 105.0), ("R", 106.0)):
    y, x, z, chg = rows[side + "-End"]
    if abs(((y - 5000) ** 2 + (x - 4900) ** 2) ** 0.5 - near) > 0.01:
        sys.exit("%s-End is off the main road's near edge" % side)
    chainages = [rows[side + "-" + k][3] for k in ("Beg", "BCIn", "BCC", "ECC", "ECOut", "End")]
    if chainages != sorted(chainages) or chainages[0] != 0.0:
        sys.exit("%s chainages %s" % (side, chainages))
    if abs(rows[side + "-Beg"][1] - 5060) > 0.001:
        sys.exit("%s-Beg is not at the intersecting road's point" % side)
print(rows["L-End"], rows["R-End"])
PY

# CAD Dump draws the intersection into the drawing as well: the windows
# tiled side by side show both, the drawing's tile (right) in blue; Edit,
# Undo takes the whole dump away again.
intersections_menu d
print_manager_if_asked
sleep 2
keys "$frame" alt+w v
eval "$(client_area "$frame")"
drawing=($((X + WIDTH * 9 / 16)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 140)))
for _ in $(seq 1 20); do
  shot cad_dump
  (( $(count_pixels cad_dump "$blue" "${drawing[@]}") >= 300 )) && break
  sleep 0.5
done
(( $(count_pixels cad_dump "$blue" "${drawing[@]}") >= 300 )) || fail "CAD Dump draws no edges into the drawing"
keys "$frame" alt+e u
for _ in $(seq 1 20); do
  shot undone
  (( $(count_pixels undone "$blue" "${drawing[@]}") == 0 )) && break
  sleep 0.5
done
(( $(count_pixels undone "$blue" "${drawing[@]}") == 0 )) || fail "Edit, Undo leaves the dumped intersection in the drawing"

quit_program_discarding_drawing
echo "the intersection was loaded, calculated, listed and drawn in the road window"
