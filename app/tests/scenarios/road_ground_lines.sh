#!/usr/bin/env bash
# The long section's ground and user lines as the user opens them: Road,
# Vertical, Ground Lines on the Access Road shows "Ground Line Details" with
# the road's user lines in its grid, each Pen cell in its pen's colour (the
# stored line's pen 9 and the other nineteen in pen 1); OK writes the four
# ground lines to the project and all twenty user lines to the road's
# design file.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
add_access_road_vpis
printf '%s\n' "[UserLines]" "1,10.000,100.500,90.000,102.500,9" >>"$shared/Examples/Site.1.des"
set_project_setting "$project" VertCurve Line2 "1,3,4.500,1,0.250"
open_found_road
dialog=$(window_by_menu "^Ground Line Details$" alt+r v o) ||
  fail "Road, Vertical, Ground Lines shows no \"Ground Line Details\""
shot ground_lines
eval "$(client_area "$dialog")"
# The grid fills the dialog's middle; its Pen column is the rightmost
# sixth, pen 1 red in the nineteen lower rows.
grid=($((X + WIDTH * 5 / 6)) $((Y + HEIGHT * 3 / 10)) $((X + WIDTH - 10)) $((Y + HEIGHT * 4 / 5)))
red=$(count_pixels ground_lines "#ff0000" "${grid[@]}")
(( red >= 400 )) || fail "the grid's Pen cells show no pen 1 colour ($red red pixels in ${grid[*]})"
# The first row's cell in pen 9's colour: other than red and white.
first=$("$python" - "$work/shots/ground_lines.png" "${grid[@]}" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = map(int, sys.argv[2:6])
# The topmost red row marks the second user line; the row above it is the first.
red_rows = [y for y in range(y0, y1) if sum(image.getpixel((x, y)) == (255, 0, 0) for x in range(x0, x1)) > 5]
top = min(red_rows)
colours = {}
for y in range(max(y0 - 40, 0), top):
    for x in range(x0, x1):
        c = image.getpixel((x, y))
        if c not in ((255, 0, 0), (255, 255, 255), (0, 0, 0)):
            colours[c] = colours.get(c, 0) + 1
print(max(colours.values()) if colours else 0)
PY
)
(( first >= 40 )) || fail "the first user line's Pen cell is not in its own pen's colour ($first pixels)"
keys "$dialog" Return
wait_window_gone "^Ground Line Details$" 10 || fail "OK leaves \"Ground Line Details\" open"
rows=$(awk '/^\[UserLines\]/ {inside = 1; next} /^\[/ {inside = 0} inside && NF' "$shared/Examples/Site.1.des" | wc -l)
(( rows == 20 )) || fail "OK wrote $rows user lines, not the twenty"
grep -q '^1,10.000,100.500,90.000,102.500,9' "$shared/Examples/Site.1.des" ||
  fail "the stored user line was not written back as it was"
quit_program_saving_nothing
grep -q '^Line2=1,3,4.500,1,0.250' "$project" || fail "ground line 2 was not kept: $(grep '^Line2=' "$project")"
grep -q '^Line1=1,5,0.000,1,0.000' "$project" || fail "ground line 1 was not written: $(grep '^Line1=' "$project")"
grep -q '^VertShow=0' "$project" || fail "OK left the tie-in points shown"
echo "Ground Lines showed the user lines with their pens' colours, and OK wrote the lines back"
