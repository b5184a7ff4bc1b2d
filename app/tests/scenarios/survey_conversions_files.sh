#!/usr/bin/env bash
# Drawing data to points in Survey mode on the example project. Texts placed
# in the drawing with TEXT typed in the command field (12.5, -3.25, +7, 0,
# abc and "12 m"); Survey, Conversions, Drawing Text on all layers onto
# surface 1 turns the four numbers into points at their places with the
# number as height, listed, and the saved database holds them. Survey,
# Conversions, DXF on a file made with ezdxf (a line, a closed polyline, a
# closed lightweight polyline at an elevation, number and other texts, two
# 3D faces, a point and a circle), lines as feature lines: the points file
# written, and listed, is the one the file's entities read by ezdxf give,
# and the warning about neighbouring faces is shown.
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import ezdxf' 2>/dev/null || missing "ezdxf for $python (python3-ezdxf, scripts/packages.txt)"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
open_example_in_survey_mode sized
maximise_drawing_window

# Text typed into the command field above the drawing, run by Enter.
command_field() {
  local X Y WIDTH HEIGHT
  eval "$(client_area "$frame")"
  click_screen $((X + 200)) $((Y + 51))
  xdotool key ctrl+a
  type_text "$1"
  xdotool key Return
  sleep 0.5
}

# TEXT typed in the command field, each place (y,x) followed by its text.
texts=("5010,4990|12.5" "5020,4970|-3.25" "4990,5030|+7" "4970,4975|0" "5030,5030|abc" "4975,5020|12 m")
typed="TEXT"
for text in "${texts[@]}"; do
  typed+=" [${text%%|*}] \"${text#*|}\""
done
command_field "$typed [#]"

: >"$report"
# Its report starts once the dialog is answered.
keys "$frame" alt+u v t
dialog=$(wait_window "^Drawing Text Conversion$" 10) ||
  fail "Survey, Conversions, Drawing Text shows no \"Drawing Text Conversion\""
keys "$dialog" alt+a
shot drawing_text
keys "$dialog" Return
print_manager_if_asked
report_settled
# The four numbers listed where they were placed, at their heights, and
# nothing of the others.
"$python" - "$report" "${texts[@]}" <<'PY' || fail "the drawing's texts did not become the points they should"
import re, sys
listing = open(sys.argv[1], encoding="latin-1").read().replace("\r", "").split("=========\n")[-1]
rows = [tuple(float(v) for v in line.split()) for line in listing.split("\n") if re.match(r"^ +-?[0-9.]+ +-?[0-9.]+ +-?[0-9.]+$", line)]
want = []
for text in sys.argv[2:]:
    place, value = text.split("|")
    try:
        height = float(value)
    except ValueError:
        continue
    want.append(tuple(float(v) for v in place.split(",")) + (height,))
if sorted(rows) != sorted(want):
    sys.exit("listed %s, the numeric texts give %s" % (rows, want))
print("%d texts became points: %s" % (len(rows), rows))
PY

# DXF: the file made with ezdxf; what its entities give, read back by ezdxf
# (x, y, z and the link to the point written before, negative for a
# feature line).
dxf="$work/drawing.dxf"
"$python" - "$dxf" "$work/wanted.dat" <<'PY' || fail "the DXF file cannot be made"
import sys
import ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_line((4960.5, 4970.25, 101.5), (4990.75, 4985.5, 102.25))
msp.add_polyline3d([(5001, 5002, 100.1), (5011, 5003, 100.2), (5006, 5012, 100.3)], close=True)
msp.add_lwpolyline([(4970, 5030), (4980, 5031.5), (4975, 5038)], close=True, dxfattribs={"elevation": 99.5})
msp.add_text("12.5", dxfattribs={"insert": (5005.5, 5010.25)})
msp.add_text("abc", dxfattribs={"insert": (5006, 5011)})
msp.add_text("0", dxfattribs={"insert": (5007, 5012)})
msp.add_3dface([(5020, 4970, 101), (5030, 4970, 102), (5030, 4980, 103), (5020, 4980, 104)])
msp.add_3dface([(5020, 4990, 101), (5030, 4990, 102), (5030, 5000, 103), (5030, 5000, 103)])
msp.add_point((5001.125, 4999.875, 100.5))
msp.add_circle((5000, 5000), 3)
doc.saveas(sys.argv[1])

