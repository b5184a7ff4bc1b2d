#!/usr/bin/env bash
# File, Print Preview answered from the keyboard alone, on A3 at 1:100: the
# space bar at the compass prompt prints without a compass, Enter there puts
# the compass at the cursor. At the exact scale a line of 20 m comes out
# 200 mm long; fitted, the line and its border span the page's width and
# the scale printed under the compass gives the line's length.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
export PRINTER=$work/plot.pdf
start_program
xdotool windowsize --sync "$frame" 1600 1000 || true
sleep 1
keys "$frame" alt+f d
sleep 1
command_line "NEWSCALE 13 100 [0,0]"
command_line "LINE [-10000,0] [10000,0] [#]"
command_line "ZOOM A"

# The question's buttons have the keyboard: the space bar presses Yes, Tab
# goes on to No.
yes() { keys "$frame" space; }
no() { keys "$frame" Tab space; }

# File, Print Preview up to its compass prompt; the print dialog is answered
# with Enter. Then the plot's answers, as keys.
preview() {
  rm -f "$PRINTER"
  keys "$frame" alt+f v
  local print
  print=$(wait_window "^Print$" 10) || fail "Print Preview shows no print dialog"
  keys "$print" Return
  wait_window_gone "^Print$" 5 || fail "the print dialog stays"
  sleep 1
}
# The compass prompt answered with the key; the printer defaults' OK clicked.
answer_compass() {
  shot "compass_$1"
  keys "$frame" "$1"
  local defaults
  defaults=$(wait_window "^Printer Defaults$" 10) || fail "$1 at the compass prompt does not go on to the print"
  eval "$(xdotool getwindowgeometry --shell "$defaults")"
  xdotool mousemove --window "$defaults" --sync $((WIDTH - 137)) $((HEIGHT - 23)) click 1
  wait_file "$PRINTER" 15 || fail "the plot wrote no PDF file"
  sleep 1
}

# The longest horizontal run of dark pixels on the plotted page, as
# "LENGTH LEFT RIGHT PAGEWIDTH" in millimetres.
dark_run() {
  pdftoppm -r 100 -gray -singlefile "$PRINTER" "$work/page"
  "$python" - "$work/page.pgm" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1])
width, height = image.size
pixels = image.load()
best = (0, 0, 0)
for y in range(height):
    start = None
    for x in range(width + 1):
        dark = x < width and pixels[x, y] < 128
        if dark and start is None:
            start = x
        elif not dark and start is not None:
            if x - start > best[0]:
                best = (x - start, start, x)
            start = None
mm = 25.4 / 100
print(f"{best[0] * mm:.1f} {best[1] * mm:.1f} {best[2] * mm:.1f} {width * mm:.1f}")
PY
}
within() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !(a - b <= d && b - a <= d) }'; }

# At the exact scale 1:100, the box about the cursor (Enter), not turned,
# accepted, no compass (the space bar).
preview
no
type_text "100"
xdotool key Return
sleep 0.5
keys "$frame" Return
no
yes
answer_compass space
read -r length left right page < <(dark_run)
within "$length" 200 1.5 || fail "20 m at 1:100 printed $length mm long, not 200"
pdftotext "$PRINTER" - | grep -q SCALE && fail "the space bar at the compass prompt still printed a compass"

# Fitted with a 10 mm border, the compass at the mouse (Enter), which is
# moved to the middle of the drawing's view: the middle of the plot box.
preview
yes
type_text "10"
xdotool key Return
sleep 0.5
yes
eval "$(xdotool getwindowgeometry --shell "$frame")"
pointer_to $((X + 688)) $((Y + 472))
sleep 0.5
answer_compass Return
read -r length left right page < <(dark_run)
scale=$(pdftotext "$PRINTER" - | sed -n 's/.*SCALE *1 *: *\([0-9.]*\).*/\1/p' | head -n 1)
[[ -n "$scale" ]] || fail "Enter at the compass prompt printed no scale text"
# The scale printed is the line's: 20 m at 1:scale.
within "$length" "$(awk -v s="$scale" 'BEGIN { print 20000 / s }')" 1.5 ||
  fail "the fitted line is $length mm long, at 1:$scale it is $(awk -v s="$scale" 'BEGIN { print 20000 / s }')"
# The line and its border (10 mm of the drawing's paper each end, at the
# same scale) fill the page's width, centred on it.
span=$(awk -v l="$length" 'BEGIN { print l * 220 / 200 }')
(( $(awk -v s="$span" -v p="$page" 'BEGIN { print (s <= p + 1 && s > p - 20) }') )) ||
  fail "the fitted line with its border spans $span mm of a page $page mm wide"
within "$(awk -v a="$left" -v b="$right" 'BEGIN { print (a + b) / 2 }')" "$(awk -v p="$page" 'BEGIN { print p / 2 }')" 2 ||
  fail "the fitted line runs from $left to $right mm on a page $page mm wide"

quit_program_discarding_drawing
echo "Print Preview from the keyboard: no compass on the space bar, one at the cursor on Enter; 1:100 and fitted lengths on A3"
