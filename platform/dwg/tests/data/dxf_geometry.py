# Prints the geometry an independent reader (ezdxf) finds in a DXF file's
# model space, one item a line, sorted. Arcs are given counter-clockwise
# (centre, radius, start and end angle in degrees, each angle marked "@"):
#   arc / circle        ARC and CIRCLE entities
#   ellipse x0 y0 ... x4 y4   five points along an ELLIPSE, counter-clockwise
#                       ("ellipse whole" and its four axis ends, sorted)
#   parc                an arc segment of a polyline (from its bulge)
#   linear x1 y1 x2 y2 @a   rotated or aligned dimension: the extension-line
#                       points and the dimension line's direction (0 to 180,
#                       in tenths of a degree)
#   ordinate x|y ox oy px py, radius x y, diameter x y (the chord point),
#   angular vx vy       dimensions
#   hatch NAME @angle scale (SOLID: no angle or scale), hline x1 y1 x2 y2
#                       (ends in order), harc ..., hellipse ...: a hatch and its edges;
#                       with --pattern-lines also hpattern @angle spacing for
#                       each line of its pattern; with --leave-out=NAME,NAME the pattern
#                       hatches of those patterns are left out, edges and all
#   text height @rotation x y, solid (four corners): texts and an insert's
#                       attributes (at their anchor point) and solids
#   insert x y ux uy vx vy: a block insert's (or a table's) point and its block's x and y
#                       axes in the world (each of a grid's)
# Numbers have four decimals, angles seven; angles lie in [0, 360). A proxy entity counts
# as the entities of its graphics.
import math
import sys

import ezdxf
from ezdxf import recover
from ezdxf.math import bulge_to_arc

PATTERN_LINES = "--pattern-lines" in sys.argv[2:]
LEAVE_OUT = [n for a in sys.argv[2:] if a.startswith("--leave-out=") for n in a[len("--leave-out="):].split(",")]
try:
    doc = ezdxf.readfile(sys.argv[1])
except ezdxf.DXFStructureError:
    doc, _ = recover.readfile(sys.argv[1])


def num(v):
    s = "%.4f" % v
    return "0.0000" if s == "-0.0000" else s


def ang(degrees):
    a = math.fmod(degrees, 360.0)
    if a < 0:
        a += 360.0
    if float("%.7f" % a) >= 360.0:
        a = 0.0
    return "@%.7f" % a


def arc_line(tag, cx, cy, r, a0, a1):
    return " ".join([tag, num(cx), num(cy), num(r), ang(a0), ang(a1)])


def line_pair(tag, p, q):
    return " ".join([tag, num(p[0]), num(p[1]), num(q[0]), num(q[1])])


def bulges(points, closed, ocs, down):
    # Arcs in the entity's own plane, then in world coordinates, where a
    # plane seen from below turns them the other way.
    lines = []
    n = len(points)
    for i in range(n if closed else n - 1):
        x, y, b = points[i]
        if abs(b) < 1e-9:
            continue
        nx, ny, _ = points[(i + 1) % n]
        c, a0, a1, r = bulge_to_arc((x, y), (nx, ny), b)
        ends = [ocs.to_wcs((c.x + r * math.cos(a), c.y + r * math.sin(a), 0)) for a in (a0, a1)]
        w = ocs.to_wcs((c.x, c.y, 0))
        if down:
            ends.reverse()
        lines.append(arc_line("parc", w[0], w[1], r, *(math.degrees(math.atan2(p[1] - w[1], p[0] - w[0]))
                                                      for p in ends)))
    return lines


def ellipse_line(tag, ct, world, down):
    # Five points along it, counter-clockwise in the world from its start;
    # a whole one's axis ends, sorted.
    s, f = ct.start_param, ct.end_param
    if f <= s + 1e-9:
        f += 2 * math.pi
    if abs(f - s - 2 * math.pi) < 1e-9:
        ends = [world(p) for p in ct.vertices([0, math.pi / 2, math.pi, 1.5 * math.pi])]
        return " ".join([tag, "whole"] + sorted("%s %s" % (num(p[0]), num(p[1])) for p in ends))
    points = [world(p) for p in ct.vertices([s + (f - s) * i / 4 for i in range(5)])]
    if down:
        points.reverse()
    return " ".join([tag] + [num(c) for p in points for c in (p[0], p[1])])


