"""The points file the DXF conversion should write, from ezdxf's reading of
the same DXF file: POINT, LINE, POLYLINE with its VERTEX entities (a spline
frame's control points left out, a closed one ending on its first vertex
again), LWPOLYLINE (open, at its elevation), 3DFACE (its fourth corner when it
differs from the third, then the first again) and TEXT reading wholly as a
number. Arguments: the DXF file, 1 for feature lines (negative links)."""
import re
import sys

from ezdxf import recover

NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")


def main():
    doc, _ = recover.readfile(sys.argv[1])
    sign = -1 if sys.argv[2] == "1" else 1
    lines = []

    def chain(points):
        for i, (x, y, z) in enumerate(points):
            link = 0 if i == 0 else sign * len(lines)
            lines.append("%.3f,%.3f,%.3f,%d" % (x, y, z, link))

    for e in doc.modelspace():
        kind = e.dxftype()
        if kind == "POINT":
            chain([e.dxf.location])
        elif kind == "LINE":
            chain([e.dxf.start, e.dxf.end])
        elif kind == "POLYLINE":
            vertices = [v.dxf.location for v in e.vertices if not v.dxf.flags & 16]
            if e.is_closed and vertices:
                vertices.append(vertices[0])
            chain(vertices)
        elif kind == "LWPOLYLINE":
            chain([(x, y, e.dxf.elevation) for x, y in e.get_points("xy")])
        elif kind == "3DFACE":
            c = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3]
            corners = c[:3]
            if (c[3].x, c[3].y) != (c[2].x, c[2].y):
                corners.append(c[3])
            chain(corners + [c[0]])
        elif kind == "TEXT":
            text = e.dxf.text.strip()
            if NUMBER.match(text):
                chain([(e.dxf.insert.x, e.dxf.insert.y, float(text))])
    print("\n".join(lines))


main()
