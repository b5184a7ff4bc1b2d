// QUERYEL.

#include "cad/file/element_query.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/base/line_equation.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/fileblock_commands.h"
#include "cad/input/cursor_lock.h"
#include "cad/input/point_sets.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/angle_text.h"
#include "cad/store/element_records.h"
#include "cad/store/fileblock_seeds.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "core/geometry_numeric.h"
#include "platform/ui/message_box.h"

namespace {

// 180 divided by pi: multiplying turns radians into degrees, dividing turns degrees back into
// radians.
constexpr double kDegreesPerRadian = 57.29577951308232;

// The attribute lets the compiler check literal format strings against their arguments, as it does
// for printf.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    return text;
}

// The tolerance comes from a alone, so the first argument sets how close the second has to be.
bool Near(double a, double b) {
    return std::fabs(a - b) <= coreTolerance(a);
}

// Degrees counterclockwise from the positive x axis, between -180 and 180. Two equal points give
// 0.
double Direction(double fromX, double fromY, double toX, double toY) {
    return std::atan2(toY - fromY, toX - fromX) * kDegreesPerRadian;
}

// The included angle from direction a1 to a2 (degrees), cw turning the other way.
double Included(double a1, double a2, bool cw) {
    // Directions from atan2 jump from 180 to -180, so an end below the start gets one full turn
    // added. From 170 to -170 the end becomes 190, which gives 20 degrees, or 340 when cw is set.
    // Equal directions give 0, or 360 with cw.
    if (a1 > a2)
        a2 += 360;
    const double included = a2 - a1;
    return cw ? 360 - included : included;
}

struct tPoint {
    double x, y;
};

// A point is two doubles in a row, y eight bytes after x. The values are as stored in the record;
// tDescriber::World converts them.
tPoint At(const std::uint8_t* e, std::int32_t offset) {
    return {cadGet<double>(e, offset), cadGet<double>(e, offset + 8)};
}

// Reads a text stored at the end of a record. A limit of 0 means the text is not shortened.
std::string TextField(const std::uint8_t* e, std::int32_t offset, std::size_t limit = 0) {
    const std::int32_t length = cadRecordLength(e);
    std::string text;
    // The length test stands before the byte is read, so a text without a closing zero ends with
    // its record instead of running on into the next one.
    for (std::int32_t i = offset; i < length && e[i] != 0; ++i)
        text.push_back(static_cast<char>(e[i]));
    if (limit != 0 && text.size() > limit)
        text.resize(limit);
    return text;
}

// Keeps the low 16 bits of the pen field and drops the upper half, so a stored 0x20005 is shown as
// 5. Lines, arrows, polylines and block inserts print the whole field instead.
std::int32_t LowPen(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<std::int32_t>(e, offset) & 0xFFFF;
}

// Builds the report for one element. The constructor collects what the titles share, Describe
// picks the method for the record type, and that method fills m_r. The object and element are used
// where they lie, not copied, so the records must stay in place until Describe has returned.
class tDescriber {
public:
    tDescriber(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element, int drawing, bool debug)
        : m_engine(engine), m_object(object), m_e(element), m_debug(debug) {
        const tPatternHeader h(object);
        const char* parent = h.GetParentName();
        // Only the first character of the parent name is tested. The cast matters because isprint
        // is undefined for negative char values, which bytes above 127 would give where char is
        // signed.
        const bool printable = parent[0] != 0 && std::isprint(static_cast<unsigned char>(parent[0]));
        // The space is written even without a parent, so an object WALL alone is titled ' WALL'.
        // Macros receive the title in the same form.
        m_name = Format("%s %s", printable ? parent : "", h.GetName());
        const tLayerTable& layers = engine.GetLayerTable();
        const int layer = h.GetLayer();
        // A layer number outside the table leaves the layer name empty rather than indexing past
        // its end.
        if (layer >= 0 && layer < layers.GetCount())
            m_layer = layers.layers[static_cast<std::size_t>(layer)].GetName();
        m_drawing = drawing;
    }

