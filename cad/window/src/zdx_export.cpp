// Writing a CAD window's drawing as a ZDX file: the settings header, then the
// records read back through the window's list handle, one group of lines each.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/cad_window.h"
#include "cad/window/zdx_exchange.h"
#include "core/atomic_file.h"
#include "core/geometry_numeric.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace {

// Bounds the text read from the window. The line buffer is 64 bytes larger, which leaves room for
// the record code in front of a full-length text.
constexpr int kTextSize = 4096;

struct tPoint {
    double x = 0, y = 0;
};

// Compares each axis through coreNear instead of exactly, so that a loop whose ends differ by
// rounding still counts as closed.
bool SamePoint(const tPoint& a, const tPoint& b) {
    return coreNear(a.x, b.x) && coreNear(a.y, b.y);
}

// Pens above 8 fold onto the eight of the older product.
long MappedPen(long pen) {
    if (pen <= 8)
        return pen;
    // Pen 11 becomes 3. A multiple of 8 leaves no remainder and goes to pen 1, so 16 becomes 1,
    // although 8 itself is kept above.
    const long folded = pen % 8;
    return folded == 0 ? 1 : folded;
}

// ZDX alignment codes of a drawing justification.
void Alignment(int justification, int& h, int& v) {
    static const int kRows[] = {1, 3, 5};
    static const int kSecondRows[] = {2, 3, 4};
    // Codes 1 to 9 run down three columns of three: 5 gives h = 2 and v = 3. Codes 11 to 19 do the
    // same with the second set of rows, so 16 gives h = 2 and v = 4. Any other code gets 2 and 2.
    if (justification >= 1 && justification <= 9) {
        h = (justification - 1) / 3 + 1;
        v = kRows[(justification - 1) % 3];
    } else if (justification >= 11 && justification <= 19) {
        h = (justification - 11) / 3 + 1;
        v = kSecondRows[(justification - 11) % 3];
    } else {
        h = 2, v = 2;
    }
}

// Turns the window's records into lines of the file, both of which it borrows. WriteHeader must
// run before Walk, because it sets the unit that text and arrow sizes are divided by. The last
// layer, pen and line type are remembered so that their lines appear only on a change. After a
// hatched object header the elements are collected as a boundary instead of being written one by
// one.
class tZdxWriter {
public:
    tZdxWriter(CCadWindow& window, std::FILE* file) : m_window(window), m_file(file) {}

    // Writes one line with its CR LF and returns false when the file refuses it, which lets
    // callers chain lines with && and stop at the first failure. Text longer than the buffer is
    // cut. The attribute counts the hidden this argument, so the format is number 2.
    bool Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char text[kTextSize + 64];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        return std::fputs(text, m_file) >= 0 && std::fputs("\r\n", m_file) >= 0;
    }
    bool WriteHeader();
    bool Walk(long handle);

private:
    bool Record(int type);
    bool ObjectHeader();
    bool Text();
    bool Dimension();
    bool AngularDimension();
    bool RadialDimension();
    bool DimensionStyle(int type, long& textPen, double& height, double& width, int& terminator);
    bool Arrow();
    bool Polyline();
    // Hatch boundary: collects lines and arcs, written at the next object header.
    void Boundary(int type);
    bool FlushBoundary();

    CCadWindow& m_window;
    std::FILE* m_file;
    double m_unit = 1.0;  // millimetres per drawing unit, as written in 009
    // No zero-based layer equals -1, so the first element writes its layer line. The file counts
    // layers from 1.
    int m_lastLayer = -1;
    long m_lastPen = -1;
    int m_lastLineType = -1;
    bool m_inHatch = false;
    // True while the boundary loop being collected has not yet come back to m_loopFirst.
    bool m_loopOpen = false;
    tPoint m_loopFirst;
    // Holds the points back because the line with their number has to come before them.
    std::vector<std::string> m_boundary;
};

