/*
 * Draws linear, angular and radial dimensions from their raw records. Each drawing method reads
 * its points, copies the drawing's dimension style, works out the geometry and hands lines to
 * DisplayLine, heads to DrawArrow and the text to DrawDimensionText. Linear and radial dimensions
 * first lay their text out without drawing it, because its length decides where lines end. Style
 * lengths become drawing units through kDimensionUnit, and angles are in degrees. Drawing also
 * writes: the tolerance switch goes back into the drawing's style record, and the extent line of
 * the main text into the dimension record.
 */
#include "cad/render/dimension_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/view_port.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/solid_fill.h"
#include "cad/render/tdc.h"
#include "cad/render/text_box.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int kMaxDimensionText = 79;

CadVector At(const std::uint8_t* r, std::int32_t offset) {
    return {cadGet<double>(r, offset), cadGet<double>(r, offset + 8)};
}

double Length(const CadVector& v) {
    return std::hypot(v.x, v.y);
}

CadVector Along(const CadVector& p, const CadVector& d, double s) {
    return {p.x + s * d.x, p.y + s * d.y};
}

CadVector Direction(double degrees) {
    return {std::cos(degrees * kDegree), std::sin(degrees * kDegree)};
}

// The unit vector from a to b, or the fallback when they are closer than one dimension unit.
CadVector UnitOr(const CadVector& a, const CadVector& b, const CadVector& fallback) {
    const CadVector d{b.x - a.x, b.y - a.y};
    const double n = Length(d);
    // The threshold also keeps the division away from zero.
    return n < kDimensionUnit ? fallback : CadVector{d.x / n, d.y / n};
}

// atan2 answers from -180 to 180 degrees; negative results move up a full turn, so a vector
// pointing straight down gives 270 and not -90.
double Degrees360(double y, double x) {
    double a = std::atan2(y, x) / kDegree;
    return a < 0 ? a + 360 : a;
}

// Where the lines p + s·d and q + t·e meet (p when they are parallel).
CadVector Meet(const CadVector& p, const CadVector& d, const CadVector& q, const CadVector& e) {
    // The cross product of the directions is near zero when they are parallel. For p = (0,0), d =
    // (1,0), q = (5,3), e = (0,1) it is 1, s becomes 5 and the lines meet at (5,0).
    const double denominator = d.x * e.y - d.y * e.x;
    if (std::fabs(denominator) < 1e-15)
        return p;
    const double s = ((q.x - p.x) * e.y - (q.y - p.y) * e.x) / denominator;
    return Along(p, d, s);
}

// The tolerance markers of a dimension text.
struct Markers {
    // Each is the position of the marker's backslash, or npos when the marker is absent.
    std::size_t upper = std::string::npos, lower = std::string::npos, symmetric = std::string::npos,
                stacked = std::string::npos;
    bool Tolerance() const {
        return upper != std::string::npos || lower != std::string::npos || symmetric != std::string::npos;
    }
};

// Finds where the markers stand without changing the text; when they are not recognised, each
// stays npos and the text is drawn as it is. In 12\+0.1\-0.2 the upper marker is at 2 and the
// lower at 7.
Markers FindMarkers(const std::string& text, bool recognised) {
    Markers m;
    if (!recognised)
        return m;
    m.symmetric = text.find("\\+-");
    m.stacked = text.find("\\/");
    // The symmetric marker \+- begins with \+ as well, so its position is passed over; otherwise
    // it would also count as an upper marker.
    const auto plain = [&](const char* marker) {
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
            if (at != m.symmetric)
                return at;
        return std::string::npos;
    };
    m.upper = plain("\\+");
    m.lower = text.find("\\-");
    if (m.upper != std::string::npos && m.lower == std::string::npos) {
        // The search starts past the two characters of the first marker. In 5\+1\+2 the upper part
        // is found at 1 and the second marker, at 4, becomes the lower part.
        const std::size_t second = text.find("\\+", m.upper + 2);
        if (second != std::string::npos && second != m.symmetric)
            m.lower = second;  // a second upper marker stands for the lower part
    } else if (m.lower != std::string::npos && m.upper == std::string::npos) {
        const std::size_t second = text.find("\\-", m.lower + 2);
        if (second != std::string::npos) {
            m.upper = m.lower;  // the first of two lower markers is the upper part
            m.lower = second;
        }
    }
    return m;
}

