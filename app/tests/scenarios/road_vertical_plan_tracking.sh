#!/usr/bin/env bash
# The Access Road's vertical alignment edited with its plan beside it: Road,
# Vertical, Edit Alignment, then Windows, Tile Vertically puts the long
# section, its sheet and the drawing side by side. The drawing shows the
# road's horizontal elements; the mouse moved along the long section moves
# the tracking cross in the plan to the road's point at the chainage under
# it, on the first straight and then on the bend.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
add_access_road_vpis
# The drawing's view about the road's bend.
set_project_setting "$project" Global ZoomRect "4935.000,4955.000,5045.000,5045.000"
open_found_road
mode_by_menu "[Access Road]" alt+r v e || fail "Road, Vertical, Edit Alignment opens no road window: $(xdotool getwindowname "$frame")"
sleep 1
keys "$frame" alt+w v
eval "$(client_area "$frame")"

# The long section (the left tile) by its red grade lines from the first
# VPI (chainage 0) to the last (100); the plan (the right tile, right of
# the sheet) by the site boundary's square, 4960 to 5040 both ways.
places() {
  "$python" - "$work/shots/$1.png" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
X, Y, W, H = (int(v) for v in sys.argv[2:6])
red = (255, 0, 0)
grades = [x for y in range(Y + 350, Y + H - 150) for x in range(X + 150, X + W // 3) if image.getpixel((x, y)) == red]
plan = image.crop((X + W // 2, Y, X + W - 60, Y + H))
def rows(picture):
    width, data = picture.width * 3, picture.tobytes()
    found = []
    for line in range(picture.height):
        text = data[line * width:(line + 1) * width]
        at = text.find(b"\xff\x00\x00" * 150)
        while at >= 0 and at % 3:
            at = text.find(b"\xff\x00\x00" * 150, at + 1)
        if at >= 0:
            found.append(line)
    return found
across = rows(plan)
up = rows(plan.transpose(getattr(Image, "Transpose", Image).TRANSPOSE))
if not grades or not across or not up:
    print("none")
else:
    print(min(grades), max(grades), X + W // 2 + up[0], Y + across[-1], X + W // 2 + up[-1], Y + across[0])
PY
}
found=none
for _ in $(seq 1 20); do
  shot tiled
  found=$(places tiled)
  [[ "$found" != none ]] && break
  sleep 0.5
done
[[ "$found" != none ]] || fail "no long section's grade lines or plan's site boundary side by side"
read -r first last left bottom right top <<<"$found"
view_map 4960 4960 5040 5040 "$left" "$bottom" "$right" "$top"
(( right - left > 150 )) || fail "the plan's site boundary shows $((right - left)) pixels wide"

# The road's centre line: the straight east from (4945, 4976), then the
# left bend of 25 m about (5005, 5001) up to (5030, 5001).
bend=()
for degrees in 0 15 30 45 60 75 90; do
  bend+=("$(awk -v d="$degrees" 'BEGIN { a = d * 3.14159265 / 180; printf "%.3f %.3f", 5005 + 25 * sin(a), 5001 - 25 * cos(a) }')")
done
expect_along - tiled "#ffaaab" 80 "the plan shows no centre line along the road's elements" \
  "4950 4976" "5005 4976" "${bend[@]}"

# The cursor at a chainage of the long section: its tracking cross, the
# cross's arms 3 m from its middle, at the plan point.
track_at() {
  local chainage=$1 name=$2 before=$3 east=$4 north=$5 x
  x=$(( first + (last - first) * chainage / 100 ))
  pointer_to "$x" $((Y + HEIGHT / 2))
  expect_marks "$before" "$name" any 3 1 80 "the cursor at chainage $chainage puts no tracking cross at $east,$north" \
    "$east $north" "$((east - 3)) $north" "$((east + 3)) $north" "$east $((north - 3))" "$east $((north + 3))"
}
track_at 30 on_straight tiled 4975 4976
# 20 m round the bend: 0.8 of a radian from its start.
read -r east north <<<"$(awk 'BEGIN { printf "%d %d", 5005 + 25 * sin(0.8) + 0.5, 5001 - 25 * cos(0.8) + 0.5 }')"
track_at 80 on_bend on_straight "$east" "$north"
quit_program_saving_nothing
echo "the tracking cross followed the long section's cursor onto the straight and round the bend in plan"