bool tZdxWriter::WriteHeader() {
    const std::uint8_t* dd = m_window.Engine().GetDrawingState().GetDrawingDefaults();
    const double scale = cadGet<double>(dd, DrawingDefaultsLayout::kScale);
    int paper = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize);
    const int units = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode);
    // The file takes the inverse of the scale: 0.02 is written as 50. A scale of 0 is written as 1
    // to avoid the division.
    if (!Line("000 Draftmere ZDX Export") || !Line("006 %lf", scale != 0 ? 1.0 / scale : 1.0))
        return false;
    static const char* const kPapers[] = {"008 0 1189.0 841.0", "008 1 841.0 594.0", "008 2 594.0 420.0",
                                          "008 3 420.0 297.0", "008 4 297.0 210.0"};
    // Sizes from 10 up name the same papers as those ten lower, so 12 is treated as 2. Whatever is
    // still outside 0 to 4 takes the first paper.
    if (paper >= 10)
        paper -= 10;
    if (!Line("%s", kPapers[paper >= 0 && paper <= 4 ? paper : 0]))
        return false;
    switch (units) {
        case 1:
            m_unit = 1000.0;
            break;
        case 2:
            m_unit = 25.4;
            break;
        case 3:
            // The custom factor is stored multiplied by 100000: 2540000 stands for 25.4 mm.
            m_unit = cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor) / 100000.0;
            break;
        case 4:
            m_unit = 304.8;
            break;
        default:
            m_unit = 1.0;
            break;
    }
    const bool written = units == 3 ? Line("009 %lf", m_unit)
                                    : Line("009 %s", units == 1   ? "1000.0"
                                                     : units == 2 ? "25.4"
                                                     : units == 4 ? "304.8"
                                                                  : "1.0");
    if (!written)
        return false;
    // This follows the 009 line, which shows the factor as stored. From here on m_unit is a
    // divisor and must not be 0.
    if (m_unit == 0)
        m_unit = 1.0;
    if (cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) != 0)
        return Line("015 0 0.0 0.0 0.0 0.0 0.0");
    // The origin line carries Y before X, with 1 or 2 in front depending on this switch.
    const bool southern = cadGet<std::int16_t>(dd, 50) != 0;
    return Line("015 %d 0.0 0.0 %lf %lf 0.0", southern ? 1 : 2,
                cadGet<double>(dd, DrawingDefaultsLayout::kOriginY),
                cadGet<double>(dd, DrawingDefaultsLayout::kOriginX));
}

// Reads records until the list returns 0 or less. Type 2 is an object header: it ends the boundary
// of the hatched object before it, and the header itself then goes to Record.
bool tZdxWriter::Walk(long handle) {
    for (int type; (type = m_window.gsGetNextPrim(handle)) > 0;) {
        if (m_inHatch && type != 2) {
            Boundary(type);
            continue;
        }
        if (m_inHatch && !FlushBoundary())
            return false;
        if (!Record(type))
            return false;
    }
    // A hatched object at the end of the list has no following header to flush its boundary, so
    // that is done here.
    return !m_inHatch || FlushBoundary();
}

bool tZdxWriter::Record(int type) {
    // An object header has its own reader and decides for itself whether to write a layer, so it
    // leaves before the element header is read.
    if (type == 2)
        return ObjectHeader();
    short t = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float width = 0;
    m_window.gsGetPrimHeader(t, identifier, mark, layer, pen, lineType, width, fill, symbol);
    if (layer != m_lastLayer) {
        if (!Line("020 %d", layer + 1))
            return false;
        m_lastLayer = layer;
    }
    // A pen or line type of 0 writes nothing and leaves the remembered pair as it was.
    if (pen != 0 && lineType != 0 && (pen != m_lastPen || lineType != m_lastLineType)) {
        if (!Line("030 %ld %d", MappedPen(pen), lineType))
            return false;
        m_lastPen = pen, m_lastLineType = lineType;
    }
    switch (type) {
        case 3: {
            double x1, y1, x2, y2;
            m_window.gsGetLine(x1, y1, x2, y2);
            return Line("035 %lf %lf %lf %lf", x1, y1, x2, y2);
        }
        case 4: {
            double sx, sy, cx, cy, ex, ey;
            short reverse = 0;
            float ratio = 1, rotation = 0;
            m_window.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation);
            // An arc that ends where it starts is a full circle, written as centre and radius.
            if (coreNear(sx, ex) && coreNear(sy, ey))
                return Line("039 %lf %lf %lf", cx, cy, std::hypot(sx - cx, sy - cy));
            // The 037 line has no direction flag, so a reversed arc is written with its ends
            // exchanged.
            if (reverse != 0)
                std::swap(sx, ex), std::swap(sy, ey);
            return Line("037 %lf %lf %lf %lf %lf %lf", cx, cy, sx, sy, ex, ey);
        }
        case 6:
            return Text();
        case 7:
            return Dimension();
        case 8:
            return AngularDimension();
        case 9:
            return RadialDimension();
        case 10:
            return Arrow();
        case 36:
            return Polyline();
        // Other types are passed over without failing the export.
        default:
            return true;
    }
}

