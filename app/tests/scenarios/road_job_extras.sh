#!/usr/bin/env bash
# The road job's last stage on the Access Road, its VPIs in place: a road
# pipeline under it from manhole A1 at 0 through a bend at 20 to B2 at 40,
# its invert at 99.5, measured with Road, Pipes, Trench Volumes (a trench
# 1.2 m wide in its pay depth categories); a side road's T-intersection
# with it laid out in a layout file, loaded and calculated (Road,
# Intersections, Load and Calculate); then the road's long section (Road,
# Vertical, Edit Alignment) and its cross sections in the road window
# (Road, Sections, Graphical Editor), each shot as the user sees it.
# The trench's first category, 1.5 m deep, runs the whole 40 m: 1.2 by 1.5
# by 40 m; no category holds more than its band's width times its depth
# times its length; the whole trench is its width times its depth down to
# the invert, the ground's from the road's sections, times its length.
# The side road's edges start 3.5 m either side of its end and run onto
# the Access Road's near edge, 5 m from its centre line, out to the main
# road's stretch's ends, drawn in the road window. The long section draws the grade
# line (red) and the ground line (green); the road window the ground
# (green) and the design (olive) lines.
source "$(dirname "$0")/scenario_lib.sh" "$@"
# The intersection's pens, standing out on the road window's white.
mkdir -p "$user_folder"
printf "[Vazuv]\nIntersectionPens=1,6,8\n" >>"$user_folder/Tevan6.INI"
road_steps_alone
start_reporting_on_example_project
# A side road leaving the Access Road's first straight (east along 4976
# north) to the south at 30 m: the main road 5 m either side of its
# centre line from 5 m to 55 m, the side road 3.5 m either side out to
# 60 m south; curves of 18 m at both ends of its left edge, tapers on its
# right. The main road's left and right as seen from the intersection
# looking up the side road: its left to the east. Each row: east, north,
# level, widths and crossfalls.
layout="$shared/Examples/Side.int"
cat >"$layout" <<'INT'
[RoadLayout]
ML,5000.000,4976.000,102.800,5.000,5.000,-2.000,-2.000
MR,4950.000,4976.000,103.500,5.000,5.000,-2.000,-2.000
IP,4975.000,4976.000,103.100,3.500,3.500,-2.000,-2.000
P,4975.000,4916.000,104.000,3.500,3.500,-2.000,-2.000

[LeftLayout]
30.000,0.000,18.000,1.500,1
15.000
40.000,0.000,18.000,-1.000,1

[RightLayout]
0.000,10.000,18.000,1.500,2
15.000
0.000,4.000,16.000,-1.000,2
INT
add_access_road_vpis
printf '%s\n' "[PipeLong]" "MH1=A1,0,99.5,1,99.5" "MH2=,20,99.5,0,0" "MH3=B2,40,99.5,1,99.5" >>"$shared/Examples/Site.1.des"
# The ground line at the centre line in green in the long section, in the
# road window's sections too.
set_project_setting "$project" VertCurve Line1 "1,4,0.000,1,0.000"
set_project_setting "$project" Vazuv Line1 "1,4,1"
open_found_road
draw_up_output_bar 420 >/dev/null
run_trench_volumes
shot trench_volumes
"$python" - "$report" <<'PY' || fail "the trench volumes are not the trench's: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
total = text[text.index("  Total volume A1 to B2"):]
rows = re.findall(r"^\s+(\d+\.\d{3}) -\s+(\d+\.\d{3}) =\s+(\d+\.\d{3})\s+(\d+\.\d{3})\s*$", total, re.M)
if not rows:
    sys.exit("no category rows")
top, bottom, length, volume = map(float, rows[0])
if (top, bottom) != (0, 1.5) or abs(length - 40) > 0.001 or abs(volume - 1.2 * 1.5 * 40) > 0.01:
    sys.exit("first category %s, not 0 to 1.5 m over 40 m of %.3f m3" % (rows[0], 1.2 * 1.5 * 40))
for r in rows:
    top, bottom, length, volume = map(float, r)
    if volume > 1.2 * (bottom - top) * length + 0.01:
        sys.exit("category %s holds more than its band" % (r,))