// The text from a marker's sign character up to the next marker, or a space when it is missing.
std::string Part(const std::string& text, std::size_t marker) {
    if (marker == std::string::npos)
        return " ";
    // Skipping only the backslash keeps the sign in the result: marker 2 in 12\+0.1\-0.2 gives
    // +0.1.
    const std::size_t from = marker + 1;
    const std::size_t to = text.find('\\', from);
    std::string part = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    return part.empty() ? " " : part;
}

}  // namespace

// Finds where the witness lines from points 1 and 2 cross the dimension line, which runs through
// point 3 at the stored angle. A record of another type gives back a default geometry.
tLinearGeometry cadDimensionGeometry(const std::uint8_t* r) {
    tLinearGeometry g;
    if (tRecordHeader(const_cast<std::uint8_t*>(r)).GetType() != kRecLinearDim)
        return g;
    // The angle is stored in tenths of a degree, so 450 means 45.
    double a = cadGet<std::int16_t>(r, LinearDimLayout::kAngle) / 10.0;
    if (a < 0)
        a += 360;
    // The half turn leaves the dimension line where it is and only stops text from standing upside
    // down: 180 becomes 0, while 90 and 270 stay. The ends are not swapped here, so end 1 may lie
    // to the right of end 2.
    if (a > 95 && a <= 265)
        a -= 180;  // upright text
    g.angle = a;
    g.cosine = std::cos(a * kDegree);
    g.sine = std::sin(a * kDegree);
    const CadVector p1 = At(r, LinearDimLayout::kX1), p2 = At(r, LinearDimLayout::kX2),
                    p3 = At(r, LinearDimLayout::kX3);
    const int kind = r[LinearDimLayout::kDimType];
    // These kinds have no witness lines; their ends are simply points 2 and 3, and
    // DrawLinearDimension draws one line between them.
    if (kind == 4 || kind == 5) {
        g.end1 = p2;
        g.end2 = p3;
        return g;
    }
    const CadVector along{g.cosine, g.sine};
    // Kinds 2 and 3 slant the witness lines at 60 and 120 degrees to the dimension line; the other
    // kinds set them square to it.
    const double witness = kind == 2 ? a + 60 : kind == 3 ? a + 120 : a + 90;
    const CadVector w = Direction(witness);
    // With angle 0, square witness lines, points (0,0) and (100,0) and point 3 at (50,30), the
    // ends are (0,30) and (100,30).
    g.end1 = Meet(p3, along, p1, w);
    g.end2 = Meet(p3, along, p2, w);
    return g;
}

// The sizes returned also choose the shape in DrawArrow: width 0 gives a filled dot, length 0 a
// slanting tick, and otherwise a filled triangle. A code other than 0 overrides the style and is
// itself the diameter of a dot, in dimension units.
void tRenderer::ArrowSize(int code, double& length, double& width) {
    if (code != 0) {
        length = code;
        width = 0;
        return;
    }
    const tDimensionDefault d(cadDimensionDefaultRecord(m_engine));
    length = d.IsSlash() ? 0 : d.GetArrowLength();
    width = d.IsBlob() ? 0 : d.GetArrowWidth();
}

void tRenderer::DrawArrow(double x1, double y1, double x2, double y2, std::int32_t pen, double headLength,
                          double headWidth) {
    pen = LayerPen(pen, pen);
    if (CurrentPlotPen != 0 && pen != CurrentPlotPen)
        return;
    // The shaft is drawn before the tests below, so it stays even when the head is left out.
    DisplayLine(x1, y1, x2, y2, 1, pen, 0);
    const double L = headLength * kDimensionUnit, H = headWidth * kDimensionUnit / 2;
    const bool printing = OutputKind != 0 || m_dc->IsPrinter();
    tViewPort& vp = ViewPort();
    // Heads too small to see are left out on the screen; a tick's size is its width.
    if (!printing && std::max(L, 2 * H) * 150 < vp.GetViewWidth())
        return;
    const CadRect& clip = vp.WorldClip();
    if (!printing && !(x2 > clip.left && x2 < clip.right && y2 > clip.bottom && y2 < clip.top))
        return;
    const double n = std::hypot(x2 - x1, y2 - y1);
    // Without a length there is no direction for the head; the negated test also stops a NaN.
    if (!(n > 0))
        return;
    const double u = (x2 - x1) / n, v = (y2 - y1) / n;
    if (H == 0) {
        cadFillCircle(x2, y2, L / 2, pen, *this);
    } else if (L != 0) {
        // The base corners lie L behind the tip and H to either side. For a tip at (0,0),
        // direction (1,0), L = 30 and H = 5 they are (-30,5) and (-30,-5).
        double points[4 * 2] = {
            x2 - L * u - H * v, y2 - L * v + H * u, x2 - L * u + H * v, y2 - L * v - H * u, x2, y2};
        cadFillPolygon(3, points, pen, *this);
    } else {
        // The tick is the line's direction turned by 45 degrees and centred on the tip: for
        // direction (1,0) it runs from (-H,-H) to (H,H).
        DisplayLine(x2 - H * (u - v), y2 - H * (u + v), x2 + H * (u - v), y2 + H * (u + v), 1, pen, 0);
    }
}