    // A record type without a method of its own fills only the coordinates text; the title and the
    // other texts stay empty. A new record type needs a case here and a method that fills m_r.
    tElementReport Describe() {
        switch (cadRecordType(m_e)) {
            case kRecLine:
                Line();
                break;
            case kRecArrow:
                Arrow();
                break;
            case kRecArc:
                Arc();
                break;
            case kRecLinearDim:
                LinearDimension();
                break;
            case kRecAngularDim:
                AngularDimension();
                break;
            case kRecRadialDim:
                RadialDimension();
                break;
            case kRecText:
                Text();
                break;
            case kRecDataItem:
                DataItem();
                break;
            case kRecPolyline:
                Polyline();
                break;
            case kRecBlockInsert:
                Insert();
                break;
            case kRecNewBitmap:
                Bitmap();
                break;
            default:
                m_r.coordinates = Format("Unrecognized Element %d", cadRecordType(m_e));
        }
        return m_r;
    }

private:
    // Converts the point to world coordinates, so lengths and radii worked out from such points
    // are already in world units and need no further conversion.
    tPoint World(std::int32_t offset) const {
        tPoint p = At(m_e, offset);
        m_engine.DrawingToWorld(p.x, p.y);
        return p;
    }
    // The format must take two strings and an int, in the order name, layer, drawing number. As it
    // arrives through a parameter, the compiler can't check this at the calls.
    std::string Title(const char* format) const {
        return Format(format, m_name.c_str(), m_layer.c_str(), m_drawing);
    }
    float Float(std::int32_t offset) const { return cadGet<float>(m_e, offset); }

    void Line() {
        const tPoint a = World(LineLayout::kX1), b = World(LineLayout::kX2);
        const int type = m_e[LineLayout::kLineType];
        const long pen = cadGet<std::int32_t>(m_e, LineLayout::kPen);
        const double width = Float(LineLayout::kWidth);
        // A line whose ends coincide within the tolerance is reported as a point, without length
        // or angle, since it has no direction.
        if (Near(a.x, b.x) && Near(a.y, b.y)) {
            m_r.title = Title("Point: '%s'  Layer: '%s' (%2d)");
            m_r.attributes = Format("Linetype=%3d\nPen=%3ld Width=%5.2f", type, pen, width);
            m_r.coordinates = Format("Point Coords: %10.3lf %10.3lf", a.x, a.y);
            return;
        }
        m_r.title = Title("Line: '%s'  Layer: '%s' (%2d)");
        const std::string length = cadFormatDistanceText(m_engine, std::hypot(b.x - a.x, b.y - a.y));
        const std::string angle = cadFormatBearing(m_engine, Direction(a.x, a.y, b.x, b.y), 0);
        m_r.attributes = Format("Length=%s Angle=%s Linetype=%3d\nPen=%3ld Width=%5.2f", length.c_str(),
                                angle.c_str(), type, pen, width);
        m_r.coordinates = Format("Line Coords: %10.3lf %10.3lf %10.3lf %10.3lf", a.x, a.y, b.x, b.y);
    }

    void Arrow() {
        const tPoint a = World(ArrowLayout::kX1), b = World(ArrowLayout::kX2);
        m_r.title = Title("Arrow: '%s' Layer: '%s' (%2d)");
        m_r.attributes = Format("Pen=%3ld Head length=%g Head width=%g",
                                static_cast<long>(cadGet<std::int32_t>(m_e, ArrowLayout::kPen)),
                                static_cast<double>(Float(ArrowLayout::kHeadLength)),
                                static_cast<double>(Float(ArrowLayout::kHeadWidth)));
        m_r.coordinates = Format("Arrow Coords: %10.3lf %10.3lf %10.3lf %10.3lf", a.x, a.y, b.x, b.y);
    }

