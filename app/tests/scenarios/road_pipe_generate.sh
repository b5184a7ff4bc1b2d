#!/usr/bin/env bash
# Road, Pipes on the Access Road: Parallel Pipes at 1.2 below the ground from
# chainage 0 fills the "Pipe Alignment - Access Road" sheet with a node at
# every chainage of the road; Review Alignment lists them with their grades
# and lengths, and Invert Levels writes and lists the same inverts at the
# same chainages; Edit Alignment then draws the pipe under the road's ground
# in the pipe long section. Auto Lengths with the pipe length of 0 the
# project holds refuses with its message.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Pipes BaseSurf 1
set_project_setting "$project" Pipes AutoGen "0,0,0"
open_found_road

# The Pipes pop-up is the sixth item from the Road menu's foot, above
# Intersections; $1 the item's letter there.
pipes_item() { keys "$frame" alt+r Up Up Up Up Up Up Right "$1"; }
pipes_item p
dialog=$(wait_window "^Parallel Pipeline Details$" 10) || fail "Road, Pipes, Parallel Pipes shows no \"Parallel Pipeline Details\""
# The depth first, then the chainage to start from.
keys "$dialog" ctrl+a
type_text 1.2
keys "$dialog" Tab Tab ctrl+a
type_text 0
shot parallel_dialog
keys "$dialog" Return
wait_window_gone "^Parallel Pipeline Details$" 10 || fail "OK leaves \"Parallel Pipeline Details\" open"
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$frame")" == *"[Pipe Alignment - Access Road]"* ]] && break
  sleep 0.2
done
# Edit Alignment draws the pipe view again, the road window in front.
pipes_item a
sleep 2
shot long_section

: >"$report"
pipes_item r
print_manager_if_asked 10
report_settled
tr -d '\r' <"$report" >"$work/listed.txt"

: >"$report"
pipes_item v
print_manager_if_asked 10
report_settled
tr -d '\r' <"$report" >"$work/inverts.txt"

pipes_item n
dialog=$(wait_window "^Auto Generate Details$" 10) || fail "Road, Pipes, Auto Lengths shows no \"Auto Generate Details\""
keys "$dialog" Return
error=$(wait_window "^Error$" 10) || fail "Auto Lengths with a pipe length of 0 shows no error"
shot zero_length
keys "$error" Return
wait_window_gone "^Error$" 10 || fail "the error stays"
expect_nothing_over_frame "the generators"
keys "$frame" alt+f x
answer_exit_questions "Data changed"

"$python" - "$work/listed.txt" "$work/inverts.txt" <<'PY' || fail "the listing and the inverts disagree: $(cat "$work/listed.txt" "$work/inverts.txt")"
import re, sys
listed, inverts = (open(p).read() for p in sys.argv[1:3])
if "  Pipe Nodes" not in listed or "  Invert Levels" not in inverts:
    sys.exit("no headings")
nodes = re.findall(r"^  (\d+\.\d{3}) +(\d+\.\d{3})(?:  +(-?\d+\.\d{5})  +(\d+\.\d{3})  +(\d+\.\d{3}))?$", listed, re.M)
levels = re.findall(r"^  (\d+\.\d{3}) +(\d+\.\d{3})$", inverts, re.M)
# The Access Road has a chainage every 5 m and at its key points.
chainages = [float(n[0]) for n in nodes]
if len(chainages) < 20 or any(b <= a or b - a > 5 + 1e-6 for a, b in zip(chainages, chainages[1:])):
    sys.exit("listed chainages %s" % chainages)
if [(float(c), float(z)) for c, z in levels] != [(float(n[0]), float(n[1])) for n in nodes]:
    sys.exit("inverts %s, nodes %s" % (levels, nodes))
# Each length is the slope distance between neighbours, accumulated.
total = 0.0
for a, b in zip(nodes, nodes[1:]):
    length = ((float(b[0]) - float(a[0])) ** 2 + (float(b[1]) - float(a[1])) ** 2) ** 0.5
    total += float(b[3])
    if abs(float(b[3]) - length) > 0.0015 or abs(float(b[4]) - total) > 0.002:
        sys.exit("length at %s: %s" % (b[0], b))
print(len(nodes))
PY
echo "Parallel Pipes put a node at each of the Access Road's chainages; the listing and the invert levels show the same inverts there"