// Sets the tolerance switch in the drawing's style and returns twice the position of a sign, or
// the text's length if there is none. Signs are tried in the order of the list, not of the text:
// 10-5+2 gives 8, from the plus at 4. DrawLinearDimension and DrawRadialDimension call this for
// the switch and ignore the result.
int tRenderer::SplitToleranceText(const char* text) {
    const std::uint8_t* defaults = m_engine.GetDrawingState().GetDrawingDefaults();
    const bool feetAndInches = defaults != nullptr &&
                               cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kUnitsCode) == 4 &&
                               cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kUnitsCode + 2) != 0;
    tDimensionDefault d(cadDimensionDefaultRecord(m_engine));
    d.SetTolerances(feetAndInches ? 0 : 1);
    d.CopyTo(cadDimensionDefaultRecord(m_engine));
    const std::string s(text, strnlen(text, kMaxDimensionText));
    if (!feetAndInches)
        for (char sign : {'+', '-', '/'}) {
            const std::size_t at = s.find(sign);
            if (at != std::string::npos)
                return static_cast<int>(2 * at);
        }
    return static_cast<int>(s.size());
}

namespace {

// A text record of the drawing's prototype in the dimension text style.
class DimensionText {
public:
    // Joins the fixed part of the prototype with the text settings of the dimension style. The
    // prototype must not be null. A pen set in the style wins, and the dimension's pen fills in
    // only when the style has pen 0.
    DimensionText(tDrawingDocument& engine, std::int32_t pen) {
        const std::uint8_t* prototype = engine.GetDrawingState().GetTextPrototype();
        m_record.assign(prototype, prototype + TextLayout::kText);
        const tDimensionDefault d(cadDimensionDefaultRecord(engine));
        std::memcpy(m_record.data() + TextLayout::kDefaults, d.TextDefault(), kTextDefaultLength);
        if (pen != 0 && cadGet<std::int32_t>(m_record.data(), TextLayout::kPen) == 0)
            cadPut(m_record.data(), TextLayout::kPen, pen);
        m_height = cadGet<float>(m_record.data(), TextLayout::kHeight);
        m_width = cadGet<float>(m_record.data(), TextLayout::kWidth);
    }
    // Lays the text last set out and draws it when asked: in the style's stroke
    // font, or in its platform face (Arial when it has none or its stroke font
    // cannot be read).
    void LayOut(tRenderer& r, bool draw, tTextBox& box) {
        if (r.LayOutStrokeText(m_record.data(), draw, box))
            return;
        char* face = reinterpret_cast<char*>(m_record.data() + TextLayout::kFont);
        // A name that starts with a plus belongs to a stroke font and cannot serve as a platform
        // face. The replacement is written into the record, so later texts of this object keep it.
        if (face[0] == '\0' || face[0] == '+') {
            std::memset(face, 0, 32);
            std::strcpy(face, "Arial");
        }
        r.DrawText(m_record.data(), draw, box);
    }
    // Height of the style in drawing units.
    double Height() const { return m_height * kDimensionUnit; }
    // Refills the one record buffer with a new text. The returned pointer holds only until the
    // next Set, which may move or overwrite the bytes, so whatever is needed from it has to be
    // copied before.
    std::uint8_t* Set(const std::string& text, const CadVector& at, int justification, double angle,
                      double size = 1) {
        const std::size_t n = std::min<std::size_t>(text.size(), TextLayout::kMaxText);
        m_record.resize(static_cast<std::size_t>(cadTextRecordLength(kRecText, static_cast<std::int32_t>(n))),
                        0);
        std::memcpy(m_record.data() + TextLayout::kText, text.data(), n);
        m_record[TextLayout::kText + n] = 0;
        cadPut(m_record.data(), 0, static_cast<std::int32_t>(m_record.size()));
        cadPut(m_record.data(), TextLayout::kX, at.x);
        cadPut(m_record.data(), TextLayout::kY, at.y);
        m_record[TextLayout::kLorg] = static_cast<std::uint8_t>(justification);
        // Back to tenths of a degree: 45 is stored as 450.
        cadPut(m_record.data(), TextLayout::kAngle, static_cast<std::int16_t>(std::lround(angle * 10)));
        // Scaled from the style's size and not from the last text's, so a run of texts at 0.7 does
        // not shrink further each time.
        cadPut(m_record.data(), TextLayout::kHeight, static_cast<float>(m_height * size));
        cadPut(m_record.data(), TextLayout::kWidth, static_cast<float>(m_width * size));
        return m_record.data();
    }

private:
    std::vector<std::uint8_t> m_record;
    float m_height = 0, m_width = 0;
};

}  // namespace

