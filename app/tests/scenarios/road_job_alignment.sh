#!/usr/bin/env bash
# The road job's alignment on the example project, from the menus, every
# report going to a list file too:
# - the road's horizontal alignment laid out by its PIs (road_job.py: a bend
#   left of 20 m between clothoids of 10 m, a circular bend right of 25 m)
#   coordinated every 5 m by Road, Horizontal, Coordinate: the listing's
#   chainages are the elements' ends and the intervals between, each point
#   where a walk along the road's curvature puts it;
# - the ground triangulated (Terrain, Model, Triangulate), its cross
#   sections (Terrain, Sections, Cross Sections) and long section (Terrain,
#   Sections, Long Section along the road's chainages) extracted: each
#   section point at the triangulated ground's height at its place, each
#   long section point at the ground's height under the centre line;
# - the road's vertical alignment, a sag between the ground at the road's
#   ends, fitted to the ground (Road, Vertical, Fit Curve through the long
#   section's level at 40 m): the curve's listed length puts the curve's
#   level there, z = z0 + g1 x + (g2 - g1) x^2 / (2 L), on the ground, and
#   is the root of that equation worked out here.
# Leaving, nothing is saved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_output_bar_height 620
skip_start_questions
report_to_list_file
road_steps_alone
start_program
find_example_project
design="$shared/Examples/Site.1.des"
# The sag's VPI at 55 m, 1.8 m under the ground's start level; the ends on
# the ground as the spot heights give it.
read -r start_level end_level <<<"$("$python" -c '
import road_job, example_site
_, end = road_job.elements()
ends = road_job.walk([0.0, end])
print(" ".join("%.3f" % example_site.ground(x, y, 1) for x, y, _ in ends))')"
{
  printf '[Global]\nVersion=6\n[HorizontalAlignment]\n'
  "$python" -c 'import road_job; print("\n".join(road_job.design_lines()))'
  printf '[LeftVertAlignment]\n0.000,%s,0.000\n55.000,101.800,40.000\n%s,%s,0.000\n' "$start_level" \
    "$("$python" -c 'import road_job; print("%.3f" % road_job.elements()[1])')" "$end_level"
} >"$design"
set_triangulation_settings "$project"
open_found_road

details=$(window_by_menu "^Coordination Details$" alt+r h o) ||
  fail "Road, Horizontal, Coordinate shows no coordination details"
coordination_details_to_spreadsheet "$details" 5 5
coordinate_to_listing "$details" "$listing"
shot coordinated

terrain_mode
settings=$(window_by_menu "^Triangulation Settings$" alt+t m t) || fail "Terrain, Model, Triangulate asks no settings"
keys "$settings" Return
wait_window_gone "^Triangulation Settings$" 10 || fail "OK leaves the triangulation settings open"
expect_pixels - triangulated '#550000' '> 800' "the model's lines do not show"
# The output bar drawn up, so that the listings show under the site.
draw_up_output_bar 420 >/dev/null

: >"$report"
cross=$(window_by_menu "^Cross Section Extraction$" alt+t s c) || fail "Terrain, Sections, Cross Sections shows no extraction settings"
keys "$cross" Return
accept_print_manager "the cross-section extraction"
report_lists "Chainage" "Terrain, Sections, Cross Sections"
report_settled
expect_nothing_over_frame "the cross sections"
shot cross_sections
cp "$report" "$work/cross.txt"