    // The radius, included angle and arc length are not read from the record but worked out here
    // from the start, centre and end points.
    void Arc() {
        const tPoint s = World(ArcLayout::kStartX), c = World(ArcLayout::kCentreX),
                     e = World(ArcLayout::kEndX);
        const double aspect = Float(ArcLayout::kAspect);
        const double turn = Float(ArcLayout::kAngle);
        const int cw = cadGet<std::int16_t>(m_e, ArcLayout::kCw);
        const double a1 = Direction(c.x, c.y, s.x, s.y), a2 = Direction(c.x, c.y, e.x, e.y);
        double radius = std::hypot(s.x - c.x, s.y - c.y);
        // On an ellipse the distance from centre to start depends on where the start lies. The
        // offset is turned back by the ellipse's angle and its y part stretched by the aspect,
        // which gives the half axis along the ellipse's own x direction. With aspect 2 and angle
        // 90, the offsets (0,10) and (5,0) both give a radius of 10.
        if (!Near(aspect, 1.0)) {
            const double r = -turn / kDegreesPerRadian;
            const double dx = (s.x - c.x) * std::cos(r) - (s.y - c.y) * std::sin(r);
            const double dy = (s.x - c.x) * std::sin(r) + (s.y - c.y) * std::cos(r);
            radius = std::sqrt(dx * dx + aspect * aspect * dy * dy);
        }
        double included = 360, length = 2 * M_PI * radius;
        // Start and end directions less than 0.01 degrees apart mean a closed circle, which keeps
        // the 360 degrees and full circumference set above. Otherwise radius 10 from 0 to 90
        // degrees gives 90 and 15.708, or 270 and 47.124 with cw set.
        if (std::fabs(a1 - a2) >= 0.01) {
            included = Included(a1, a2, cw != 0);
            length = radius * included / kDegreesPerRadian;
        }
        m_r.title = Title("Arc: '%s'  Layer: '%s' (%2d)");
        m_r.coordinates = Format("Arc Coordinates: %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf", s.x, s.y,
                                 c.x, c.y, e.x, e.y);
        m_r.attributes = Format(
            "Radius=%s CW=%2d  Linetype=%3d Pen=%3ld Width=%5.2f Aspect=%5.2f Angle=%6.2f Arc Length = "
            "%s Included Angle = %s",
            cadFormatDistanceText(m_engine, radius).c_str(), cw, m_e[ArcLayout::kLineType],
            static_cast<long>(LowPen(m_e, ArcLayout::kPen)), static_cast<double>(Float(ArcLayout::kWidth)),
            aspect, turn, cadFormatDistanceText(m_engine, length).c_str(),
            cadFormatAngle(m_engine, included, 0, false).c_str());
    }

    // The three dimension records keep their points at the same offsets, 16 bytes apart, so one
    // reader serves them all. The format must take exactly six doubles.
    std::string SixCoordinates(const char* format) const {
        const tPoint a = World(12), b = World(28), c = World(44);
        return Format(format, a.x, a.y, b.x, b.y, c.x, c.y);
    }

    void LinearDimension() {
        m_r.title = Title("Dimension : '%s'  Layer: '%s' (%2d)");
        m_r.coordinates =
            SixCoordinates("Dimension Coordinates: %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf");
        // The angle is stored as a whole number of tenths, so 455 is shown as 45.5.
        m_r.attributes =
            Format("Pen=%ld Arrow1=%d Arrow2=%d Angle=%6.1lf type=%d\nDimension Text='%s'",
                   static_cast<long>(LowPen(m_e, LinearDimLayout::kPen)), m_e[LinearDimLayout::kArrow1],
                   m_e[LinearDimLayout::kArrow2], cadGet<std::int16_t>(m_e, LinearDimLayout::kAngle) / 10.0,
                   m_e[LinearDimLayout::kDimType], TextField(m_e, LinearDimLayout::kText).c_str());
    }

    void AngularDimension() {
        m_r.title = Title("Angular Dimension: '%s'  Layer: '%s' (%2d)");
        m_r.coordinates =
            SixCoordinates("Angular Dimensions: %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf");
        // Bytes 92 and 93 are the two arrow values here, whereas RadialDimension prints the same
        // offsets as the arrow and the text on arrow values.
        m_r.attributes = Format("Pen=%3ld Arrow1=%3d Arrow2=%3d\nDimension Text='%s' ",
                                static_cast<long>(LowPen(m_e, AngularDimLayout::kPen)), m_e[92], m_e[93],
                                TextField(m_e, AngularDimLayout::kText).c_str());
    }

    void RadialDimension() {
        m_r.title = Title("Radial Dimension: '%s'  Layer: '%s' (%2d)");
        m_r.coordinates = SixCoordinates("Radial Dimension: %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf");
        m_r.attributes = Format("Pen=%2ld Arrow=%3d Text on Arrow=%3d\nDimension Text='%s'",
                                static_cast<long>(LowPen(m_e, RadialDimLayout::kPen)), m_e[92], m_e[93],
                                TextField(m_e, RadialDimLayout::kText).c_str());
    }