// Takes a point on the dimension line and places the text above it, seen along angle. The text is
// split in two steps, first into lines and then into main value and tolerance parts, and each part
// is drawn from the same base point with its own justification. record may be null; then no extent
// line is stored.
void tRenderer::DrawDimensionText(double x, double y, const char* raw, double angle, std::uint8_t* record) {
    const std::int32_t pen = record != nullptr ? cadGet<std::int32_t>(record, LinearDimLayout::kPen) : 0;
    DimensionText t(m_engine, pen);
    std::string text(raw, strnlen(raw, kMaxDimensionText));
    // A second line: on the other side of the dimension line, or below the first.
    std::string second;
    bool mirrored = false, below = false;
    // A double backslash is looked for first and wins over \!. From 50\!H7 the first line is 50
    // and the second H7.
    std::size_t at = text.find("\\\\");
    if (at != std::string::npos) {
        mirrored = true;
    } else {
        at = text.find("\\!");
        below = at != std::string::npos;
    }
    if (at != std::string::npos) {
        second = text.substr(at + 2);
        text.resize(at);
    }
    const std::uint8_t* defaults = m_engine.GetDrawingState().GetDrawingDefaults();
    const bool recognised =
        !(defaults != nullptr && cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kUnitsCode) == 4 &&
          cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kUnitsCode + 2) != 0);
    {
        // The switch is set here as well because DrawAngularDimension comes here without calling
        // SplitToleranceText.
        tDimensionDefault d(cadDimensionDefaultRecord(m_engine));
        d.SetTolerances(recognised ? 1 : 0);
        d.CopyTo(cadDimensionDefaultRecord(m_engine));
    }
    const Markers m = FindMarkers(text, recognised);
    const double Hd = t.Height();
    // Taller arrangements are lifted further off the line. With a text height of 30 the lift is
    // 0.6 * (21 + 10) = 18.6 for plain text, 24 with tolerances and 29.4 for stacked text.
    const double k = m.stacked != std::string::npos ? 1.3 : m.Tolerance() ? 1.0 : 0.7;
    const CadVector lift = Direction(angle + 90);
    const CadVector origin{x, y};
    const CadVector p = Along(origin, lift, 0.6 * (Hd * k + Hd / 3));
    tTextBox box;
    auto draw = [&](const std::string& s, const CadVector& where, int justification, double size = 1) {
        std::uint8_t* r = t.Set(s, where, justification, angle, size);
        t.LayOut(*this, true, box);
        return r;
    };
    std::size_t widest = 0;
    if (m.Tolerance()) {
        // npos is the largest size_t, so absent markers drop out of the minimum; Tolerance() has
        // made sure that one is present.
        const std::size_t first = std::min({m.upper, m.lower, m.symmetric, m.stacked});
        std::uint8_t* main = draw(text.substr(0, first), p, 8);
        if (record != nullptr)  // the main value's extent line is kept with the dimension
            std::memcpy(record + LinearDimLayout::kP1X, main + TextLayout::kP1X, 4 * sizeof(double));
        if (m.symmetric != std::string::npos) {
            const std::size_t from = m.symmetric + 3, to = text.find('\\', from);
            const std::string value =
                " " + text.substr(from, to == std::string::npos ? std::string::npos : to - from);
            draw(value, p, 2);
            draw("+", p, 4, 0.7);
            draw("-", p, 6, 0.7);
            // The value is drawn at full size but widest counts characters at 0.7 size, hence the
            // division: a value of 5 characters, with 3 added, gives 11.
            widest = static_cast<std::size_t>((value.size() + 3) / 0.7);
        } else {
            const std::string upper = Part(text, m.upper), lower = Part(text, m.lower);
            draw(upper, p, 1, 0.7);
            draw(lower, p, 3, 0.7);
            widest = std::max(upper.size(), lower.size());
        }
        if (below && !second.empty()) {
            // The empty Set puts the record back to full size, so that the style's own character
            // width is read and not the 0.7 one left by the tolerance.
            const double indent =
                0.77 * widest * cadGet<float>(t.Set("", p, 2, angle), TextLayout::kWidth) * kDimensionUnit;
            draw(second, Along(p, Direction(angle), indent), 2);
        }
        return;
    }
    if (m.stacked != std::string::npos) {
        draw(text.substr(0, m.stacked), p, 14);
        text = text.substr(m.stacked + 2);
        draw(text, p, 16);
        return;
    }
    std::uint8_t* main = draw(text, p, 5);
    if (record != nullptr)
        std::memcpy(record + LinearDimLayout::kP1X, main + TextLayout::kP1X, 4 * sizeof(double));
    // The second line goes to the mirror image of p about the given point: for (100,50) and p at
    // (100,68.6) that is (100,31.4).
    if (mirrored && !second.empty())
        draw(second, CadVector{2 * x - p.x, 2 * y - p.y}, 16);
    else if (below && !second.empty())
        draw(second, p, 2);
}

