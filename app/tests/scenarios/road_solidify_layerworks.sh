#!/usr/bin/env bash
# Road, Sections, Solidify Layerworks on the Access Road once Apply Template
# has worked its sections (layer 2) with a template of two layers: OK in
# "Solidify Layerworks" stores each layer as a road layer of its own from
# layer 3 on, and List Sections of layer 3 lists the surfacing at each
# chainage the run went through, as the run reported it: from its top at
# the left edge down 0.04 m, along its crowned underside to the right edge
# and up to its top again. The graphical section editor then draws the two
# solidified layers (3 and 4) in the pens of their section lines.
source "$(dirname "$0")/scenario_lib.sh" "$@"
road_steps_alone
start_reporting_on_example_project
template="$shared/Examples/Layers.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\nLine1=0,-100,100,0,0.04,Surfacing\nLine2=0,-100,100,0,0.15,Base\n' >"$template"
printf '[TemplateIndex]\n1,%s,Layers\n' "$template" >>"$shared/Examples/Site.1.des"
set_project_setting "$project" Vazuv WorkSurf 2
set_project_setting "$project" Vazuv BaseSurf 1
# The ground in green, the design in olive, the surfacing in magenta and the
# base in blue; the template's own layerworks are not drawn.
for line in "Line1 1,4,1" "Line2 2,2,1" "Line3 3,11,1" "Line4 4,8,1"; do
  set_project_setting "$project" Vazuv ${line% *} "${line#* }"
done
set_project_setting "$project" Vazuv ShowLayers 0
open_found_road
apply_templates_over_range

: >"$report"
dialog=$(window_by_menu "^Solidify Layerworks$" alt+r s d) ||
  fail "Road, Sections, Solidify Layerworks shows no \"Solidify Layerworks\""
shot settings
accept_and_report "Solidify Layerworks" "$dialog"
# Both dialogs open on the whole road, which ends at 136.270.
report_lists "^  Chainage 136.270" "Solidify Layerworks"
report_settled
tr -d '\r' <"$report" >"$work/solidify.txt"

: >"$report"
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
# The layer box, after the range and the list type, opens on layer 1.
keys "$dialog" Tab Tab Tab Down Down
shot listing_details
accept_and_report "Listing Details" "$dialog"
report_lists "^  Station :- 136.270 " "List Sections"
report_settled
shot listed
expect_nothing_over_frame "the section listing"

mode_by_menu "[Access Road]" alt+r s g || fail "Road, Sections, Graphical Editor opens no road window: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
# The road window's view, right of the legend and the tool bars, above its
# status line.
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
layers_drawn() {
  local colour_what colour least
  for colour_what in "#ff00ff:surfacing (layer 3)" "#0000ff:base (layer 4)" "#00ff00:ground"; do
    colour=${colour_what%%:*}
    least=$(count_pixels section_editor "$colour" "${box[@]}")
    (( least >= 150 )) || { missing="the ${colour_what#*:} ($least pixels of $colour)"; return 1; }
  done
}
for _ in $(seq 1 20); do
  shot section_editor
  layers_drawn && break
  sleep 0.5
done
layers_drawn || fail "the section editor does not draw $missing in ${box[*]}"
quit_program_saving_nothing
tr -d '\r' <"$report" >"$work/listing.txt"

"$python" - "$work/solidify.txt" "$work/listing.txt" <<'PY' || fail "the listing is not the solidified surfacing: $(cat "$work/listing.txt")"
import re, sys
solidify = open(sys.argv[1]).read()
listing = open(sys.argv[2]).read()
number = r"(-?\d+\.\d{3})"
# The run's report: each chainage, then each layer's points four to a line.
run = {}
for block in re.split(r"^  Chainage ", solidify, flags=re.M)[1:]:
    chainage = float(block.split()[0])
    surfacing = re.search(r"^  Layer 3 - Surfacing\n((?:    .*\n)+)", block, re.M)
    if not surfacing:
        sys.exit("the run gave no surfacing at %.3f" % chainage)
    values = [float(v) for v in re.findall(number, surfacing.group(1))]
    run[chainage] = list(zip(values[0::2], values[1::2]))
if "  Listing Cross Sections" not in listing:
    sys.exit("no heading")
listed = {}
for block in re.split(r"^  Station :- ", listing, flags=re.M)[1:]:
    head = block.split("\n", 1)[0].split(None, 1)
    chainage = float(head[0])
    if len(head) < 2 or head[1].strip() != "Surfacing":
        sys.exit("at %.3f the layer listed is %s" % (chainage, head[1:]))
    listed[chainage] = [(float(m.group(1)), float(m.group(2))) for m in
                        re.finditer(r"^\s+\d+\s+%s\s+%s\s*$" % (number, number), block, re.M)]
if not run or sorted(listed) != sorted(run):
    sys.exit("chainages %s listed, %s solidified" % (sorted(listed), sorted(run)))
for chainage, points in listed.items():
    want = run[chainage]
    if len(points) != 5 or len(want) != 5:
        sys.exit("at %.3f %d points listed, %d solidified" % (chainage, len(points), len(want)))
    # The stored outline keeps its edge points a millimetre apart.
    if any(abs(a[0] - b[0]) > 0.0015 or abs(a[1] - b[1]) > 0.0005 for a, b in zip(points, want)):
        sys.exit("at %.3f listed %s, solidified %s" % (chainage, points, want))
    (_, top_left), (o2, under_left), (o3, under_centre), (o4, under_right), (_, top_right) = points
    if not (abs(o2 + 4) < 0.0015 and abs(o3) < 0.0005 and abs(o4 - 4) < 0.0015):
        sys.exit("at %.3f the underside runs %s, not from edge to edge" % (chainage, points))
    if abs(top_left - under_left - 0.04) > 0.0015 or abs(top_right - under_right - 0.04) > 0.0015:
        sys.exit("at %.3f the surfacing is not 0.04 m thick at the edges: %s" % (chainage, points))
    if under_centre <= max(under_left, under_right):
        sys.exit("at %.3f the underside has no crown: %s" % (chainage, points))
print(len(listed))
PY
echo "Solidify Layerworks stored the surfacing as layer 3 at each chainage, and List Sections of layer 3 lists it as the run gave it"
