#!/usr/bin/env bash
# Zooming and typed points in a drawing window: a circle from points typed on
# its command line, a second one whose points are typed at its waiting
# prompts (as moves of the cursor entered there), a third whose points are
# typed on the command line at the prompts, two more and two lines whose
# points are entered by F9 and F11 and their View, Cursor menu items, each
# read back from the drawing exported to DXF, the window zoom chosen from
# View, Zoom, Window and by F4 (each shows its prompt and zooms to the box
# clicked), View, Zoom, All showing the whole drawing again, and the ZOOM
# command's pop-up menu showing each item once.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
# The first frame opens 800 by 600: the user gives it the screen.
xdotool windowsize --sync "$frame" 1600 1000 || true
sleep 1
keys "$frame" alt+f d
sleep 1

# The drawing window's view on screenshot NAME: the rows whose longest run
# of its background (light grey, or the paper's magenta edge) is nearly the
# longest of all, and that run's columns.
view_box() {
  "$python" - "$work/shots/$1.png" <<'EOF'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
width, height = image.size
pixels = image.load()
def background(p):
    return p == (192, 192, 192) or (p[0] > 150 and p[2] > 150 and p[1] < 100)
runs = []
for y in range(height):
    best, start = (0, 0, 0), None
    for x in range(width + 1):
        inside = x < width and background(pixels[x, y])
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start > best[0]:
                best = (x - start, start, x)
            start = None
    runs.append(best)
longest = max(run[0] for run in runs)
rows = [y for y in range(height) if longest > 200 and runs[y][0] >= 0.9 * longest]
if not rows:
    sys.exit("no drawing view on the screen")
middle = runs[rows[len(rows) // 2]]
print(middle[1], rows[0], middle[2], rows[-1] + 1)
EOF
}

# The bands of rows holding dark (text) pixels in the rectangle X0 Y0 X1 Y1
# of screenshot NAME: one a menu item.
text_rows() {
  "$python" - "$work/shots/$1.png" "$2" "$3" "$4" "$5" <<'EOF'
import sys
from PIL import Image
x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
image = Image.open(sys.argv[1]).convert("RGB").crop((x0, y0, x1, y1))
width, height = image.size
pixels = image.load()
# A gap of a few rows (between a letter and its underline) is inside one item.
bands, gap = 0, None
for y in range(height):
    if any(sum(pixels[x, y]) < 200 for x in range(width)):
        bands += gap is None or gap > 3
        gap = 0
    elif gap is not None:
        gap += 1
print(bands)
EOF
}

# Frame-relative rectangles: the prompt field along the frame's top.
read -r fx fy fw fh < <(xdotool getwindowgeometry --shell "$frame" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
prompt_yellow() { count_pixels "$1" "#ffff00" "$fx" "$fy" $((fx + fw)) $((fy + 45)); }

shot empty_drawing
read -r vx0 vy0 vx1 vy1 < <(view_box empty_drawing) || fail "no drawing view shown"
view_red() { count_pixels "$1" "#ff0000" "$vx0" "$vy0" "$vx1" "$vy1"; }

# A circle about 10,10 through 30,50, its points typed ahead on the command line.
command_line "CIR [10,10] [30,50] [#]"
command_line "ZOOM A"
shot typed_ahead_circle
(( $(view_red typed_ahead_circle) > 300 )) || fail "no circle from the typed-ahead points"

# A second circle, about 60,10 through 60,30: CIR waits for each point and
# each is typed at its prompt, moving the cursor there and entering it.
command_line "CIR"
shot circle_waits
(( $(prompt_yellow circle_waits) > 50 )) || fail "CIR shows no prompt"
command_line "#CURTOCOORDENTER 60,10"
command_line "#CURTOCOORDENTER 60,30"
keys "$frame" Escape
command_line "ZOOM A"
shot typed_at_prompt_circle
(( $(differing_pixels typed_ahead_circle typed_at_prompt_circle "$vx0" "$vy0" "$vx1" "$vy1") > 300 )) ||
  fail "no circle from the points typed at the prompts"

# A third circle, about 110,10 through 110,30: its points typed on the
# command line as a user types them at the prompts, bare and in brackets.
command_line "CIR"
command_line "110,10"
command_line "[110,30]"
keys "$frame" Escape
command_line "ZOOM A"
shot typed_points_circle
(( $(differing_pixels typed_at_prompt_circle typed_points_circle "$vx0" "$vy0" "$vx1" "$vy1") > 300 )) ||
  fail "no circle from the points typed on the command line at the prompts"
expect_nothing_over_frame "a point typed at a prompt"

# A fourth circle, about 160,10 through 160,40, and a fifth, about 210,10
# through 210,25: while CIR waits, F9 and then View, Cursor, Enter at
# Coordinates ask where, and the coordinates are typed as on the command line.
command_line "CIR"
ask_at_prompt coordinates_f9 F9
answer_question "160,10"
ask_at_prompt coordinates_f9_again F9
answer_question "160,40"
ask_at_prompt coordinates_menu alt+v c e
answer_question "210,10"
ask_at_prompt coordinates_menu_again alt+v c e
answer_question "210 25"
keys "$frame" Escape
# Two lines from 260,10 entered by polar moves, F11 then View, Cursor, Enter
# by Polar: 25 at bearing 30, then 10 at bearing 200 (against both axes).
command_line "LINE"
ask_at_prompt line_start_f9 F9
answer_question "260,10"
ask_at_prompt polar_f11 F11
answer_question 25
answer_question 30
ask_at_prompt polar_menu alt+v c p
answer_question 10
answer_question 200
keys "$frame" Escape
command_line "ZOOM A"
shot keyed_points
(( $(differing_pixels typed_points_circle keyed_points "$vx0" "$vy0" "$vx1" "$vy1") > 300 )) ||
  fail "no circles or lines from the points entered by the keys and the menu items"
expect_nothing_over_frame "a point entered by a key"

# Corners of a zoom box inside the view, in its upper left quarter.
box_corners() {
  echo $((vx0 + (vx1 - vx0) / 5)) $((vy0 + (vy1 - vy0) / 5)) $((vx0 + (vx1 - vx0) / 2)) $((vy0 + (vy1 - vy0) / 2))
}
zoom_by() {
  local name=$1 before=$2
  shift 2
  keys "$frame" "$@"
  shot "${name}_prompt"
  (( $(prompt_yellow "${name}_prompt") > 50 )) || fail "$name shows no prompt"
  read -r ax ay bx by < <(box_corners)
  click_screen "$ax" "$ay"
  sleep 1
  click_screen "$bx" "$by"
  shot "$name"
  (( $(differing_pixels "$before" "$name" "$vx0" "$vy0" "$vx1" "$vy1") > 1000 )) || fail "$name did not zoom"
  (( $(prompt_yellow "$name") == 0 )) || fail "$name still prompts after the box"
}
zoom_by zoom_window_menu keyed_points alt+v z w
command_line "ZOOM A"
shot all_again
zoom_by zoom_window_f4 all_again F4

# View, Zoom, All shows the whole drawing again, as ZOOM A typed did.
keys "$frame" alt+v z a
sleep 1
shot zoom_all_menu
(( $(differing_pixels zoom_window_f4 zoom_all_menu "$vx0" "$vy0" "$vx1" "$vy1") > 1000 )) ||
  fail "View, Zoom, All did not change the zoomed view"
(( $(differing_pixels all_again zoom_all_menu "$vx0" "$vy0" "$vx1" "$vy1") < 50 )) ||
  fail "View, Zoom, All does not show the whole drawing"

# The ZOOM command's pop-up at the mouse: ten items, each once.
pointer_to $(((vx0 + vx1) / 2)) $(((vy0 + vy1) / 2))
before=$(program_windows)
command_line "ZOOM"
popup=$(wait_new_window "$before") || fail "ZOOM shows no pop-up menu"
shot zoom_menu
read -r px py pw ph < <(xdotool getwindowgeometry --shell "$popup" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
items=$(text_rows zoom_menu "$px" "$py" $((px + pw)) $((py + ph)))
[[ "$items" == 10 ]] || fail "the ZOOM pop-up shows $items items, not 10"
xdotool key Escape
sleep 0.5

# The circles and lines as drawn, read back from the drawing exported to
# DXF: those whose points were typed at the prompts or entered by the keys
# lie where they were typed; the polar ends are worked out here, bearings
# turning counter-clockwise from east in a new drawing.
dxf="$work/circles.dxf"
export_dxf_through_wizard "$dxf"
"$python" - "$dxf" <<'PY' || fail "a circle or line of typed or entered points is not where its points were"
import math
import sys
import ezdxf
shapes = ezdxf.readfile(sys.argv[1]).modelspace()
circles = [(e.dxf.center.x, e.dxf.center.y, e.dxf.radius) for e in shapes if e.dxftype() == "CIRCLE"]
lines = [(e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y) for e in shapes if e.dxftype() == "LINE"]
def near(a, b):
    return all(abs(p - q) < 1e-6 for p, q in zip(a, b))
problems = ["no circle %s" % (c,) for c in [(110, 10, 20), (160, 10, 30), (210, 10, 15)]
            if not any(near(c, found) for found in circles)]
x1, y1 = 260 + 25 * math.cos(math.radians(30)), 10 + 25 * math.sin(math.radians(30))
x2, y2 = x1 + 10 * math.cos(math.radians(200)), y1 + 10 * math.sin(math.radians(200))
problems += ["no line %s" % (l,) for l in [(260, 10, x1, y1), (x1, y1, x2, y2)]
             if not any(near(l, found) for found in lines)]
if problems:
    sys.exit("%s; circles: %s; lines: %s" % ("; ".join(problems), circles, lines))
PY

quit_program_discarding_drawing
echo "circles from typed-ahead points, from points typed at the prompts and entered by the keys and menu items; lines by polar entry; zoom window from the View menu and by F4; zoom all from the View menu; the zoom pop-up with each item once"
