// The graphics of a proxy entity: a size, a count, then commands of a size
// and a type each, read as the entities they draw. Every size is checked
// against what is left; a command of an unknown type is passed by.
#include "od_proxy_graphics.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "platform/dwg/dxf_group.h"
#include "platform/dwg/od_db_annotations.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"

namespace {

// Bounds the vertex count read from the data before it sizes a vector.
constexpr std::uint32_t kMostVertices = 1000000;

// The values are the type words of the stream, so they must not be renumbered.
enum Command : std::uint32_t {
    kCircle = 2,
    kCircle3p = 3,
    kArc = 4,
    kArc3p = 5,
    kPolyline = 6,
    kPolygon = 7,
    kText = 10,
    kText2 = 11,
    kXline = 12,
    kRay = 13,
    kColour = 14,
    kLayer = 16,
    kLinetype = 18,
    kFill = 20,
    kTrueColour = 22,
    kLineWeight = 23,
    kPushMatrix = 29,
    kPopMatrix = 31,
    kPolylineWithNormal = 32,
    kUnicodeText = 36,
    kUnicodeText2 = 38,
};

// Little-endian reads inside one command; a read past its end fails.
class Cursor {
public:
    Cursor(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool U32(std::uint32_t& v) {
        if (!Have(4))
            return false;
        // The casts come before the shifts because a byte would otherwise be promoted to a signed
        // int and shifted into its sign bit. Bytes 2C 01 00 00 give 300.
        v = static_cast<std::uint32_t>(m_data[m_at]) | static_cast<std::uint32_t>(m_data[m_at + 1]) << 8 |
            static_cast<std::uint32_t>(m_data[m_at + 2]) << 16 |
            static_cast<std::uint32_t>(m_data[m_at + 3]) << 24;
        m_at += 4;
        return true;
    }
    bool Real(double& v) {
        if (!Have(8))
            return false;
        // Putting the bits together from the highest byte down gives the same value on a host of
        // either byte order.
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = bits << 8 | m_data[m_at + static_cast<std::size_t>(i)];
        std::memcpy(&v, &bits, sizeof v);
        m_at += 8;
        // An infinity or NaN counts as a failed read, so the values passed on to the geometry are
        // finite when read.
        return std::isfinite(v);
    }
    bool Point(OdGePoint3d& p) { return Real(p.x) && Real(p.y) && Real(p.z); }
    bool Vector(OdGeVector3d& v) { return Real(v.x) && Real(v.y) && Real(v.z); }
    // A zero-terminated text padded to 4 bytes; wide: UTF-16 pairs made UTF-8.
    bool Text(std::string& text, bool wide) {
        // Without a terminator before the command's end the read fails and m_at stays where it
        // was, though text may already hold some characters.
        text.clear();
        const std::size_t unit = wide ? 2 : 1;
        for (std::size_t at = m_at; at + unit <= m_size; at += unit) {
            const unsigned c = wide ? m_data[at] | static_cast<unsigned>(m_data[at + 1]) << 8 : m_data[at];
            if (c == 0) {
                // Rounds up to a multiple of 4 from the start of the body: a narrow "AB" at 0 has
                // its zero at 2, and the next read starts at 4. With "ABCD" the zero is at 4 and
                // the next read starts at 8.
                m_at = (at + unit + 3) & ~std::size_t{3};
                // The last text of a command may come without its padding; holding m_at at m_size
                // keeps the subtraction in Have from wrapping.
                if (m_at > m_size)
                    m_at = m_size;
                return true;
            }
            AppendUtf8(text, c);
        }
        return false;
    }
    bool Skip(std::size_t n) {
        if (!Have(n))
            return false;
        m_at += n;
        return true;
    }

private:
    // Relies on m_at <= m_size. Subtracting, rather than adding n to m_at, means a huge n cannot
    // overflow and pass the test.
    bool Have(std::size_t n) const { return n <= m_size - m_at; }
    // Three bytes are enough because c comes from one byte or one 16-bit unit. 0xE9 becomes C3 A9,
    // and 0x20AC becomes E2 82 AC.
    static void AppendUtf8(std::string& out, unsigned c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A transformation of points: x' = M x + t, rows of four.
struct Matrix {
    // Starts as the identity. The fourth row is not stored and is taken as 0 0 0 1.
    double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    OdGePoint3d Apply(const OdGePoint3d& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Directions leave out the fourth column, since a shift must not turn or lengthen them.
    OdGeVector3d Apply(const OdGeVector3d& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // The length the x axis's unit vector gets, used as the one factor for radii and text heights.
    // It fits a matrix that scales evenly: one that doubles everything gives 2.
    double Scale() const { return std::hypot(m[0][0], m[1][0], m[2][0]); }
};

// Builds the pieces through the kit's own reading of groups, so that they
// are checked like entities of a file.
class Builder {
public:
    // Layer and linetype start as the proxy's own and hold until a command changes them. The
    // database and the pieces are kept by reference and must outlive the builder.
    Builder(const OdDbDatabase& db, const OdDbEntity& proxy, std::vector<std::unique_ptr<OdDbEntity>>& pieces)
        : m_db(db), m_pieces(pieces), m_layer(proxy.layer()), m_linetype(proxy.linetype()) {}

    bool Run(const std::vector<std::uint8_t>& data, std::string& fault);

private:
    bool Command(std::uint32_t type, Cursor& c);
    // A new piece with the traits in force.
    void Start(std::unique_ptr<OdDbEntity> e) {
        m_current = std::move(e);
        Text(8, m_layer);
        Text(6, m_linetype);
        // A piece gets either the true colour or the index, not both.
        if (m_trueColour >= 0)
            Int(420, m_trueColour);
        else
            Int(62, m_colour);
        if (m_lineWeight != -1)
            Int(370, m_lineWeight);
    }
    // Real, Int and Text each fill one value of the group, while the kind comes from the code
    // alone. The caller must therefore pick the one that fits the code.
    void Real(int code, double v) {
        tDxfGroup g;
        g.code = code;
        g.kind = dxfValueKind(code);
        g.real = v;
        Feed(g);
    }
    void Int(int code, std::int64_t v) {
        tDxfGroup g;
        g.code = code;
        g.kind = dxfValueKind(code);
        g.integer = v;
        Feed(g);
    }
    void Text(int code, const std::string& v) {
        tDxfGroup g;
        g.code = code;
        g.kind = dxfValueKind(code);
        g.text = v;
        Feed(g);
    }
    // Follows the DXF spacing of coordinates: base 11 writes 11, 21 and 31.
    void Point(int base, const OdGePoint3d& p) {
        Real(base, p.x);
        Real(base + 10, p.y);
        Real(base + 20, p.z);
    }
    // The points and angles written are the world's: a normal pointing down
    // is written as the world's own, which they are seen from.
    static OdGeVector3d Upward(const OdGeVector3d& n) { return n.z < 0 ? OdGeVector3d::kZAxis() : n; }
    void Normal(const OdGeVector3d& n) {
        Real(210, n.x);
        Real(220, n.y);
        Real(230, n.z);
    }
    // After the first fault no more groups are fed, so m_fault keeps the message that Run reports.
    void Feed(const tDxfGroup& g) {
        if (m_current && m_fault.empty())
            m_current->Read(g, m_fault);
    }
    // Hands the piece over only when it was read without a fault and its own Finish accepts it. A
    // piece turned down without a message is dropped and the run goes on. Either way m_current is
    // empty afterwards.
    void Finish() {
        if (m_current && m_fault.empty() && m_current->Finish(m_fault))
            m_pieces.push_back(std::move(m_current));
        m_current.reset();
    }
    bool Vertices(Cursor& c, bool withNormal, bool closed);
    bool TextCommand(Cursor& c, bool second, bool wide);
    void Arc(const OdGePoint3d& centre, double radius, const OdGeVector3d& normal, double start, double end);
    bool ThreePoints(Cursor& c, bool arc);

    const OdDbDatabase& m_db;
    std::vector<std::unique_ptr<OdDbEntity>>& m_pieces;
    std::unique_ptr<OdDbEntity> m_current;
    std::string m_fault;
    std::string m_layer, m_linetype;
    // Traits in force for the next piece: colour 256 is by layer and 0 by block, a true colour of
    // -1 means none is set, and a line weight of -1 is not written.
    std::int64_t m_colour = 256, m_trueColour = -1, m_lineWeight = -1;
    bool m_fill = false;
    // Each entry is already multiplied with those outside it, so At, Along and Length need only
    // the last one.
    std::vector<Matrix> m_matrices;

    OdGePoint3d At(const OdGePoint3d& p) const { return m_matrices.empty() ? p : m_matrices.back().Apply(p); }
    OdGeVector3d Along(const OdGeVector3d& v) const {
        return m_matrices.empty() ? v : m_matrices.back().Apply(v);
    }
    double Length(double l) const { return m_matrices.empty() ? l : l * m_matrices.back().Scale(); }
};

bool Builder::Run(const std::vector<std::uint8_t>& data, std::string& fault) {
    // The size and count at the start are stepped over unread; the commands run until the data
    // ends.
    std::size_t at = 8;
    if (data.size() < at) {
        fault = "proxy graphics shorter than their header";
        return false;
    }
    while (at < data.size()) {
        Cursor head(data.data() + at, data.size() - at);
        std::uint32_t size = 0, type = 0;
        // The size includes the command's own 8 bytes of size and type. A size of 0 would leave
        // the loop at the same byte for ever, and one above the rest would reach past the data.
        if (!head.U32(size) || !head.U32(type) || size < 8 || size > data.size() - at) {
            fault = "proxy graphics command at byte " + std::to_string(at) + " runs past their end";
            return false;
        }
        // The body ends with its command, so a bad count or text cannot read into the next one.
        Cursor body(data.data() + at + 8, size - 8);
        if (!Command(type, body)) {
            fault = "proxy graphics command " + std::to_string(type) + " at byte " + std::to_string(at) +
                    " is cut short";
            return false;
        }
        // A false from Command means its data could not be read; a refusal by an entity shows only
        // in m_fault, so both are checked.
        if (!m_fault.empty()) {
            fault = "proxy graphics: " + m_fault;
            return false;
        }
        // Steps by the stated size, not by what was read, so extra bytes at a command's end do no
        // harm.
        at += size;
    }
    return true;
}

bool Builder::Command(std::uint32_t type, Cursor& c) {
    std::uint32_t value = 0;
    switch (type) {
        case kColour:
            if (!c.U32(value))
                return false;
            // An index above 256 becomes by layer. Dropping the true colour lets the latest colour
            // command win, as Start would otherwise prefer the old one.
            m_colour = value <= 256 ? value : 256;
            m_trueColour = -1;
            return true;
        case kTrueColour: {
            if (!c.U32(value))
                return false;
            m_trueColour = -1;
            // The top byte tells how the rest is read: 0xC2FF8000 is the true colour FF8000, while
            // 0xC3000005 falls to the default and gives index 5.
            switch (value >> 24) {
                case 0xC0:
                    m_colour = 256;
                    break;
                case 0xC1:
                    m_colour = 0;
                    break;
                case 0xC2:
                    m_trueColour = value & 0xFFFFFF;
                    break;
                default:
                    m_colour = (value & 0xFF) != 0 ? value & 0xFF : 256;
                    break;
            }
            return true;
        }
        case kLayer:
            if (!c.U32(value))
                return false;
            // The value is a position in the database's layer table, so the order of that table
            // matters. One outside it leaves the layer as it was; linetypes work the same way.
            if (value < m_db.getLayerTable().size())
                m_layer = m_db.getLayerTable()[value].getName();
            return true;
        case kLinetype:
            if (!c.U32(value))
                return false;
            if (value < m_db.getLinetypeTable().size())
                m_linetype = m_db.getLinetypeTable()[value].getName();
            return true;
        case kFill:
            if (!c.U32(value))
                return false;
            m_fill = value != 0;
            return true;
        case kLineWeight: {
            if (!c.U32(value))
                return false;
            // Read as signed, so FFFFFFFF is -1. A weight out of range also becomes -1, and Start
            // then writes none.
            const auto weight = static_cast<std::int32_t>(value);
            m_lineWeight = weight >= -3 && weight <= 211 ? weight : -1;
            return true;
        }
        case kPushMatrix: {
            Matrix m;
            double rows[4][4];
            for (auto& row : rows)
                for (double& v : row)
                    if (!c.Real(v))
                        return false;
            // All sixteen numbers must be there, but the fourth row is dropped.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    m.m[i][j] = rows[i][j];
            // Nested transformations apply the outer one last.
            if (!m_matrices.empty()) {
                // The product is outer times inner, and the outer shift is added only in the last
                // column. With an outer shift of 10 in x and an inner doubling, x = 1 goes to 2
                // and then to 12.
                const Matrix& o = m_matrices.back();
                Matrix r;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 4; ++j)
                        r.m[i][j] = o.m[i][0] * m.m[0][j] + o.m[i][1] * m.m[1][j] + o.m[i][2] * m.m[2][j] +
                                    (j == 3 ? o.m[i][3] : 0);
                m = r;
            }
            m_matrices.push_back(m);
            return true;
        }
        case kPopMatrix:
            // A pop with nothing pushed is ignored rather than failing the whole run.
            if (!m_matrices.empty())
                m_matrices.pop_back();
            return true;
        case kCircle: {
            OdGePoint3d centre;
            double radius = 0;
            OdGeVector3d normal;
            // Everything is read before Start, so a command cut short leaves no half-built piece.
            if (!c.Point(centre) || !c.Real(radius) || !c.Vector(normal))
                return false;
            Start(std::make_unique<OdDbCircle>());
            Point(10, At(centre));
            Real(40, Length(radius));
            Normal(Upward(Along(normal)));
            Finish();
            return true;
        }
        case kArc: {
            OdGePoint3d centre;
            double radius = 0, sweep = 0;
            OdGeVector3d normal, start;
            if (!c.Point(centre) || !c.Real(radius) || !c.Vector(normal) || !c.Vector(start) ||
                !c.Real(sweep))
                return false;
            const OdGeVector3d s = Along(start), n = Along(normal);
            // Seen from below, the sweep turns the world's other way.
            const double a = std::atan2(s.y, s.x) * 180 / std::numbers::pi,
                         b = a + (n.z < 0 ? -sweep : sweep) * 180 / std::numbers::pi;
            // A sweep against the normal's turn runs from its end to its start.
            Arc(At(centre), Length(radius), Upward(n), std::min(a, b), std::max(a, b));
            return true;
        }
        case kCircle3p:
        case kArc3p:
            return ThreePoints(c, type == kArc3p);
        case kPolyline:
        case kPolygon:
        case kPolylineWithNormal:
            return Vertices(c, type == kPolylineWithNormal, type == kPolygon);
        case kText:
        case kUnicodeText:
            return TextCommand(c, false, type == kUnicodeText);
        case kText2:
        case kUnicodeText2:
            return TextCommand(c, true, type == kUnicodeText2);
        case kXline:
        case kRay: {
            OdGePoint3d p, q;
            if (!c.Point(p) || !c.Point(q))
                return false;
            const OdGePoint3d a = At(p), b = At(q);
            const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
            // Two equal points give no direction and would divide by zero below, so nothing is
            // drawn and the run goes on.
            if (length == 0)
                return true;
            if (type == kXline)
                Start(std::make_unique<OdDbXline>(OdDbKind::kXline, "XLINE"));
            else
                Start(std::make_unique<OdDbXline>(OdDbKind::kRay, "RAY"));
            Point(10, a);
            // The second point becomes a unit direction after both are transformed: from (0, 0, 0)
            // to (3, 4, 0) it is (0.6, 0.8, 0).
            Point(11, {(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length});
            Finish();
            return true;
        }
        default:
            // Markers, clip regions, meshes and the rest draw nothing the import takes.
            return true;
    }
}

void Builder::Arc(const OdGePoint3d& centre, double radius, const OdGeVector3d& normal, double start,
                  double end) {
    Start(std::make_unique<OdDbArc>());
    Point(10, centre);
    Real(40, radius);
    Real(50, start);
    Real(51, end);
    Normal(normal);
    Finish();
}

bool Builder::ThreePoints(Cursor& c, bool arc) {
    OdGePoint3d p[3];
    for (OdGePoint3d& q : p)
        if (!c.Point(q))
            return false;
    for (OdGePoint3d& q : p)
        q = At(q);
    // The circle through the three points (in their plane's x and y).
    const double ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[2].x - p[0].x, by = p[2].y - p[0].y;
    // Four times the signed area of the triangle: above 0 when the points turn counter-clockwise,
    // 0 when they lie on one line and no circle exists.
    const double d = 2 * (ax * by - ay * bx);
    if (d == 0)
        return true;
    // The centre is worked out relative to the first point. For (1, 0), (0, 1), (-1, 0), d is 4
    // and the offset is (-1, 0), which puts the centre at (0, 0) with radius 1.
    const double ux = (by * (ax * ax + ay * ay) - ay * (bx * bx + by * by)) / d;
    const double uy = (ax * (bx * bx + by * by) - bx * (ax * ax + ay * ay)) / d;
    const OdGePoint3d centre{p[0].x + ux, p[0].y + uy, p[0].z};
    const double radius = std::hypot(ux, uy);
    if (!arc) {
        Start(std::make_unique<OdDbCircle>());
        Point(10, centre);
        Real(40, radius);
        Finish();
        return true;
    }
    const auto angle = [&](const OdGePoint3d& q) {
        return std::atan2(q.y - centre.y, q.x - centre.x) * 180 / std::numbers::pi;
    };
    // Counter-clockwise from the first point when the middle one lies on that way.
    const bool ccw = d > 0;
    // Arcs are written counter-clockwise, so points in clockwise order have their ends swapped.
    // The three points of the example above give 0 to 180 degrees.
    Arc(centre, radius, OdGeVector3d::kZAxis(), ccw ? angle(p[0]) : angle(p[2]),
        ccw ? angle(p[2]) : angle(p[0]));
    return true;
}

bool Builder::Vertices(Cursor& c, bool withNormal, bool closed) {
    std::uint32_t count = 0;
    // The count is checked before the vector is made, so a damaged one fails here and not in the
    // allocation.
    if (!c.U32(count) || count > kMostVertices)
        return false;
    std::vector<OdGePoint3d> points(count);
    for (OdGePoint3d& p : points) {
        if (!c.Point(p))
            return false;
        p = At(p);
    }
    OdGeVector3d normal = OdGeVector3d::kZAxis();
    // The normal follows the points in the data, so it can be read only after all of them.
    if (withNormal && !c.Vector(normal))
        return false;
    // No points is not a fault; a single one is drawn as a point, since it has no side.
    if (points.empty())
        return true;
    if (points.size() == 1) {
        Start(std::make_unique<OdDbPoint>());
        Point(10, points[0]);
        Finish();
        return true;
    }
    // Only a polygon of three or more points can be filled; otherwise the outline is drawn and
    // m_fill stays set.
    if (m_fill && closed && points.size() > 2) {
        Start(std::make_unique<OdDbHatch>());
        // The hatch reader gets its groups in DXF order: solid fill, one loop (91) of polyline
        // type (92), no bulges (72), closed (73) and the vertex count (93) before the vertices.
        // Codes such as 10 and 20 get their meaning from what came before, so the order must stay.
        Text(2, "SOLID");
        Int(70, 1);
        Int(71, 0);
        Int(91, 1);
        Int(92, 2);
        Int(72, 0);
        Int(73, 1);
        Int(93, static_cast<std::int64_t>(points.size()));
        for (const OdGePoint3d& p : points) {
            Real(10, p.x);
            Real(20, p.y);
        }
        Int(97, 0);
        Int(75, 0);
        Int(76, 1);
        Int(98, 0);
        Finish();
        // A fill serves one polygon; the next needs its own fill command.
        m_fill = false;
        return true;
    }
    Start(std::make_unique<OdDbPolyline>());
    Int(90, static_cast<std::int64_t>(points.size()));
    Int(70, closed ? 1 : 0);
    // A polyline has one elevation, so the first point's z stands for all of them.
    Real(38, points[0].z);
    for (const OdGePoint3d& p : points) {
        Real(10, p.x);
        Real(20, p.y);
    }
    Normal(normal);
    Finish();
    return true;
}

bool Builder::TextCommand(Cursor& c, bool second, bool wide) {
    OdGePoint3d position;
    OdGeVector3d normal, direction;
    if (!c.Point(position) || !c.Vector(normal) || !c.Vector(direction))
        return false;
    double height = 0, width = 1, oblique = 0;
    std::string text;
    if (second) {
        // The text, its length and raw flag, then height, width, oblique and tracking.
        double tracking = 0;
        // The two layouts hold the same values in a different order, and the chained tests read
        // from left to right, so their order is the order of the bytes.
        if (!c.Text(text, wide) || !c.Skip(8) || !c.Real(height) || !c.Real(width) || !c.Real(oblique) ||
            !c.Real(tracking))
            return false;
    } else if (!c.Real(height) || !c.Real(width) || !c.Real(oblique) || !c.Text(text, wide)) {
        return false;
    }
    const OdGeVector3d d = Along(direction);
    Start(std::make_unique<OdDbText>());
    Point(10, At(position));
    // The height is a length and follows the matrix; the width is a ratio and does not.
    Real(40, Length(height));
    Real(41, width);
    // The rotation is taken from the transformed direction, so a turning matrix turns the text
    // too: a direction of (0, 1, 0) gives 90.
    Real(50, std::atan2(d.y, d.x) * 180 / std::numbers::pi);
    Real(51, oblique * 180 / std::numbers::pi);
    Text(1, text);
    Normal(Along(normal));
    Finish();
    return true;
}

}  // namespace

bool odExplodeProxyGraphics(const OdDbDatabase& db, const OdDbEntity& proxy,
                            const std::vector<std::uint8_t>& data,
                            std::vector<std::unique_ptr<OdDbEntity>>& pieces, std::string& fault) {
    // Pieces are gathered apart and moved over only after the whole run succeeds, so on failure
    // the caller's list is unchanged. On success they go after whatever it already held.
    std::vector<std::unique_ptr<OdDbEntity>> made;
    Builder builder(db, proxy, made);
    if (!builder.Run(data, fault))
        return false;
    for (auto& e : made)
        pieces.push_back(std::move(e));
    return true;
}
