#!/usr/bin/env bash
# The error figure's least-squares fixing in Survey mode on the example
# project: the error-figure book of survey_error_figure (error_figure_book.py)
# loaded through Survey, Error Figure, Load; Least Squares asks for the four
# points it does not find (typed in, the station to fix where it is thought
# to be), lists the fixed position and, on Yes to "Save new coordinates",
# stores it. Run again, it starts from the stored position and ends there.
# The position is checked against an adjustment of the same observations
# made here (Gauss-Newton with the station's orientation as an unknown, a
# direction weighing as one second and the distance as 5 mm), and the
# database saved at the end holds the station there, its height kept.
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import numpy' 2>/dev/null || missing "numpy for $python (python3-numpy, scripts/packages.txt)"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

book="$work/figure.dat"
"$python" "$source/app/tests/scenarios/error_figure_book.py" "$book"
load_field_book f "Select Error Figure field book..." "$book"

worked=$("$python" - <<'PY'
import math
import numpy as np
from error_figure_book import P, KNOWN, bearing, booked
RHO = 180 * 3600 / math.pi
def residuals(u):
    y, x, orientation = u
    out = []
    for code, base, target, value in booked():
        if code == "%" and base == "P":
            out.append(((bearing((y, x), KNOWN[target]) - orientation - value + math.pi) % (2 * math.pi) - math.pi) * RHO)
        elif code == "%":
            out.append(((bearing(KNOWN[base], (y, x)) - value + math.pi) % (2 * math.pi) - math.pi) * RHO)
        else:
            out.append((math.dist(KNOWN[base], (y, x)) - value) * 200)  # 5 mm weighs as one second
    return np.array(out)
u = np.array([P[0], P[1], 0.0])
u[2] = bearing(P, KNOWN["A"]) - booked()[0][3]
for _ in range(20):
    r = residuals(u)
    J = np.empty((len(r), 3))
    for k, step in enumerate((1e-4, 1e-4, 1e-9)):
        e = np.zeros(3)
        e[k] = step
        J[:, k] = (residuals(u + e) - r) / step
    u = u - np.linalg.lstsq(J, r, rcond=None)[0]
print("%.4f %.4f %.4f" % (u[0], u[1], math.dist(KNOWN["C"], u[:2])))
PY
) || fail "the observations cannot be adjusted here"
read -r fixed_y fixed_x to_c <<<"$worked"
close_to() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN {exit !((a - b) ^ 2 <= t ^ 2)}'; }

# Survey, Error Figure, Least Squares from the sheet.
least_squares() {
  sleep 1
  keys "$frame" Escape
  keys "$frame" alt+u f q
  print_manager_if_asked
}

: >"$report"
least_squares
enter_coordinate P 4300.000 4400.000 12.5
enter_coordinate A 4650.400 4710.700 0
enter_coordinate B 3920.300 4605.200 0
enter_coordinate C 4405.600 3955.100 0
answer_box Save y
report_lists "^  Prov\\. " "Survey, Error Figure, Least Squares"
read -r _ prov_y prov_x _ final_y final_x < <(tr -d '\r' <"$report" | grep "^  Prov\\. ")
[[ "$prov_y $prov_x" == "4300.000 4400.000" ]] || fail "the fixing starts from $prov_y $prov_x, not P's 4300.000 4400.000"
close_to "$final_y" "$fixed_y" 0.002 && close_to "$final_x" "$fixed_x" 0.002 ||
  fail "least squares fixes P at $final_y $final_x, adjusted here at $fixed_y $fixed_x"
grep -q "^  Fixed Point : P" <(tr -d '\r' <"$report") || fail "no heading of the fixed point: $(head -8 "$report")"
# The distance's line: as booked, from the position fixed, and their difference.
read -r _ _ observed computed difference < <(tr -d '\r' <"$report" | grep -E "^  C +P +[0-9]")
close_to "$computed" "$to_c" 0.002 && close_to "$difference" "$(awk -v o="$observed" -v c="$computed" 'BEGIN {print o - c}')" 0.0011 ||
  fail "the distance C-P is listed $observed $computed $difference, $to_c from the position adjusted here"
echo "P fixed at $final_y $final_x (adjusted here $fixed_y $fixed_x)"

# The output bar drawn up by its top edge shows the reduction.
draw_up_output_bar 480 >/dev/null
shot least_squares

# Again: from the position stored, to the same position; No keeps it.
: >"$report"
least_squares
answer_box Save n
report_lists "^  Prov\\. " "Survey, Error Figure, Least Squares run again"
read -r _ again_y again_x _ refixed_y refixed_x < <(tr -d '\r' <"$report" | grep "^  Prov\\. ")
[[ "$again_y $again_x" == "$final_y $final_x" ]] || fail "the second fixing starts from $again_y $again_x, not the stored $final_y $final_x"
close_to "$refixed_y" "$final_y" 0.0011 && close_to "$refixed_x" "$final_x" 0.0011 ||
  fail "from the stored position the fixing moves to $refixed_y $refixed_x"

quit_program_answering "^Save$" y "leaving asks nothing of the changed database"
"$python" - "$database" "$final_y" "$final_x" <<'PY' || fail "the saved database does not hold P where it was fixed"
import sys
from point_database import read_points
y, x = float(sys.argv[2]), float(sys.argv[3])
got = read_points(sys.argv[1]).get("P")
if got is None or abs(got[0] - y) > 0.0006 or abs(got[1] - x) > 0.0006 or abs(got[2] - 12.5) > 1e-9:
    sys.exit("P stored as %s, fixed at %.3f %.3f, height 12.5" % (got, y, x))
print("P stored at %.3f %.3f %.3f" % got[:3])
PY