: >"$report"
long=$(window_by_menu "^Print Manager$" alt+t s l) || fail "Terrain, Sections, Long Section asks no report destinations"
keys "$long" Return
wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
settings=$(wait_window "^Long Section Extraction$" 10) || fail "Terrain, Sections, Long Section shows no settings"
# "Chainages", at its place in the dialog.
eval "$(client_area "$settings")"
click_screen $((X + 358 * WIDTH / 1000)) $((Y + 590 * HEIGHT / 1000))
keys "$settings" Return
chainages=$(wait_window "^Chainage Details$" 10) || fail "no chainage details asked for the long section"
keys "$chainages" Return
add=$(wait_window "^Add Section$" 10) || fail "no question whether to add the long section to the road"
keys "$add" y
report_lists "Bend Height Extraction" "Terrain, Sections, Long Section"
report_settled
expect_nothing_over_frame "the long section"
cp "$report" "$work/long.txt"
ground_at_40=$("$python" - "$work/long.txt" <<'PY'
import re, sys
text = open(sys.argv[1]).read().replace("\r", "")
found = re.findall(r"^\s*40\.000\s+(-?[0-9.]+)", text.split("Long Section - Surface 1")[-1], re.M)
print(found[0] if found else "")
PY
)
[[ -n "$ground_at_40" ]] || fail "the long section lists no ground at 40 m: $(cat "$work/long.txt")"

mode_by_menu "[Road mode]" alt+o r || fail "Modes, Road leaves the caption at: $(xdotool getwindowname "$frame")"
: >"$report"
fit=$(window_by_menu "^Curve Fit Details$" alt+r v f) || fail "Road, Vertical, Fit Curve shows no \"Curve Fit Details\""
sleep 0.5
fill_fields 1 40 "$ground_at_40"
shot curve_fit
keys "$fit" Return
print_manager_if_asked
report_lists "Length = " "Road, Vertical, Fit Curve"
wait_window_gone "^Curve Fit Details$" 10 || fail "OK leaves \"Curve Fit Details\" open"
shot fitted
cp "$report" "$work/fit.txt"

quit_program_saving_nothing

"$python" - "$listing" "$work/cross.txt" "$work/long.txt" "$work/fit.txt" "$design" "$ground_at_40" <<'PY' ||
import math, re, sys
import road_job, example_site
listing, cross, long_section, fit, design, ground_at_40 = sys.argv[1:7]
parts, end = road_job.elements()
# The walk closes on the last PI: the tangent lengths worked out are the road's.
x, y, _ = road_job.walk([end])[0]
if math.dist((x, y), road_job.PIS[-1]) > 0.0005:
    sys.exit("the walk ends at %.4f,%.4f, not on the road's end %s" % (x, y, road_job.PIS[-1]))
rows = [[float(v) for v in line.split(",")] for line in open(listing) if line.strip()]
keys = road_job.key_chainages()
want = sorted(set(keys) | {5.0 * j for j in range(1, int(end / 5) + 1)
                           if 5 * j < end - 1e-3 and all(abs(5 * j - k) > 1e-3 for k in keys)})
if [round(r[0], 2) for r in rows] != [round(w, 2) for w in want]:
    sys.exit("chainages %s, the alignment's are %s" % ([r[0] for r in rows], ["%.3f" % w for w in want]))
placed = road_job.walk([r[0] for r in rows])
for (chainage, east, north), (x, y, _) in zip(rows, placed):
    if math.hypot(east - x, north - y) > 0.002:
        sys.exit("at %.3f the listing has %.3f,%.3f, the alignment %.3f,%.3f" % (chainage, east, north, x, y))
# The triangulated ground: each square of spot heights split north-west to
# south-east.
def ground(x, y):
    return example_site.ground(min(max(x, 4960), 5040), min(max(y, 4960), 5040), 1)
def on_site(x, y, margin=0.01):
    return 4960 - margin <= x <= 5040 + margin and 4960 - margin <= y <= 5040 + margin
text = open(cross).read().replace("\r", "").split("Cross Section Extraction")[-1]
sections = re.findall(r"Chainage\s+(-?[0-9.]+) Pts\s+([0-9]+)\n((?:\s+-?[0-9.]+\s+-?[0-9.]+\n)*)", text)
if len(sections) < 15:
    sys.exit("%d cross sections reported" % len(sections))