    void Text() {
        const tPoint p = World(TextLayout::kX);
        m_r.title = Title("Text: '%s'  Layer: '%s' (%2d)");
        // Pen, font, origin and angle share the coordinates text with the position, which leaves
        // the attributes to the size and the string. A macro that picks these values apart depends
        // on this split.
        m_r.coordinates =
            Format("Position %10.3lf %10.3lf   Pen=%3ld\nFont='%s' Lorg=%3d Angle=%6.1lf", p.x, p.y,
                   static_cast<long>(LowPen(m_e, TextLayout::kPen)), cadTextField(m_e, TextLayout::kFont),
                   m_e[TextLayout::kLorg], cadGet<std::int16_t>(m_e, TextLayout::kAngle) / 10.0);
        // The string is cut after 99 characters, unlike the dimension and data item texts, which
        // are shown whole.
        m_r.attributes = Format(
            "Height=%g Width=%g String='%s'", static_cast<double>(Float(TextLayout::kHeight)),
            static_cast<double>(Float(TextLayout::kWidth)), TextField(m_e, TextLayout::kText, 99).c_str());
        // The two extra points appear only with debug printing on, and only in the box, because
        // HandToMacro does not pass the extra text on.
        if (m_debug) {
            const tPoint a = World(TextLayout::kP1X), b = World(TextLayout::kP2X);
            m_r.extra = Format("p1 = %10.3lf %10.3lf   p2 = %10.3lf %10.3lf", a.x, a.y, b.x, b.y);
        }
    }

    void DataItem() {
        const tPoint p = World(DataItemLayout::kX);
        m_r.title = Title("Data Item: '%s'  Layer: '%s' (%2d)");
        // Only the low five bits of the flags are the type, so flags of 0x23 are shown as type 3.
        m_r.coordinates = Format("Position %10.3lf %10.3lf   Type=%3d Link=%5ld", p.x, p.y,
                                 cadGet<std::int16_t>(m_e, DataItemLayout::kItemFlags) & 0x1F,
                                 static_cast<long>(cadGet<std::int32_t>(m_e, DataItemLayout::kValue)));
        m_r.attributes = Format("String='%s'", TextField(m_e, DataItemLayout::kText).c_str());
    }

    void Polyline() {
        m_r.title = Title("Polyline: '%s' Layer: '%s' (%2d)  ");
        m_r.attributes = Format(
            "nVertex=%d Linetype=%3d Pen=%3ld\nSpline=%d Key=%ld SNode=%ld ENode=%ld",
            cadGet<std::int16_t>(m_e, PolylineLayout::kCount), m_e[PolylineLayout::kLineType],
            static_cast<long>(cadGet<std::int32_t>(m_e, PolylineLayout::kPen)), cadPolylineSplineType(m_e),
            static_cast<long>(cadGet<std::int16_t>(m_e, PolylineLayout::kStyle)),
            static_cast<long>(cadGet<std::int32_t>(m_e, PolylineLayout::kStartNode)),
            static_cast<long>(cadGet<std::int32_t>(m_e, PolylineLayout::kEndNode)));
        // A polyline without vertices has no first point to read, so its coordinates text stays
        // empty. Vertices count from 0 in the record but from 1 in the text.
        if (cadPolylineVertexCount(m_e) > 0) {
            const tPoint v = World(cadPolylineVertex(0));
            m_r.coordinates = Format("vertex 1 coordinates: %10.3g %10.3g", v.x, v.y);
        }
        // cadPolylineLength measures in stored drawing units, so the sum is converted once at the
        // end.
        m_r.extra = Format("Total length: %10.3f", m_engine.DrawingToWorldLength(cadPolylineLength(m_e)));
    }

    void Insert() {
        const tPoint p = World(InsertLayout::kX);
        m_r.title = Title("Block Insert: '%s'  Layer: '%s' (%2d)");
        m_r.coordinates =
            Format("Position: %.3lf, %.3lf  XScale: %.3lf  YScale: %.3lf  Angle: %.3lf", p.x, p.y,
                   cadGet<double>(m_e, InsertLayout::kScaleX), cadGet<double>(m_e, InsertLayout::kScaleY),
                   cadGet<double>(m_e, InsertLayout::kRotation));
        const char* block = m_engine.GetVirtualDrawing().GetBlocks().GetNameByHandle(
            cadGet<std::int16_t>(m_e, InsertLayout::kBlockKey));
        // A handle without a block name gives a null pointer, which must not reach %s, so an empty
        // name is shown instead.
        m_r.attributes = Format("Block Name: '%s'\nPen: %3ld", block != nullptr ? block : "",
                                static_cast<long>(cadGet<std::int32_t>(m_e, InsertLayout::kPen)));
    }

