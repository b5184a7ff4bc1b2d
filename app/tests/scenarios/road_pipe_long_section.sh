#!/usr/bin/env bash
# The Access Road's pipeline in the road window's long section (Road, Pipes):
# Edit Alignment shows the ground line in green, the minimum-cover line under
# it in teal and the pipes with their manholes in red. Insert Bend Point adds
# a bend where the road window is clicked, Edit Node shows the node's details
# on it, Move Node drags it, Delete Node asks before deleting a manhole (No
# keeps it), and Ground Lines shows its dialog, whose OK stores the lines.
# File, Exit saves the pipeline: five nodes, the bend moved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
printf "[Vazuv]\nPipePens=1,4,6\n" >>"$user_folder/Tevan6.INI"
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[PipeLong]" "MH1=MH1,0,100,1,99.8" "MH2=,50,99.2,0,0" "MH3=MH3,100,98.9,1,98.6" \
  "MH4=MH4,135,98.3,1,98.3" >>"$design"
open_found_road

# Pipes is the sixth item from the Road menu's foot, above Intersections.
pipes_menu() { keys "$frame" alt+r Up Up Up Up Up Up Right "$@"; }
red='#ff0000'
pipes_menu a
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$frame")" == *"Pipe Alignment - Access Road"* ]] && break
  sleep 0.2
done
eval "$(client_area "$frame")"
area=("$X" $((Y + 60)) $((X + WIDTH)) $((Y + HEIGHT - 40)))
shown() {
  local colour
  for colour in "$red" '#00ff00' '#008080'; do
    (( $(count_pixels "$1" "$colour" "${area[@]}") >= 100 )) || return 1
  done
}
for _ in $(seq 1 20); do
  shot long_section
  shown long_section && break
  sleep 0.5
done
shown long_section || fail "the long section does not show the pipes, the ground and the cover line in red, green and teal"
# The pipes' box in the road window: the red pixels right of the legend
# and the tool bars, above the status bar.
box=$("$python" - "$work/shots/long_section.png" $((X + 250)) $((Y + 200)) $((X + WIDTH - 100)) $((Y + HEIGHT - 150)) <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = map(int, sys.argv[2:6])
red = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if image.getpixel((x, y)) == (255, 0, 0)]
print(*(min(p[0] for p in red), min(p[1] for p in red), max(p[0] for p in red), max(p[1] for p in red)) if red else "none")
PY
)
[[ "$box" != none ]] || fail "no pipe drawn"
read -r left top right bottom <<<"$box"
# Half way along the pipeline, between the ground and the pipes.
cx=$(( (left + right) / 2 ))
cy=$(( (top + bottom) / 2 ))

pipes_menu i
click_screen "$cx" "$cy"
shot inserted

pipes_menu d
click_screen "$cx" "$cy"
dialog=$(wait_window "^Node Details$" 10) || fail "Edit Node shows no \"Node Details\" on the clicked node"
shot node_details
keys "$dialog" Return
wait_window_gone "^Node Details$" 10 || fail "Node Details stays after OK"

pipes_menu m
click_screen "$cx" "$cy"
pointer_to $((cx + 40)) $((cy + 20))
sleep 0.3
pointer_to $((cx + 60)) $((cy + 30))
sleep 0.3
click_screen $((cx + 60)) $((cy + 30))
shot moved

pipes_menu l
click_screen "$left" "$bottom"
question=$(wait_window "^Delete$" 10) || fail "Delete Node asks nothing"
keys "$question" n

pipes_menu g
dialog=$(wait_window "^Ground Line Details$" 10) || fail "Ground Lines shows no \"Ground Line Details\""
shot ground_lines
keys "$dialog" Return
wait_window_gone "^Ground Line Details$" 10 || fail "Ground Line Details stays after OK"
shot final

keys "$frame" alt+f x
question=$(wait_window "^Data changed$" 10) || fail "File, Exit does not offer the edited pipeline for saving"
keys "$question" y
answer_exit_questions

"$python" - "$design" "$project" <<'PY' || fail "the saved pipeline is not the edited one: $(cat "$design")"
import re, sys
design = open(sys.argv[1]).read().replace("\r", "")
section = re.search(r"^\[PipeLong\]\n((?:[^\[\n][^\n]*\n?|\n)*)", design, re.M)
rows = [line.split("=", 1)[1].split(",") for line in (section.group(1).split("\n") if section else []) if line.strip()]
names = [r[0] for r in rows]
if names != ["MH1", "", "", "MH3", "MH4"]:
    sys.exit("nodes %s" % names)
chainages = [float(r[1]) for r in rows]
bends = [float(r[1]) for r in rows if r[0] == "" and float(r[1]) != 50.0]
if len(bends) != 1:
    sys.exit("the inserted bend is not there: %s" % chainages)
project = open(sys.argv[2], errors="replace").read().replace("\r", "")
if not re.search(r"^Line1=1,4,1$", project, re.M):
    sys.exit("[PipeLines] Line1 not stored")
print(bends[0])
PY
echo "the long section showed the pipes, ground and cover line; a bend inserted, edited and moved, a manhole kept on No, and the ground lines stored"
