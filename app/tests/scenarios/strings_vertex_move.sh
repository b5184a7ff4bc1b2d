#!/usr/bin/env bash
# A vertex of a string family's master moved from Terrain, Strings,
# Vertices, Move Vertex on the example site: the family made as a user does (the master KERB
# clicked along three points at 10 m, its child 2.5 m out every 7 m by
# String Banks). Escape at the new position's prompt leaves the strings file
# as it was, byte for byte. Then the master's middle vertex picked and
# clicked to its new place: the strings file holds the master with that
# vertex there and its ends where they were, the master's chainage string
# along the new legs from end to end through the vertex, and the child
# still 2.5 m beside the chainage string.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_strings KERB

define_string_by_clicks KERB 10 "4965 4988" "5005 4988" "5025 5028" "5030 4965"
cat >"$work/family.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
strings = read_strings(sys.argv[2])
if sorted(strings) != sys.argv[3].split(",") or any(len(v) < 2 for v in strings.values()):
    sys.exit("strings %s" % {n: len(v) for n, v in strings.items()})
print(sorted(strings))
PY
out=$(check_strings_file "$work/family.py" KERB) || fail "the strings file does not hold the master clicked: $out"
bank_child_string 7 -4 2.5 "4985 4998"
out=$(check_strings_file "$work/family.py" CHG_KERB,KERB,T_KERB) || fail "the strings file does not hold the family: $out"
expect_nothing_over_frame "the child string"

# The master's middle vertex picked; where the chainage string meets it
# too, the master is offered first.
pick_middle_vertex() {
  keys "$frame" alt+t t v m
  wait_prompt "$1_pick" || fail "Terrain, Strings, Vertices, Move Vertex asks for no vertex"
  click_drawing 5005 4988
  if choice=$(wait_window "^Multiple Strings$" 5); then
    keys "$choice" Return
    wait_window_gone "^Multiple Strings$" 5 || fail "OK leaves the choice of strings open"
  fi
  # The prompt for the new place (a shot of the prompt line changed).
  for _ in $(seq 1 20); do
    shot "$1_place"
    (( $(differing_pixels "$1_pick" "$1_place" 0 0 600 60) > 20 )) && return 0
    sleep 0.3
  done
  fail "no prompt for the vertex's new place"
}
pick_middle_vertex escaped
# The family as the command read it.
cp "$strings" "$work/family.str"
keys "$frame" Escape
# The prompt line cleared: the command has ended.
eval "$(client_area "$frame")"
for _ in $(seq 1 20); do
  shot after_escape
  (( $(count_pixels after_escape '#ffff00' "$X" "$Y" $((X + WIDTH)) $((Y + 60))) < 50 )) && break
  sleep 0.3
done
(( $(count_pixels after_escape '#ffff00' "$X" "$Y" $((X + WIDTH)) $((Y + 60))) < 50 )) ||
  fail "Escape leaves the vertex move prompting"
expect_nothing_over_frame "Escape at the new place"
cmp "$work/family.str" "$strings" || fail "Escape at the new place changed the strings file"

pick_middle_vertex moved
click_drawing 5010 4996
cat >"$work/moved.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
strings = read_strings(sys.argv[2])
master, chainages, child = (strings.get(name, []) for name in ("KERB", "CHG_KERB", "T_KERB"))
# A click lands within a pixel, some 0.15 m, of the point aimed at; the
# ends stay exactly.
want = [(4965, 4988), (5010, 4996), (5025, 5028)]
if len(master) != 3 or math.hypot(master[1][0] - 5010, master[1][1] - 4996) > 0.5 or any(
        math.hypot(master[i][0] - want[i][0], master[i][1] - want[i][1]) > 0.5 for i in (0, 2)):
    sys.exit("KERB %s, moved to %s" % ([v[:2] for v in master], want))
def along(point, line):
    best = None
    for a, b in zip(line, line[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t = max(0.0, min(1.0, ((point[0] - a[0]) * dx + (point[1] - a[1]) * dy) / (dx * dx + dy * dy)))
        d = math.hypot(point[0] - a[0] - t * dx, point[1] - a[1] - t * dy)
        best = d if best is None else min(best, d)
    return best
# The chainage string: on the master's new legs, from end to end, through
# the moved vertex.
if len(chainages) < 3 or any(along(v, master) > 0.002 for v in chainages):
    sys.exit("chainage string %s off the master %s" % ([v[:2] for v in chainages], [v[:2] for v in master]))
for end in (0, -1):
    if math.hypot(chainages[end][0] - master[end][0], chainages[end][1] - master[end][1]) > 0.002:
        sys.exit("the chainage string ends at %s, the master at %s" % (chainages[end][:2], master[end][:2]))
if min(math.hypot(v[0] - master[1][0], v[1] - master[1][1]) for v in chainages) > 0.002:
    sys.exit("the chainage string %s misses the moved vertex %s" % ([v[:2] for v in chainages], master[1][:2]))
# The child: one vertex for each of the chainage string's, 2.5 m from its legs.
if len(child) != len(chainages) or any(abs(along(v, chainages) - 2.5) > 0.002 for v in child):
    sys.exit("child %s, the chainage string %s" % ([v[:2] for v in child], [v[:2] for v in chainages]))
print([v[:2] for v in master])
PY
out=$(check_strings_file "$work/moved.py") || fail "the strings file does not hold the vertex moved: $out"
expect_nothing_over_frame "the vertex move"
# The master redrawn in the strings' colour along its new legs.
expect_along before_strings moved '#ffaaab' 90 "the drawing window does not show KERB through the vertex moved" \
  "4965 4988" "5010 4996" "5025 5028"
quit_program
echo "a master vertex moved by its command and its family placed again; Escape before the new place changed nothing"
