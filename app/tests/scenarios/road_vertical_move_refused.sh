#!/usr/bin/env bash
# Road, Vertical, Move VPI on the Access Road's three VPIs: the second VPI
# picked and dropped past the third is refused with a message, and the long
# section shows the alignment as it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
add_access_road_vpis
open_found_road
mode_by_menu "Access Road" alt+r v m || fail "Road, Vertical, Move VPI leaves the caption at: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
# The road window's view, right of the legend and the tool bars, above its
# status line.
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
# The mouse off the view, so that the cursor's red cross is not taken for a
# grade line.
xdotool mousemove $((X + 20)) $((Y + HEIGHT / 2))
grades=0
for _ in $(seq 1 20); do
  shot long_section
  grades=$(count_pixels long_section "#ff0000" "${box[@]}")
  (( grades >= 150 )) && break
  sleep 0.5
done
(( grades >= 150 )) || fail "the long section shows no grade lines ($grades red pixels in ${box[*]})"
# The grade lines' extent, clear of the element bar above: the second VPI
# lies two fifths along them, the third at their right end. A place on
# each grade line, clear of the ground line, must still show it after the
# refusal.
read -r pick_x pick_y right first_x first_y second_x second_y <<<"$("$python" - "$work/shots/long_section.png" "${box[@]}" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = map(int, sys.argv[2:6])
red = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if image.getpixel((x, y)) == (255, 0, 0)]
lowest = max(y for _, y in red)
grades = [(x, y) for x, y in red if y > lowest - 150]
left = min(x for x, _ in grades)
right = max(x for x, _ in grades)
def at(x):
    near = [(abs(gx - x), y, gx) for gx, y in grades if abs(gx - x) <= 4]
    _, y, gx = min(near)
    return gx, y
pick = at(left + (right - left) * 2 // 5)
print(*pick, right, *at((left + pick[0]) // 2), *at(pick[0] + (right - pick[0]) * 5 // 6))
PY
)"
[[ -n "$second_y" ]] || fail "no grade line below the element bar"
click_screen "$pick_x" "$pick_y"
sleep 1
click_screen $((right + 6)) $((pick_y - 60))
message=$(wait_window "^Error$" 10) || fail "a VPI dropped past its neighbour is not refused"
shot refused
keys "$message" Return
wait_window_gone "^Error$" 10 || fail "the message stays open"
# Both grade lines still run where they did.
for _ in $(seq 1 20); do
  shot after
  first=$(count_pixels after "#ff0000" $((first_x - 2)) $((first_y - 2)) $((first_x + 3)) $((first_y + 3)))
  second=$(count_pixels after "#ff0000" $((second_x - 2)) $((second_y - 2)) $((second_x + 3)) $((second_y + 3)))
  (( first >= 3 && second >= 3 )) && break
  sleep 0.5
done
(( first >= 3 && second >= 3 )) ||
  fail "the refused drop moved the grade lines ($first and $second red pixels at $first_x,$first_y and $second_x,$second_y)"
keys "$frame" Escape
keys "$frame" alt+f x
answer_exit_questions "Data changed"
grep -A3 '^\[LeftVertAlignment\]' "$shared/Examples/Site.1.des" | grep -q '^40.000,103.000' ||
  fail "the design file's VPIs changed: $(grep -A3 '^\[LeftVertAlignment\]' "$shared/Examples/Site.1.des")"
echo "a VPI dropped past its neighbour was refused and the long section kept the alignment"
