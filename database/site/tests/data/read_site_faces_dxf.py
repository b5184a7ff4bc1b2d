#!/usr/bin/python3
# Reads a site DXF file with ezdxf: the audit's error count, then each
# 3DFACE's layer, colour and four corners, one line each.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
for face in doc.modelspace().query("3DFACE"):
    corners = " ".join("%.3f,%.3f,%.3f" % tuple(face.dxf.get("vtx%d" % i)) for i in range(4))
    print("face", face.dxf.layer, face.dxf.color, corners)
