#!/usr/bin/env bash
# A fence on the example site from the terrain mode's Terrain, Fences and
# Polygons menu: four clicked corners and a click back
# on the first, named POND; Show Fences lists its area. The project
# saved holds POND in its fence names and its closed outline node by node,
# and the area listed is what those nodes enclose.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_site

keys "$frame" alt+t e d
wait_prompt fence_prompt || fail "Terrain, Fences and Polygons, Define Fence asks for no start point"
for corner in "5015 4985" "5034 4988" "5031 5013" "5012 5009" "5015.2 4985.2"; do
  # shellcheck disable=SC2086
  click_drawing $corner
done
name=$(wait_window "^Select Fence$" 10) || fail "the closed polygon asks for no fence name"
type_text POND
keys "$name" Return
wait_window_gone "^Select Fence$" 10 || fail "OK leaves the fence name open"
keys "$frame" Escape
sleep 1

shot before_display
keys "$frame" alt+t e f
accept_print_manager "Display Fences"
# The fence shows filled in pen 24 over the area its corners enclose (the
# square metres the corners give, in the view's pixels a metre): all but
# its name's box and the points' marks in it.
read -r metres pixels_a_metre <<<"$("$python" - "$view" <<'PY'
import sys
corners = [(5015, 4985), (5034, 4988), (5031, 5013), (5012, 5009)]
area = abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(corners, corners[1:] + corners[:1]))) / 2
d0x, _, d1x, _, s0x, _, s1x, _ = (float(v) for v in sys.argv[1].split())
print(area, (s1x - s0x) / (d1x - d0x))
PY
)"
filled=$(awk -v a="$metres" -v s="$pixels_a_metre" 'BEGIN {printf "%d", a * s * s * 0.85}')
expect_pixels before_display fences '#ffaaab' "> $filled" "Display Fences does not fill POND" $(drawing_box 5012 4985 5034 5013)
keys "$frame" Escape
sleep 1
expect_nothing_over_frame "the fence commands"

keys "$frame" ctrl+s
sleep 2
quit_program
wait_file "$report" || fail "no report written to $report"

"$python" - "$project" "$report" <<'PY' || fail "the fence saved or listed is not the one drawn: $(cat "$report")"
import configparser, math, re, sys
ini = configparser.RawConfigParser(strict=False)
ini.optionxform = str
ini.read(sys.argv[1])
if ini.get("Fence Names", "Item1", fallback=None) != "POND":
    sys.exit("fence names %s" % dict(ini.items("Fence Names")) if ini.has_section("Fence Names") else "no fence names")
nodes = []
for n in range(1, 100):
    value = ini.get("POND", "Node%d" % n, fallback="")
    if not value:
        break
    nodes.append(tuple(float(v) for v in value.split(",")))
# Node values are y (across) then x (up), the outline closed on its first node.
if len(nodes) != 5 or nodes[0] != nodes[-1]:
    sys.exit("POND's nodes %s" % nodes)
clicked = [(5015, 4985), (5034, 4988), (5031, 5013), (5012, 5009)]
if any(math.dist(node, corner) > 0.5 for node, corner in zip(nodes, clicked)):
    sys.exit("POND's nodes %s, the corners clicked %s" % (nodes, clicked))
twice = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(nodes, nodes[1:]))
listed = re.search(r"^\s*POND\s+:\s+(-?[0-9.]+) sq\.m\.", open(sys.argv[2]).read(), re.M)
if not listed or abs(float(listed.group(1)) - abs(twice) / 2) > 0.01:
    sys.exit("POND's area listed %s, its nodes enclose %.3f" % (listed.group(1) if listed else None, abs(twice) / 2))
print("POND of %d nodes, %.3f sq.m." % (len(nodes), abs(twice) / 2))
PY
echo "a fence drawn, named, saved with the project and its area listed"
