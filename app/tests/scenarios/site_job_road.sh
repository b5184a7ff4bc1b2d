#!/usr/bin/env bash
# The site job's road half on the example project, as a user works: the
# Access Road's horizontal alignment edited in its sheet (Road, Horizontal,
# Edit Alignment) to a transition of 10 m either side of its 25 m curve, and
# saved; the save offers to coordinate the road's chainages along it, and
# Yes coordinates every 5 m on the straights, the curve and the
# transitions, with a listing file; then in the terrain mode the ground
# cross sections extracted along it (Terrain, Sections, Cross Sections) from
# the site's break lines and its ground long section (Terrain, Sections, Long
# Section) along its chainages into the road, shown in the road window while
# it runs, the reports going to a list file as well. The
# set-out listing holds the road's start, the transitions' and the curve's
# ends and the road's end with the chainages between, each where a clothoid
# transition puts it as worked out here; each section point lies at its
# offset across the road and at the ground's height there, each place
# once, and each long section point at the ground's height under the centre
# line, up to the road's end as it now is; the chainages off the site are
# listed without ground. Leaving, nothing is saved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
open_example_road

# The sheet opens on the start's name: P1's transitions in and out typed.
type_access_road_transitions 10
shot alignment_sheet
keys "$frame" alt+w l
question=$(wait_window "^Data Changed$" 10) || fail "closing the changed sheet asks nothing"
keys "$question" y
wait_window_gone "^Data Changed$" 10 || fail "Yes leaves the question open"
# The road's chainages still lie along the old centre line: the save offers
# to coordinate them along the new one.
offer=$(wait_window "^Coordinate$" 10) || fail "saving the edited alignment offers no coordination"
shot coordinate_offer
grep -q '^P1,25.000,10.000,10.000,' "$shared/Examples/Site.1.des" ||
  fail "the design file does not keep the transitions: $(cat "$shared/Examples/Site.1.des")"
keys "$offer" y
details=$(wait_window "^Coordination Details$" 10) || fail "Yes to the coordination shows no coordination details"
# Every 5 m: the sections at 15 m, 35 m ... lie along the site's columns of
# spot heights, through the corners where its lines meet.
coordination_details_to_spreadsheet "$details" 5 5
coordinate_to_listing "$details" "$listing"
shot coordinated

terrain_mode
cross=$(window_by_menu "^Cross Section Extraction$" alt+t s c) || fail "Terrain, Sections, Cross Sections shows no extraction settings"
shot cross_section_settings
keys "$cross" Return
accept_print_manager "the cross-section extraction"
sleep 3
expect_nothing_over_frame "the cross sections"

# Terrain, Sections, Long Section along the road's chainages ("Chainages"
# clicked, at its place in the dialog), stored to the road's ground layer.
long=$(window_by_menu "^Print Manager$" alt+t s l) || fail "Terrain, Sections, Long Section asks no report destinations"
keys "$long" Return
wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
settings=$(wait_window "^Long Section Extraction$" 10) || fail "Terrain, Sections, Long Section shows no settings"
eval "$(client_area "$settings")"
click_screen $((X + 358 * WIDTH / 1000)) $((Y + 590 * HEIGHT / 1000))
shot long_section_settings
keys "$settings" Return
chainages=$(wait_window "^Chainage Details$" 10) || fail "no chainage details asked for the long section"
keys "$chainages" Return
add=$(wait_window "^Add Section$" 10) || fail "no question whether to add the long section to the road"
keys "$add" y
# The road window shows each segment's profile while the run lasts; its
# picture is kept when the run is slow enough to catch it.
for _ in $(seq 1 40); do
  if [[ "$(xdotool getwindowname "$frame")" == *"[Access Road]" ]]; then
    shot_now road_window
    break
  fi
  sleep 0.05
done
sleep 3
expect_nothing_over_frame "the long section"

quit_program_saving_nothing

"$python" - "$listing" "$report" "$shared/Examples/Site.1.des" <<'PY' || fail "the listing or the sections are not the road's: $(cat "$listing")"
import math, re, sys
import example_site
# The alignment: in from the west at (4945, 4976), a turn of 90 degrees to
# the left at the PI (5030, 4976) on a curve of 25 m between clothoids of
# 10 m, out to the north to (5030, 5038); its curvature walked along it.
R, Ls = 25.0, 10.0
ts, sc, cs, st, end = example_site.access_road_chainages(R, Ls)
def curvature(s):
    if ts <= s < sc:
        return (s - ts) / (Ls * R)
    if sc <= s < cs:
        return 1 / R
    if cs <= s < st:
        return (st - s) / (Ls * R)
    return 0.0
def walk(chainage):
    n = max(1, int(chainage / 0.005))
    h, x, y, heading = chainage / n, 4945.0, 4976.0, 0.0
    for i in range(n):
        turn = curvature((i + 0.5) * h) * h
        x, y = x + h * math.cos(heading + turn / 2), y + h * math.sin(heading + turn / 2)
        heading += turn
    return x, y, heading
rows = [[float(v) for v in line.split(",")] for line in open(sys.argv[1]) if line.strip()]
# The range the sections' dialogs offer is the coordinated road's.
ranges = re.findall(r"^Range=(-?[0-9.]+),(-?[0-9.]+)", open(sys.argv[3]).read(), re.M)
if not ranges or abs(float(ranges[-1][0])) > 0.001 or abs(float(ranges[-1][1]) - end) > 0.001:
    sys.exit("the design file's range is %s, the road runs from 0 to %.3f" % (ranges, end))