// Only a hatched object writes anything (its layer line too): a plain
// object's elements carry their own layer.
bool tZdxWriter::ObjectHeader() {
    char parent[32], name[32];
    short group = 0, state = 0, mark = 0, layer = 0;
    double x = 0, y = 0;
    float sx = 0, sy = 0, angle = 0;
    long hatch = 0;
    m_window.gsGetObject(parent, name, group, x, y, sx, sy, angle, state, mark, layer, hatch);
    if (hatch == 0)
        return true;
    if (layer != m_lastLayer) {
        if (!Line("020 %d", layer + 1))
            return false;
        m_lastLayer = layer;
    }
    // From here Walk sends elements to Boundary until the next object header. The loop state is
    // reset so that nothing carries over from an earlier hatch.
    m_inHatch = true;
    m_loopOpen = false;
    m_boundary.clear();
    return Line("100 8 2 45.0 1.0");
}

bool tZdxWriter::Text() {
    char face[64];
    long pen = 0;
    float height = 0, width = 0, spacing = 0;
    short angle = 0, justification = 0, style = 0, charset = 0;
    m_window.gsGetFont(face, pen, height, width, angle, justification, spacing, style, charset);
    int h = 2, v = 2;
    Alignment(justification, h, v);
    if (width == 0)
        width = 0.6f * height;
    // Sizes and angle are held in tenths. With a unit of 1, a height of 25 is written as 2.5, and
    // an angle of 900 as 90 degrees.
    if (!Line("070 1 %ld %d %d 0 0 %lf %lf %lf", MappedPen(pen), h, v, height / 10.0 / m_unit,
              width / 10.0 / m_unit, angle / 10.0))
        return false;
    double x = 0, y = 0;
    std::vector<char> text(kTextSize + 1);
    m_window.gsGetText(x, y, text.data(), kTextSize);
    const std::string all = text.data();
    if (all.empty())
        return true;
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A backslash followed by n or N is a line break within the text, and both characters are
        // dropped. A backslash at the very end has no partner and stays in the text.
        if (all[i] == '\\' && i + 1 < all.size() && (all[i + 1] == 'n' || all[i + 1] == 'N')) {
            pieces.emplace_back();
            ++i;
        } else {
            pieces.back() += all[i];
        }
    }
    // The number of pieces goes with the position, ahead of the pieces: a text of two lines gives
    // three 075 lines.
    if (!Line("075 %lf %lf %zu", x, y, pieces.size()))
        return false;
    for (const std::string& piece : pieces) {
        if (!Line("075 %s", piece.c_str()))
            return false;
    }
    return true;
}

