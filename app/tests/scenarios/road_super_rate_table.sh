#!/usr/bin/env bash
# The superelevation rate table as the user opens it: Road, Vertical,
# Design Criteria with criteria used, then its "Super Graph" button, shows
# "Superelevation rates" with the built-in radii in its grid and their chart
# beside it; Escape closes it and then the criteria dialog.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
set_project_setting "$project" RoadVDesign Design 1
set_project_setting "$project" RoadVDesign Speed 60
open_found_road
dialog=$(window_by_menu "^Road Design Criteria" alt+r v c) ||
  fail "Road, Vertical, Design Criteria shows no \"Road Design Criteria\""
eval "$(client_area "$dialog")"
# "Super Graph" stands at 320..406 by 179..191 of the dialog's 421 by 225 units.
click_screen $((X + WIDTH * 363 / 421)) $((Y + HEIGHT * 185 / 225))
rates=$(wait_window "^Superelevation rates$" 10) || fail "\"Super Graph\" shows no \"Superelevation rates\""
shot super_rate_table
eval "$(client_area "$rates")"
# The grid's radii, dark on white, on its left; the chart's coloured lines on its right.
text=$(count_pixels super_rate_table "#000000" "$X" "$Y" $((X + WIDTH * 55 / 100)) $((Y + HEIGHT * 85 / 100)))
(( text >= 400 )) || fail "the rate grid shows no radii ($text dark pixels)"
colours=$("$python" - "$work/shots/super_rate_table.png" $((X + WIDTH * 58 / 100)) "$Y" $((X + WIDTH)) $((Y + HEIGHT * 85 / 100)) <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
# A line's colour: neither grey nor white nor black.
print(sum(1 for x in range(x0, x1) for y in range(y0, y1)
          if max(image.getpixel((x, y))) - min(image.getpixel((x, y))) > 60))
PY
)
(( colours >= 300 )) || fail "the chart shows no coloured lines ($colours pixels)"
keys "$rates" Escape
wait_window_gone "^Superelevation rates$" 10 || fail "\"Superelevation rates\" stays open after Escape"
keys "$dialog" Escape
wait_window_gone "^Road Design Criteria" 10 || fail "\"Road Design Criteria\" stays open after Escape"
quit_program_saving_nothing
echo "Super Graph showed the rate table with its chart, and Escape closed it"