want = sorted({0.0, ts, sc, cs, st, end} |
              {5.0 * j for j in range(1, 28) if 5 * j < ts - 1e-3 or st + 1e-3 < 5 * j < end - 1e-3} |
              {5.0 * j for j in range(1, 28) if ts + 1e-3 < 5 * j < st - 1e-3})
if [round(r[0], 2) for r in rows] != [round(w, 2) for w in want]:
    sys.exit("chainages %s, the alignment's are %s" % ([r[0] for r in rows], ["%.3f" % w for w in want]))
for chainage, east, north in rows:
    x, y, _ = walk(chainage)
    if math.hypot(east - x, north - y) > 0.002:
        sys.exit("at %.3f the listing has %.3f,%.3f, the alignment %.3f,%.3f" % (chainage, east, north, x, y))
# The ground between the spot heights, split by the break lines along each
# square's south-west to north-east diagonal.
def ground(x, y):
    return example_site.ground(x, y, 0)
text = open(sys.argv[2]).read().split("Cross Section Extraction")[-1]
sections = re.findall(r"Chainage\s+(-?[0-9.]+) Pts\s+([0-9]+)\n((?:\s+-?[0-9.]+\s+-?[0-9.]+\n)*)", text)
if len(sections) < 10:
    sys.exit("%d cross sections reported" % len(sections))
# A section lies square to the road there or, on a bend, turned towards the
# chord between the chainages either side of it.
listed = [r[0] for r in rows]
def headings(chainage):
    found = [walk(chainage)[2]]
    k = min(range(len(listed)), key=lambda i: abs(listed[i] - chainage))
    if 0 < k < len(listed) - 1:
        a, b = walk(listed[k - 1]), walk(listed[k + 1])
        found.append(math.atan2(b[1] - a[1], b[0] - a[0]))
    return found
for chainage, count, body in sections:
    points = [[float(v) for v in line.split()] for line in body.strip().split("\n") if line.strip()]
    if len(points) != int(count) or len(points) < 2:
        sys.exit("the section at %s lists %d of its %s points" % (chainage, len(points), count))
    # Lines meeting at a vertex on the section line meet it at one place.
    for a, b in zip(points, points[1:]):
        if a == b:
            sys.exit("the section at %s lists %.3f, %.3f twice" % (chainage, a[0], a[1]))
    x, y, _ = walk(float(chainage))
    for n, (offset, level) in enumerate(points):
        # Offsets grow to the right of the road. Between its ends a section's
        # points are where it crosses the break lines; at its ends, crossing
        # none, the height is interpolated from the points about them.
        allowed = 0.01 if 0 < n < len(points) - 1 else 0.02
        grounds, misses = [], []
        for heading in headings(float(chainage)):
            east, north = x + offset * math.sin(heading), y - offset * math.cos(heading)
            if not (4960 - 0.5 <= east <= 5040 + 0.5 and 4960 - 0.5 <= north <= 5040 + 0.5):
                misses.append("off the ground at %.3f,%.3f" % (east, north))
                continue
            grounds.append(ground(min(max(east, 4960), 5040), min(max(north, 4960), 5040)))
        # The section's own direction lies between the two.
        if grounds and min(grounds) - allowed <= level <= max(grounds) + allowed:
            misses = []
        else:
            misses += ["the ground %.3f" % g for g in grounds]
        if misses:
            sys.exit("at %s, %+.3f the section has %.3f: %s" % (chainage, offset, level, ", ".join(misses)))
# The long section: the ground under the centre line at each chainage of
# its profile where the road is over the site, and no ground where it is
# off it; its chainages the road's own, up to its end as it now is.
profile = text.split("Long Section - Surface 1")[-1].split("Bend Height Extraction")[-1]
blocks = [b for b in re.split(r"\n\s*\n", profile) if b.strip()]
if len(blocks) < 3:
    sys.exit("no long section profile reported")
def level_of(words):
    return None if words == ["no", "ground"] else float(words[0])
heights = [(float(line.split()[0]), level_of(line.split()[1:])) for line in blocks[1].strip().split("\n")]
listed_bends = {}
for line in blocks[2].strip().split("\n"):
    words = line.split()
    if len(words) > 2:
        listed_bends[float(words[0])] = level_of(words[1:-3])
over = off = 0
for chainage, level in heights:
    x, y, _ = walk(chainage)
    if listed_bends.get(chainage, "unlisted") != level:
        sys.exit("at %.3f the long section lists %s, its bend height %s" % (chainage, listed_bends.get(chainage, "nothing"), level))
    if not (4960 - 0.01 <= x <= 5040 + 0.01 and 4960 - 0.01 <= y <= 5040 + 0.01):
        if level is not None:
            sys.exit("at %.3f, off the site, the long section has %.3f" % (chainage, level))
        off += 1
        continue
    over += 1
    if level is None or abs(ground(min(max(x, 4960), 5040), min(max(y, 4960), 5040)) - level) > 0.005:
        sys.exit("at %.3f the long section has %s, the ground under the road %.3f" % (chainage, level, ground(x, y)))
# The road's first 15 m lie west of the site: 0, 5 and 10 have no ground.
if off != 3 or over != len(rows) - 3:
    sys.exit("%d long section points over the site, %d off it" % (over, off))
if abs(heights[-1][0] - end) > 0.002 or len(heights) != len(rows):
    sys.exit("the long section runs over %d chainages to %.3f, the road over %d to %.3f" % (len(heights), heights[-1][0], len(rows), end))
print("%d chainages listed, %d sections, %d long section points, %d without ground" % (len(rows), len(sections), over, off))
PY
echo "the road's alignment edited to transitions, coordinated and its ground cross sections taken, each where it belongs"
