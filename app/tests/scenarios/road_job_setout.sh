#!/usr/bin/env bash
# The road job's setting out on the Access Road once its template is
# applied (as road_job_sections leaves it): the design layer listed, then
# Road, Setting Out, Offset Poles over the road's range with poles 5 m left
# and 6 m right of the centre line, string lines aimed at 2 m left and 3 m
# right, 0.75 m boning height less 0.1 m of layer. Each chainage's poles
# stand at their offsets, and each string line lies in the plane of the
# design's segment at its target, carried out to both poles, as worked out
# here from the listed design.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_templated_job_road "SetOut BoneDist 0.75" "SetOut Offset 5,6" "SetOut Target 2,3" "SetOut Layer 0.1" \
  "SetOut ListType 0"
list_layer_sections design 2 60.000

: >"$report"
range=$(window_by_menu "^Chainage Range$" alt+r o o) || fail "Road, Setting Out, Offset Poles shows no \"Chainage Range\""
accept_and_report "Chainage Range" "$range"
poles=$(wait_window "^Poles at Distance from CL$" 10) || fail "the poles' range leads to no \"Poles at Distance from CL\""
shot poles_dialog
accept_and_report "Poles at Distance from CL" "$poles"
report_lists "^       60\.00 " "the offset poles"
report_settled
shot offset_poles
expect_nothing_over_frame "the offset poles"
tr -d '\r' <"$report" >"$work/poles.txt"
quit_program_saving_nothing

"$python" - "$work" <<'PY' || fail "the offset poles are not the design's: $(cat "$work/poles.txt")"
import re, sys
work = sys.argv[1]
number = r"(-?\d+\.\d{3})"
design = {}
for block in re.split(r"^  Station :- ", open(work + "/design.txt").read(), flags=re.M)[1:]:
    design[float(block.split()[0])] = [(float(m.group(1)), float(m.group(2))) for m in
                                       re.finditer(r"^\s+\d+\s+%s\s+%s\s*$" % (number, number), block, re.M)]
chainages = [5.0 * k for k in range(13)]
if sorted(design) != chainages:
    sys.exit("the design is listed at %s" % sorted(design))
poles = open(work + "/poles.txt").read()
if "Left Line" not in poles or "Right Line" not in poles:
    sys.exit("the poles are not listed as two lines")
rows = [tuple(map(float, r)) for r in re.findall(r"^  +(\d+\.\d{2})" + r" +(-?\d+\.\d+)" * 8 + r"\s*$", poles, re.M)]
if [r[0] for r in rows] != chainages:
    sys.exit("poles listed at %s" % [r[0] for r in rows])
def segment(points, t):
    for a, b in zip(points, points[1:]):
        if a[0] <= t < b[0]:
            return a, b
    sys.exit("no segment at %.3f in %s" % (t, points))
def close(a, b, within, what):
    if abs(a - b) > within:
        sys.exit("%s: %.4f, worked out %.4f" % (what, a, b))
for c, pl, sl, el1, el2, er1, er2, sr, pr in rows:
    close(pl, -5, 0.005, "left pole at %.3f" % c)
    close(pr, 6, 0.005, "right pole at %.3f" % c)
    # Slopes outward from the centre line, in per cent.
    for target, slope, at_left, at_right, outward, what in ((-2, sl, el1, el2, -1, "left"), (3, sr, er1, er2, 1, "right")):
        a, b = segment(design[c], target)
        s = (b[1] - a[1]) / (b[0] - a[0])
        close(slope, outward * s * 100, 0.011, "%s line's slope at %.3f" % (what, c))
        close(at_left, s * (-5 - a[0]) + a[1] + 0.75 - 0.1, 0.003, "%s line at the left pole at %.3f" % (what, c))
        close(at_right, s * (6 - b[0]) + b[1] + 0.75 - 0.1, 0.003, "%s line at the right pole at %.3f" % (what, c))
# Through the rotation the two lanes' lines part: at 40 m the left one
# rises outward at 6 %, the right one falls at 6 %.
at = {r[0]: r for r in rows}[40.0]
close(at[2], 6, 0.011, "the left line's slope at 40")
close(at[7], -6, 0.011, "the right line's slope at 40")
print(len(rows))
PY
echo "the offset poles stand at their offsets, their string lines in the planes of the design's lanes"
