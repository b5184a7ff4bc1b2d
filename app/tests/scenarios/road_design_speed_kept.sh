#!/usr/bin/env bash
# A project whose design speed is not one of the criteria rows, criteria
# off: "Road Design Criteria" shows that speed in its (disabled) speed box,
# and OK keeps it in the project.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
set_project_setting "$project" RoadVDesign Design 0
set_project_setting "$project" RoadVDesign Speed 85
open_found_road
dialog=$(window_by_menu "^Road Design Criteria" alt+r v c) ||
  fail "Road, Vertical, Design Criteria shows no \"Road Design Criteria\""
shot speed_kept
eval "$(client_area "$dialog")"
# The speed box: from 156 to 206 of the dialog's 421 units across, 6 to 18
# of its 225 down; its text is drawn in the disabled grey.
box=($((X + WIDTH * 156 / 421 + 2)) $((Y + HEIGHT * 6 / 225 + 2)) $((X + WIDTH * 190 / 421)) $((Y + HEIGHT * 18 / 225 - 2)))
# Grey text pixels there, antialiased: any pixel clearly darker than the box.
text=$("$python" - "$work/shots/speed_kept.png" "${box[@]}" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB").crop(tuple(map(int, sys.argv[2:6])))
print(sum(1 for pixel in image.getdata() if max(pixel) < 215))
PY
)
(( text >= 15 )) || fail "the disabled speed box shows no speed ($text text pixels in ${box[*]})"
keys "$dialog" Return
wait_window_gone "^Road Design Criteria" 10 || fail "OK leaves \"Road Design Criteria\" open"
quit_program_saving_nothing
grep -q '^Speed=85' "$project" || fail "OK did not keep the design speed: $(grep '^Speed=' "$project")"
echo "Design Criteria showed and kept a design speed the criteria rows do not list"