listed = [r[0] for r in rows]
for chainage, count, body in sections:
    c = float(chainage)
    points = [[float(v) for v in line.split()] for line in body.strip().split("\n") if line.strip()]
    if len(points) != int(count) or len(points) < 2:
        sys.exit("the section at %s lists %d of its %s points" % (chainage, len(points), count))
    x, y, heading = road_job.walk([c])[0]
    # Square to the road or, on a bend, to the chord between the chainages
    # either side.
    headings = [heading]
    k = min(range(len(listed)), key=lambda i: abs(listed[i] - c))
    if 0 < k < len(listed) - 1:
        (ax, ay, _), (bx, by, _) = road_job.walk([listed[k - 1], listed[k + 1]])
        headings.append(math.atan2(by - ay, bx - ax))
    for n, (offset, level) in enumerate(points):
        allowed = 0.01 if 0 < n < len(points) - 1 else 0.02
        places = [(x + offset * math.sin(h), y - offset * math.cos(h)) for h in headings]
        grounds = [ground(*p) for p in places if on_site(*p, 0.5)]
        if not grounds or not min(grounds) - allowed <= level <= max(grounds) + allowed:
            sys.exit("at %s, %+.3f the section has %.3f, the ground there %s" % (chainage, offset, level,
                     ", ".join("%.3f" % g for g in grounds) or "none"))
profile = open(long_section).read().replace("\r", "").split("Long Section - Surface 1")[-1].split("Bend Height Extraction")[-1]
blocks = [b for b in re.split(r"\n\s*\n", profile) if b.strip()]
heights = [(float(l.split()[0]), None if l.split()[1:] == ["no", "ground"] else float(l.split()[1]))
           for l in blocks[1].strip().split("\n")]
if [round(h[0], 2) for h in heights] != [round(r[0], 2) for r in rows]:
    sys.exit("the long section runs over %s, the road over %s" % ([h[0] for h in heights], listed))
for (chainage, level), (x, y, _) in zip(heights, placed):
    if level is None or abs(level - ground(x, y)) > 0.005:
        sys.exit("at %.3f the long section has %s, the ground under the road %.3f" % (chainage, level, ground(x, y)))
# The sag through the ground at 40 m: its VPIs as the design file has them.
vpis = []
inside = False
for line in open(design).read().replace("\r", "").split("\n"):
    if line.startswith("["):
        inside = line == "[LeftVertAlignment]"
    elif inside and line.strip():
        vpis.append([float(v) for v in line.split(",")[:2]])
(c0, z0), (c1, z1), (c2, z2) = vpis
g1, g2 = (z1 - z0) / (c1 - c0), (z2 - z1) / (c2 - c1)
level = float(ground_at_40)
def curve_level(chainage, length):
    start = c1 - length / 2
    x = chainage - start
    return z1 - g1 * length / 2 + g1 * x + (g2 - g1) * x * x / (2 * length)
def miss(length):
    return curve_level(40.0, length) - level
# The root with 40 m on the curve: from the length that just reaches it to
# twice the shorter grade's run, halved until it is found.
low, high = 2 * (c1 - 40.0) + 1e-9, 2 * min(c1 - c0, c2 - c1)
if miss(low) * miss(high) > 0:
    sys.exit("no curve through %.3f at 40 m between %.3f and %.3f m" % (level, low, high))
for _ in range(200):
    middle = (low + high) / 2
    if miss(low) * miss(middle) <= 0:
        high = middle
    else:
        low = middle
lengths = re.findall(r"Length = (-?[0-9.]+)", open(fit).read())
if len(lengths) != 1:
    sys.exit("the fit lists lengths %s" % lengths)
length = float(lengths[0])
if abs(length - low) > 0.002 or abs(curve_level(40.0, length) - level) > 0.0005:
    sys.exit("the fitted curve of %.3f m puts %.4f at 40 m, the ground is %.3f; the curve through it is %.3f m long"
             % (length, curve_level(40.0, length), level, low))
print("%d chainages, %d sections, a sag of %.3f m through the ground at 40 m" % (len(rows), len(sections), length))
PY
  fail "the alignment, its sections or its fitted curve are not the road's"
echo "the job's road coordinated on its clothoids, its ground sections on the model, its sag fitted to the ground"
