# Prints the entities of a DXF file's model space one a line, read by ezdxf:
# the kind, the layer, then its points to three decimals (a polyline's
# vertices and whether it is closed, a text's insertion and alignment points
# with its alignment and text, a hatch's boundary vertices).
import sys

import ezdxf


def number(v):
    text = "%.3f" % v
    return "0.000" if text == "-0.000" else text


def points(values):
    return " ".join(number(c) for p in values for c in (p[0], p[1]))


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    kind = e.dxftype()
    line = "%s %s" % (kind, e.dxf.layer)
    if kind == "LWPOLYLINE":
        line += " closed%d %s" % (int(e.closed), points(e.get_points("xy")))
    elif kind == "POLYLINE":
        line += " closed%d %s" % (int(e.is_closed), points(v.dxf.location for v in e.vertices))
    elif kind == "TEXT":
        insert = e.dxf.insert
        align = e.dxf.get("align_point", insert)
        line += " h%d v%d %s %s '%s'" % (e.dxf.halign, e.dxf.valign, points([insert]), points([align]),
                                         e.dxf.text)
    elif kind == "HATCH":
        for path in e.paths:
            if hasattr(path, "vertices"):
                line += " path " + points(path.vertices)
            else:
                line += " edges " + points(edge.start for edge in path.edges)
    print(line)