// Takes the text pen, size and terminator from the drawing's dimension defaults, scaled like
// ordinary text. A width of 0 is derived from the height, with 0.6 for type 7 and 0.75 for the
// others. Blob wins over slash when both are set, and the result is true in every case.
bool tZdxWriter::DimensionStyle(int type, long& textPen, double& height, double& width, int& terminator) {
    const tDimensionDefault defaults(cadDimensionDefaultRecord(m_window.Engine()));
    textPen = defaults.GetTextPen();
    height = defaults.GetTextHeight() / 10.0 / m_unit;
    width = defaults.GetTextWidth() / 10.0 / m_unit;
    if (width == 0)
        width = (type == 7 ? 0.6 : 0.75) * height;
    terminator = defaults.IsBlob() ? 2 : defaults.IsSlash() ? 3 : 1;
    return true;
}

bool tZdxWriter::Dimension() {
    double x1, y1, x2, y2, x3, y3;
    short flag1, flag2, angle, value1, style, value2;
    char text[kTextSize];
    m_window.gsGetDim(x1, y1, x2, y2, x3, y3, flag1, flag2, angle, value1, style, value2, text);
    long textPen = 0;
    double height = 0, width = 0;
    int terminator = 1;
    DimensionStyle(7, textPen, height, width, terminator);
    const tDimensionDefault defaults(cadDimensionDefaultRecord(m_window.Engine()));
    tPoint f1, f2;
    // A direction and its opposite draw one dimension: -90, 90 and 270 degrees are all vertical.
    const int along = (angle % 1800 + 1800) % 1800;
    // The feet f1 and f2 are the ends of the dimension line. For a horizontal one they take the x
    // of the measured points and the y of the third point: (0,0) and (10,0) with (5,4) give (0,4)
    // and (10,4).
    if (along == 0) {
        f1 = {x1, y3}, f2 = {x2, y3};
    } else if (along == 900) {
        f1 = {x3, y1}, f2 = {x3, y2};
    } else {
        // Any other direction moves both measured points by the same amount, so that their
        // midpoint lands on the third point. For (0,0), (10,10) and (3,7) the feet are (-2,2) and
        // (8,12).
        const double qx = (x1 + x2) / 2 - x3, qy = (y1 + y2) / 2 - y3;
        f1 = {x1 - qx, y1 - qy}, f2 = {x2 - qx, y2 - qy};
    }
    // The first two 115 lines draw the dimension line as halves from the third point to the feet;
    // the next two join the measured points to their feet.
    return Line("110 %d 0 %d 0", defaults.GetWitnessPen(), terminator) &&
           Line("115 %.6f %.6f %.6f %.6f", x3, y3, f1.x, f1.y) &&
           Line("115 %.6f %.6f %.6f %.6f", x3, y3, f2.x, f2.y) &&
           Line("115 %.6f %.6f %.6f %.6f", x1, y1, f1.x, f1.y) &&
           Line("115 %.6f %.6f %.6f %.6f", x2, y2, f2.x, f2.y) &&
           Line("120 %ld %.3f %.3f %.3f", textPen, height, width, angle / 10.0) &&
           Line("125 %.6f %.6f 1", x3, y3) && Line("125 %s", text);
}

bool tZdxWriter::AngularDimension() {
    double cx, cy, ax, ay, bx, by, tx, ty;
    short flag1, flag2, value1, kind, value2;
    char text[kTextSize];
    m_window.gsGetAdim(cx, cy, ax, ay, bx, by, tx, ty, flag1, flag2, value1, kind, value2, text);
    long textPen = 0;
    double height = 0, width = 0;
    int terminator = 1;
    DimensionStyle(8, textPen, height, width, terminator);
    const tDimensionDefault defaults(cadDimensionDefaultRecord(m_window.Engine()));
    const double ra = std::hypot(ax - cx, ay - cy), rb = std::hypot(bx - cx, by - cy);
    const double rt = std::hypot(tx - cx, ty - cy);
    // The angle runs counter-clockwise from A to B, across the half turn too.
    const double alpha = std::atan2(ay - cy, ax - cx);
    // Adding a turn keeps beta at or above alpha. From 170 to -170 degrees, beta becomes 190 and
    // the middle 180; without it the middle would be 0, on the opposite side.
    double beta = std::atan2(by - cy, bx - cx);
    if (beta < alpha)
        beta += 2 * 3.14159265358979323846;
    const double mu = alpha + (beta - alpha) / 2;
    auto at = [&](double r, double theta) {
        return tPoint{cx + r * std::cos(theta), cy + r * std::sin(theta)};
    };
    auto segment = [&](tPoint a, tPoint b) { return Line("118 %.6f %.6f %.6f %.6f", a.x, a.y, b.x, b.y); };
    // The text keeps its distance from the centre but is placed on the bisector of the angle.
    const tPoint t = at(rt, mu);
    // The arc at radius rb is given as two chords that meet on the bisector. Then come the lines
    // from ra to rb along each side, and the centre.
    return Line("110 %d 0 %d 1", defaults.GetWitnessPen(), terminator) && segment(at(rb, mu), at(rb, beta)) &&
           segment(at(rb, mu), at(rb, alpha)) && segment(at(ra, beta), at(rb, beta)) &&
           segment(at(ra, alpha), at(rb, alpha)) && Line("118 %.6f %.6f", cx, cy) &&
           Line("120 %ld %.3f %.3f %.3f", textPen, height, width, value1 / 10.0 + 180) &&
           Line("125 %.6f %.6f 1", t.x, t.y) && Line("125 %s|", text);
}

