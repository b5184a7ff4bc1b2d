#!/usr/bin/env bash
# A macro run with EXEC draws ten thousand lines; File, Print to a PDF file
# puts every one of them on the page, as the screen shows them.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
export PRINTER=$work/printed.pdf
start_program

keys "$frame" alt+f d
sleep 1
# B 11x17 at 1:1 about the origin: drawing units are paper millimetres from
# its centre. 100 rows of 100 short lines, 4 mm apart across and down.
{
  echo 'NEWSCALE 3 1 [0,0]'
  for ((row = 0; row < 100; ++row)); do
    y=$((row * 2 - 100))
    for ((col = 0; col < 100; ++col)); do
      x=$((col * 4 - 200))
      echo "LINE [$x,$y] [$((x + 3)),$y] [#]"
    done
  done
} >"$user_folder/manylines.mac"
command_line "EXEC manylines"
sleep 5
shot drawn

keys "$frame" alt+f p
print=$(wait_window "^Print$" 10) || fail "File, Print shows no print dialog"
keys "$print" Return
defaults=$(wait_window "^Printer Defaults$" 10) || fail "no Printer Defaults after the print dialog"
eval "$(xdotool getwindowgeometry --shell "$defaults")"
xdotool mousemove --window "$defaults" --sync $((WIDTH - 137)) $((HEIGHT - 23)) click 1
wait_file "$PRINTER" 30 || fail "the print wrote no PDF file"
sleep 2

# At 72 dots an inch a pixel is a point; the paper's centre is the origin.
pdftoppm -r 72 -png -singlefile "$PRINTER" "$work/page"
missing=$("$python" -c '
import sys
from PIL import Image
page = Image.open(sys.argv[1]).convert("L")
cx, cy = page.width / 2, page.height / 2
missing = []
for row in range(100):
    for col in range(100):
        # The middle of each line, in points.
        x = cx + (col * 4 - 200 + 1.5) * 72 / 25.4
        y = cy - (row * 2 - 100) * 72 / 25.4
        near = [page.getpixel((int(x) + dx, int(y) + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        if min(near) > 200:
            missing.append((row, col))
print(len(missing), missing[:3])' "$work/page.png")
[[ "$missing" == "0 []" ]] || fail "lines missing on the printed page (count, first rows and columns): $missing"

# The drawing is left unsaved.
keys "$frame" alt+f x
question=$(wait_window "^Vellmora CAD" 5) || fail "no question about the changed drawing on exit"
keys "$question" n
wait_program_end 10
echo "ten thousand lines drawn by a macro all printed"