def text_line(e):
    # A text or attribute, placed at its alignment point unless it is
    # left-aligned on the baseline, aligned or fitted; seen from below it is
    # mirrored.
    ocs, r = e.ocs(), math.radians(e.dxf.rotation)
    anchored = e.dxf.halign == 4 or (e.dxf.halign not in (3, 5) and (e.dxf.halign or e.dxf.valign))
    p = ocs.to_wcs(e.dxf.align_point if anchored else e.dxf.insert)
    d = ocs.to_wcs((math.cos(r), math.sin(r), 0))
    return "text %s %s %s %s" % (num(e.dxf.height), ang(math.degrees(math.atan2(d[1], d[0]))), num(p[0]),
                                 num(p[1]))


def hatch_lines(e):
    # Edges in the hatch's own plane, then in world coordinates.
    ocs, down = e.ocs(), e.dxf.extrusion[2] < 0
    elevation = e.dxf.elevation[2]

    def world(p):
        return ocs.to_wcs((p[0], p[1], elevation))

    lines = []
    if e.dxf.solid_fill:
        lines.append("hatch SOLID")
    else:
        lines.append("hatch %s %s %s" % (e.dxf.pattern_name.upper(), ang(e.dxf.pattern_angle),
                                         num(e.dxf.pattern_scale)))
        if PATTERN_LINES:
            for p in e.pattern.lines if e.pattern else []:
                a = math.radians(p.angle)
                spacing = abs(-math.sin(a) * p.offset[0] + math.cos(a) * p.offset[1])
                lines.append("hpattern %s %s" % (ang(p.angle), num(spacing)))
    for path in e.paths:
        if path.type == 1:  # a polyline path
            pts = [(v[0], v[1], v[2] if len(v) > 2 else 0) for v in path.vertices]
            n = len(pts)
            for i in range(n):  # a hatch's polyline path is always closed
                x, y, b = pts[i]
                nx, ny, _ = pts[(i + 1) % n]
                if abs(b) < 1e-9:
                    lines.append(line_pair("hline", world((x, y)), world((nx, ny))))
                else:
                    lines += [
                        "h" + line[1:]
                        for line in bulges([(x, y, b), (nx, ny, 0)], False, ocs, down)
                    ]
            continue
        for edge in path.edges:
            if edge.EDGE_TYPE == "LineEdge":
                lines.append(line_pair("hline", world(edge.start), world(edge.end)))
            elif edge.EDGE_TYPE == "ArcEdge":
                a0, a1 = edge.start_angle, edge.end_angle
                if not edge.ccw:  # angles of a clockwise edge count clockwise
                    a0, a1 = -a1, -a0
                c = world(edge.center)
                if abs(abs(a1 - a0) - 360) < 1e-9:
                    lines.append(arc_line("harc", c[0], c[1], edge.radius, 0, 0))
                    continue
                ends = [world((edge.center[0] + edge.radius * math.cos(math.radians(a)),
                               edge.center[1] + edge.radius * math.sin(math.radians(a)))) for a in (a0, a1)]
                if down:
                    ends.reverse()
                lines.append(arc_line("harc", c[0], c[1], edge.radius,
                                      *(math.degrees(math.atan2(p[1] - c[1], p[0] - c[0])) for p in ends)))
            elif edge.EDGE_TYPE == "EllipseEdge":
                lines.append(ellipse_line("hellipse", edge.construction_tool(), world, down))
            else:
                lines.append("hedge " + edge.EDGE_TYPE)
    return lines


