#!/usr/bin/python3
# Reads a terrain DXF file with ezdxf: the audit's error count, the layer and
# line type tables, the patterns of two line types, then the count of each
# entity type on each layer.
import collections
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
print("version", doc.dxfversion)
print("layers", " ".join(sorted(layer.dxf.name for layer in doc.layers)))
print("linetypes", " ".join(sorted(ltype.dxf.name.upper() for ltype in doc.linetypes)))
# A pattern as its length and dash entries.
for name in ("CONTINUOUS", "CENTERDD"):
    tags = doc.linetypes.get(name).pattern_tags.tags
    print(name.lower(), " ".join("%g" % tag.value for tag in tags if tag.code in (40, 49)))
counts = collections.Counter((e.dxf.layer, e.dxftype()) for e in doc.modelspace())
for (layer, kind), n in sorted(counts.items()):
    print("entities", layer, kind, n)