// Lays the text out without drawing it. The string is measured as one line, with its markers
// counted as ordinary text.
double tRenderer::DimensionTextWidth(const char* text, double x, double y) {
    DimensionText measure(m_engine, 0);
    tTextBox box;
    measure.Set(std::string(text, strnlen(text, kMaxDimensionText)), CadVector{x, y}, 5, 0);
    measure.LayOut(*this, false, box);
    return box.length;
}

void tRenderer::DrawLinearDimension(std::uint8_t* r) {
    const std::int32_t pen = cadGet<std::int32_t>(r, LinearDimLayout::kPen);
    const tDimensionDefault d(cadDimensionDefaultRecord(m_engine));
    const double G = d.GetGap() * kDimensionUnit, E = d.GetOvershoot() * kDimensionUnit;
    const char* text = reinterpret_cast<const char*>(r + LinearDimLayout::kText);
    SplitToleranceText(text);
    const CadVector p1 = At(r, LinearDimLayout::kX1), p2 = At(r, LinearDimLayout::kX2),
                    p3 = At(r, LinearDimLayout::kX3);
    // The text measured at point 1 in the dimension style.
    DimensionText measure(m_engine, pen);
    tTextBox box;
    measure.Set(std::string(text, strnlen(text, kMaxDimensionText)), p1, 5, 0);
    measure.LayOut(*this, false, box);
    const double T = box.length, Th = measure.Height();
    const tLinearGeometry g = cadDimensionGeometry(r);
    const double a = g.angle;
    const CadVector normal{-g.sine, g.cosine};
    auto line = [&](const CadVector& s, const CadVector& e) { DisplayLine(s.x, s.y, e.x, e.y, 1, pen, 0); };
    const int kind = r[LinearDimLayout::kDimType];
    if (kind == 4 || kind == 5) {
        const CadVector dir = UnitOr(p2, p3, normal);
        // The line starts one gap after point 2 and stops half a text length plus half a gap
        // before point 3, where the text stands.
        line(Along(p2, dir, G), Along(p3, dir, -(G / 2 + T / 2)));
        double D = std::fmod(a + 90, 360);
        if (D < 0)
            D += 360;
        // Turns the text by half a circle where it would be upside down: an angle of 90 makes D
        // 180, which becomes 0.
        if (D > 135 && D < 315)
            D -= 180;
        // This direction is D - 90, below the text, and makes up for the lift that
        // DrawDimensionText adds.
        const CadVector at = Along(p3, CadVector{std::sin(D * kDegree), -std::cos(D * kDegree)}, 0.8 * Th);
        DrawDimensionText(at.x, at.y, text, D, r);
        return;
    }
    const CadVector e1 = g.end1, e2 = g.end2;
    const CadVector d1 = UnitOr(p1, e1, normal), d2 = UnitOr(p2, e2, normal);
    // Each witness line leaves a gap at the measured point and runs past the dimension line by the
    // overshoot.
    line(Along(p1, d1, G), Along(e1, d1, E));
    line(Along(p2, d2, G), Along(e2, d2, E));
    double num, den;
    // Compares along the axis on which the line is longer, so the divisor does not vanish for
    // steep lines. ratio is 0 at the first end and 1 at the second: ends at 0 and 100 with point 3
    // at 25 give 0.25.
    if (std::fabs(g.cosine) > 0.7) {
        num = (p3.x - e1.x) * g.cosine;
        den = (e2.x - e1.x) * g.cosine;
    } else {
        num = p3.y - e1.y;
        den = e2.y - e1.y;
    }
    // Ends that nearly coincide count as text in the middle, which avoids dividing by almost zero.
    const double ratio = std::fabs(den) <= kDimensionUnit ? 0.5 : num / den;
    double len1, wid1, len2, wid2;
    ArrowSize(r[LinearDimLayout::kArrow1], len1, wid1);
    ArrowSize(r[LinearDimLayout::kArrow2], len2, wid2);
    auto arrow = [&](const CadVector& from, const CadVector& tip, double length, double width) {
        DrawArrow(from.x, from.y, tip.x, tip.y, pen, length, width);
    };
    const double head = d.GetArrowLength() * kDimensionUnit;
    if (ratio > 0 && ratio < 1) {
        const double d12 = std::max(Length({e2.x - e1.x, e2.y - e1.y}), kDimensionUnit);
        // Two heads need 2.7 head lengths between the ends: with a head of 30, a distance of 80 is
        // too short because 81 is needed.
        if (head * 2.7 > d12) {
            // No room between the witness lines: the heads point in from outside.
            const CadVector out = UnitOr(e2, e1, CadVector{-g.cosine, -g.sine});
            arrow(Along(e1, out, 2 * head), e1, len1, wid1);
            arrow(Along(e2, out, -2 * head), e2, len2, wid2);
        } else {
            // Both shafts start at the text point, so together they form the dimension line and no
            // separate line is needed.
            arrow(p3, e1, len1, wid1);
            arrow(p3, e2, len2, wid2);
        }
    } else {
        // The text lies beyond an end, so the stretch between the ends is drawn as a line of its
        // own.
        line(e1, e2);
        CadVector u{g.cosine, g.sine};
        // u has to point from the first end to the second, as the offsets below count on it; the
        // angle alone may give the opposite direction.
        if ((e2.x - e1.x) * u.x + (e2.y - e1.y) * u.y < 0)
            u = {-u.x, -u.y};
        if (ratio <= 0) {
            // From the text's end nearer the dimension line to the first end.
            arrow(Along(p3, u, T / 2), e1, len1, wid1);
            // The other head points in from outside, with a shaft of two and a half gaps.
            arrow(Along(e2, u, 2.5 * G), e2, len2, wid2);
        } else {
            arrow(Along(p3, u, -T / 2), e2, len2, wid2);
            arrow(Along(e1, u, -2.5 * G), e1, len1, wid1);
        }
    }
    DrawDimensionText(p3.x, p3.y, text, a, r);
}

