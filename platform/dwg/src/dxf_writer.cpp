/*
 * Turns drawing data into DXF group code and value pairs, held in memory in one buffer per symbol
 * table and one per block. The constructor fixes the target version, and flags derived from it
 * decide which groups are written and when an entity is replaced by simpler ones. Table calls
 * append records through TableRecord; entity calls append to a block's buffer through Begin, then
 * add the groups of their own type. Blocks are addressed by index, with 0 for model space and 1
 * for paper space. Names are resolved at the moment of the call, so linetypes must be added before
 * the layers and entities that use them, and text styles before the texts, or a default name is
 * written instead.
 */
#include "platform/dwg/dxf_writer.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "dxf_handles.h"

using namespace dxfh;

namespace {

// Degrees per radian. Multiplying turns the radians most callers pass into the degrees the file
// holds; addHatch divides by it, because its pattern angle arrives in degrees.
constexpr double kDegrees = 57.29577951308232;
constexpr double kTwoPi = 6.283185307179586;

// Compares names without regard to case, so "Walls" and "WALLS" are one symbol. The length test
// comes first because the loop indexes b by a's size.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Linear search that returns the first match, or -1 when the name is absent.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameName(names[i], name))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// The thresholds are cumulative: code 18, for example, is past R12 and so gets handles and
// subclass markers, but is still below 21 and gets POLYLINE with VERTEX records rather than
// LWPOLYLINE.
OdDxfWriter::OdDxfWriter(int versionCode, bool binary)
    : m_version(versionCode),
      m_r12(versionCode <= 16),
      m_binary(binary),
      m_lightweight(versionCode >= 21),
      m_weights(versionCode >= 23),
      m_unicode(versionCode >= 27),
      m_linetypes{"LTYPE", kLinetypeTable, 0, NewGroups()},
      m_layers{"LAYER", kLayerTable, 0, NewGroups()},
      m_styles{"STYLE", kStyleTable, 0, NewGroups()} {
    // The two layout blocks must come first and in this order: findBlock skips indices 0 and 1,
    // and the first pass is recognised as model space by the list still being empty.
    for (const char* name : {"*Model_Space", "*Paper_Space"}) {
        Block b{name, "", {}, 0, 0, 0, 0, NewGroups()};
        const bool model = m_blocks.empty();
        b.record = model ? kModelRecord : kPaperRecord;
        // Begin and end handles are the two values after the record's, so the constants for the
        // layout records must leave those two values unused by anything else.
        b.begin = b.record + 1;
        b.end = b.record + 2;
        b.layout = model ? kModelLayout : kPaperLayout;
        m_blocks.push_back(std::move(b));
    }
}

void OdDxfWriter::setExtents(const OdGePoint3d& min, const OdGePoint3d& max) {
    m_extMin = min;
    m_extMax = max;
}

void OdDxfWriter::setPointDisplay(int mode, double size) {
    m_pdmode = mode;
    m_pdsize = size;
}

void OdDxfWriter::setView(const OdGePoint2d& centre, double width, double height, double twist) {
    m_viewCentre = centre;
    // A zero or negative size becomes 1, so the stored view always has a positive width and
    // height.
    m_viewWidth = width > 0 ? width : 1;
    m_viewHeight = height > 0 ? height : 1;
    m_twist = twist;
}

// Writes a subclass marker, or nothing for R12, which lets callers place markers without testing
// the version themselves.
void OdDxfWriter::Subclass(tDxfGroupWriter& g, const char* name) const {
    if (!m_r12)
        g.Text(100, name);
}

// Writes the groups that records of all three tables share and returns the table, so the caller
// can go on in the same buffer. A handle of 0 asks for a fresh one. The count rises with every
// record, so each call must stand for exactly one.
OdDxfWriter::Table& OdDxfWriter::TableRecord(Table& t, const char* kind, const char* subclass,
                                             const std::string& name, std::uint64_t handle) const {
    tDxfGroupWriter& g = t.records;
    g.Text(0, kind);
    if (!m_r12) {
        g.Handle(5, handle != 0 ? handle : NextHandle());
        g.Handle(330, t.handle);
        g.Text(100, "AcDbSymbolTableRecord");
        g.Text(100, subclass);
    }
    g.Text(2, name);
    ++t.count;
    return t;
}

void OdDxfWriter::addLinetype(const std::string& name, const std::string& description, double patternLength,
                              const std::vector<double>& dashes) {
    // The first definition of a name wins and later ones are dropped. ByLayer, ByBlock and
    // Continuous count as present from the start, so a call for one of them writes nothing.
    if (hasLinetype(name))
        return;
    m_linetypeNames.push_back(name);
    tDxfGroupWriter& g = TableRecord(m_linetypes, "LTYPE", "AcDbLinetypeTableRecord", name).records;
    g.Int(70, 0);
    g.Text(3, description);
    g.Int(72, 65);
    // The dash count has to equal the number of groups 49 that follow, since readers use it to
    // know how many to take.
    g.Int(73, static_cast<std::int64_t>(dashes.size()));
    g.Real(40, patternLength);
    for (double d : dashes) {
        g.Real(49, d);
        if (!m_r12)
            g.Int(74, 0);
    }
}

// Also the test that addLayer and Begin use before writing a linetype name, which keeps references
// to undefined linetypes out of the output.
bool OdDxfWriter::hasLinetype(const std::string& name) const {
    return SameName(name, "ByLayer") || SameName(name, "ByBlock") || SameName(name, "Continuous") ||
           IndexOf(m_linetypeNames, name) >= 0;
}

void OdDxfWriter::addLayer(const std::string& name, int colorIndex, const std::string& linetype,
                           int lineWeight, bool off, bool locked) {
    // An empty or repeated name is ignored, so the properties from the first call stand.
    if (name.empty() || IndexOf(m_layerNames, name) >= 0)
        return;
    m_layerNames.push_back(name);
    tDxfGroupWriter& g =
        TableRecord(m_layers, "LAYER", "AcDbLayerTableRecord", name, name == "0" ? kLayer0 : 0).records;
    g.Int(70, locked ? 4 : 0);
    // The sign of group 62 carries the on/off state, so the colour must be a positive index first.
    // Colour 3 on a layer that is off gives -3; colour 0 or 256 falls outside the range and
    // becomes 7.
    const int colour = colorIndex >= 1 && colorIndex <= 255 ? colorIndex : 7;
    g.Int(62, off ? -colour : colour);
    g.Text(6, hasLinetype(linetype) ? linetype : "Continuous");
    if (m_weights) {
        g.Int(370, lineWeight);
        g.Handle(390, kPlaceholder);
    }
}

void OdDxfWriter::addTextStyle(const std::string& name, const std::string& typeface, double height, bool bold,
                               bool italic) {
    if (hasTextStyle(name))
        return;
    // The handle is chosen here rather than in TableRecord because it is also kept in
    // m_styleHandles. Names and handles are parallel lists and must be extended together.
    const std::uint64_t handle = SameName(name, "Standard") ? kStandardStyle : NextHandle();
    m_styleNames.push_back(name);
    m_styleHandles.push_back(handle);
    tDxfGroupWriter& g = TableRecord(m_styles, "STYLE", "AcDbTextStyleTableRecord", name, handle).records;
    g.Int(70, 0);
    g.Real(40, height);
    g.Real(41, 1);
    g.Real(50, 0);
    g.Int(71, 0);
    // A height of 0 is kept in group 40, but this group, the last height used, then gets 1 so that
    // it is never zero.
    g.Real(42, height > 0 ? height : 1);
    g.Text(3, "txt");
    g.Text(4, "");
    if (!m_r12 && !typeface.empty()) {
        // The TrueType face travels as extended data, as AutoCAD writes it.
        g.Text(1001, "ACAD");
        g.Text(1000, typeface);
        // Bold and italic are separate bits and can be combined: both together give 0x3000000.
        g.Int(1071, (bold ? 0x2000000 : 0) | (italic ? 0x1000000 : 0));
    }
}

bool OdDxfWriter::hasTextStyle(const std::string& name) const {
    return IndexOf(m_styleNames, name) >= 0;
}

// Appends a block and returns its index for the entity calls. It does not look for an existing
// block of the same name; findBlock does that. Appending can move the stored blocks, so a group
// writer obtained from Begin must not be used after this call.
int OdDxfWriter::addBlock(const std::string& name, const OdGePoint3d& origin) {
    Block b{name, "", origin, 0, 0, 0, 0, NewGroups()};
    // A bare "*" or a star with one letter asks for a generated name. With the counter at 4, "*D"
    // becomes "*D5" and a following "*" becomes "*U6", as all letters share one counter. Longer
    // names such as "*U12" are kept as given.
    if (name.size() <= 2 && !name.empty() && name[0] == '*')
        b.name = (name.size() == 2 ? name : std::string("*U")) + std::to_string(++m_anonymous);
    b.record = NextHandle();
    b.begin = NextHandle();
    b.end = NextHandle();
    m_blocks.push_back(std::move(b));
    return static_cast<int>(m_blocks.size()) - 1;
}

// The index is used unchecked, here and in Begin, so it must be 0, 1 or a value returned by
// addBlock or findBlock.
void OdDxfWriter::setBlockPath(int block, const std::string& path) {
    m_blocks[static_cast<std::size_t>(block)].path = path;
}

// Searches from index 2, so the model and paper space blocks are not found by name; callers use 0
// and 1 for them.
int OdDxfWriter::findBlock(const std::string& name) const {
    for (std::size_t i = 2; i < m_blocks.size(); ++i)
        if (SameName(m_blocks[i].name, name))
            return static_cast<int>(i);
    return -1;
}

// Starts an entity and returns the block's buffer, to which the caller adds the remaining groups.
// These must be written before the next Begin on the same block, because group 0 ends the entity
// before it. For R12 the handle argument is left untouched, so callers set it to 0 beforehand.
tDxfGroupWriter& OdDxfWriter::Begin(int block, const char* kind, const OdDxfStyle& s, const char* subclass,
                                    std::uint64_t* handle) {
    Block& b = m_blocks[static_cast<std::size_t>(block)];
    tDxfGroupWriter& g = b.entities;
    ++m_entityCount;
    g.Text(0, kind);
    if (!m_r12) {
        const std::uint64_t h = NextHandle();
        if (handle != nullptr)
            *handle = h;
        g.Handle(5, h);
        g.Handle(330, b.record);
        g.Text(100, "AcDbEntity");
    }
    g.Text(8, s.layer.empty() ? "0" : s.layer);
    // Linetype, colour and line weight are written only when they differ from the ByLayer default,
    // which readers assume if the group is absent.
    if (!SameName(s.linetype, "ByLayer") && !s.linetype.empty())
        g.Text(6, hasLinetype(s.linetype) ? s.linetype : "Continuous");
    if (s.colorIndex != 256)
        g.Int(62, s.colorIndex >= 0 && s.colorIndex <= 257 ? s.colorIndex : 7);
    if (m_weights && s.lineWeight != -1)
        g.Int(370, s.lineWeight);
    if (subclass != nullptr)
        Subclass(g, subclass);
    return g;
}

void OdDxfWriter::addPoint(int block, const OdDxfStyle& s, const OdGePoint3d& p) {
    Begin(block, "POINT", s, "AcDbPoint").Point(10, p);
}

void OdDxfWriter::addLine(int block, const OdDxfStyle& s, const OdGePoint3d& from, const OdGePoint3d& to) {
    tDxfGroupWriter& g = Begin(block, "LINE", s, "AcDbLine");
    g.Point(10, from);
    g.Point(11, to);
}

void OdDxfWriter::addCircle(int block, const OdDxfStyle& s, const OdGePoint3d& centre, double radius) {
    tDxfGroupWriter& g = Begin(block, "CIRCLE", s, "AcDbCircle");
    g.Point(10, centre);
    g.Real(40, radius);
}

// An arc is a circle plus two angles, so the centre and radius go under the circle's marker and
// the angles under the arc's own. Angles come in as radians.
void OdDxfWriter::addArc(int block, const OdDxfStyle& s, const OdGePoint3d& centre, double radius,
                         double startAngle, double endAngle) {
    tDxfGroupWriter& g = Begin(block, "ARC", s, "AcDbCircle");
    g.Point(10, centre);
    g.Real(40, radius);
    Subclass(g, "AcDbArc");
    g.Real(50, startAngle * kDegrees);
    g.Real(51, endAngle * kDegrees);
}

void OdDxfWriter::addEllipse(int block, const OdDxfStyle& s, const OdGePoint3d& centre,
                             const OdGeVector3d& majorAxis, double ratio, double startAngle,
                             double endAngle) {
    // The file holds the curve's parameters, not the angles of its ends
    // about the centre; they differ off the axes of a flattened ellipse.
    const auto parameter = [ratio](double angle) {
        const double t = std::atan2(std::sin(angle), ratio * std::cos(angle));
        return t < 0 ? t + kTwoPi : t;
    };
    // Must be tested before the conversion: a full turn has both ends at the same direction, so
    // folding would give equal parameters and an empty curve.
    const bool closed = std::fabs(endAngle - startAngle - kTwoPi) <= 1e-12;
    startAngle = parameter(startAngle);
    endAngle = closed ? startAngle + kTwoPi : parameter(endAngle);
    if (m_r12) {
        // R12 has no ellipse: the curve as a polyline of short chords.
        const OdGeVector3d minor{-majorAxis.y * ratio, majorAxis.x * ratio, 0};
        double sweep = endAngle - startAngle;
        // An arc that passes the zero direction has an end parameter below its start. From 270 to
        // 90 degrees the difference is -180, and one added turn makes the sweep 180.
        while (sweep <= 0)
            sweep += kTwoPi;
        const int n = 72;
        std::vector<OdDxfVertex> points;
        // Both ends are included, giving 73 points for 72 chords. A full ellipse therefore repeats
        // its first point at the end and needs no closed flag.
        for (int i = 0; i <= n; ++i) {
            const double t = startAngle + sweep * i / n;
            points.push_back({centre.x + majorAxis.x * std::cos(t) + minor.x * std::sin(t),
                              centre.y + majorAxis.y * std::cos(t) + minor.y * std::sin(t)});
        }
        addPolyline(block, s, points, false);
        return;
    }
    tDxfGroupWriter& g = Begin(block, "ELLIPSE", s, "AcDbEllipse");
    g.Point(10, centre);
    g.Point(11, OdGePoint3d{majorAxis.x, majorAxis.y, majorAxis.z});
    g.Real(40, ratio);
    g.Real(41, startAngle);
    g.Real(42, endAngle);
}

// Writes one VERTEX record of a POLYLINE. It takes its layer from the parent's style and does not
// go through Begin, so vertices are not counted as entities. A null v leaves out widths and bulge.
void OdDxfWriter::Vertex(tDxfGroupWriter& g, std::uint64_t owner, const OdDxfStyle& s, double x, double y,
                         const OdDxfVertex* v, int flags) {
    g.Text(0, "VERTEX");
    if (!m_r12) {
        g.Handle(5, NextHandle());
        g.Handle(330, owner);
        g.Text(100, "AcDbEntity");
    }
    g.Text(8, s.layer.empty() ? "0" : s.layer);
    Subclass(g, "AcDbVertex");
    Subclass(g, "AcDb2dVertex");
    g.Point(10, OdGePoint3d{x, y, 0});
    if (v != nullptr) {
        if (v->startWidth != 0 || v->endWidth != 0) {
            g.Real(40, v->startWidth);
            g.Real(41, v->endWidth);
        }
        if (v->bulge != 0)
            g.Real(42, v->bulge);
    }
    g.Int(70, flags);
}

// Ends the run of VERTEX or ATTRIB records that group 66 announced in the parent entity; without
// it a reader would not know where the run stops.
void OdDxfWriter::Sequence(tDxfGroupWriter& g, int block, std::uint64_t owner, const std::string& layer) {
    (void)block;
    g.Text(0, "SEQEND");
    if (!m_r12) {
        g.Handle(5, NextHandle());
        g.Handle(330, owner);
        g.Text(100, "AcDbEntity");
    }
    g.Text(8, layer.empty() ? "0" : layer);
}

// Straight and bulged outlines become one LWPOLYLINE where the version has it. Curve-fitted ones,
// and all outlines in older versions, become a POLYLINE followed by its vertices and a SEQEND,
// owned through the handle that Begin returns.
void OdDxfWriter::addPolyline(int block, const OdDxfStyle& s, const std::vector<OdDxfVertex>& vertices,
                              bool closed, int curveType, double startWidth, double endWidth) {
    if (m_lightweight && curveType == 0) {
        tDxfGroupWriter& g = Begin(block, "LWPOLYLINE", s, "AcDbPolyline");
        g.Int(90, static_cast<std::int64_t>(vertices.size()));
        g.Int(70, closed ? 1 : 0);
        for (const OdDxfVertex& v : vertices) {
            g.Point2(10, v.x, v.y);
            if (v.startWidth != 0 || v.endWidth != 0) {
                g.Real(40, v.startWidth);
                g.Real(41, v.endWidth);
            }
            if (v.bulge != 0)
                g.Real(42, v.bulge);
        }
        return;
    }
    std::uint64_t handle = 0;
    tDxfGroupWriter& g = Begin(block, "POLYLINE", s, "AcDb2dPolyline", &handle);
    g.Int(66, 1);
    g.Point(10, OdGePoint3d{});
    // Bit 1 marks a closed outline and bit 4 a curve type, so a closed spline-fit polyline gets 5
    // and its vertices get 16.
    g.Int(70, (closed ? 1 : 0) | (curveType != 0 ? 4 : 0));
    if (startWidth != 0 || endWidth != 0) {
        g.Real(40, startWidth);
        g.Real(41, endWidth);
    }
    if (curveType != 0)
        g.Int(75, curveType);
    // Spline-fit polylines keep the points as the frame's control points.
    for (const OdDxfVertex& v : vertices)
        Vertex(g, handle, s, v.x, v.y, &v, curveType != 0 ? 16 : 0);
    Sequence(g, block, handle, s.layer);
}

// The corners go to groups 10 to 13 in the order given; the array must hold four points.
void OdDxfWriter::addSolid(int block, const OdDxfStyle& s, const OdGePoint3d corners[4]) {
    tDxfGroupWriter& g = Begin(block, "SOLID", s, "AcDbTrace");
    for (int i = 0; i < 4; ++i)
        g.Point(10 + i, corners[i]);
}

void OdDxfWriter::addText(int block, const OdDxfStyle& s, const OdDxfText& t) {
    tDxfGroupWriter& g = Begin(block, "TEXT", s, "AcDbText");
    g.Point(10, t.position);
    g.Real(40, t.height);
    g.Text(1, t.text);
    if (t.rotation != 0)
        g.Real(50, t.rotation * kDegrees);
    if (t.widthFactor != 1)
        g.Real(41, t.widthFactor);
    g.Text(7, hasTextStyle(t.style) ? t.style : "Standard");
    if (t.horizontal != 0)
        g.Int(72, t.horizontal);
    // Justified text is placed by its alignment point, so that point is needed as soon as either
    // justification differs from 0.
    if (t.horizontal != 0 || t.vertical != 0)
        g.Point(11, t.alignment);
    // The marker appears a second time because the vertical justification belongs to a second
    // AcDbText section after the first.
    Subclass(g, "AcDbText");
    if (t.vertical != 0)
        g.Int(73, t.vertical);
}

void OdDxfWriter::addMText(int block, const OdDxfStyle& s, const OdDxfMText& t) {
    if (m_r12) {
        // R12 has no multi-line text: one text per line, downwards.
        std::string rest = t.contents;
        OdDxfText line;
        line.height = t.height;
        line.rotation = t.rotation;
        line.style = t.style;
        // Distance between baselines. Height 3 with spacing 1 gives 4.9998, so unrotated text
        // located at y 100 has its lines at 97 and 92.0002.
        const double step = t.height * 1.6666 * (t.lineSpacing > 0 ? t.lineSpacing : 1);
        for (int i = 0;; ++i) {
            const std::size_t brk = rest.find("\\P");
            // When no break is left, brk is npos and substr takes the whole remainder, so the last
            // line is written before the loop ends. Empty contents still give one empty text.
            line.text = rest.substr(0, brk);
            line.position = {t.location.x + std::sin(t.rotation) * step * i,
                             t.location.y - std::cos(t.rotation) * step * i - t.height, 0};
            addText(block, s, line);
            if (brk == std::string::npos)
                break;
            rest.erase(0, brk + 2);
        }
        return;
    }
    tDxfGroupWriter& g = Begin(block, "MTEXT", s, "AcDbMText");
    g.Point(10, t.location);
    g.Real(40, t.height);
    g.Int(71, t.attachment);
    g.Int(72, 1);
    // Contents beyond 250 characters go ahead in groups 3.
    std::size_t at = 0;
    // The comparison is strict, so the final piece in group 1 is empty only if the contents are.
    // 600 characters give two groups 3 of 250 and a group 1 of 100; exactly 250 go into group 1
    // alone.
    while (t.contents.size() - at > 250) {
        g.Text(3, std::string_view(t.contents).substr(at, 250));
        at += 250;
    }
    g.Text(1, std::string_view(t.contents).substr(at));
    g.Text(7, hasTextStyle(t.style) ? t.style : "Standard");
    if (t.rotation != 0)
        g.Real(50, t.rotation * kDegrees);
    g.Int(73, 2);
    g.Real(44, t.lineSpacing > 0 ? t.lineSpacing : 1);
}

// Places a block by name; the name is written as given, without a lookup. Attribute records follow
// directly after the insert and refer to its handle as their owner.
void OdDxfWriter::addInsert(int block, const OdDxfStyle& s, const std::string& name,
                            const OdGePoint3d& position, const OdGeVector3d& scale, double rotation,
                            const std::vector<OdDxfAttribute>& attributes) {
    std::uint64_t handle = 0;
    tDxfGroupWriter& g = Begin(block, "INSERT", s, "AcDbBlockReference", &handle);
    if (!attributes.empty())
        g.Int(66, 1);
    g.Text(2, name);
    g.Point(10, position);
    g.Real(41, scale.x);
    g.Real(42, scale.y);
    g.Real(43, scale.z);
    if (rotation != 0)
        g.Real(50, rotation * kDegrees);
    // Without attributes group 66 was not written, so no SEQEND may follow either.
    if (attributes.empty())
        return;
    for (const OdDxfAttribute& a : attributes) {
        g.Text(0, "ATTRIB");
        if (!m_r12) {
            g.Handle(5, NextHandle());
            g.Handle(330, handle);
            g.Text(100, "AcDbEntity");
        }
        g.Text(8, a.layer.empty() ? "0" : a.layer);
        Subclass(g, "AcDbText");
        g.Point(10, a.position);
        g.Real(40, a.height);
        g.Text(1, a.text);
        Subclass(g, "AcDbAttribute");
        g.Text(2, a.tag);
        g.Int(70, 0);
    }
    Sequence(g, block, handle, s.layer);
}

// The text geometry belongs to the AcDbText section and must come before the second marker;
// prompt, tag and visibility follow it.
void OdDxfWriter::addAttributeDefinition(int block, const OdDxfStyle& s, const OdDxfAttributeDefinition& a) {
    tDxfGroupWriter& g = Begin(block, "ATTDEF", s, "AcDbText");
    g.Point(10, a.position);
    g.Real(40, a.height);
    g.Text(1, a.text);
    if (a.rotation != 0)
        g.Real(50, a.rotation * kDegrees);
    Subclass(g, "AcDbAttributeDefinition");
    g.Text(3, a.prompt);
    g.Text(2, a.tag);
    g.Int(70, a.invisible ? 1 : 0);
}

void OdDxfWriter::addLeader(int block, const OdDxfStyle& s, const std::vector<OdGePoint3d>& vertices,
                            double arrowSize, int arrowColor) {
    if (m_r12) {
        // R12 gets the path as separate lines, n vertices giving n - 1 of them and no arrow.
        // Starting at 1 means an empty or single-point list writes nothing.
        for (std::size_t i = 1; i < vertices.size(); ++i)
            addLine(block, s, vertices[i - 1], vertices[i]);
        return;
    }
    tDxfGroupWriter& g = Begin(block, "LEADER", s, "AcDbLeader");
    g.Text(3, "Standard");
    g.Int(71, 1);
    g.Int(72, 0);
    g.Int(73, 3);
    g.Int(76, static_cast<std::int64_t>(vertices.size()));
    for (const OdGePoint3d& p : vertices)
        g.Point(10, p);
    // The arrow size and dimension line colour as overrides of the style.
    g.Text(1001, "ACAD");
    g.Text(1000, "DSTYLE");
    g.Text(1002, "{");
    // Overrides go in pairs: a group 1070 names the dimension variable and the next group holds
    // its value, so the order within each pair must be kept.
    g.Int(1070, 41);
    g.Real(1040, arrowSize);
    g.Int(1070, 176);
    g.Int(1070, arrowColor);
    g.Text(1002, "}");
}

void OdDxfWriter::addHatch(int block, const OdDxfStyle& s, const OdDxfHatch& h) {
    // Leaves before Begin, so a skipped hatch neither writes a partial entity nor raises the
    // entity count.
    if (m_r12 || h.loops.empty())
        return;  // R12 has no hatch entity
    tDxfGroupWriter& g = Begin(block, "HATCH", s, "AcDbHatch");
    g.Point(10, OdGePoint3d{});
    g.Point(210, OdGePoint3d{0, 0, 1});
    g.Text(2, h.solid ? "SOLID" : h.pattern);
    g.Int(70, h.solid ? 1 : 0);
    g.Int(71, 0);
    g.Int(91, static_cast<std::int64_t>(h.loops.size()));
    for (const OdDxfHatchLoop& loop : h.loops) {
        g.Int(92, loop.flags);
        // Loop, edge, line and dash counts each precede their items, and readers rely on them to
        // find where the next part starts.
        g.Int(93, static_cast<std::int64_t>(loop.edges.size()));
        for (const OdDxfHatchEdge& e : loop.edges) {
            g.Int(72, e.kind);
            // Kind 1 is a line with two end points. The others share the layout of an arc, with
            // kind 3 adding the major axis and putting the ratio where the radius would be.
            if (e.kind == 1) {
                g.Point2(10, e.start.x, e.start.y);
                g.Point2(11, e.end.x, e.end.y);
                continue;
            }
            g.Point2(10, e.centre.x, e.centre.y);
            if (e.kind == 3)
                g.Point2(11, e.majorAxis.x, e.majorAxis.y);
            g.Real(40, e.kind == 3 ? e.ratio : e.radius);
            g.Real(50, e.startAngle * kDegrees);
            g.Real(51, e.endAngle * kDegrees);
            g.Int(73, 1);
        }
        g.Int(97, 0);
    }
    g.Int(75, 0);
    g.Int(76, h.solid ? 1 : h.patternType);
    if (!h.solid) {
        g.Real(52, h.angle);
        g.Real(41, h.scale);
        g.Int(77, 0);
        // The lines as readers take them: turned by the hatch's angle and scaled by its scale.
        const double c = std::cos(h.angle / kDegrees), sn = std::sin(h.angle / kDegrees);
        // Rotates first, then scales. With angle 90 and scale 3, an offset of (0, 2) becomes (-6,
        // 0).
        const auto turned = [&](double x, double y, double& tx, double& ty) {
            tx = (x * c - y * sn) * h.scale;
            ty = (x * sn + y * c) * h.scale;
        };
        g.Int(78, static_cast<std::int64_t>(h.lines.size()));
        for (const OdDxfPatternLine& l : h.lines) {
            double bx, by, ox, oy;
            turned(l.base.x, l.base.y, bx, by);
            turned(l.offset.x, l.offset.y, ox, oy);
            // Both angles are already in degrees, so they are added without conversion.
            g.Real(53, l.angle + h.angle);
            g.Real(43, bx);
            g.Real(44, by);
            g.Real(45, ox);
            g.Real(46, oy);
            g.Int(79, static_cast<std::int64_t>(l.dashes.size()));
            for (double d : l.dashes)
                g.Real(49, d * h.scale);
        }
    }
    g.Int(98, 0);
}

void OdDxfWriter::addDimension(int block, const OdDxfStyle& s, const OdDxfDimension& d) {
    // Its picture: an anonymous block sketching the definition points and the text,
    // which readers show until they lay the dimension out themselves.
    const int picture = addBlock("*D", OdGePoint3d{});
    OdDxfStyle sketch = s;
    // Layer "0", linetype ByBlock and colour 0 make the sketch take its looks from the dimension
    // that shows it.
    sketch.layer = "0";
    sketch.linetype = "ByBlock";
    sketch.colorIndex = 0;
    switch (d.kind) {
        case 3:
        case 4:
            addLine(picture, sketch, d.defPoint, d.point15);
            break;
        case 5:
            addLine(picture, sketch, d.point15, d.point13);
            addLine(picture, sketch, d.point15, d.point14);
            break;
        default:
            addLine(picture, sketch, d.point13, d.point14);
            break;
    }
    if (!d.text.empty()) {
        OdDxfText label;
        label.position = d.textPoint;
        label.rotation = d.textRotation;
        label.text = d.text;
        label.height = m_dimStyle.dimtxt;
        addText(picture, sketch, label);
    }
    m_entityCount -= d.text.empty() ? 1 : 2;  // the picture is part of the dimension
    tDxfGroupWriter& g = Begin(block, "DIMENSION", s, "AcDbDimension");
    // Reads the name back from the block, because addBlock has replaced "*D" with a numbered one.
    g.Text(2, blockName(picture));
    g.Point(10, d.defPoint);
    g.Point(11, d.textPoint);
    // The kind sits in the low bits and the flags above it: an ordinate dimension along x with
    // user-placed text gives 6 + 64 + 128 = 198.
    g.Int(70, d.kind | (d.kind == 6 && d.xAxis ? 64 : 0) | (d.userText ? 128 : 0));
    g.Text(1, d.text);
    if (d.textRotation != 0)
        g.Real(53, d.textRotation * kDegrees);
    g.Text(3, "Standard");
    switch (d.kind) {
        case 0:
        case 1:
            Subclass(g, "AcDbAlignedDimension");
            g.Point(13, d.point13);
            g.Point(14, d.point14);
            // A rotated dimension extends the aligned one, so it shares the two extension points
            // and adds its angle and a second marker.
            if (d.kind == 0) {
                g.Real(50, d.rotation * kDegrees);
                Subclass(g, "AcDbRotatedDimension");
            }
            break;
        case 5:
            Subclass(g, "AcDb3PointAngularDimension");
            g.Point(13, d.point13);
            g.Point(14, d.point14);
            g.Point(15, d.point15);
            break;
        case 3:
        case 4:
            Subclass(g, d.kind == 3 ? "AcDbDiametricDimension" : "AcDbRadialDimension");
            g.Point(15, d.point15);
            g.Real(40, d.leaderLength);
            break;
        default:
            Subclass(g, "AcDbOrdinateDimension");
            g.Point(13, d.point13);
            g.Point(14, d.point14);
            break;
    }
    // A negative colour means the style's own applies. The check on both colours avoids writing an
    // empty override list.
    if (!m_r12 && (d.lineColor >= 0 || d.extensionColor >= 0)) {
        g.Text(1001, "ACAD");
        g.Text(1000, "DSTYLE");
        g.Text(1002, "{");
        if (d.lineColor >= 0) {
            g.Int(1070, 176);
            g.Int(1070, d.lineColor);
        }
        if (d.extensionColor >= 0) {
            g.Int(1070, 177);
            g.Int(1070, d.extensionColor);
        }
        g.Text(1002, "}");
    }
}
