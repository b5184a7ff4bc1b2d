// The DXF exchange beside an independent reader (ezdxf): the geometry of
// arcs, ellipses, polyline arcs, dimensions, hatches and texts that an import
// makes of the sample drawings and of drawings ezdxf writes, that an export writes of
// drawings made here, and that an export read back keeps. Both sides are put
// as the lines of platform/dwg/tests/data/dxf_geometry.py, in world units;
// ezdxf's audit finds nothing in the exports.
#include <strings.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "cad/engine/dimension_adding.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/dwg_export_conversions.h"
#include "cad/exchange/dwg_import.h"
#include "cad/render/arc_frame.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/hatch_object.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_state.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "drawing_builders.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/ui/modal_answers.h"
#include "../../../testing/missing_tools.h"

namespace {

constexpr double kMm = 100000;  // drawing units of a millimetre on paper
constexpr double kPi = 3.14159265358979323846;

std::string Num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return std::string(text) == "-0.0000" ? "0.0000" : text;
}

// The index of a loaded hatch pattern of that name, -1 when there is none.
int PatternIndex(const std::string& name) {
    const tHatchTable* table = cadHatchTable();
    for (std::size_t i = 0; table != nullptr && i < table->patterns.size(); ++i)
        if (strcasecmp(table->patterns[i].GetName(), name.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

std::string Ang(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360;
    char text[64];
    std::snprintf(text, sizeof text, "%.7f", a);
    if (std::stod(text) >= 360)
        std::snprintf(text, sizeof text, "%.7f", 0.0);
    return std::string("@") + text;
}

// The geometry lines of a drawing's objects; with patternLines a pattern
// hatch's lines as the drawing shows them too.
class DrawingGeometry {
public:
    explicit DrawingGeometry(tCadEngine& engine, bool patternLines = false)
        : m_engine(engine), m_patternLines(patternLines) {}

    std::vector<std::string> Lines() {
        tPatternWalk walk;
        walk.data = this;
        m_engine.ForEachPattern(
            [](tPatternWalk* w) { static_cast<DrawingGeometry*>(w->data)->Object(w->object); }, &walk);
        std::sort(m_lines.begin(), m_lines.end());
        return m_lines;
    }

private:
    struct Point {
        double x, y;
    };
    Point World(double x, double y) const {
        m_engine.DrawingToWorld(x, y);
        return {x, y};
    }
    double Length(double length) const { return m_engine.DrawingToWorldLength(length); }
    static double Degrees(Point from, Point to) {
        return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
    }

    // An arc from start to end about the centre, counter-clockwise unless clockwise.
    std::string ArcLine(const char* tag, Point c, Point s, Point e, bool clockwise, bool full) const {
        const double r = std::hypot(s.x - c.x, s.y - c.y);
        if (full)
            return std::string(tag) + " " + Num(c.x) + " " + Num(c.y) + " " + Num(r) + " " + Ang(0) + " " +
                   Ang(0);
        if (clockwise)
            std::swap(s, e);
        return std::string(tag) + " " + Num(c.x) + " " + Num(c.y) + " " + Num(r) + " " + Ang(Degrees(c, s)) +
               " " + Ang(Degrees(c, e));
    }
    static std::string LinePair(const char* tag, Point a, Point b) {
        return std::string(tag) + " " + Num(a.x) + " " + Num(a.y) + " " + Num(b.x) + " " + Num(b.y);
    }
    std::string Pattern(std::int32_t word, double angle, double scale) {
        if (!cadIsHatchPatternRef(word))
            return "hatch SOLID";
        const tHatchPattern& p = cadHatchTable()->patterns[static_cast<std::size_t>(word & 0xFFFF)];
        std::string name = p.GetName();
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // A pattern's scale in the file: the world length of the drawing's
        // scale, in the pattern's inches for a metric drawing.
        const double metric = cadGetDwgMeasurement(m_engine) == 1 ? 25.4 : 1;
        const double base = cadGet<double>(p.record, HatchEntryLayout::kValue1);
        if (m_patternLines)
            for (const tHatchLine& l : p.lines)
                m_lines.push_back("hpattern " + Ang(cadGet<float>(l.bytes, HatchLineLayout::kAngle) + angle) +
                                  " " +
                                  Num(std::fabs(cadGet<float>(l.bytes, HatchLineLayout::kSpacing)) * base *
                                      Length(scale * 100000)));
        return "hatch " + name + " " + Ang(angle) + " " + Num(Length(scale * 100000) * base / metric);
    }

    void Object(std::uint8_t* object) {
        tPatternHeader h(object);
        const std::int32_t hatch = h.GetHatch();
        if (hatch != 0)
            m_lines.push_back(Pattern(hatch, cadGet<float>(object, PatternLayout::kRotation),
                                      std::fabs(cadGet<float>(object, PatternLayout::kScaleX))));
        cadForEachElement(object, [&](std::uint8_t* e) {
            Element(e, hatch != 0);
            return true;
        });
    }

    // Five points along an ellipse, counter-clockwise from its start, or
    // the ends of the axes of a whole one (which end it starts at is no
    // matter): its ratio stretches the frame's circle across the rotation.
    std::string Ellipse(const char* tag, const std::uint8_t* e) const {
        using A = ArcLayout;
        tArcFrame f;
        f.cx = cadGet<double>(e, A::kCentreX);
        f.cy = cadGet<double>(e, A::kCentreY);
        f.c = std::cos(cadGet<float>(e, A::kAngle) * kPi / 180);
        f.s = std::sin(cadGet<float>(e, A::kAngle) * kPi / 180);
        f.ratio = cadGet<float>(e, A::kAspect);
        double su, sv, eu, ev;
        f.To(cadGet<double>(e, A::kStartX), cadGet<double>(e, A::kStartY), su, sv);
        f.To(cadGet<double>(e, A::kEndX), cadGet<double>(e, A::kEndY), eu, ev);
        if (cadGet<std::int16_t>(e, A::kCw) != 0) {
            std::swap(su, eu);
            std::swap(sv, ev);
        }
        const double radius = std::hypot(su, sv);
        const bool whole = cadPointsCoincide(cadGet<double>(e, A::kStartX), cadGet<double>(e, A::kStartY),
                                             cadGet<double>(e, A::kEndX), cadGet<double>(e, A::kEndY)) != 0;
        const double t0 = whole ? 0 : std::atan2(sv, su);
        double sweep = std::atan2(ev, eu) - t0;
        if (sweep <= 1e-9)
            sweep += 2 * kPi;
        std::vector<std::string> points;
        for (int i = 0; i < (whole ? 4 : 5); ++i) {
            const double t = whole ? i * kPi / 2 : t0 + sweep * i / 4;
            double x, y;
            f.From(radius * std::cos(t), radius * std::sin(t), x, y);
            const Point p = World(x, y);
            points.push_back(Num(p.x) + " " + Num(p.y));
        }
        if (whole)
            std::sort(points.begin(), points.end());
        std::string line = std::string(tag) + (whole ? " whole" : "");
        for (const std::string& p : points)
            line += " " + p;
        return line;
    }

    void Element(const std::uint8_t* e, bool boundary) {
        switch (cadRecordType(e)) {
            case kRecLine:
                if (boundary)
                    m_lines.push_back(LinePair(
                        "hline",
                        World(cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1)),
                        World(cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2))));
                break;
            case kRecArc: {
                using A = ArcLayout;
                if (cadGet<float>(e, A::kAspect) != 1) {
                    m_lines.push_back(Ellipse(boundary ? "hellipse" : "ellipse", e));
                    break;
                }
                const double sx = cadGet<double>(e, A::kStartX), sy = cadGet<double>(e, A::kStartY);
                const double ex = cadGet<double>(e, A::kEndX), ey = cadGet<double>(e, A::kEndY);
                const bool full = cadPointsCoincide(sx, sy, ex, ey) != 0;
                const Point c = World(cadGet<double>(e, A::kCentreX), cadGet<double>(e, A::kCentreY));
                if (full && !boundary) {
                    m_lines.push_back("circle " + Num(c.x) + " " + Num(c.y) + " " +
                                      Num(Length(std::hypot(sx - cadGet<double>(e, A::kCentreX),
                                                            sy - cadGet<double>(e, A::kCentreY)))));
                    break;
                }
                m_lines.push_back(ArcLine(boundary ? "harc" : "arc", c, World(sx, sy), World(ex, ey),
                                          cadGet<std::int16_t>(e, A::kCw) != 0, full));
                break;
            }
            case kRecPolyline:
                Polyline(e);
                break;
            case kRecText: {
                const double height = Length(cadGet<float>(e, TextLayout::kHeight) * 10000) * 0.7;
                const Point at = World(cadGet<double>(e, TextLayout::kX), cadGet<double>(e, TextLayout::kY));
                m_lines.push_back("text " + Num(height) + " " +
                                  Ang(cadGet<std::int16_t>(e, TextLayout::kAngle) / 10.0) + " " + Num(at.x) +
                                  " " + Num(at.y));
                break;
            }
            case kRecLinearDim: {
                using L = LinearDimLayout;
                const Point p1 = World(cadGet<double>(e, L::kX1), cadGet<double>(e, L::kY1));
                const Point p2 = World(cadGet<double>(e, L::kX2), cadGet<double>(e, L::kY2));
                const int kind = e[L::kDimType];
                if (kind == 4 || kind == 5) {
                    m_lines.push_back(std::string("ordinate ") + (kind == 4 ? "x " : "y ") + Num(p1.x) + " " +
                                      Num(p1.y) + " " + Num(p2.x) + " " + Num(p2.y));
                    break;
                }
                double a = std::fmod(cadGet<std::int16_t>(e, L::kAngle) / 10.0, 180.0);
                if (a < 0)
                    a += 180;
                m_lines.push_back(LinePair("linear", p1, p2) + " " + Ang(a));
                break;
            }
            case kRecRadialDim: {
                using R = RadialDimLayout;
                const bool radius = (cadGet<std::int32_t>(e, R::kFlags) & 0x10000) != 0;
                const Point rim = World(cadGet<double>(e, R::kRimX), cadGet<double>(e, R::kRimY));
                m_lines.push_back(std::string(radius ? "radius " : "diameter ") + Num(rim.x) + " " +
                                  Num(rim.y));
                break;
            }
            case kRecBlockInsert: {
                using I = InsertLayout;
                const Point p = World(cadGet<double>(e, I::kX), cadGet<double>(e, I::kY));
                const double a = cadGet<double>(e, I::kRotation) * kPi / 180;
                const double sx = cadGet<double>(e, I::kScaleX), sy = cadGet<double>(e, I::kScaleY);
                m_lines.push_back("insert " + Num(p.x) + " " + Num(p.y) + " " + Num(std::cos(a) * sx) + " " +
                                  Num(std::sin(a) * sx) + " " + Num(-std::sin(a) * sy) + " " +
                                  Num(std::cos(a) * sy));
                break;
            }
            case kRecAngularDim: {
                using A = AngularDimLayout;
                const Point c = World(cadGet<double>(e, A::kCentreX), cadGet<double>(e, A::kCentreY));
                m_lines.push_back("angular " + Num(c.x) + " " + Num(c.y));
                break;
            }
            default:
                break;
        }
    }

    // The polyline's arcs, the closing one of a closed polyline too.
    void Polyline(const std::uint8_t* e) {
        const std::vector<tPolylineVertex> v = cadPolylineVertices(e);
        const std::size_t n = v.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (v[i].IsArcCentre() || !v[i + 1].IsArcCentre())
                continue;
            if (i + 2 == n && !cadPolylineClosed(e))
                break;
            const tPolylineVertex& end = v[(i + 2) % n];
            m_lines.push_back(ArcLine("parc", World(v[i + 1].x, v[i + 1].y), World(v[i].x, v[i].y),
                                      World(end.x, end.y), v[i + 1].GetKind() == kVertexCwCentre, false));
        }
    }

    tCadEngine& m_engine;
    bool m_patternLines;
    std::vector<std::string> m_lines;
};