// Computes the radii, angles and points of an angular dimension. The arrays first and second hold
// the points on each leg in the order of radii: leg point, end of the witness line, arc.
// DrawAngularDimension relies on these indices.
tAngularLayout cadDimensionLayout(tDrawingDocument& engine, const std::uint8_t* r) {
    const tDimensionDefault d(cadDimensionDefaultRecord(engine));
    const double G = d.GetGap() * kDimensionUnit;
    const CadVector c = At(r, AngularDimLayout::kCentreX), p2 = At(r, AngularDimLayout::kLeg1X),
                    p3 = At(r, AngularDimLayout::kLeg2X);
    tAngularLayout l;
    l.legRadius = Length({p2.x - c.x, p2.y - c.y});
    l.arcRadius = Length({p3.x - c.x, p3.y - c.y});
    // The witness line crosses the arc by one gap, whichever side it comes from: with a gap of 5
    // and an arc of 80, a leg radius of 50 ends it at 85 and one of 100 at 75.
    l.witnessRadius = l.legRadius < l.arcRadius ? l.arcRadius + G : l.arcRadius - G;
    l.angle1 = Degrees360(p2.y - c.y, p2.x - c.x);
    l.angle2 = Degrees360(p3.y - c.y, p3.x - c.x);
    // Keeps the second angle at or above the first, so the mean falls inside the sweep: 350 and 20
    // become 350 and 380, and the bisector 365 is brought back to 5.
    if (l.angle2 < l.angle1)
        l.angle2 += 360;
    l.bisector = (l.angle1 + l.angle2) / 2;
    if (l.bisector > 360)
        l.bisector -= 360;
    l.cos1 = std::cos(l.angle1 * kDegree);
    l.sin1 = std::sin(l.angle1 * kDegree);
    l.cos2 = std::cos(l.angle2 * kDegree);
    l.sin2 = std::sin(l.angle2 * kDegree);
    const double radii[3] = {l.legRadius, l.witnessRadius, l.arcRadius};
    for (int i = 0; i < 3; ++i) {
        l.first[i] = Along(c, {l.cos1, l.sin1}, radii[i]);
        l.second[i] = Along(c, {l.cos2, l.sin2}, radii[i]);
    }
    return l;
}

