#!/usr/bin/env bash
# A polyline typed on the CAD command line into the example site's drawing,
# its last point back on its first, made a string from Terrain, Strings,
# Polyline to String: the polyline picked, the string's details answered
# (named EDGE, at a fixed height of 12.5 m). The strings file then holds
# EDGE as a ring along the polyline's four corners in the order drawn,
# starting in the middle of its first side, each vertex at the height given
# and at its chainage along the ring.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_polyline EDGE

# The command line's field clicked (the keyboard is in the drawing's frame,
# not its view), the line typed and entered.
typed_command_line() {
  eval "$(client_area "$frame")"
  click_screen $((X + 200)) $((Y + 51))
  type_text "$1"
  xdotool key Return
  sleep 0.5
}
# Corners in the order drawn: a square and a half west of the building,
# the last point on the first.
typed_command_line "PLINE [4970,4970] [5000,4970] [5000,4985] [4970,5015] [4970,4970] [#]"
expect_pixels before_polyline polyline any '> 200' "the typed polyline does not show"

keys "$frame" alt+t t p
# The previous pick answered at once on a loaded machine: the prompt first.
wait_prompt polyline_prompt || fail "Terrain, Strings, Polyline to String asks for no polyline"
# On its east side, away from its corners.
click_drawing 5000 4978
details=$(wait_window "^Convert Polyline to String$" 10) || fail "no string details for the polyline"
keys "$details" ctrl+a
type_text EDGE
answer_fixed_height "$details" 12.5
wait_window_gone "^Convert Polyline to String$" 10 || fail "OK leaves the string details open"
if question=$(wait_window "^Set layer visibility$" 2); then
  keys "$question" n
fi
cat >"$work/edge.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
vertices = read_strings(sys.argv[2]).get("EDGE", [])
corners = [(4970, 4970), (5000, 4970), (5000, 4985), (4970, 5015)]
# A ring starts in the middle of its first side and comes round to the
# first corner, chainages running from that middle.
middle = ((corners[0][0] + corners[1][0]) / 2, (corners[0][1] + corners[1][1]) / 2)
ring = [middle] + corners[1:] + [corners[0]]
# Chainages are kept to the millimetre.
chainages = [0.0]
for a, b in zip(ring, ring[1:]):
    chainages.append(chainages[-1] + math.dist(a, b))
got = [(round(v[0], 6), round(v[1], 6), round(v[2], 6), round(v[3], 6)) for v in vertices]
if len(vertices) != len(ring) or any(math.hypot(v[0] - c[0], v[1] - c[1]) > 1e-6 or abs(v[3] - s) > 6e-4
                                     for v, c, s in zip(vertices, ring, chainages)):
    sys.exit("EDGE %s, the ring's vertices %s at chainages %s" % (got, ring, chainages))
if any(abs(v[2] - 12.5) > 1e-9 for v in vertices):
    sys.exit("EDGE's heights %s, not the 12.5 m fixed" % [v[2] for v in vertices])
print(got)
PY
edge=$(check_strings_file "$work/edge.py") || true
[[ "$edge" == "["* ]] || fail "the strings file does not hold the polyline as a string: $edge"
# The command waits for the next polyline until Escape.
wait_prompt next_polyline || fail "no prompt for a further polyline"
keys "$frame" Escape
expect_nothing_over_frame "the polyline's string"
# The drawing changed is not kept, when asked.
quit_program_answering "^Vellmora CAD" n
echo "a closed polyline typed into the drawing made the ring string EDGE along its four corners"