// Two lines match when their words agree and their numbers lie within a
// thousandth; angles (marked "@", across 360 too) within a millionth of a
// degree, so that a degree taken short shows.
bool Matches(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string p, q;
    while (true) {
        const bool more = static_cast<bool>(x >> p), other = static_cast<bool>(y >> q);
        if (!more || !other)
            return more == other;
        const bool angle = p[0] == '@' && q[0] == '@';
        char* endP = nullptr;
        char* endQ = nullptr;
        const double u = std::strtod(p.c_str() + (angle ? 1 : 0), &endP);
        const double v = std::strtod(q.c_str() + (angle ? 1 : 0), &endQ);
        if (*endP != '\0' || *endQ != '\0' || endP == p.c_str() || endQ == q.c_str()) {
            if (p != q)
                return false;
            continue;
        }
        const double d = std::fabs(u - v), tolerance = angle ? 1e-6 : 1e-3 + 1e-6 * std::fabs(u);
        if (d > tolerance && !(angle && std::fabs(d - 360) <= tolerance))
            return false;
    }
}

// What one side has that the other lacks, as "+ line" (only in actual) and "- line".
std::vector<std::string> Differences(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& actual) {
    std::vector<bool> used(actual.size(), false);
    std::vector<std::string> out;
    for (const std::string& line : expected) {
        bool found = false;
        for (std::size_t i = 0; i < actual.size() && !found; ++i)
            if (!used[i] && Matches(line, actual[i]))
                used[i] = found = true;
        if (!found)
            out.push_back("- " + line);
    }
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!used[i])
            out.push_back("+ " + actual[i]);
    if (out.size() > 12)
        out.resize(12);
    return out;
}

