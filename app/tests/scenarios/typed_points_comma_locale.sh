#!/usr/bin/env bash
# The program on a desktop that writes decimals with a comma: a drawing
# opens (its hatch table read), and points are typed at the coordinate
# question: F9 while CIR waits takes "160.5,10" as two values with a
# point for decimals, F8 moves the cursor to "160.5,40.25", and F9 answered
# with the point it offers enters that point as offered. The circle drawn is
# read back from the drawing exported to DXF, and the question's text (what
# F9 offers) is checked to hold no decimal comma.
source "$(dirname "$0")/scenario_lib.sh" "$@"
command -v localedef >/dev/null || missing "localedef (Debian's locales, scripts/packages.txt)"
# The German locale made here, as none need be installed; the shell cannot
# take it (it was started without the folder) and says so, the program does.
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >/dev/null 2>&1 ||
  missing "the German locale's sources (Debian's locales, scripts/packages.txt)"
export LOCPATH=$work/locale
export LC_NUMERIC=de_DE.UTF-8 2>/dev/null
skip_start_questions
start_program
xdotool windowsize --sync "$frame" 1600 1000 || true
sleep 1
keys "$frame" alt+f d
sleep 1
expect_nothing_over_frame "a new drawing (its hatch table read)"

command_line "ZOOM A"
shot empty_drawing
command_line "CIR"
ask_at_prompt centre_f9 F9
answer_question "160.5,10"
ask_at_prompt cursor_f8 F8
answer_question "160.5,40.25"
ask_at_prompt offered_f9 F9
shot offered_point
answer_question ""
keys "$frame" Escape
command_line "ZOOM A"
expect_pixels empty_drawing circle "#ff0000" ">= 300" "no circle from the points typed at the question"

dxf="$work/circle.dxf"
export_dxf_through_wizard "$dxf"
"$python" - "$dxf" <<'PY' || fail "the circle is not where its points were typed"
import sys
import ezdxf
circles = [(e.dxf.center.x, e.dxf.center.y, e.dxf.radius)
           for e in ezdxf.readfile(sys.argv[1]).modelspace() if e.dxftype() == "CIRCLE"]
if not any(all(abs(p - q) < 1e-6 for p, q in zip(c, (160.5, 10, 30.25))) for c in circles):
    sys.exit("no circle about 160.5,10 of radius 30.25; circles: %s" % circles)
PY

quit_program_discarding_drawing
echo "a circle of points typed with decimal points and entered as offered, on a desktop writing decimals with a comma"