void tRenderer::DrawAngularDimension(std::uint8_t* r) {
    const CadVector c = At(r, AngularDimLayout::kCentreX), p2 = At(r, AngularDimLayout::kLeg1X),
                    p3 = At(r, AngularDimLayout::kLeg2X);
    const CadRect& clip = ViewPort().WorldClip();
    const double w = clip.right - clip.left, h = clip.top - clip.bottom;
    auto inside = [&](const CadVector& p) {
        return p.x >= clip.left - 4 * w && p.x <= clip.right + 4 * w && p.y >= clip.bottom - 4 * h &&
               p.y <= clip.top + 4 * h;
    };
    // Skips a dimension whose centre, leg points and their midpoint all lie outside the clip
    // window enlarged by four window sizes on each side.
    if (!inside(c) && !inside(p2) && !inside(p3) && !inside({(p2.x + p3.x) / 2, (p2.y + p3.y) / 2}))
        return;
    const std::int32_t pen = cadGet<std::int32_t>(r, AngularDimLayout::kPen);
    const tDimensionDefault d(cadDimensionDefaultRecord(m_engine));
    const double E = d.GetOvershoot() * kDimensionUnit, head = d.GetArrowLength() * kDimensionUnit;
    const tAngularLayout l = cadDimensionLayout(m_engine, r);
    auto line = [&](const CadVector& s, const CadVector& e) { DisplayLine(s.x, s.y, e.x, e.y, 1, pen, 0); };
    line(l.first[0], l.first[1]);
    line(l.second[0], l.second[1]);
    DrawStyledArc(l.first[2].x, l.first[2].y, c.x, c.y, l.second[2].x, l.second[2].y, 0, 1, pen, 0, 1, 0, 0);
    const double chord = Length({l.second[1].x - l.first[1].x, l.second[1].y - l.first[1].y});
    // With a chord of at most 2.5 heads the sign flips, and the arrows start outside the angle and
    // point inwards.
    const double s = chord > 2.5 * head ? 1 : -1;
    const double rl = std::max(l.arcRadius, kDimensionUnit);
    // An arc length of 0.2 heads expressed in degrees, 57.2958 being the degrees in a radian: a
    // head of 30 on a radius of 300 gives about 1.15. The lower limit on rl prevents division by
    // zero.
    const double turn = 2 * 57.2958 * 0.1 * head / rl;
    double len1, wid1, len2, wid2;
    ArrowSize(r[LinearDimLayout::kArrow1], len1, wid1);
    ArrowSize(r[LinearDimLayout::kArrow2], len2, wid2);
    const CadVector from1 = Along(c, Direction(l.angle1 + s * turn), l.arcRadius);
    const CadVector from2 = Along(c, Direction(l.angle2 - s * turn), l.arcRadius);
    DrawArrow(from1.x, from1.y, l.first[2].x, l.first[2].y, pen, len1, wid1);
    DrawArrow(from2.x, from2.y, l.second[2].x, l.second[2].y, pen, len2, wid2);
    const CadVector stored = At(r, AngularDimLayout::kTextX);
    const char* text = reinterpret_cast<const char*>(r + AngularDimLayout::kText);
    // The stored text position is used only when it is more than 100000 units from the second leg
    // point; the text is then horizontal. Otherwise it goes on the bisector.
    if (Length({stored.x - p3.x, stored.y - p3.y}) <= 100000) {
        // Both cases keep the text upright and above the arc as seen on the drawing: a bisector of
        // 90 places it outside at angle 0, one of 270 inside at 360.
        const bool above = l.bisector < 180;
        const CadVector at = Along(c, Direction(l.bisector), above ? l.arcRadius + E : l.arcRadius - E);
        DrawDimensionText(at.x, at.y, text, above ? l.bisector - 90 : l.bisector + 90, r);
    } else {
        DrawDimensionText(stored.x, stored.y, text, 0, r);
    }
}

