#!/usr/bin/env bash
# The Helmert transformation of points picked one by one in Survey mode on
# the example project: Survey, Transformations, Helmert Individual with the
# parameters fitted to common points, SH1, SH5 and SH21 paired with
# new-system points typed in where a swing of about a degree, a scale a
# little above one and a shift put them, each a few millimetres off; then
# SH13 and pd6 picked and the file chosen. The residuals, scale and swing
# listed, and the points listed and written (the common points' old ones
# first), are those of a least-squares fit of the pairs made here.
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import numpy' 2>/dev/null || missing "numpy for $python (python3-numpy, scripts/packages.txt)"
start_reporting_on_example_project
open_example_in_survey_mode sized
maximise_drawing_window

# The new-system points: the old ones moved, a few millimetres off.
commons="$work/commons.txt"
"$python" - >"$commons" <<'PY'
a, b = 1.0001234, 0.0174533
for old, y, x, ey, ex in (("SH1", 4960, 4960, 0.004, -0.003), ("SH5", 5040, 4960, -0.002, 0.005),
                          ("SH21", 4960, 5040, -0.003, -0.002)):
    print(old, "N" + old[2:], "%.3f" % (20000 + a * (y - 5000) + b * (x - 5000) + ey),
          "%.3f" % (30000 + a * (x - 5000) - b * (y - 5000) + ex))
PY
picked="$work/picked.dat"
: >"$report"
keys "$frame" alt+u s i
print_manager_if_asked
answer_box Parameters n
dialog=$(wait_window "^Common Points$" 10) || fail "No to own parameters shows no \"Common Points\""
sleep 0.5
while read -r old new y x; do
  keys "$dialog"
  fill_fields "$old"
  retype "$new"
  xdotool key Return
  enter_coordinate "$new" "$y" "$x" 0
  sleep 0.5
done <"$commons"
shot common_points
# OK, beside the list below Remove (the dialog is 219 by 172 units).
eval "$(client_area "$dialog")"
click_screen $((X + 187 * WIDTH / 219)) $((Y + 129 * HEIGHT / 172))
wait_window_gone "^Common Points$" 10 || fail "OK leaves \"Common Points\" open with three pairs"
dialog=$(wait_window "^Scale & Swing$" 10) || fail "the common points lead to no \"Scale & Swing\""
keys "$dialog" Return
answer_box Save n
dialog=$(wait_window "^Point Selection$" 10) || fail "the parameters lead to no \"Point Selection\""
select_points "$dialog" SH13 pd6
files=$(wait_window "^Select ASCII file to store to$" 10) || fail "the points picked lead to no file dialog"
keys "$files" ctrl+a
type_text "$picked"
keys "$files" Return
print_manager_if_asked
wait_file "$picked" 30 || fail "no file of the points picked"
report_settled

# The fit made here: Y = a y + b x + c, X = a x - b y + d by least squares
# over the three pairs; the listing's residuals, scale and swing, and the
# file's points (the common points' old ones first, then the two picked)
# moved by it, as listed.
"$python" - "$commons" "$report" "$picked" <<'PY' || fail "the individual transformation is not the fit to the common points"
import math, re, sys
import numpy as np
commons = [line.split() for line in open(sys.argv[1])]
old = {"SH1": (4960, 4960), "SH5": (5040, 4960), "SH21": (4960, 5040), "SH13": (5000, 5000), "pd6": (4990, 4980)}
rows, values = [], []
for name, _, Y, X in commons:
    y, x = old[name]
    rows += [[y, x, 1, 0], [x, -y, 0, 1]]
    values += [float(Y), float(X)]
a, b, c, d = np.linalg.lstsq(np.array(rows, float), np.array(values), rcond=None)[0]
move = lambda y, x: (a * y + b * x + c, a * x - b * y + d)
report = open(sys.argv[2], encoding="latin-1").read().replace("\r", "")
def near(u, v, tolerance=0.0011):
    return all(abs(p - q) <= tolerance for p, q in zip(u, v))
# The listing's pairs come y first, or x first when the axes are north-east.
def ordered(pair, listed):
    return pair if near(pair, listed[:2]) else pair[::-1]
fitted = report.split("Common Points :-")[-1].split("Common points")[0]
for name, new, Y, X in commons:
    found = re.search(r"^  %s +(\S+) +(\S+) +(\S+) +(\S+) +(\S+) +(\S+)$" % name, fitted, re.M)
    if not found:
        sys.exit("no common point %s listed" % name)
    listed = [float(v) for v in found.groups()]
    y, x = old[name]
    turned = old[name] != ordered(old[name], listed)
    pick = (lambda p: p[::-1]) if turned else (lambda p: p)
    residual = pick((float(Y) - move(y, x)[0], float(X) - move(y, x)[1]))
    if not near(listed[:2], pick((y, x))) or not near(listed[2:4], pick((float(Y), float(X)))) or not near(listed[4:], residual):
        sys.exit("%s listed %s, its residuals worked %.3f %.3f" % (name, listed, *residual))
scale, swing = math.hypot(a, b), math.degrees(math.atan2(b, a))
found = re.search(r"Scale factor +(\S+)", report)
if not found or abs(float(found.group(1)) - scale) > 1.1e-6:
    sys.exit("scale factor listed %s, worked %.6f" % (found and found.group(1), scale))
seconds = round(abs(swing) * 3600)
turn = ("-" if swing < 0 else "") + "%d %02d %02d" % (seconds // 3600, seconds % 3600 // 60, seconds % 60)
found = re.search(r"Swing \(d\.mmss\) +(.*)$", report, re.M)
if not found or found.group(1).split() != turn.split():
    sys.exit("swing listed '%s', worked '%s'" % (found and found.group(1), turn))
lines = [line.split(",") for line in open(sys.argv[3]).read().split("\n") if line]
names = [f[0] for f in lines]
if names != ["SH1", "SH5", "SH21", "SH13", "pd6"]:
    sys.exit("the file holds %s" % names)
for f in lines:
    moved = move(*old[f[0]])
    written = (float(f[1]), float(f[2]))
    listed = re.search(r"^ +%s +(\S+) +(\S+) +(\S+) +(\S+)$" % f[0], report.split("New system")[-1], re.M)
    if not listed:
        sys.exit("%s is not listed among the points moved" % f[0])
    listed = [float(v) for v in listed.groups()]
    turned = not near(listed[:2], old[f[0]])
    want = moved[::-1] if turned else moved
    if not near(written, want) or not near(listed[2:], want) or len(f) != 5:
        sys.exit("%s written %s and listed %s, moved by the fit %.3f %.3f" % (f[0], f[1:], listed, *want))
print("fit a %.7f b %.7f, scale %.6f, swing %s; %d points moved and written" % (a, b, scale, turn, len(lines)))
PY

quit_program_saving_nothing