def dimension_lines(e):
    kind = e.dimtype & 7
    d = e.dxf
    if kind in (0, 1):
        p1, p2 = d.defpoint2, d.defpoint3
        a = d.angle if kind == 0 else math.degrees(math.atan2(p2[1] - p1[1], p2[0] - p1[0]))
        # To tenths of a degree, as the drawing holds it.
        a = math.fmod(round(a, 1), 180.0)
        if a < 0:
            a += 180.0
        return [" ".join(["linear", num(p1[0]), num(p1[1]), num(p2[0]), num(p2[1]), ang(a)])]
    if kind == 6:
        axis = "x" if e.dxf.dimtype & 64 else "y"
        return [" ".join(["ordinate", axis, num(d.defpoint[0]), num(d.defpoint[1]), num(d.defpoint2[0]),
                          num(d.defpoint2[1])])]
    if kind == 4:
        return ["radius %s %s" % (num(d.defpoint4[0]), num(d.defpoint4[1]))]
    if kind == 3:
        return ["diameter %s %s" % (num(d.defpoint4[0]), num(d.defpoint4[1]))]
    if kind == 5:
        return ["angular %s %s" % (num(d.defpoint4[0]), num(d.defpoint4[1]))]
    if kind == 2:
        # The vertex where the two lines meet.
        a1, a2, b1, b2 = d.defpoint2, d.defpoint3, d.defpoint4, d.defpoint
        dx1, dy1, dx2, dy2 = a2[0] - a1[0], a2[1] - a1[1], b2[0] - b1[0], b2[1] - b1[1]
        den = dx1 * dy2 - dy1 * dx2
        if abs(den) < 1e-12:
            return []
        t = ((b1[0] - a1[0]) * dy2 - (b1[1] - a1[1]) * dx2) / den
        return ["angular %s %s" % (num(a1[0] + t * dx1), num(a1[1] + t * dy1))]
    return []


def entities(layout):
    # A proxy entity counts as the graphics it carries.
    for e in layout:
        if e.dxftype() == "ACAD_PROXY_ENTITY":
            yield from e.virtual_entities()
        else:
            yield e


lines = []
for e in entities(doc.modelspace()):
    t = e.dxftype()
    if t == "ARC":
        # In world coordinates: a normal pointing down turns the arc clockwise.
        c, s, f = e.ocs().to_wcs(e.dxf.center), e.start_point, e.end_point
        if e.dxf.extrusion[2] < 0:
            s, f = f, s
        lines.append(arc_line("arc", c[0], c[1], e.dxf.radius, math.degrees(math.atan2(s[1] - c[1], s[0] - c[0])),
                              math.degrees(math.atan2(f[1] - c[1], f[0] - c[0]))))
    elif t == "ELLIPSE":
        lines.append(ellipse_line("ellipse", e.construction_tool(), lambda p: p, e.dxf.extrusion[2] < 0))
    elif t == "CIRCLE":
        c = e.ocs().to_wcs(e.dxf.center)
        lines.append(" ".join(["circle", num(c[0]), num(c[1]), num(e.dxf.radius)]))
    elif t == "LWPOLYLINE":
        lines += bulges([(p[0], p[1], p[4]) for p in e.get_points("xyseb")], e.closed, e.ocs(),
                        e.dxf.extrusion[2] < 0)
    elif t == "POLYLINE" and e.get_mode() == "AcDb2dPolyline":
        lines += bulges([(v.dxf.location[0], v.dxf.location[1], v.dxf.bulge) for v in e.vertices],
                        e.is_closed, e.ocs(), e.dxf.extrusion[2] < 0)
    elif t == "HATCH":
        if e.dxf.solid_fill or e.dxf.pattern_name.upper() not in LEAVE_OUT:
            lines += hatch_lines(e)
    elif t == "DIMENSION":
        lines += dimension_lines(e)
    elif t in ("TEXT", "MTEXT"):
        if t == "TEXT":
            lines.append(text_line(e))
        else:
            p = e.dxf.insert
            lines.append("text %s %s %s %s" % (num(e.dxf.char_height), ang(e.get_rotation()), num(p[0]), num(p[1])))
    elif t == "INSERT":
        lines += [text_line(a) for a in e.attribs if a.dxf.text]
        # Where the block's origin goes and where its x and y axes point.
        for i in (e.multi_insert() if e.mcount > 1 else [e]):
            m, p = i.matrix44(), i.ocs().to_wcs(i.dxf.insert)
            lines.append(" ".join(["insert"] + [num(v) for v in (p[0], p[1], m.ux[0], m.ux[1], m.uy[0], m.uy[1])]))
    elif t == "ACAD_TABLE":
        # A reference of the block that draws it, turned to its direction (ezdxf keeps its tags).
        p = e.xtags.get_subclass("AcDbBlockReference").get_first_value(10)
        d = e.xtags.get_subclass("AcDbTable").get_first_value(11, (1, 0, 0))
        lines.append(" ".join(["insert"] + [num(v) for v in (p[0], p[1], d[0], d[1], -d[1], d[0])]))
    elif t == "SOLID":
        lines.append("solid " + " ".join(num(c) for v in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3)
                                         for c in (v[0], v[1])))
for line in sorted(lines):
    print(line)