// Handles radius and diameter dimensions alike; a diameter adds the same drawing on the opposite
// rim. The text stands either along the measured line or on a horizontal shoulder at point 3.
void tRenderer::DrawRadialDimension(std::uint8_t* r) {
    const CadVector c = At(r, RadialDimLayout::kCentreX), p2 = At(r, RadialDimLayout::kRimX),
                    p3 = At(r, RadialDimLayout::kX3);
    const std::int32_t pen = cadGet<std::int32_t>(r, RadialDimLayout::kPen);
    const bool diameter = (cadGet<std::int32_t>(r, RadialDimLayout::kFlags) & 0x10000) == 0;
    const tDimensionDefault d(cadDimensionDefaultRecord(m_engine));
    const double A = d.GetArrowLength() * kDimensionUnit;
    const char* text = reinterpret_cast<const char*>(r + RadialDimLayout::kText);
    SplitToleranceText(text);
    DimensionText measure(m_engine, pen);
    tTextBox box;
    measure.Set(std::string(text, strnlen(text, kMaxDimensionText)), c, 5, 0);
    measure.LayOut(*this, false, box);
    const double T = box.length;
    const double radius = Length({p2.x - c.x, p2.y - c.y});
    const CadVector opposite{2 * c.x - p2.x, 2 * c.y - p2.y};
    double len1, wid1;
    ArrowSize(r[LinearDimLayout::kArrow1], len1, wid1);
    auto line = [&](const CadVector& s, const CadVector& e) { DisplayLine(s.x, s.y, e.x, e.y, 1, pen, 0); };
    auto arrow = [&](const CadVector& from, const CadVector& tip) {
        DrawArrow(from.x, from.y, tip.x, tip.y, pen, len1, wid1);
    };
    CadVector at;
    double angle = 0;
    // In this record the second arrow byte is used as a switch: non-zero puts the text along the
    // radius line, 0 leads it out to point 3.
    if (r[LinearDimLayout::kArrow2] != 0) {
        const double span = diameter ? 2 * radius : radius;
        const double h = std::atan2(p2.y - c.y, p2.x - c.x) / kDegree;
        const CadVector dir = Direction(h);
        // Text and arrow must each fit with a fifth to spare. A text length of 60 needs 72, which
        // fits a diameter of 80 but not its radius of 40.
        if (1.2 * T < span && span > 1.2 * A) {
            arrow(c, p2);
            if (diameter)
                arrow(c, opposite);
            at = diameter ? c : CadVector{(c.x + p2.x) / 2, (c.y + p2.y) / 2};
        } else {
            line(c, p2);
            at = Along(c, dir, radius + A + 0.6 * T);
            // The shaft is as long as the arrow plus 1.2 text lengths, so it runs along the whole
            // text centred at 0.6.
            arrow(Along(c, dir, radius + A + 1.2 * T), p2);
            if (diameter) {
                line(c, opposite);
                arrow(Along(c, dir, -(radius + 2 * A)), opposite);
            }
        }
        // Keeps the text readable from below: 135 becomes -45, and -120 becomes -300, which is the
        // same as 60.
        angle = std::fabs(h) > 90 ? h - 180 : h;
    } else {
        const double b = std::atan2(p3.y - c.y, p3.x - c.x) / kDegree;
        // A circle with a radius of 1.5 arrow lengths or less takes its arrows from outside.
        const bool room = 1.5 * A < radius;
        if (room) {
            arrow(c, p2);
            line(p3, p2);
        } else {
            arrow(p3, p2);
            line(c, p2);
        }
        // The shoulder leads away from the centre, to the right when point 3 lies right of it and
        // otherwise to the left, and the text is centred on its length.
        const double side = std::fabs(b) < 90 ? 1 : -1;
        line(p3, {p3.x + side * 1.2 * T, p3.y});
        at = {p3.x + side * 0.6 * T, p3.y};
        if (diameter) {
            if (room) {
                arrow(c, opposite);
            } else {
                line(p2, opposite);
                const CadVector dir = UnitOr(c, opposite, CadVector{1, 0});
                // dir points from the centre to the opposite rim, so the shaft begins two arrow
                // lengths outside the circle and points in.
                arrow(Along(c, dir, radius + 2 * A), opposite);
            }
        }
    }
    DrawDimensionText(at.x, at.y, text, angle, r);
}
