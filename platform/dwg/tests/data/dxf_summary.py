# Prints what an independent reader (ezdxf) finds in a DXF file, one fact a
# line: "layer NAME", "linetype NAME", "block NAME" (names upper-cased) and
# "entities TYPE COUNT" for model space, sorted.
import os
import sys

import ezdxf
from ezdxf import recover

try:
    doc = ezdxf.readfile(sys.argv[1])
except ezdxf.DXFStructureError:
    doc, _ = recover.readfile(sys.argv[1])
counts = {}
for e in doc.modelspace():
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
# ezdxf adds entries of its own (the Defpoints layer, arrow blocks) and
# renames the old $MODEL_SPACE: only names the file holds count.
raw = open(sys.argv[1], "rb").read().upper()


def held(name):
    return name.upper().encode() in raw or name.upper() in ("*MODEL_SPACE", "*PAPER_SPACE")


lines = ["layer " + layer.dxf.name.upper() for layer in doc.layers if held(layer.dxf.name)]
lines += ["linetype " + lt.dxf.name.upper() for lt in doc.linetypes if held(lt.dxf.name)]
lines += ["block " + b.name.upper() for b in doc.blocks if held(b.name)]
lines += ["entities %s %d" % (k, v) for k, v in counts.items()]
for line in sorted(lines):
    print(line)
if len(sys.argv) > 2:
    # ezdxf cannot write every drawing as binary DXF; then there is no copy.
    try:
        doc.saveas(sys.argv[2], fmt="bin")
    except Exception:
        os.remove(sys.argv[2])