# The whole trench: its width times its depth from the ground sections
# (every 5 m, the ground under the road's first straight, east along 4976
# north from 4945 east) down to the invert, along its 40 m.
import example_site
depths = [example_site.height(4945 + c, 4976) - 99.5 for c in range(0, 45, 5)]
want = 1.2 * sum(5 * (a + b) / 2 for a, b in zip(depths, depths[1:]))
whole = re.search(r"^\s*Total \(m3\)\s+=\s+(\d+\.\d{3})", total, re.M)
if not whole or abs(float(whole.group(1)) - want) > 0.01:
    sys.exit("the trench totals %s m3, its width, depth and length give %.3f" % (whole and whole.group(1), want))
print("trench %.3f m3" % want)
PY

# The road window's view, right of the legend and the tool bars, above its
# status line; $2 and $4 the pens' colours with what each draws.
lines_shown() {
  local name=$1 colour what least
  shift
  while (($#)); do
    colour=$1 what=$2
    shift 2
    least=$(count_pixels "$name" "$colour" "${box[@]}")
    (( least >= 40 )) || { missing="the $what ($least pixels of $colour)"; return 1; }
  done
}
# The road window's picture $1, taken again until it shows the lines.
road_window_shot() {
  local name=$1
  shift
  eval "$(client_area "$frame")"
  box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
  for _ in $(seq 1 20); do
    shot "$name"
    lines_shown "$name" "$@" && return 0
    sleep 0.5
  done
  fail "the $name does not show $missing"
}
load_and_calculate_intersection "$layout"
"$python" - "$report" <<'PY' || fail "the edges are not the side road's: $(cat "$report")"
import re, sys
text = open(sys.argv[1], errors="replace").read()
rows = {m.group(1): tuple(map(float, m.group(2, 3, 4, 5)))
        for m in re.finditer(r"^  ([LR]-\w+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)$", text, re.M)}
for side in "LR":
    keys = [side + "-" + k for k in ("Beg", "BCIn", "BCC", "ECC", "ECOut", "End")]
    if any(k not in rows for k in keys):
        sys.exit("no %s edge's key points: %s" % (side, sorted(rows)))
    # Each edge starts at the side road's end, 60 m south, 3.5 m either
    # side of it, and runs onto the main road's near (south) edge, 5 m
    # from its centre line, to the end of the main road's stretch on its
    # side (the left edge east to 5000, the right one west to 4950).
    east, north, _, chainage = rows[side + "-Beg"]
    if abs(north - 4916) > 0.001 or abs(abs(east - 4975) - 3.5) > 0.001 or chainage != 0:
        sys.exit("%s-Beg at %s" % (side, rows[side + "-Beg"]))
    east, north, _, _ = rows[side + "-End"]
    if abs(north - 4971) > 0.01 or abs(east - (5000 if side == "L" else 4950)) > 0.01:
        sys.exit("%s-End at %.3f, %.3f, not on the main road's edge at 4971 north" % (side, east, north))
    chainages = [rows[k][3] for k in keys]
    if chainages != sorted(chainages):
        sys.exit("%s chainages %s" % (side, chainages))
    # The curve's end onto the main road lies on its near edge too.
    if abs(rows[side + "-ECOut"][1] - 4971) > 0.01:
        sys.exit("%s-ECOut at %s, off the main road's edge" % (side, rows[side + "-ECOut"]))
PY
# The intersection in the road window: the main road and the edges in
# blue, its centre line in red, the construction lines in teal.
road_window_shot intersection "#0000ff" "edges" "#ff0000" "centre line" "#008080" "construction lines"

mode_by_menu "[Access Road]" alt+r v e || fail "Road, Vertical, Edit Alignment opens no road window: $(xdotool getwindowname "$frame")"
road_window_shot long_section "#ff0000" "grade line" "#00ff00" "ground line"
# The road window goes over from the long section to the cross sections.
mode_by_menu "[Access Road]" alt+r s g || fail "Road, Sections, Graphical Editor opens no road window: $(xdotool getwindowname "$frame")"
road_window_shot road_window "#00ff00" "ground line" "#808000" "design line"
quit_program_saving_nothing
echo "the trench measured in its bands, the intersection calculated onto the road, the long section and the road window shown"