// Geometry lines other than texts' (whose heights a drawing holds to a
// hundredth of a millimetre, so an import rounds them).
std::vector<std::string> WithoutTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind("text", 0) != 0)
            kept.push_back(line);
    return kept;
}

class DxfGeometry : public ShippedHatchesTest {
protected:
    // With leaveOut ("A,B") the pattern hatches of those patterns are left out.
    static std::vector<std::string> Ezdxf(const std::string& path, bool patternLines = false,
                                          const std::string& leaveOut = "") {
        const std::string script = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/dxf_geometry.py";
        return dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + path + "'" +
                                     (patternLines ? " --pattern-lines" : "") +
                                     (leaveOut.empty() ? "" : " '--leave-out=" + leaveOut + "'"));
    }
    void Import(const std::string& path) {
        m_engine.reset();
        uiQueueAnswer(IDNO);  // no recovery
        EXPECT_EQ(cadImportDwg(Engine(), path, 1), 1) << path;
        uiClearAnswers();
    }
    // The drawing's elements by record type.
    std::map<int, int> Counts() {
        std::map<int, int> counts;
        tPatternWalk walk;
        walk.data = &counts;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    ++(*static_cast<std::map<int, int>*>(w->data))[cadRecordType(e)];
                    return true;
                });
            },
            &walk);
        return counts;
    }
};

// Drawings written by ezdxf, each with its asymmetric cases: both bulge
// signs in both directions, clockwise arcs (a normal pointing down),
// dimensions at negative angles, hatch edges of both turns, ellipses turned,
// partial and seen from below, texts turned either way, anchored and seen
// from below, attributes of inserts turned, mirrored and seen from below.
struct ImportCase {
    const char* name;
    const char* statements;
};