    void Bitmap() {
        const tPoint p = World(BitmapLayout::kX);
        // Written without Title because a bitmap's title leaves out the object name and adds the
        // pixel size.
        m_r.title = Format("Bitmap: Layer: '%s' (%2d)  pixelsize=%lg,%lg", m_layer.c_str(), m_drawing,
                           cadGet<double>(m_e, BitmapLayout::kPixelSizeX),
                           cadGet<double>(m_e, BitmapLayout::kPixelSizeY));
        m_r.coordinates = Format("Upper Left position %10.3lf %10.3lf   CX=%3d CY=%3d", p.x, p.y,
                                 cadGet<std::uint16_t>(m_e, BitmapLayout::kPixelsX),
                                 cadGet<std::uint16_t>(m_e, BitmapLayout::kPixelsY));
        m_r.attributes = Format("Filename='%s'", TextField(m_e, BitmapLayout::kPath).c_str());
    }

    tCadEngine& m_engine;
    std::uint8_t* m_object;
    std::uint8_t* m_e;
    bool m_debug;
    std::string m_name, m_layer;
    int m_drawing = 0;
    // Starts empty, and each method fills only the texts it has, so what is left untouched shows
    // as an empty line in the box.
    tElementReport m_r;
};

// The box of a fileblock: its name, scale and rotation and each seed's file.
void ReportFileblock(std::uint8_t* object) {
    tFileblockInfo info;
    cadGetPatternInfo(object, info);
    std::string seeds;
    const tPatternHeader h(object);
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t size = cadRecordLength(e);
        // A length of zero or less would keep the walk on the same record for ever, so the list
        // ends there with the seeds found so far.
        if (size <= 0)
            break;
        // Only data items of seed kind 3 or 4 are listed; other elements are stepped over by their
        // length.
        if (cadRecordType(e) == kRecDataItem && (cadSeedKind(e) == 3 || cadSeedKind(e) == 4)) {
            std::string seed, path, layers;
            cadSplitSeedText(cadSeedItemText(e), seed, path, layers);
            seeds += "Seed: " + seed + "  Path: " + path + "\n";
        }
        e += size;
    }
    // The strings made by Format live until the whole call has ended, so their c_str pointers hold
    // while the box is open.
    cadInfoBox("%s\n%s\n%s\n", Format("Fileblock Name: %s", info.name.c_str()).c_str(),
               Format("Scale: %.3f  Rotation: %.3f", static_cast<double>(info.scale),
                      static_cast<double>(info.rotation))
                   .c_str(),
               seeds.c_str());
}

// Tells whether the second pick is another line that overlaps the queried one. The copied record
// must be at least a line long before its type and end points are read.
bool DuplicateLine(const std::uint8_t* element, const tElementPicks& picks) {
    if (cadRecordType(element) != kRecLine || !picks.second.found ||
        picks.second.copy.size() < static_cast<std::size_t>(kLineLength))
        return false;
    const tElementPick& a = picks.first;
    const tElementPick& b = picks.second;
    // Two picks are the same element only when drawing, current-object flag and both offsets
    // agree. Offsets alone don't settle it, as they can be equal in different drawings.
    if (a.drawing == b.drawing && a.inCurrentObject == b.inCurrentObject &&
        a.objectOffset == b.objectOffset && a.elementOffset == b.elementOffset)
        return false;  // the same line found again
    const std::uint8_t* other = picks.second.copy.data();
    if (cadRecordType(other) != kRecLine)
        return false;
    // Both lines are compared in stored coordinates, without the conversion to world units that
    // the report uses.
    const tPoint p = At(element, LineLayout::kX1), q = At(element, LineLayout::kX2);
    const tPoint r = At(other, LineLayout::kX1), t = At(other, LineLayout::kX2);
    return cadLinesOverlap(p.x, p.y, q.x, q.y, r.x, r.y, t.x, t.y) != 0;
}

void HandToMacro(const tElementReport& r) {
    tMacroState& state = cadMacroState();
    // This order is what macros rely on: title first, then attributes, then coordinates. Changing
    // it would put the texts into the wrong variables.
    const std::string texts[3] = {r.title, r.attributes, r.coordinates};
    // A compiled macro takes the three texts one after another. Otherwise the variable names are
    // read from the macro's input, and an empty name skips its text.
    if (state.CompiledRunning != 0) {
        for (const std::string& t : texts)
            macAssignString(t);
        return;
    }
    const std::vector<std::string> names = macReadVariableNames(3);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty())
            macSetStringVar(names[i].c_str(), texts[i].c_str());
}

const tVerbRegistration kQueryElementVerb{
    {"QUERYEL", cadQueryElement},
};

}  // namespace

