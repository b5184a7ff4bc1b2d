#!/usr/bin/env bash
# A curve fitted into the right-angled corner of a string on the example
# site from Terrain, Strings, Horizontal, Curve: the master KERB clicked along
# five points 10 m apart round a corner, the vertices either side of the
# corner picked. Yes at the question whether to go on puts the corner vertex
# on the arc tangent to both legs at the picked vertices (as worked out here
# from the legs' lines: radius the shorter distance from their crossing),
# the picked and outer vertices where they were. Asked first, Escape at the
# question leaves the strings file as it was, byte for byte, and the
# question is asked again on the next run, where No leaves it as it was too;
# the drawing is redrawn whole once the curve is written.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_string KERB

# East along the site's south, turning north at 4985,4975.
define_string_by_clicks KERB 10 "4965 4975" "4975 4975" "4985 4975" "4985 4985" "4985 4995" "4990 5005"
cat >"$work/master.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
vertices = read_strings(sys.argv[2]).get("KERB", [])
clicked = [(4965, 4975), (4975, 4975), (4985, 4975), (4985, 4985), (4985, 4995)]
if len(vertices) != 5 or any(math.hypot(v[0] - c[0], v[1] - c[1]) > 0.5 for v, c in zip(vertices, clicked)):
    sys.exit("KERB %s, clicked at %s" % ([v[:2] for v in vertices], clicked))
print("ok")
PY
out=$(check_strings_file "$work/master.py") || fail "the strings file does not hold the string clicked: $out"
cp "$strings" "$work/clicked.str"

# The vertices either side of the corner picked, and the question whether
# to go on ($question), which the preview comes with: Yes and No over the
# prompt line, in a window of the program's name.
prompt_changed() {
  for _ in $(seq 1 20); do
    shot "$2"
    (( $(differing_pixels "$1" "$2" 0 0 600 60) > 20 )) && return 0
    sleep 0.3
  done
  return 1
}
# The question's window: unnamed for a name search, it reports the
# program's name; a bar's height.
question_window() {
  local w
  for _ in $(seq 1 100); do
    for w in $(program_windows); do
      [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == terravane ]] || continue
      eval "$(client_area "$w")"
      (( HEIGHT <= 40 )) && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
question_gone() {
  for _ in $(seq 1 50); do
    [[ -z "$(for w in $(program_windows); do xdotool getwindowname "$w" 2>/dev/null; done | grep -x terravane)" ]] && return 0
    sleep 0.1
  done
  return 1
}
# The question answered: the command line back under the prompt line, as
# when the command first prompted, in place of the Yes and No buttons.
answered() {
  eval "$(client_area "$frame")"
  for _ in $(seq 1 20); do
    shot "$1_answered"
    (( $(differing_pixels "$1_first" "$1_answered" "$X" $(( Y + 40 )) $(( X + 450 )) $(( Y + 64 ))) <= 20 )) && return 0
    sleep 0.3
  done
  return 1
}
pick_corner() {
  keys "$frame" alt+t t h c
  wait_prompt "$1_first" || fail "Terrain, Strings, Horizontal, Curve asks for no first vertex"
  click_drawing 4975 4975
  prompt_changed "$1_first" "$1_second" || fail "no prompt for the second vertex"
  click_drawing 4985 4985
  question=$(question_window) || fail "no question whether to fit the curve shown"
  shot "$1_question"
}
# Escape at the question changes nothing, and leaves nothing behind: the
# curve asked for again asks again, and No changes nothing either.
pick_corner escaped
keys "$question" Escape
question_gone && answered escaped || fail "Escape leaves the question asked"
expect_nothing_over_frame "Escape at the question"
cmp "$work/clicked.str" "$strings" || fail "Escape at the question changed the strings file"
pick_corner refused
# No, the second of the buttons over the prompt line, clicked: Enter gives
# the default, Yes.
eval "$(client_area "$frame")"
click_screen $(( X + 150 )) $(( Y + 52 ))
question_gone && answered refused || fail "No leaves the question asked"
expect_nothing_over_frame "No at the question"
cmp "$work/clicked.str" "$strings" || fail "No at the question changed the strings file"
pick_corner fitted
keys "$question" Return
question_gone && answered fitted || fail "Yes leaves the question asked"
cat >"$work/curve.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
before = read_strings(sys.argv[3])["KERB"]
after = read_strings(sys.argv[2]).get("KERB", [])
if len(after) != len(before):
    sys.exit("KERB has %d vertices, %d before" % (len(after), len(before)))
p, a, corner, b, n = (v[:2] for v in before)
# The legs' lines P-A and B-N crossing at I; tangent points the shorter
# distance T from I back along P-A and on along B-N; the centre where the
# squares to the legs there meet.
def cross(p, q, r, s):
    d = (q[0] - p[0]) * (s[1] - r[1]) - (q[1] - p[1]) * (s[0] - r[0])
    t = ((r[0] - p[0]) * (s[1] - r[1]) - (r[1] - p[1]) * (s[0] - r[0])) / d
    return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))
i = cross(p, a, b, n)
t = min(math.dist(i, a), math.dist(i, b))
unit = lambda u, v: ((v[0] - u[0]) / math.dist(u, v), (v[1] - u[1]) / math.dist(u, v))
u1, u2 = unit(p, a), unit(b, n)
t1 = (i[0] - u1[0] * t, i[1] - u1[1] * t)
t2 = (i[0] + u2[0] * t, i[1] + u2[1] * t)
centre = cross(t1, (t1[0] - u1[1], t1[1] + u1[0]), t2, (t2[0] - u2[1], t2[1] + u2[0]))
radius = math.dist(centre, t1)
moved = after[2][:2]
if abs(math.dist(moved, centre) - radius) > 0.002:
    sys.exit("the corner vertex at %s, %.3f m from the centre %s; the radius %.3f" % (moved, math.dist(moved, centre), centre, radius))
# On the quarter between the tangent points: nearer the corner than either.
if not (math.dist(moved, i) < math.dist(t1, i) and math.dist(moved, i) < math.dist(t2, i)):
    sys.exit("the corner vertex at %s is off the arc from %s to %s" % (moved, t1, t2))
for k in (0, 1, 3, 4):
    if math.dist(after[k][:2], before[k][:2]) > 1e-6:
        sys.exit("vertex %d moved from %s to %s" % (k, before[k][:2], after[k][:2]))
print(moved, radius)
PY
out=$(check_strings_file "$work/curve.py" "$work/clicked.str") || fail "the strings file does not hold the curve fitted: $out"
expect_nothing_over_frame "the curve"
# The drawing redrawn whole after the curve is written: its building, clear
# of the string, as before the string was clicked.
expect_pixels before_string fitted any '<= 20' "the drawing's building is not drawn after the curve" \
  $(drawing_box 4983 5003 5017 5027)
quit_program
echo "a curve fitted into a string's corner by its command; Escape and then No at its question changed nothing"
