#!/usr/bin/env bash
# The control network reduction in Survey mode on the example project: a
# network of three fixed and two free stations laid out from known
# coordinates and booked with known errors
# (survey/adjustments/tests/data/control_reference.py) is loaded through
# Survey, Control Network, Load; Reduce asks the stations' types (the three
# fixed ones turned over by right clicks in "Point Type Details"), the five
# points it does not find (typed in, the free ones where they were thought to
# be), the settings and the inspection, lists the adjustment and, on Yes,
# stores the free stations where the adjustment put them and shows their
# error ellipses about them in the drawing, zoomed to one of them.
source "$(dirname "$0")/scenario_lib.sh" "$@"
# The ellipses in red, the pen the user chose for the library's drawing.
mkdir -p "$user_folder"
printf '[Global]\nDefaultPen=1\n' >>"$user_folder/Tevan6.INI"
start_reporting_on_example_project
open_example_in_survey_mode sized

worked="$work/worked.txt"
"$python" "$source/survey/adjustments/tests/data/control_reference.py" textbook >"$worked" ||
  fail "the network cannot be laid out"
book="$work/network.dat"
sed -n 's/^row //p' "$worked" >"$book"

load_field_book n "Select Control Network fieldbook" "$book"
sleep 1
keys "$frame" Escape
# The book and the drawing side by side, the drawing zoomed by View, Zoom,
# Window, its corners entered by View, Cursor, Enter at Coordinates (y across, x up): 14 mm by 10 mm
# about the free station P as laid out.
# The output bar drawn up first, for the listing below them.
edge=$(draw_up_output_bar 330)
keys "$frame" alt+w v
sleep 1
read -r py px < <(awk '$1 == "true" && $2 == "P" {print $3, $4}' "$worked")
corner() { awk -v y="$py" -v x="$px" -v dy="$1" -v dx="$2" 'BEGIN {printf "%.4f,%.4f", y + dy, x + dx}'; }
keys "$frame" alt+v z w
ask_at_prompt zoom_corner alt+v c e
answer_question "$(corner -0.007 -0.005)"
ask_at_prompt zoom_corner_again alt+v c e
answer_question "$(corner 0.007 0.005)"
shot zoomed

: >"$report"
keys "$frame" alt+u n r
types=$(wait_window "^Point Type Details$" 10) || fail "Survey, Control Network, Reduce asks no point types"
sleep 0.5
shot point_types
# The rows of the grid's "Free" column, found by their text: the heading,
# then one "Yes" a station in the book's order (A, B, P, C, Q).
eval "$(client_area "$types")"
rows=$("$python" - "$work/shots/point_types.png" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PY'
import sys
from PIL import Image
x, y, w, h = map(int, sys.argv[2:])
# The Free column: the grid's last quarter, clear of its frame.
x0, x1 = x + int(w * 0.72), x + int(w * 0.90)
image = Image.open(sys.argv[1]).convert("RGB")
pixels = image.load()
bands, start = [], None
for row in range(y + 5, y + int(h * 0.82)):
    dark = any(sum(pixels[c, row]) < 250 for c in range(x0, x1))
    if dark and start is None:
        start = row
    elif not dark and start is not None:
        if row - start >= 5:
            bands.append((start + row) // 2)
        start = None
print((x0 + x1) // 2, *bands)
PY
)
read -r fx heading ya yb yp yc yq _ <<<"$rows"
[[ -n "$yq" ]] || fail "the point types show no five stations: $rows"
for fixed in "$ya" "$yb" "$yc"; do
  click_screen "$fx" "$fixed" 3
done
shot point_types_fixed
# OK, at its place in the dialog's 164 by 155 units.
click_screen $((X + WIDTH * 50 / 164)) $((Y + HEIGHT * 141 / 155))
wait_window_gone "^Point Type Details$" 10 || fail "OK leaves \"Point Type Details\" open"

enter_point() {
  local y x
  read -r y x < <(awk -v n="$1" '$1 == "point" && $2 == n {print $3, $4}' "$worked")
  enter_coordinate "$1" "$y" "$x" 100.000
}
for station in A B P C Q; do
  enter_point "$station"
done
settings=$(wait_window "^Adjustment Settings$" 10) || fail "the reduction asks no adjustment settings"
keys "$settings" Return
print_manager_if_asked
inspection=$(wait_window "^Observation Matrix Inspection$" 10) || fail "the reduction shows no observations"
keys "$inspection" Return
print_manager_if_asked
answer_box Update y
report_lists "^  Error Ellipse Details" "Survey, Control Network, Reduce"
report_settled
# The listing paged to the ellipses; the drawing about P has changed where
# its ellipse is drawn.
pointer_to 300 $((edge + 200)) click --repeat 3 --delay 100 5
shot control_network_ellipses
(( $(differing_pixels zoomed control_network_ellipses 900 260 1540 $((edge - 40))) > 100 )) ||
  fail "the reduction draws no error ellipse about P"

# Each free station listed where numpy's adjustment of the same book puts it, to the millimetre.
while read -r _ name y x; do
  line=$(grep -E "^  $name +[0-9]" "$report") || fail "the adjustment lists no station $name"
  read -r _ _ _ ly lx _ <<<"$line"
  awk -v a="$ly" -v b="$y" -v c="$lx" -v d="$x" 'BEGIN {exit !((a - b) ^ 2 < 1e-6 && (c - d) ^ 2 < 1e-6)}' ||
    fail "$name adjusted to $ly $lx, by numpy to $y $x"
done < <(grep "^adjusted " "$worked")

quit_program_saving_nothing
