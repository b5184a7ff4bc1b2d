#!/usr/bin/env bash
# A new drawing, on the paper it starts with (B 11x17, landscape, its outline
# shown so), drawn
# out to near that paper's edges; File, Print with no printer but the print
# dialog's own PDF file: the page is B 11x17 landscape, read back from the
# file, and nothing of the drawing is cut.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
# No printer: the dialog offers a file of its own.
unset PRINTER
start_program
printed=$HOME/print.pdf

# The first frame opens 800 by 600: the user gives it the screen.
xdotool windowsize --sync "$frame" 1600 1000 || true
sleep 1
keys "$frame" alt+f d
sleep 1
maximise_drawing_window
# The paper's outline the new drawing's window draws (magenta) is B's, 17
# wide to 11 high, as the status names it, not letter's 11 to 8.5.
shot new_drawing
outline=$("$python" -c '
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
pixels = image.load()
def magenta(p):
    return p[0] > 150 and p[2] > 150 and p[1] < 100
rows = [y for y in range(image.height) if sum(magenta(pixels[x, y]) for x in range(image.width)) > 150]
columns = [x for x in range(image.width) if sum(magenta(pixels[x, y]) for y in range(image.height)) > 150]
if not rows or not columns:
    sys.exit("no paper outline on the screen")
print(max(columns) - min(columns), max(rows) - min(rows))' "$work/shots/new_drawing.png") ||
  fail "the new drawing shows no paper outline"
"$python" -c 'import sys; w, h = map(float, sys.argv[1:3]); sys.exit(0 if abs(w / h - 17 / 11) < 0.03 else 1)' \
  $outline || fail "the new drawing's paper outline is $outline pixels, not B 11x17's proportions"
# Drawing units of a new drawing are paper millimetres from its centre: a
# frame 5 mm inside the B paper (431.8 x 279.4 mm) and its diagonal.
command_line "LINE [-210.9,-134.7] [210.9,-134.7] [210.9,134.7] [-210.9,134.7] [-210.9,-134.7] [#]"
command_line "LINE [-210.9,-134.7] [210.9,134.7] [#]"
sleep 2

keys "$frame" alt+f p
print=$(wait_window "^Print$" 10) || fail "File, Print shows no print dialog"
# The dialog's printer properties show the page it starts with.
eval "$(xdotool getwindowgeometry --shell "$print")"
xdotool mousemove --window "$print" --sync $((WIDTH - 63)) 60 click 1
properties=$(wait_window "^Printer Properties$" 10) || fail "the print dialog's Properties shows nothing"
shot print_properties
keys "$properties" Escape
wait_window_gone "^Printer Properties$" 5 || fail "the printer properties stay"
# Print, clicked: Enter would press Properties again.
xdotool mousemove --window "$print" --sync $((WIDTH - 137)) $((HEIGHT - 22)) click 1
defaults=$(wait_window "^Printer Defaults$" 10) || fail "no Printer Defaults after the print dialog"
eval "$(xdotool getwindowgeometry --shell "$defaults")"
xdotool mousemove --window "$defaults" --sync $((WIDTH - 137)) $((HEIGHT - 23)) click 1
wait_file "$printed" 30 || fail "the print wrote no PDF file where its dialog said ($printed)"
sleep 2

# B 11x17 landscape is 1224 x 792 points.
size=$(pdfinfo "$printed" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
"$python" -c 'import sys; w, h = map(float, sys.argv[1:3]); sys.exit(0 if abs(w - 1224) < 2 and abs(h - 792) < 2 else 1)' \
  $size || fail "the page is $size points, not B 11x17 landscape (1224 x 792)"

# At 72 dots an inch a pixel is a point; the paper's centre is the page's.
pdftoppm -r 72 -png -singlefile "$printed" "$work/page"
missing=$("$python" -c '
import sys
from PIL import Image
page = Image.open(sys.argv[1]).convert("L")
cx, cy = page.width / 2, page.height / 2
points = {"corner %d" % i: p for i, p in enumerate([(-210.9, -134.7), (210.9, -134.7), (210.9, 134.7), (-210.9, 134.7)])}
points.update({"west side": (-210.9, 60), "east side": (210.9, -60), "north side": (150, 134.7),
               "south side": (-150, -134.7), "diagonal": (105.45, 67.35)})
missing = []
for name, (x, y) in sorted(points.items()):
    px, py = cx + x * 72 / 25.4, cy - y * 72 / 25.4
    near = [page.getpixel((int(px) + dx, int(py) + dy)) for dx in range(-2, 3) for dy in range(-2, 3)
            if 0 <= int(px) + dx < page.width and 0 <= int(py) + dy < page.height]
    if not near or min(near) > 200:
        missing.append(name)
print(" ".join(missing))' "$work/page.png")
[[ -z "$missing" ]] || fail "cut from the printed page: $missing"

quit_program_discarding_drawing
echo "a new drawing printed on its B 11x17 paper, whole"