// Adds up the straight and arc pieces in stored units. A vertex of kind 1 or 2 is the centre of an
// arc from the vertex before it to the one after, kind 1 running clockwise. For (0,0), (10,0),
// centre (10,5) of kind 2 and (10,10), the straight piece gives 10 and the half circle 15.708,
// together 25.708.
double cadPolylineLength(const std::uint8_t* polyline) {
    const int count = cadPolylineVertexCount(polyline);
    auto vertex = [&](int i) { return At(polyline, cadPolylineVertex(i)); };
    auto kind = [&](int i) {
        return cadGet<std::int16_t>(polyline, cadPolylineVertex(i) + PolylineLayout::kVKind);
    };
    double total = 0;
    for (int i = 1; i < count; ++i) {
        const tPoint p = vertex(i - 1), q = vertex(i);
        const int k = kind(i);
        // An arc needs a vertex after its centre, so a centre that comes last adds nothing.
        if ((k == 1 || k == 2) && i + 1 < count) {
            const tPoint e = vertex(i + 1);
            const double radius = std::hypot(p.x - q.x, p.y - q.y);
            const double a1 = Direction(q.x, q.y, p.x, p.y), a2 = Direction(q.x, q.y, e.x, e.y);
            total += radius * Included(a1, a2, k == 1) / kDegreesPerRadian;
        } else if (k == 0 && kind(i - 1) == 0) {
            // The step from a centre to the arc's end is not an edge of its own, so a straight
            // piece counts only when both its vertices are of kind 0.
            total += std::hypot(q.x - p.x, q.y - p.y);
        }
    }
    // The closing edge is a straight line from the last vertex back to the first. It adds nothing
    // when both lie on the same point.
    if (count > 1 && cadPolylineClosed(polyline)) {
        const tPoint p = vertex(count - 1), q = vertex(0);
        total += std::hypot(q.x - p.x, q.y - p.y);
    }
    return total;
}

// Describes one element without asking or showing anything. The object supplies the name and layer
// for the title, so it should be the one that holds the element.
tElementReport cadDescribeElement(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element,
                                  int drawing, bool debug) {
    return tDescriber(engine, object, element, drawing, debug).Describe();
}

// Asks for points until the prompt returns non-zero, and reports the nearest element for each one.
// A point that finds nothing just leads to the next prompt.
std::int32_t cadQueryElement(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    cadHighlightFileblocks(engine, 1);
    const bool debug = cadDebugSwitches().debugPrinting != 0;
    double x = 0, y = 0;
    if (debug && MessageBox(nullptr, "Init x and y to cursor?", "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        x = y = 0;
    tCursorLock lock;
    // The cursor lock saved here is put back after the loop, so any new way out of the loop has to
    // pass through the restore as well.
    cadSaveCursorLock(engine, lock);
    while (cadGetEntryPoint(engine, "Select element to query", x, y) == 0) {
        tElementPicks picks;
        // All of these must hold before the found pointers are used below; each test alone is
        // enough to ask again.
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound || !picks.first.found ||
            vd.foundObject == nullptr || vd.foundElement == nullptr)
            continue;
        std::uint8_t* object = vd.foundObject;
        std::uint8_t* element = vd.foundElement;
        // A fileblock is reported as a whole, whichever of its elements was picked. It goes to its
        // own box and skips the highlighting, the duplicate check and the hand-over to a macro.
        if (tPatternHeader(object).GetObjectType() == kObjFileblock) {
            ReportFileblock(object);
            continue;
        }
        cadHighlightElement(engine, element);
        const tElementReport r = cadDescribeElement(engine, object, element, vd.foundDrawing, debug);
        const tMacroState& state = cadMacroState();
        // While a compiled macro runs or typed-ahead input remains, the texts go to the macro and
        // no box opens to hold up the run.
        const bool toMacro = state.CompiledRunning != 0 || state.TypedAheadLeft();
        if (!toMacro) {
            if (DuplicateLine(element, picks)) {
                cadBeep();
                // The warning takes the place of the extra text, which is empty for lines, so
                // nothing is lost.
                cadInfoBox("%s\n%s\n%s\nWarning: duplicate lines", r.title.c_str(), r.attributes.c_str(),
                           r.coordinates.c_str());
            } else {
                cadInfoBox("%s\n%s\n%s\n%s", r.title.c_str(), r.attributes.c_str(), r.coordinates.c_str(),
                           r.extra.c_str());
            }
        }
        // Repeats the highlight call made before the box opened. The two belong together, so
        // nothing between them should leave the loop or skip ahead.
        cadHighlightElement(engine, element);
        if (toMacro)
            HandToMacro(r);
    }
    cadRestoreCursorLock(engine, lock);
    return 0;
}