wanted, count = [], 0
def point(p, joined):
    global count
    wanted.append("%.3f,%.3f,%.3f,%d" % (p[0], p[1], p[2], -count if joined else 0))
    count += 1
def chain(points, closing):
    for k, p in enumerate(points):
        point(p, k > 0)
    if closing:
        point(points[0], True)
for e in ezdxf.readfile(sys.argv[1]).modelspace():
    kind = e.dxftype()
    if kind == "LINE":
        chain([e.dxf.start, e.dxf.end], False)
    elif kind == "POLYLINE":
        chain([v.dxf.location for v in e.vertices], e.is_closed)
    elif kind == "LWPOLYLINE":
        # Written open: the closing flag is not read.
        chain([(x, y, e.dxf.elevation) for x, y in e.get_points("xy")], False)
    elif kind == "TEXT":
        # A number, 0 too (a spot at height 0); any other text gives nothing.
        try:
            value = float(e.dxf.text)
        except ValueError:
            continue
        point((e.dxf.insert[0], e.dxf.insert[1], value), False)
    elif kind == "3DFACE":
        corners = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2]
        if tuple(e.dxf.vtx3)[:2] != tuple(e.dxf.vtx2)[:2]:
            corners.append(e.dxf.vtx3)
        chain(corners, True)
    elif kind == "POINT":
        point(e.dxf.location, False)
open(sys.argv[2], "w").write("\n".join(wanted) + "\n")
PY
points="$work/points.dat"
: >"$report"
keys "$frame" alt+u v d
print_manager_if_asked
files=$(wait_window "^Select DXF file to convert\\.\\.\\.$" 10) || fail "Survey, Conversions, DXF asks for no DXF file"
keys "$files" ctrl+a
type_text "$dxf"
keys "$files" Return
wait_window_gone "^Select DXF file to convert\\.\\.\\.$" 10 || fail "the DXF file's name leaves its dialog open"
files=$(wait_window "^Write extracted points to \\.\\.\\.$" 10) || fail "no file is asked for the points"
keys "$files" ctrl+a
type_text "$points"
keys "$files" Return
answer_box "Line Type" y
answer_box Information Return
wait_file "$points" 10 || fail "no points file written"
report_settled
diff <(tr -d '\r' <"$points") "$work/wanted.dat" >"$work/points.diff" ||
  fail "the points file is not what the DXF file's entities give: $(cat "$work/points.diff")"
diff <(tr -d '\r' <"$report" | sed -n 's/^  \(-\?[0-9.]*,.*\)$/\1/p') "$work/wanted.dat" >"$work/listed.diff" ||
  fail "the points listed are not those written: $(cat "$work/listed.diff")"
echo "$(wc -l <"$points") points from the DXF file, as ezdxf reads its entities"

# Leaving saves the database with the texts' points on surface 1; the
# drawing with the texts is not kept.
quit_program_keeping_database
"$python" - "$work/before.dtm" "$database" "${texts[@]}" <<'PY' || fail "the saved database does not hold the texts' points"
import sys
from collections import Counter
from point_database import point_list
added = Counter(point_list(sys.argv[2])) - Counter(point_list(sys.argv[1]))
stored = sorted((y, x, z, surface) for _, y, x, z, surface in added.elements())
want = []
for text in sys.argv[3:]:
    place, value = text.split("|")
    try:
        want.append(tuple(float(v) for v in place.split(",")) + (float(value), 1))
    except ValueError:
        pass
if stored != sorted(want):
    sys.exit("the database gained %s, the texts give %s" % (stored, sorted(want)))
print("stored: %s" % stored)
PY