const ImportCase kImportCases[] = {
    {"bulges",
     "msp.add_lwpolyline([(0, 0, 0, 0, 0.41421356), (10, 0, 0, 0, -0.41421356), (20, 0)], format='xyseb')\n"
     "msp.add_lwpolyline([(30, 10, 0, 0, -0.7), (30, 0, 0, 0, 2.0), (40, 5, 0, 0, 0.3)], format='xyseb',"
     " close=True)\n"
     "p = msp.add_polyline2d([(50, 0), (60, 0), (60, 10)])\n"
     "p.vertices[0].dxf.bulge = -0.41421356\n"
     "p.vertices[1].dxf.bulge = 1.0\n"},
    {"arcs",
     "msp.add_arc((0, 0), 5, 30, 300)\n"
     "msp.add_arc((20, 0), 5, 300, 30)\n"
     "msp.add_arc((40, 0), 5, 10, 100, dxfattribs={'extrusion': (0, 0, -1)})\n"
     "msp.add_circle((60, 0), 3)\n"},
    {"dimensions",
     "for n, a in enumerate([-90, -45, 30, 135, 0]):\n"
     "    msp.add_linear_dim(base=(0, 20 + 30 * n), p1=(0, 30 * n), p2=(10, 30 * n + 7), angle=a).render()\n"
     "msp.add_aligned_dim(p1=(0, 200), p2=(-10, 190), distance=3).render()\n"
     "msp.add_radius_dim(center=(100, 0), radius=5, angle=-60).render()\n"
     "msp.add_diameter_dim(center=(100, 30), radius=5, angle=200).render()\n"
     "msp.add_angular_dim_3p(base=(130, 10), center=(120, 0), p1=(130, 0), p2=(120, 10)).render()\n"},
    {"inserts",
     "b = doc.blocks.new('MARK')\n"
     "b.add_line((0, 0), (2, 1))\n"
     "msp.add_blockref('MARK', (10, 5), dxfattribs={'rotation': 30, 'xscale': 2, 'yscale': 1})\n"
     "msp.add_blockref('MARK', (10, 5), dxfattribs={'rotation': 30, 'xscale': -1, 'yscale': 2})\n"
     "msp.add_blockref('MARK', (10, 5), dxfattribs={'rotation': 30, 'extrusion': (0, 0, -1)})\n"
     "g = msp.add_blockref('MARK', (40, 0), dxfattribs={'rotation': -20, 'extrusion': (0, 0, -1)})\n"
     "g.grid(size=(2, 3), spacing=(4, 5))\n"},
    {"attributes",
     "b = doc.blocks.new('TAG')\n"
     "b.add_line((0, 0), (2, 1))\n"
     "b.add_attdef('NO', (1, 1), dxfattribs={'height': 1.4})\n"
     "msp.add_blockref('TAG', (10, 5), dxfattribs={'rotation': -30}).add_auto_attribs({'NO': '12'})\n"
     "msp.add_blockref('TAG', (30, 5), dxfattribs={'rotation': 30, 'xscale': -2, 'yscale': 2})"
     ".add_auto_attribs({'NO': '13'})\n"
     "msp.add_blockref('TAG', (50, 5), dxfattribs={'rotation': 30, 'extrusion': (0, 0, -1)})"
     ".add_auto_attribs({'NO': '14'})\n"},
    {"texts",
     "msp.add_text('A', height=1.4, rotation=-30).set_placement((3, 0))\n"
     "msp.add_text('B', height=1.4, rotation=400).set_placement((3, 10))\n"
     "msp.add_text('C', height=1.4, rotation=10, dxfattribs={'extrusion': (0, 0, -1)})"
     ".set_placement((3, 40))\n"
     "msp.add_text('D', height=1.4, rotation=20).set_placement((3, 50), (8, 52),"
     " align=ezdxf.enums.TextEntityAlignment.ALIGNED)\n"
     "msp.add_text('E', height=1.4, rotation=20).set_placement((3, 60),"
     " align=ezdxf.enums.TextEntityAlignment.MIDDLE_RIGHT)\n"
     "msp.add_text('F', height=1.4, rotation=20, dxfattribs={'extrusion': (0, 0, -1)}).set_placement((3, 70),"
     " align=ezdxf.enums.TextEntityAlignment.TOP_CENTER)\n"
     "msp.add_mtext('G', dxfattribs={'char_height': 1.4, 'rotation': -45, 'insert': (3, 80)})\n"},
    {"ellipses",
     "msp.add_ellipse((0, 0), major_axis=(10, 0), ratio=0.5, start_param=0.5, end_param=2.0)\n"
     "msp.add_ellipse((30, 0), major_axis=(6, 8), ratio=0.3, start_param=-1.0, end_param=1.0)\n"
     "msp.add_ellipse((60, 0), major_axis=(0, -10), ratio=0.999, start_param=5.5, end_param=0.7)\n"
     "msp.add_ellipse((90, 0), major_axis=(8, 6), ratio=0.4, start_param=0.3, end_param=2.5,"
     " dxfattribs={'extrusion': (0, 0, -1)})\n"
     "msp.add_ellipse((120, 0), major_axis=(-8, 6), ratio=0.4)\n"},
    {"hatches",
     "h = msp.add_hatch()\n"
     "h.set_pattern_fill('ANSI31', scale=2, angle=30)\n"
     "h.paths.add_polyline_path([(0, 0, 0.41421356), (10, 0, -0.41421356), (10, 10), (0, 10)],"
     " is_closed=True)\n"
     "s = msp.add_hatch(color=3)\n"
     "e = s.paths.add_edge_path()\n"
     "e.add_line((20, 0), (30, 0))\n"
     "e.add_arc((30, 5), 5, -90, 90, ccw=True)\n"
     "e.add_line((30, 10), (20, 10))\n"
     "e.add_arc((20, 5), 5, 270, 90, ccw=False)\n"
     "m = msp.add_hatch(color=4, dxfattribs={'extrusion': (0, 0, -1)})\n"
     "m.paths.add_polyline_path([(40, 0, 0.41421356), (50, 0), (50, 10, -0.41421356), (40, 10)], "
     "is_closed=True)\n"
     "f = m.paths.add_edge_path()\n"
     "f.add_line((60, 0), (70, 0))\n"
     "f.add_arc((70, 5), 5, -90, 90, ccw=True)\n"
     "f.add_line((70, 10), (60, 10))\n"
     "f.add_arc((60, 5), 5, 270, 90, ccw=False)\n"
     "k = msp.add_hatch(color=5)\n"
     "g = k.paths.add_edge_path()\n"
     "g.add_ellipse((80, 0), major_axis=(6, 8), ratio=0.5, start_angle=0, end_angle=180)\n"
     "g.add_line((74, -8), (86, 8))\n"
     "k.paths.add_edge_path().add_ellipse((100, 0), major_axis=(0, 10), ratio=0.3)\n"},
};

