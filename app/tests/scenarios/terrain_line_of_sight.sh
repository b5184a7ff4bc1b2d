#!/usr/bin/env bash
# The line of sight from an eye clicked near the example site's low
# south-east corner, from Terrain, Calculations, Line of Sight: the eye
# takes the height of the spot height beside it plus 1.5 m, its details are
# answered OK and the rays every 3 degrees go out 1000 m. The listed points
# are those of the rays worked out again here across the site's 32 triangles:
# where the ground first rises to the eye's height, else at the last line the
# ray crosses, at that line's height, none for a ray crossing two lines or
# fewer; and they are drawn as a ring in the result surface's pen.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
# Nothing of the site shown but its drawing, so that only the ring changes;
# the result on surface 4, which the example does not use.
set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_project_setting "$project" LineOfSight FromSurf 1
set_project_setting "$project" LineOfSight ToSurf 4
open_example_site

keys "$frame" alt+t c g
wait_prompt eye_prompt || fail "Terrain, Calculations, Line of Sight asks for no eye"
click_drawing 5036 4964
details=$(wait_window "^Line of Sight Details$" 10) || fail "the eye's click shows no details"
shot details
keys "$details" Return
# An inactive result surface is offered for use: Yes.
if question=$(wait_window "^(Question|Warning|Information)$" 3); then
  shot surface_question
  keys "$question" y
fi
wait_window_gone "^Line of Sight Details$" 10 || fail "OK leaves the details open"
accept_print_manager "the line of sight"
# The ring in the pen of surface 4 round the eye, in the drawing window's view.
expect_pixels site ring '#aa5c55' '> 500' "the ring does not show"
quit_program_answering "^Save$" n "no question whether to keep the points added"
[[ -s "$report" ]] || fail "no list file written"

"$python" - "$report" <<'PY' || fail "the line of sight is not the site's: $(cat "$report")"
import math, sys
import example_site
lines = open(sys.argv[1]).read().splitlines()
# The example's spot heights 20 m apart, each square cut south-west to
# north-east; easting e, northing n.
spot = {(c, r): (4960 + 20 * c, 4960 + 20 * r, example_site.spot(c, r)) for r in range(5) for c in range(5)}
sides = set()
for r in range(4):
    for c in range(4):
        sw, se, nw, ne = (c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1)
        for a, b in ((sw, se), (se, ne), (sw, ne), (ne, nw), (nw, sw)):
            sides.add((min(a, b), max(a, b)))
track = spot[4, 0][2] + 1.5  # the spot height nearest the click, plus 1.5
# The listed points: elevation, name (the empty result name) and the
# survey's y and x, that is easting and northing.
points = []
for line in lines[3:]:
    fields = line.split()
    if len(fields) == 3:
        points.append(tuple(float(v) for v in fields))
assert 20 <= len(points) <= 120, "%d points listed" % len(points)
# The eye: the first ray runs north, so its easting is the first point's;
# its northing is where every point's bearing is a whole number of steps.
eye_e = points[0][1]
def misfit(eye_n):
    total = 0.0
    for _, e, n in points:
        steps = math.degrees(math.atan2(e - eye_e, n - eye_n)) % 360 / 3
        total += (steps - round(steps)) ** 2 * math.hypot(e - eye_e, n - eye_n)
    return total
eye_n = min((4963.5 + k * 1e-4 for k in range(10001)), key=misfit)
def tol(v):
    return abs(v) * 1e-12 + 1e-12
def profile(a):
    de, dn = math.sin(a), math.cos(a)
    found = []
    for p, q in sides:
        pe, pn, pz = spot[p]
        qe, qn, qz = spot[q]
        ue, un = qe - pe, qn - pn
        det = de * (-un) - dn * (-ue)
        if abs(det) < 1e-12:
            continue
        re, rn = pe - eye_e, pn - eye_n
        t = (re * (-un) - rn * (-ue)) / det
        s = (de * rn - dn * re) / det
        if -1e-9 <= s <= 1 + 1e-9 and 0 <= t <= 1000:
            found.append((t, pz + s * (qz - pz)))
    return sorted(found)
want = []
for k in range(120):
    a = math.radians(3 * k)
    prof = profile(a)
    if len(prof) <= 2:
        continue
    chainage, z = prof[-1]
    for (t0, z0), (t1, z1) in zip(prof, prof[1:]):
        if z1 >= track - tol(track):
            chainage, z = t0 + (track - z0) * (t1 - t0) / (z1 - z0), track
            break
    want.append((z, eye_e + chainage * math.sin(a), eye_n + chainage * math.cos(a)))
assert len(want) == len(points), "%d points listed, %d rays reach the ground" % (len(points), len(want))
at_eye = 0
for got, (z, e, n) in zip(points, want):
    assert abs(got[0] - z) < 0.002 and math.hypot(got[1] - e, got[2] - n) < 0.005, (got, (z, e, n))
    at_eye += abs(z - track) < 0.0005
assert at_eye > 0, "no ray rose to the eye's height"
print("eye %.3f,%.3f at %.3f: %d points as the ground gives them, %d at the eye's height" %
      (eye_e, eye_n, track, len(points), at_eye))
PY
echo "the line of sight lies on the ground"
