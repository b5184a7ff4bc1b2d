#!/usr/bin/env bash
# A ground long section of the example project from its south-west corner
# spot height SH1 into the site to SH7, 20 m north and east of it (Terrain,
# Sections, Long Section, the bend points by name), the bend points heighted
# from the site's lines and the report going to a list file as well. The
# section square to the road at SH1 touches the site at that corner alone:
# SH1 is heighted, listed and stored at its own spot height, as SH7 is, and
# the profile between them lies on the ground. Leaving, nothing is saved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_site

long=$(window_by_menu "^Print Manager$" alt+t s l) || fail "Terrain, Sections, Long Section asks no report destinations"
keys "$long" Return
wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
settings=$(wait_window "^Long Section Extraction$" 10) || fail "Terrain, Sections, Long Section shows no settings"
keys "$settings" Return
names=$(wait_window "^Bend Point Names$" 10) || fail "no bend point names asked for the long section"
# From the start chainage to the name; each name entered is added.
keys "$names" Tab
for name in SH1 SH7; do
  type_text "$name"
  keys "$names" Return
  sleep 0.3
done
shot bend_point_names
keys "$names" alt+o
add=$(wait_window "^Add Section$" 10) || fail "no question whether to add the long section to the road"
keys "$add" y
sleep 3
expect_nothing_over_frame "the long section"
shot corner_long_section

quit_program_saving_nothing

"$python" - "$report" <<'PY' || fail "the long section's report is not the ground's: $(cat "$report")"
import math, re, sys
import example_site
text = open(sys.argv[1]).read().split("Long Section - Surface 1")[-1]
heights = dict(re.findall(r"^\s+(SH[17])\s+(-?[0-9.]+|no ground)$", text.split("Bend Height Extraction")[-1], re.M))
corner, inside = example_site.spot(0, 0), example_site.spot(1, 1)
for name, spot in (("SH1", corner), ("SH7", inside)):
    if name not in heights:
        sys.exit("%s is not heighted in the report" % name)
    if heights[name] == "no ground" or abs(float(heights[name]) - spot) > 0.0005:
        sys.exit("%s is heighted %s, its spot height is %.3f" % (name, heights[name], spot))
# The listing: each bend point with its chainage, the profile between.
bends = dict((n, (float(c), l)) for c, l, n in
             re.findall(r"^\s+(-?[0-9.]+)\s+(-?[0-9.]+|no ground)\s+(SH[17])\s", text, re.M))
if set(bends) != {"SH1", "SH7"}:
    sys.exit("bend points listed: %s" % bends)
if bends["SH1"][0] != 0 or abs(bends["SH7"][0] - 20 * math.sqrt(2)) > 0.001:
    sys.exit("chainages %s, the bend points lie %.3f apart" % (bends, 20 * math.sqrt(2)))
for name, spot in (("SH1", corner), ("SH7", inside)):
    if bends[name][1] == "no ground" or abs(float(bends[name][1]) - spot) > 0.0005:
        sys.exit("%s is listed at %s, its spot height is %.3f" % (name, bends[name][1], spot))
print("SH1 at %.3f, SH7 at %.3f" % (corner, inside))
PY
echo "the long section from the site's corner heighted at the corner's spot height"