TEST_F(DxfGeometry, ImportsMakeTheGeometryTheIndependentReaderFinds) {
    for (const ImportCase& c : kImportCases) {
        const std::string path = Write(c.name, c.statements);
        Import(path);
        EXPECT_EQ(Differences(Ezdxf(path), DrawingGeometry(Engine()).Lines()), std::vector<std::string>{})
            << c.name;
    }
}

// The sample drawings of other programs: their arcs, polyline arcs,
// dimensions and hatches (a hatch of a pattern the program lacks is drawn
// from its own pattern lines, checked dash by dash elsewhere, so it is left
// out; solids become filled polylines and texts are rounded to tenths of a
// millimetre, so those two are left out too).
TEST_F(DxfGeometry, SampleDrawingsImportWithTheGeometryTheIndependentReaderFinds) {
    if (!std::filesystem::exists(dwgtest::Samples()))
        TV_SKIP_MISSING() << "no samples at " << dwgtest::Samples();
    for (const auto& file : dwgtest::SampleFiles(".dxf")) {
        Import(file.string());
        std::string lacked;
        for (const std::string& line : Ezdxf(file.string())) {
            std::istringstream in(line);
            std::string tag, name;
            in >> tag >> name;
            if (tag == "hatch" && name != "SOLID" && PatternIndex(name) < 0)
                lacked += (lacked.empty() ? "" : ",") + name;
        }
        std::vector<std::string> expected;
        for (const std::string& line : Ezdxf(file.string(), false, lacked))
            if (line.rfind("solid", 0) != 0 && line.rfind("text", 0) != 0)
                expected.push_back(line);
        EXPECT_EQ(Differences(expected, WithoutTexts(DrawingGeometry(Engine()).Lines())),
                  std::vector<std::string>{})
            << file.filename();
    }
}

// Drawings made here, each with its asymmetric cases: arcs and polyline arcs
// of both turns (open and closing), dimensions at negative angles and on
// either side of a degree, radius and diameter off the axes, ellipses and
// hatch edges of ellipses turned and flattened either way, hatches by
// pattern (turned and scaled) and solid, texts turned either way.
struct ExportCase {
    const char* name;
    std::function<void(tCadEngine&)> draw;
};

// A polyline of points and arc centres (kind 1 clockwise, 2 counter-clockwise), in millimetres.
void Polyline(tCadEngine& e, const std::vector<std::array<double, 3>>& points, bool closed) {
    std::vector<std::pair<double, double>> xy;
    for (const auto& p : points)
        xy.emplace_back(p[0] * kMm, p[1] * kMm);
    std::uint8_t* polyline = cadbuild::AddPolyline(e, xy);
    for (std::size_t i = 0; i < points.size(); ++i) {
        tPolylineVertex v = tPolylineVertex::Read(polyline + cadPolylineVertex(static_cast<int>(i)));
        v.SetKind(static_cast<int>(points[i][2]));
        v.Write(polyline + cadPolylineVertex(static_cast<int>(i)));
    }
    cadSetPolylineClosed(polyline, closed);
}

// A square of lines as an object of its own with a hatch word.
void HatchedSquare(tCadEngine& e, double x, double size, std::int32_t hatch, float scale, float angle) {
    e.GetVirtualDrawing().addpat("_");
    const double corners[5][2] = {{x, 0}, {x + size, 0}, {x + size, size}, {x, size}, {x, 0}};
    for (int i = 0; i < 4; ++i)
        cadbuild::AddLine(e, corners[i][0] * kMm, corners[i][1] * kMm, corners[i + 1][0] * kMm,
                          corners[i + 1][1] * kMm);
    tPatternHeader h(e.GetVirtualDrawing().CurrentObject());
    h.SetHatch(hatch);
    cadPut(h.Bytes(), PatternLayout::kScaleX, scale);
    cadPut(h.Bytes(), PatternLayout::kRotation, angle);
    e.GetVirtualDrawing().addpat("PLAN");
}

