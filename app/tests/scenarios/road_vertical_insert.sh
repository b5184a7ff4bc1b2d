#!/usr/bin/env bash
# The Access Road's vertical alignment edited in the road window: Road,
# Vertical, Insert VPI shows the long section of the road's three VPIs
# (grade lines in the left side's pen) with its sheet, and a click between
# the second and third VPIs asks for the new VPI's details; OK puts it in
# and the grade lines now kink at it, where the click was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
add_access_road_vpis
open_found_road
shot before
mode_by_menu "Access Road" alt+r v i || fail "Road, Vertical, Insert VPI leaves the caption at: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
# The road window's view, right of the legend and the tool bars, above its
# status line.
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
grades=0
for _ in $(seq 1 20); do
  shot long_section
  grades=$(count_pixels long_section "#ff0000" "${box[@]}")
  (( grades >= 150 )) && break
  sleep 0.5
done
(( grades >= 150 )) || fail "the long section shows no grade lines ($grades red pixels in ${box[*]})"
# The grade lines' extent (the lowest red, clear of the element bar above):
# four fifths along them lies between the second and the third VPI, and
# the click goes 40 pixels above the line there.
read -r click_x click_y <<<"$("$python" - "$work/shots/long_section.png" "${box[@]}" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = map(int, sys.argv[2:6])
red = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if image.getpixel((x, y)) == (255, 0, 0)]
lowest = max(y for _, y in red)
grades = [(x, y) for x, y in red if y > lowest - 150]
left = min(x for x, _ in grades)
right = max(x for x, _ in grades)
x = left + (right - left) * 4 // 5
line = [y for gx, y in grades if abs(gx - x) <= 1]
print(x, min(line) - 40)
PY
)"
[[ -n "$click_y" ]] || fail "no grade line below the element bar"
click_screen "$click_x" "$click_y"
details=$(wait_window "New VPI Details" 10) || fail "a click between two VPIs asks for no VPI details"
keys "$details" Return
wait_window_gone "New VPI Details" 10 || fail "OK leaves the VPI details open"
changed=0
for _ in $(seq 1 20); do
  shot inserted
  changed=$(differing_pixels long_section inserted "${box[@]}")
  (( changed > 100 )) && break
  sleep 0.5
done
(( changed > 100 )) || fail "the inserted VPI left the long section as it was ($changed pixels changed)"
# The new grade lines meet at the click.
near=$(count_pixels inserted "#ff0000" $((click_x - 6)) $((click_y - 6)) $((click_x + 6)) $((click_y + 6)))
(( near >= 4 )) || fail "no grade line runs through the inserted VPI at $click_x,$click_y ($near red pixels)"
# Closing offers the edited sheet for saving; declined.
keys "$frame" alt+f x
question=$(wait_window "^Data changed$" 10) || fail "closing after the insert does not offer to save the alignment"
keys "$question" n
answer_exit_questions
echo "a VPI inserted with the mouse between two others kinks the long section's grades where it was clicked"
