// The dimension records of a ZDX file: the dimension style (110, 112, a
// stand-alone 120) and linear, diameter, radius and angular dimensions.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "cad/window/cad_window.h"
#include "platform/ui/message_box.h"
#include "zdx_reader.h"

namespace {

constexpr const char* kShortDimension = "Not enough dimension lines for entity";
constexpr double kPi = 3.14159265358979323846;

// The comparison is exact, without a tolerance: two points coincide only when both coordinates are
// identical, so a corner that is off in the last bit makes LinearAngle pass that test over.
bool Same(const double* a, const double* b) {
    return a[0] == b[0] && a[1] == b[1];
}

double Distance(const double* a, const double* b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// Tenths of a degree of a direction.
std::int16_t Tenths(double y, double x) {
    // atan2 answers within -180 to 180 degrees, so the result stays within -1800 to 1800.
    // LinearAngle swaps the two arguments to measure from the y axis instead.
    return zdxTenths(std::atan2(y, x) * 180.0 / kPi);
}

}  // namespace

// Only a value that overflows 16 bits is brought within a turn: 720 degrees stays 7200, while 3300
// degrees would be 33000 and becomes fmod 60, thus 600.
std::int16_t zdxTenths(double degrees) {
    double tenths = degrees * 10.0;
    // A direction is the same a turn later: one beyond a 16-bit count of
    // tenths is taken within a turn.
    if (std::fabs(tenths) > INT16_MAX)
        tenths = std::fmod(degrees, 360.0) * 10.0;
    // The cast alone would turn 449.99999999 into 449; the tolerance lifts it over 450 first.
    // copysign moves a negative value away from zero as well, so -449.99999999 gives -450.
    return static_cast<std::int16_t>(std::trunc(tenths + std::copysign(1e-7, tenths)));
}

// False stops the import. A code without a case here is passed over with true.
bool tZdxReader::DimensionRecord(const tZdxLine& line) {
    switch (line.Code()) {
        case 110:
            m_s.witnessPen = m_s.dimTextPen = line.Integer(1);
            m_s.terminator = line.Integer(3);
            return true;
        case 112:
            m_s.dimDecimals = line.Integer(1);
            // A field other than 0 or 1 leaves the style set earlier in place, and the same goes
            // for the separator below.
            if (line.Integer(2) == 0)
                m_s.dimStyle = 'A';
            else if (line.Integer(2) == 1)
                m_s.dimStyle = 'M';
            if (line.Integer(4) == 0)
                m_s.separator = '.';
            else if (line.Integer(4) == 1)
                m_s.separator = ',';
            return true;
        case 120:
            StandAloneTextStyle(line);
            return true;
        // A 114 only announces a linear dimension: its first two points stand on the line after
        // it, whereas a 115 is that first line itself.
        case 114: {
            PreEntity();
            tZdxLine first("");
            if (!Next(first)) {
                // Line numbers start at 1, so 0 means that no cut has been noted yet and the first
                // one found is kept. A dry pass notes the place without showing the message.
                if (m_cutAt == 0)
                    m_cutAt = m_entityLine;
                if (!m_dry)
                    MessageBox(nullptr, "Unexpected EOF while reading file", "Error", MB_OK | MB_ICONSTOP);
                m_stopped = true;
                return false;
            }
            return LinearDimension(first);
        }
        case 115:
            PreEntity();
            return LinearDimension(line);
        case 116:
            PreEntity();
            return DiameterDimension(line);
        case 117:
            PreEntity();
            return RadiusDimension(line);
        case 118:
            PreEntity();
            return AngularDimension(line);
        default:
            return true;
    }
}

void tZdxReader::StandAloneTextStyle(const tZdxLine& line) {
    m_s.dimTextPen = line.Integer(1);
    // The width is kept as a whole number relative to the height: fields of 3 and 60 give a height
    // of 30 and a width of 600 / 30 = 20.
    m_s.dimTextHeight = static_cast<float>(line.Number(2) * 10);
    // A height of 0 leaves no width to relate to.
    m_s.dimTextWidth =
        m_s.dimTextHeight != 0 ? static_cast<std::int32_t>(line.Number(3) * 10 / m_s.dimTextHeight) : 0;
    // The file's angle is relative to its own axes, so the drawing's rotation is added.
    // AngularDimension is where this value is used.
    m_s.dimTextAngle = zdxTenths(line.Number(4) + m_s.angle);
}

// Line k fills points 2k and 2k + 1, so from 1 with a count of 3 fills p[2] to p[7]. P has eight
// points, hence from + count must not exceed 4. Points read before a failure stay overwritten.
bool tZdxReader::GeometryLines(int code, int from, int count) {
    tZdxLine line("");
    for (int k = from; k < from + count; ++k) {
        if (!Next(line))
            return EndOfFile();
        // A line of another code belongs to the next record. It is handed on so that it still
        // takes effect, and the dimension under way is given up.
        if (line.Code() != code) {
            Redispatch(line, kShortDimension);
            return false;
        }
        ReadPoint(line, 1, m_s.p[2 * k][0], m_s.p[2 * k][1]);
        ReadPoint(line, 3, m_s.p[2 * k + 1][0], m_s.p[2 * k + 1][1]);
    }
    return true;
}

// Sets lines only when it returns true. With dimensionStyle false a 120 is still consumed, but its
// values are passed over.
bool tZdxReader::TextPosition(bool dimensionStyle, int& lines) {
    tZdxLine line("");
    if (!Next(line))
        return EndOfFile();
    if (line.Code() == 120) {
        if (dimensionStyle) {
            m_s.dimTextPen = line.Integer(1);
            m_s.dimTextHeight = static_cast<float>(line.Number(2) * m_s.unitFactor * 10);
        }
        if (!Next(line))
            return EndOfFile();
    }
    if (line.Code() != 125) {
        Redispatch(line, kShortDimension);
        return false;
    }
    ReadPoint(line, 1, m_s.textPoint[0], m_s.textPoint[1]);
    lines = line.Integer(3);
    return true;
}

// Joins the lines into one string with marks before the second and third: "50", "0.1" and "0.2"
// become "50\+0.1\-0.2". A fourth line or later is appended without a mark. After false the text
// is incomplete and the callers drop it.
bool tZdxReader::DimensionText(int lines, std::string& text) {
    text.clear();
    tZdxLine line("");
    for (int i = 0; i < lines; ++i) {
        if (!Next(line))
            return EndOfFile();
        if (i == 1)
            text += "\\+";
        else if (i == 2)
            text += "\\-";
        text += line.Text();
        if (line.Code() != 125) {
            Redispatch(line, kShortDimension);
            return false;
        }
    }
    return true;
}

// Hands the dimension style to the window as a macro. It has to follow TextPosition, because a 120
// met there can still change the text pen and height.
void tZdxReader::RunDimParm() {
    char line[400];
    std::snprintf(line, sizeof line, "#DIMPARM %f %d %d %f %d %f %f %d \"%c\" %d \"%s\" %f %f \"%c\"",
                  static_cast<double>(m_s.dimTextHeight), m_s.dimDecimals, m_s.dimTextWidth, 2.5,
                  m_s.witnessPen, 25.0, 25.0, 1, m_s.dimStyle, m_s.dimTextPen, "Arial", 30.0, 10.0,
                  m_s.separator);
    Macro(line);
}

// Points 0 to 3 are the two parts of the dimension line. Each test looks for the end they share,
// then compares the outer ends: equal x means a vertical line, equal y a horizontal one, anything
// else a sloping one. All four tests run, so a later match overrides an earlier one; without a
// match the angle of the previous dimension stays.
void tZdxReader::LinearAngle() {
    struct Test {
        int a, b;    // the points that must coincide
        int f1, f2;  // the feet compared
        int d1, d2;  // the difference of a sloping line
        bool first;  // test A
    };
    static const Test kTests[] = {{2, 0, 1, 3, 3, 1, true},
                                  {3, 0, 1, 2, 3, 1, false},
                                  {2, 1, 0, 3, 3, 1, false},
                                  {3, 1, 0, 2, 2, 0, false}};
    const int s = m_s.coordinates;
    if (s < 0 || s > 2)
        return;
    const auto& p = m_s.p;
    for (const Test& t : kTests) {
        if (!Same(p[t.a], p[t.b]))
            continue;
        // Points 4 and 5 are the first witness line; the side it runs to decides between the two
        // opposite directions of a vertical dimension line.
        const double x4 = p[4][0], x5 = p[5][0];
        if (p[t.f1][0] == p[t.f2][0]) {
            if (s == 0)
                m_s.dimAngle = x5 < x4 ? 900 : 2700;
            else if (s == 1 && t.first)
                m_s.dimAngle = x5 <= x4 ? 900 : 2700;
            else if (s == 1)
                m_s.dimAngle = x5 <= x4 ? 0 : 1800;
            else
                m_s.dimAngle = x5 < x4 ? 0 : 1800;
        } else if (p[t.f1][1] == p[t.f2][1]) {
            m_s.dimAngle = s == 2 ? 900 : (s == 1 && !t.first) ? 2700 : 0;
        } else {
            // With dx = 1 and dy = 1.732 the line rises at 60 degrees: 600 from the x axis, but
            // 300 when measured from the y axis.
            const double dx = p[t.d1][0] - p[t.d2][0], dy = p[t.d1][1] - p[t.d2][1];
            // Cartesian and southern surveyor directions run from the x axis,
            // as the horizontal and vertical cases do; northern from the y axis.
            m_s.dimAngle = s == 2 ? Tenths(dx, dy) : Tenths(dy, dx);
        }
    }
}

bool tZdxReader::LinearDimension(const tZdxLine& first) {
    ReadPoint(first, 1, m_s.p[0][0], m_s.p[0][1]);
    ReadPoint(first, 3, m_s.p[1][0], m_s.p[1][1]);
    // A false from a reading helper means that this dimension is lost, not that the import is
    // over. m_stopped tells the two apart, so reading goes on after a foreign line that was
    // dispatched without a stop.
    if (!GeometryLines(115, 1, 3))
        return !m_stopped;
    LinearAngle();
    const auto& p = m_s.p;
    // Of each witness line the end farther from the dimension line is passed on as the measured
    // point. With p[0] at (0,0), p[4] at (0,2) and p[5] at (0,-20), that is p[5].
    const double* m1 = Distance(p[5], p[0]) < Distance(p[4], p[0]) ? p[4] : p[5];
    const double* m2 = Distance(p[7], p[2]) < Distance(p[6], p[2]) ? p[6] : p[7];
    int lines = 0;
    if (!TextPosition(true, lines))
        return !m_stopped;
    RunDimParm();
    // Without text lines nothing is drawn, yet the style has already been sent.
    if (lines < 1)
        return true;
    std::string text;
    if (!DimensionText(lines, text))
        return !m_stopped;
    Header(7, m_s.pen, m_s.lineType);
    m_window.gsSetDim(m1[0], m1[1], m2[0], m2[1], m_s.textPoint[0], m_s.textPoint[1], 0, 0, m_s.dimAngle, 0,
                      m_s.terminator == 1 ? 0 : 1, 0, text.c_str());
    return Add();
}

std::optional<bool> tZdxReader::CentredDimension(const tZdxLine& first, int code, int geometryLines,
                                                 bool dimensionStyle, int& lines) {
    ReadPoint(first, 1, m_s.p[0][0], m_s.p[0][1]);
    ReadPoint(first, 3, m_s.p[1][0], m_s.p[1][1]);
    if (!GeometryLines(code, 1, geometryLines))
        return !m_stopped;
    tZdxLine line("");
    // EndOfFile's false becomes a present value in the optional, so the caller returns it and the
    // import stops.
    if (!Next(line))
        return EndOfFile();
    if (line.Code() != code) {
        Redispatch(line, kShortDimension);
        return !m_stopped;
    }
    ReadPoint(line, 1, m_s.centre[0], m_s.centre[1]);
    if (!TextPosition(dimensionStyle, lines))
        return !m_stopped;
    return std::nullopt;
}

bool tZdxReader::DiameterDimension(const tZdxLine& first) {
    int lines = 0;
    // The condition tests whether there is an answer, not whether it is true: a present false must
    // be returned too.
    if (const std::optional<bool> answer = CentredDimension(first, 116, 1, true, lines))
        return *answer;
    // The point on the circle is the end of the first line away from the
    // centre (its other end lies on the far side or at the centre).
    const auto& p = m_s.p;
    // With the centre at (0,0), a line from (0,0) to (5,0) gives (5,0). For a full diameter both
    // distances are equal and p[1] is taken.
    const double* onCircle = Distance(p[1], m_s.centre) >= Distance(p[0], m_s.centre) ? p[1] : p[0];
    RunDimParm();
    if (lines < 1)
        return true;
    std::string text;
    if (!DimensionText(lines, text))
        return !m_stopped;
    Header(9, m_s.pen, m_s.lineType);
    m_window.gsSetRdim(m_s.centre[0], m_s.centre[1], onCircle[0], onCircle[1], m_s.textPoint[0],
                       m_s.textPoint[1], 0, 1, 0, 0, 1, 0, 0, text.c_str());
    return Add();
}

bool tZdxReader::RadiusDimension(const tZdxLine& first) {
    int lines = 0;
    if (const std::optional<bool> answer = CentredDimension(first, 117, 2, false, lines))
        return *answer;
    std::string text;
    // At most one text line is read here, and a count of 0 still draws the dimension, with an
    // empty text.
    if (lines > 0 && !DimensionText(1, text))
        return !m_stopped;
    Header(9, m_s.pen, m_s.lineType);
    m_window.gsSetRdim(m_s.centre[0], m_s.centre[1], m_s.p[1][0], m_s.p[1][1], m_s.textPoint[0],
                       m_s.textPoint[1], 0, 1, 0, 0, 0, 0, 0, text.c_str());
    return Add();
}

bool tZdxReader::AngularDimension(const tZdxLine& first) {
    int lines = 0;
    if (const std::optional<bool> answer = CentredDimension(first, 118, 3, false, lines))
        return *answer;
    RunDimParm();
    if (lines < 1)
        return true;
    std::string text;
    if (!DimensionText(lines, text))
        return !m_stopped;
    Header(8, m_s.pen, m_s.lineType);
    const auto& p = m_s.p;
    // p[3] ends the second geometry line and p[4] starts the third; together with the centre they
    // span the angle. The text angle is that of the last stand-alone 120, since one inside this
    // dimension is passed over.
    m_window.gsSetAdim(m_s.centre[0], m_s.centre[1], p[4][0], p[4][1], p[3][0], p[3][1], m_s.textPoint[0],
                       m_s.textPoint[1], 0, 0, m_s.dimTextAngle, 0, 0, text.c_str());
    return Add();
}