// A solid-hatched object bounded by a line and a half circle above it
// (drawn clockwise when clockwise), and one bounded by a whole circle.
void HatchedArcs(tCadEngine& e, double x, bool clockwise) {
    e.GetVirtualDrawing().addpat("_");
    cadbuild::AddLine(e, x * kMm, 20 * kMm, (x + 10) * kMm, 20 * kMm);
    std::uint8_t* arc =
        clockwise ? cadbuild::AddArc(e, (x + 5) * kMm, 20 * kMm, 5 * kMm, 3.14159265358979323846, 0)
                  : cadbuild::AddArc(e, (x + 5) * kMm, 20 * kMm, 5 * kMm, 0, 3.14159265358979323846);
    cadPut(arc, ArcLayout::kCw, static_cast<std::int16_t>(clockwise ? 1 : 0));
    tPatternHeader(e.GetVirtualDrawing().CurrentObject()).SetHatch((1 << 28) | 0x00FF00);
    e.GetVirtualDrawing().addpat("_");
    cadbuild::AddArc(e, (x + 5) * kMm, 40 * kMm, 3 * kMm, 0, 0);
    tPatternHeader(e.GetVirtualDrawing().CurrentObject()).SetHatch((1 << 28) | 0x00FF00);
    e.GetVirtualDrawing().addpat("PLAN");
}

// An ellipse about (x, y) turned by the rotation, its ratio the length
// along the rotation over the length across it, from the frame's angle t0 to
// t1 (degrees; equal for a whole one), in millimetres.
std::uint8_t* Ellipse(tCadEngine& e, double x, double y, float ratio, float rotation, double t0, double t1,
                      bool clockwise) {
    std::uint8_t* arc = cadbuild::AddArc(e, x * kMm, y * kMm, 6 * kMm, 0, 0);
    tArcFrame f;
    f.cx = x * kMm;
    f.cy = y * kMm;
    f.c = std::cos(rotation * kPi / 180);
    f.s = std::sin(rotation * kPi / 180);
    f.ratio = ratio;
    double sx, sy, ex, ey;
    f.From(6 * kMm * std::cos(t0 * kPi / 180), 6 * kMm * std::sin(t0 * kPi / 180), sx, sy);
    f.From(6 * kMm * std::cos(t1 * kPi / 180), 6 * kMm * std::sin(t1 * kPi / 180), ex, ey);
    if (clockwise) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    cadPut(arc, ArcLayout::kStartX, sx);
    cadPut(arc, ArcLayout::kStartY, sy);
    cadPut(arc, ArcLayout::kEndX, ex);
    cadPut(arc, ArcLayout::kEndY, ey);
    cadPut(arc, ArcLayout::kCw, std::int16_t{clockwise});
    cadPut(arc, ArcLayout::kAspect, ratio);
    cadPut(arc, ArcLayout::kAngle, rotation);
    return arc;
}

// A solid-hatched object bounded by the line along an ellipse's rotation and
// the half of the ellipse above it (drawn clockwise when clockwise), and one
// bounded by a whole ellipse.
void HatchedEllipses(tCadEngine& e, double x, float ratio, float rotation, bool clockwise) {
    e.GetVirtualDrawing().addpat("_");
    const double dx = 6 * kMm * std::cos(rotation * kPi / 180), dy = 6 * kMm * std::sin(rotation * kPi / 180);
    cadbuild::AddLine(e, x * kMm - dx, 60 * kMm - dy, x * kMm + dx, 60 * kMm + dy);
    Ellipse(e, x, 60, ratio, rotation, 0, 180, clockwise);
    tPatternHeader(e.GetVirtualDrawing().CurrentObject()).SetHatch((1 << 28) | 0x00FF00);
    e.GetVirtualDrawing().addpat("_");
    Ellipse(e, x, 80, ratio, rotation, 0, 0, false);
    tPatternHeader(e.GetVirtualDrawing().CurrentObject()).SetHatch((1 << 28) | 0x00FF00);
    e.GetVirtualDrawing().addpat("PLAN");
}

std::uint8_t* Text(tCadEngine& e, double y, float height, std::int16_t tenths) {
    std::uint8_t* t = cadbuild::AddText(e, 0, y * kMm, "Plan");
    cadPut(t, TextLayout::kHeight, height);
    cadPut(t, TextLayout::kAngle, tenths);
    return t;
}