bool tZdxWriter::RadialDimension() {
    double cx, cy, rx, ry, tx, ty;
    short flag1, flag2, value1, style, radius, flagB, flagC;
    char text[kTextSize];
    m_window.gsGetRdim(cx, cy, rx, ry, tx, ty, flag1, flag2, value1, style, radius, flagB, flagC, text);
    long textPen = 0;
    double height = 0, width = 0;
    int terminator = 1;
    DimensionStyle(9, textPen, height, width, terminator);
    const tDimensionDefault defaults(cadDimensionDefaultRecord(m_window.Engine()));
    const double dx = rx - cx, dy = ry - cy;
    // The diameter is drawn as two lines from the centre, one to the given point and one to its
    // mirror image: (3,4) about the origin also gives (-3,-4).
    if (!Line("110 %d 3 %d 0", defaults.GetWitnessPen(), terminator) ||
        !Line("117 %.6f %.6f %.6f %.6f", cx, cy, cx + dx, cy + dy) ||
        !Line("117 %.6f %.6f %.6f %.6f", cx, cy, cx - dx, cy - dy))
        return false;
    const bool onArrow = flag2 == 1;
    // Without a leader a line of zeros takes its place, so both cases write the same number of 117
    // lines. The text then sits at the centre instead of at its own point.
    const bool written = onArrow ? Line("117 0.000000 0.000000 0.000000 0.000000")
                                 : Line("117 %.6f %.6f %.6f %.6f", tx, ty, tx + 50, ty);
    return written && Line("117 %.6f %.6f", cx, cy) &&
           Line("120 %ld %.3f %.3f 0.0", textPen, height, width) &&
           (onArrow ? Line("125 %.6f %.6f 1", cx, cy) : Line("125 %.6f %.6f 1", tx, ty)) &&
           Line("125 [%s", text);
}

bool tZdxWriter::Arrow() {
    double x1, y1, x2, y2;
    float length = 0, width = 0;
    short blob = 0, slash = 0, pen = 0;
    m_window.gsGetArrow(x1, y1, x2, y2, length, width, blob, slash, pen);
    // The same codes as the dimension terminators, with blob again ahead of slash.
    const int style = blob == 1 ? 2 : slash == 1 ? 3 : 1;
    return Line("090 %d %d %d %.3f", pen, 1, style, length / (m_unit * 10)) && Line("095 2") &&
           Line("095 %.6f %.6f", x1, y1) && Line("095 %.6f %.6f", x2, y2);
}

bool tZdxWriter::Polyline() {
    short spline = 0, closed = 0, count = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    m_window.gsGetPolylineheader(spline, closed, first, second, width, carried, count);
    // The vertex count comes first, then one 036 line for each vertex in index order.
    if (!Line("036 %d", count))
        return false;
    for (short i = 0; i < count; ++i) {
        double x = 0, y = 0;
        float w1 = 0, w2 = 0, third = 0;
        short kind = 0;
        m_window.gsGetPolyvertex(i, x, y, w1, w2, third, kind);
        if (!Line("036 %lf %lf", x, y))
            return false;
    }
    return true;
}

