#!/usr/bin/env bash
# A line, a circle and a text typed into a new drawing window, then written
# through File, Import/Export, Export DXF as a user does: the file named,
# "Write everything?" answered yes, the wizard's two pages taken as they
# come. The closing box says the file was written, and ezdxf reads every
# entity back from it at its place: the menu's command starts without the
# break its pick asked of the command before.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program

keys "$frame" alt+f d   # File, New Drawing
sleep 1
command_line "LINE [0,0] [100,0] [#]"
command_line "CIR [-30,20] [-15,20] [#]"
command_line "TEXT [10,15] Kerb [#]"

dxf="$work/plan.dxf"
export_dxf_through_wizard "$dxf"
[[ -s "$dxf" ]] || fail "the closing box says written, but there is no $dxf"

"$python" - "$dxf" <<'PY' || fail "the DXF file does not hold the drawing's entities"
import math, sys
import ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
if auditor.has_errors:
    sys.exit("ezdxf finds errors: %s" % [str(e.message) for e in auditor.errors][:5])
msp = doc.modelspace()
kinds = sorted(e.dxftype() for e in msp)
if kinds != ["CIRCLE", "LINE", "TEXT"]:
    sys.exit("entities %s, not a line, a circle and a text" % kinds)
def near(a, b):
    return all(math.isclose(p, q, abs_tol=1e-6) for p, q in zip(a, b))
line = msp.query("LINE").first
ends = sorted([tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2]])
if not near(ends[0] + ends[1], (0, 0, 100, 0)):
    sys.exit("the line runs %s, not from (0,0) to (100,0)" % ends)
circle = msp.query("CIRCLE").first
if not near(tuple(circle.dxf.center)[:2] + (circle.dxf.radius,), (-30, 20, 15)):
    sys.exit("the circle is about %s radius %s, not (-30,20) radius 15" % (tuple(circle.dxf.center), circle.dxf.radius))
text = msp.query("TEXT").first
if text.dxf.text != "Kerb" or not near(tuple(text.dxf.insert)[:2], (10, 15)):
    sys.exit("the text is '%s' at %s, not 'Kerb' at (10,15)" % (text.dxf.text, tuple(text.dxf.insert)))
PY
expect_nothing_over_frame "the export"
quit_program_discarding_drawing
echo "a line, a circle and a text exported to DXF from the menu, read back by ezdxf where they were drawn"
