#!/usr/bin/env bash
# The example site written to a DXF file from Terrain, Model, Export DXF, each of its questions answered as a user would: the layer
# list kept, every feature on its own layer, a file named. The file reads in
# ezdxf without errors, names the layer added, and holds a POINT at every point of the database file,
# its height as text beside it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# Points and heights shown: the export writes what the view shows.
set_display_switches "$project" "1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0"
open_project "$project"
terrain_mode

dxf="$work/site.dxf"
keys "$frame" alt+t m x
layers=$(wait_window "^DXF Layers$" 10) || fail "Terrain, Model, Export DXF shows no layer list"
# The list starts empty: one layer typed and added, then OK.
type_text SURVEY
keys "$layers" Return alt+o
wait_window_gone "^DXF Layers$" 10 || fail "OK leaves the layer list open"
features=$(wait_window "^DXF Export$" 10) || fail "no feature layers asked after the layer list"
shot export_dialog
write_site_dxf "$features" "$dxf"
quit_program_answering "^Save$" n

"$python" - "$shared/Examples/Site.dtm" "$dxf" <<'PY' || fail "the DXF file does not hold the site's points"
import struct, sys
import ezdxf
from ezdxf import recover
data = open(sys.argv[1], "rb").read()
page = 73016
points = []
for n in range(1, struct.unpack_from("<I", data, 56)[0] + 1):
    for s in range(struct.unpack_from("<H", data, n * page + 12)[0]):
        at = n * page + 16 + s * 146
        x, y, z = struct.unpack_from("<ddd", data, at + 17)
        points.append((y, x, z))
doc, auditor = recover.readfile(sys.argv[2])
if auditor.has_errors:
    sys.exit("ezdxf finds errors: %s" % [str(e.message) for e in auditor.errors][:5])
if "SURVEY" not in doc.layers:
    sys.exit("the layer added is not in the file's layer table")
msp = doc.modelspace()
written = sorted((round(p.dxf.location.x, 3), round(p.dxf.location.y, 3)) for p in msp.query("POINT"))
if len(written) != len(points):
    sys.exit("%d POINTs for %d points" % (len(written), len(points)))
# Southern sites have both signs turned, as the dialog offers by default.
for sign in (1, -1):
    if written == sorted((round(sign * y, 3), round(sign * x, 3)) for y, x, _ in points):
        break
else:
    sys.exit("the POINTs are not at the points: first %s, database %s" % (written[:2], points[:2]))
heights = {t.dxf.text for t in msp.query("TEXT")}
missing = [z for _, _, z in points if abs(z) > 1e-12 and "%.3f" % z not in heights and "%.2f" % z not in heights]
if len(missing) > len(points) // 100:
    sys.exit("%d heights not written, e.g. %s" % (len(missing), missing[:3]))
print(len(points))
PY
echo "the example site exported to DXF from the menu: $(grep -c '^POINT' "$dxf") points"