// Adds one line or arc to the boundary as points with codes: 2 starts a loop, 3 ends an element,
// and 4 or 5 marks an arc's centre. A triangle of three lines gives four points with codes 2, 3,
// 3, 3. Other types add nothing.
void tZdxWriter::Boundary(int type) {
    auto add = [&](const tPoint& p, int code) {
        char text[128];
        std::snprintf(text, sizeof text, "%lf %lf %d", p.x, p.y, code);
        m_boundary.emplace_back(text);
    };
    auto open = [&](const tPoint& start) {
        // Only the first element of a loop writes its start; each later one is taken to begin
        // where the previous one ended.
        if (!m_loopOpen) {
            add(start, 2);
            m_loopOpen = true;
            m_loopFirst = start;
        }
    };
    if (type == 3) {
        tPoint s, e;
        m_window.gsGetLine(s.x, s.y, e.x, e.y);
        open(s);
        add(e, 3);
        if (SamePoint(m_loopFirst, e))
            m_loopOpen = false;
    } else if (type == 4) {
        tPoint s, c, e;
        short reverse = 0;
        float ratio = 1, rotation = 0;
        m_window.gsGetArc(s.x, s.y, c.x, c.y, e.x, e.y, reverse, ratio, rotation);
        open(s);
        add(c, reverse == 0 ? 5 : 4);
        add(e, 3);
        // A full circle returns to its own start and closes the loop at once, giving the codes 2,
        // 5, 3 when it is not reversed.
        if (SamePoint(s, e) || SamePoint(m_loopFirst, e))
            m_loopOpen = false;
    }
}

bool tZdxWriter::FlushBoundary() {
    // Cleared first, so that the object header which caused the flush is judged afresh and a plain
    // object's elements are written normally.
    m_inHatch = false;
    if (!Line("105 %zu", m_boundary.size()))
        return false;
    for (const std::string& point : m_boundary) {
        if (!Line("105 %s", point.c_str()))
            return false;
    }
    m_boundary.clear();
    return true;
}

}  // namespace

// Returns 0 on success and 1 on failure. A selection of 1 or 2 sets a different argument of the
// list request, and any other value sets neither.
int cadExportZdx(CCadWindow& window, const std::string& path, int selection) {
    // Written beside the target and renamed over it only when whole: a
    // failed export leaves the file there before as it was. The target is
    // the file the name finds without regard to case, which the save dialog
    // asked about.
    AtomicFile target(winLocalPath(path));
    std::FILE* file = target.Open();
    // Nothing has been changed in the window yet, so this exit needs no clean-up and shows no
    // message.
    if (file == nullptr)
        return 1;
    cadSetWaitCursor(true);
    window.gsSetPrompt("Saving to ZDX format ... Please wait");
    // Every later exit passes through here. The target is committed only if nothing failed before,
    // and a failed commit counts as a failure too. The prompt and cursors are restored before the
    // message box waits for the user.
    auto finish = [&](bool failed) {
        failed = failed || !target.Commit();
        window.gsSetPrompt(window.GetStandardPrompt().c_str());
        window.gsSetCursor(nullptr);
        cadSetWaitCursor(false);
        if (failed)
            MessageBox(window.GetSafeHwnd(), "Error writing output file", "Error", MB_OK);
        return failed ? 1 : 0;
    };
    tZdxWriter writer(window, file);
    if (!writer.WriteHeader())
        return finish(true);
    const long handle =
        window.gsGetListHandle(0, -1, selection == 1 ? 1 : 0, 0, 0, 0, 0, 0, selection == 2 ? 1 : 0);
    const bool written = writer.Walk(handle);
    // The handle is released whether or not the walk succeeded, before finish reports the result.
    window.gsFreeListHandle(handle);
    return finish(!written);
}