const ExportCase kExportCases[] = {
    {"arcs",
     [](tCadEngine& e) {
         cadbuild::AddArc(e, 0, 0, 5 * kMm, 0.5, 5.2);
         std::uint8_t* cw = cadbuild::AddArc(e, 20 * kMm, 0, 5 * kMm, 0.5, 5.2);
         cadPut(cw, ArcLayout::kCw, std::int16_t{1});
         cadbuild::AddArc(e, 40 * kMm, 0, 3 * kMm, 0, 0);
     }},
    {"ellipses",
     [](tCadEngine& e) {
         Ellipse(e, 0, 0, 2, 30, 20, 130, false);
         Ellipse(e, 20, 0, 0.5, -20, 300, 40, false);
         Ellipse(e, 40, 0, 0.25, 200, 10, 250, true);
         Ellipse(e, 60, 0, 3, 110, 0, 0, false);
         Ellipse(e, 80, 0, 0.4, 10, 0, 0, false);
     }},
    {"bulges",
     [](tCadEngine& e) {
         Polyline(e, {{0, 0, 0}, {5, 5, 1}, {10, 0, 0}, {15, -5, 2}, {20, 0, 0}}, false);
         Polyline(e, {{30, 0, 0}, {40, 0, 0}, {35, 2, 1}}, true);
         Polyline(e, {{50, 0, 0}, {60, 0, 0}, {55, 0, 2}}, true);
     }},
    {"dimensions",
     [](tCadEngine& e) {
         const double angles[] = {-90, -45, 30, 135, 200, -135};
         for (int i = 0; i < 6; ++i)
             cadAddLinearDimension(e, 0, 30 * i * kMm, 10 * kMm, (30 * i + 7) * kMm, 5 * kMm,
                                   (30 * i + 20) * kMm, "", angles[i], 0);
         cadAddLinearDimension(e, 0, 200 * kMm, 0, 210 * kMm, 5 * kMm, 205 * kMm, "", 0, 4);
         cadAddRadialDimension(e, 100 * kMm, 0, 97 * kMm, -4 * kMm, 90 * kMm, -10 * kMm, 0, 1, "");
         cadAddRadialDimension(e, 100 * kMm, 30 * kMm, 96 * kMm, 33 * kMm, 90 * kMm, 40 * kMm, 0, 0, "");
         cadAddAngularDimension(e, 120 * kMm, 0, 130 * kMm, 0, 120 * kMm, 10 * kMm, 128 * kMm, 8 * kMm, 0,
                                "");
     }},
    {"hatches",
     [](tCadEngine& e) {
         const int ansi31 = PatternIndex("ANSI31");
         HatchedSquare(e, 0, 10, ansi31 | 0x0F000000, 2, 30);
         HatchedSquare(e, 20, 10, (1 << 28) | 0x0000FF, 1, 0);
         HatchedArcs(e, 40, false);
         HatchedArcs(e, 60, true);
         HatchedEllipses(e, 80, 2, 30, false);
         HatchedEllipses(e, 100, 0.5, -20, true);
     }},
    {"texts",
     [](tCadEngine& e) {
         Text(e, 0, 80, 300);
         Text(e, 20, 25, -900);
     }},
};

TEST_F(DxfGeometry, ExportsAreReadByTheIndependentReaderAsDrawnAndComeBackAsTheyWere) {
    for (const ExportCase& c : kExportCases) {
        m_engine.reset();
        Engine().GetVirtualDrawing().addpat("PLAN");
        c.draw(Engine());
        const std::vector<std::string> drawn = DrawingGeometry(Engine()).Lines();
        const std::map<int, int> counts = Counts();
        const std::string path = Export(std::string(c.name) + ".dxf");
        EXPECT_EQ(Differences(DrawingGeometry(Engine(), true).Lines(), Ezdxf(path, true)),
                  std::vector<std::string>{})
            << c.name;
        const std::string audit = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/dxf_audit.py";
        EXPECT_EQ(dwgtest::CommandLines("/usr/bin/python3 '" + audit + "' '" + path + "'"),
                  (std::vector<std::string>{"errors 0", "fixes 0"}))
            << c.name;
        Import(path);
        EXPECT_EQ(Differences(drawn, DrawingGeometry(Engine()).Lines()), std::vector<std::string>{})
            << c.name << " read back";
        EXPECT_EQ(Counts(), counts) << c.name << " read back";
    }
}

// A solid comes in as a filled polyline and goes out as a solid again, in
// its own colour or by block: read back, the drawing keeps one polyline each.
TEST_F(DxfGeometry, ASolidGoesOutAsASolidAndComesBackAsOnePolyline) {
    const std::string path =
        Write("solids",
              "msp.add_solid([(0, 0), (10, 0), (0, 5), (12, 6)], dxfattribs={'color': 3})\n"
              "msp.add_solid([(20, 0), (30, -2), (20, 5)], dxfattribs={'color': 0})\n");
    Import(path);
    const std::map<int, int> counts = Counts();
    EXPECT_EQ(counts, (std::map<int, int>{{kRecPolyline, 2}}));
    const std::string out = Export("solids_out.dxf");
    EXPECT_EQ(Differences(Ezdxf(path), Ezdxf(out)), std::vector<std::string>{});
    Import(out);
    EXPECT_EQ(Counts(), counts);
}

// A hatched object bounded by a polyline (an arc of each turn, the closing
// one clockwise) goes out as a hatch along the polyline's outline, and comes
// back as a hatch bounded by those lines and arcs.
TEST_F(DxfGeometry, AHatchBoundedByAPolylineGoesOutAlongItsOutline) {
    Engine().GetVirtualDrawing().addpat("PLAN");
    Engine().GetVirtualDrawing().addpat("_");
    Polyline(Engine(), {{0, 0, 0}, {10, 0, 0}, {10, 5, 2}, {10, 10, 0}, {0, 10, 0}, {0, 5, 1}}, true);
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetHatch((1 << 28) | 0x00FF00);
    Engine().GetVirtualDrawing().addpat("PLAN");
    const std::vector<std::string> outline = {"harc 0.0000 5.0000 5.0000 @270.0000000 @90.0000000",
                                              "harc 10.0000 5.0000 5.0000 @270.0000000 @90.0000000",
                                              "hatch SOLID", "hline 0.0000 0.0000 10.0000 0.0000",
                                              "hline 10.0000 10.0000 0.0000 10.0000"};
    const std::string path = Export("outline.dxf");
    EXPECT_EQ(Differences(outline, Ezdxf(path)), std::vector<std::string>{});
    Import(path);
    EXPECT_EQ(Differences(outline, DrawingGeometry(Engine()).Lines()), std::vector<std::string>{});
}

// Vertex widths, per vertex and constant, come back from an export as the
// file gave them, not grown by the drawing's scale.
TEST_F(DxfGeometry, VertexWidthsGoOutAsTheyCameIn) {
    const std::string path =
        Write("widths",
              "msp.add_lwpolyline([(0, 0, 1, 2, 0), (10, 0, 0.5, 0, 0.3), (10, 10, 0, 3, 0)], format='xyseb',"
              " close=True)\n"
              "msp.add_lwpolyline([(20, 0), (30, 0), (30, 10)], dxfattribs={'const_width': 0.7})\n"
              "p = msp.add_polyline2d([(40, 0), (50, 0), (50, 10)])\n"
              "p.vertices[1].dxf.start_width = 1.5\n"
              "p.vertices[1].dxf.end_width = 0.25\n");
    Import(path);
    const std::string out = Export("widths_out.dxf");
    const auto widths = [](const std::string& file) {
        return dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf\nfor e in ezdxf.readfile('" + file +
                                     "').modelspace():\n"
                                     "    light = e.dxftype() == 'LWPOLYLINE'\n"
                                     "    c = e.dxf.get('const_width', 0) if light else 0\n"
                                     "    for x, y, s, f in (e.get_points('xyse') if light else "
                                     "[(v.dxf.location[0], v.dxf.location[1],"
                                     " v.dxf.start_width, v.dxf.end_width) for v in e.vertices]):\n"
                                     "        print('%g %g %g %g' % (x, y, s or c, f or c))\"");
    };
    const std::vector<std::string> expected = widths(path);
    ASSERT_EQ(expected.size(), 9u);
    EXPECT_EQ(widths(out), expected);
}

// Whole degrees go out whole: a dimension turned a quarter either way, and
// a framed text's background box has no colour of its own.
TEST_F(DxfGeometry, QuarterTurnsGoOutAsWholeDegreesAndATextBoxHasNoColour) {
    Engine().GetVirtualDrawing().addpat("PLAN");
    cadAddLinearDimension(Engine(), 0, 0, 0, 10 * kMm, 5 * kMm, 5 * kMm, "", 90, 0);
    cadAddLinearDimension(Engine(), 20 * kMm, 0, 20 * kMm, 10 * kMm, 25 * kMm, 5 * kMm, "", -90, 0);
    Text(Engine(), 50, 25, 0)[TextLayout::kDefaults + TextDefaultLayout::kFrame] = 1;
    const std::string path = Export("turns.dxf");
    EXPECT_EQ(
        dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf\nd = ezdxf.readfile('" + path +
                              "')\nfor e in d.modelspace().query('DIMENSION SOLID'): print(e.dxftype(), "
                              "repr(e.dxf.angle) if e.dxftype() == 'DIMENSION' else e.dxf.color)\""),
        (std::vector<std::string>{"DIMENSION 90.0", "DIMENSION 270.0", "SOLID 257"}));
}

// The sample drawings, imported, exported and imported again, come back
// with the elements and the geometry of their first import.
TEST_F(DxfGeometry, SampleDrawingsComeBackFromTheirExportAsTheyWereImported) {
    if (!std::filesystem::exists(dwgtest::Samples()))
        TV_SKIP_MISSING() << "no samples at " << dwgtest::Samples();
    for (const auto& file : dwgtest::SampleFiles(".dxf")) {
        Import(file.string());
        const std::vector<std::string> imported = WithoutTexts(DrawingGeometry(Engine()).Lines());
        const std::map<int, int> counts = Counts();
        Import(Export("again.dxf"));
        EXPECT_EQ(Differences(imported, WithoutTexts(DrawingGeometry(Engine()).Lines())),
                  std::vector<std::string>{})
            << file.filename();
        EXPECT_EQ(Counts(), counts) << file.filename();
    }
}

}  // namespace

namespace {

// The sample DWG drawings with a DXF twin, read through the helper: their
// arcs and polyline arcs are those ezdxf finds in the twin (what else the
// helper hands over is counted by the import's own tests).
TEST_F(DxfGeometry, SampleDwgDrawingsImportWithTheArcsOfTheirTwins) {
    if (!std::filesystem::exists(dwgtest::Samples()))
        TV_SKIP_MISSING() << "no samples at " << dwgtest::Samples();
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    const auto arcs = [](const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (line.rfind("arc ", 0) == 0 || line.rfind("parc ", 0) == 0 || line.rfind("circle ", 0) == 0)
                kept.push_back(line);
        return kept;
    };
    for (const auto& [dwg, dxf] : dwgtest::SampleTwins()) {
        Import(dwg.string());
        EXPECT_EQ(Differences(arcs(Ezdxf(dxf.string())), arcs(DrawingGeometry(Engine()).Lines())),
                  std::vector<std::string>{})
            << dwg.filename();
    }
}

}  // namespace
