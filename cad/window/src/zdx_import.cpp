// Reading a ZDX file into a CAD window's drawing: the reading loop, the
// setting records, the drawing setup and the entities other than dimensions.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "cad/base/cad_library.h"
#include "cad/base/message_pump.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "platform/ui/message_box.h"
#include "zdx_reader.h"

namespace {

// Longest piece, in characters, that cadReadZdxLines hands on as one line; the rest of a longer
// line follows as further entries.
constexpr std::size_t kMaxLine = 255;
// Text() keeps two characters of this in reserve, so a piece is joined only while the whole stays
// within 3998.
constexpr std::size_t kTextCapacity = 4000;
constexpr double kPi = 3.14159265358979323846;
// A backslash and the letter n, not a newline character, followed by the marker: 17 characters in
// all, which the cut in Text() allows for.
constexpr const char* kTruncated = "\\n** TRUNCATED **";

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// A justification moved to the top of its column (1, 4, 7 and 2, 5, 8 to 3, 6, 9).
int TopOfColumn(int justification) {
    // Integer division finds the column: 5 gives (4 / 3) * 3 + 3 = 6, and a value already at the
    // top, such as 6, maps to itself.
    return ((justification - 1) / 3) * 3 + 3;
}

// The drawing justification of ZDX alignment codes.
int JustificationOf(int h, int v) {
    // Columns start at 1, 4 and 7 and the row adds 0 to 2, so the result stays within 1 to 9 for
    // any input. h = 2 with v = 3 gives 4 + 1 = 5; codes not listed fall to column 7 and to the
    // middle row.
    const int column = h == 1 ? 1 : h == 2 ? 4 : 7;
    const int row = (v == 1 || v == 2) ? 0 : (v == 4 || v == 5) ? 2 : 1;
    return column + row;
}

}  // namespace

// Splits on spaces only, and a run of spaces counts as one separator, so fields are never empty.
// The raw text is kept as well, because Text() needs the spacing that the split throws away.
tZdxLine::tZdxLine(const std::string& text) : m_text(text) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            m_fields.push_back(text.substr(start, i - start));
    }
    // A blank line gets code -1 and a first field that is no number gets 0. Neither is a known
    // code, so Dispatch passes over such lines.
    m_code = m_fields.empty() ? -1 : static_cast<int>(std::strtol(m_fields[0].c_str(), nullptr, 10));
}

// A missing field reads as an empty string, so callers may ask for any index without checking the
// length of the record. The static string keeps the returned reference valid.
const std::string& tZdxLine::Field(std::size_t i) const {
    static const std::string empty;
    return i < m_fields.size() ? m_fields[i] : empty;
}

// Missing or unreadable fields give 0, and so do infinities and NaN: "1e999" overflows in strtod
// and comes back as 0. Coordinates built from this are therefore finite before any arithmetic.
double tZdxLine::Number(std::size_t i) const {
    const double value = std::strtod(Field(i).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

// Goes through double, so "2.9" gives 2. The limits are tested first because converting a double
// outside the range of int is undefined behaviour.
int tZdxLine::Integer(std::size_t i) const {
    const double value = Number(i);
    if (value >= INT_MAX)
        return INT_MAX;
    if (value <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Everything from the fifth character on, with inner and trailing spaces intact; a line of four
// characters or fewer has no text.
std::string tZdxLine::Text() const {
    return m_text.size() > 4 ? m_text.substr(4) : std::string();
}

bool cadReadZdxLines(const std::string& path, std::vector<std::string>& lines) {
    // Binary mode leaves line ends as they are in the file on every platform, which is why a
    // trailing carriage return is removed by hand below.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line of 300 characters becomes pieces of 255 and 45. The test comes after the push, so
        // an empty line still yields one entry, and a line of exactly 255 yields one piece with no
        // empty one behind it.
        for (std::size_t at = 0;; at += kMaxLine) {
            lines.push_back(line.substr(at, kMaxLine));
            if (line.size() <= at + kMaxLine)
                break;
        }
    }
    return true;
}

// The first entry with the number wins, so a later duplicate has no effect. When none matches,
// name is left untouched and the caller must supply its own.
int cadZdxLayerName(int layer, const std::vector<tZdxLayerName>& list, std::string& name) {
    for (const tZdxLayerName& entry : list) {
        if (entry.layer == layer) {
            name = entry.name;
            return layer;
        }
    }
    return -1;
}

// Replaces byte for byte in place, so the length does not change and a text already cut to its
// capacity still fits. The casts are needed because these values exceed the range of a signed
// char.
void cadZdxSpecialChars(std::string& text) {
    for (char& c : text) {
        switch (c) {
            case '[':
                c = static_cast<char>(0xD8);
                break;
            case '{':
                c = static_cast<char>(0xB2);
                break;
            case '|':
                c = static_cast<char>(0xB3);
                break;
            case '}':
                c = static_cast<char>(0xB0);
                break;
            default:
                break;
        }
    }
}

tZdxReader::tZdxReader(CCadWindow& window, const std::string& path, const std::vector<std::string>& lines,
                       bool dry)
    : m_window(window), m_path(path), m_lines(lines), m_dry(dry) {
    // About a hundred progress reports per file: 2500 lines give a step of 25. Short files get a
    // step of 1.
    m_step = std::max<std::size_t>(1, lines.size() / 100);
}

void tZdxReader::RotatePoint(double& x, double& y) const {
    if (!m_s.rotation)
        return;
    // The new x goes into a temporary because the next line still needs the old one. At 90 degrees
    // (1, 0) becomes (0, 1).
    const double rx = m_s.cosine * x - m_s.sine * y;
    y = m_s.sine * x + m_s.cosine * y;
    x = rx;
}

// The only place here that moves m_next forward. Entities with several lines call it too, so after
// an entity the main loop carries on behind its last line.
bool tZdxReader::Next(tZdxLine& line) {
    if (m_next >= m_lines.size())
        return false;
    line = tZdxLine(m_lines[m_next++]);
    return true;
}

// Returns 1 when every line was consumed and 0 when reading ended early. m_stopped is tested as
// well as the result of Dispatch, so a stop on the very last line also counts as a failure.
int tZdxReader::Run() {
    tZdxLine line("");
    while (!m_stopped && Next(line)) {
        if (!Dispatch(line))
            return 0;
        Progress();
    }
    return m_stopped ? 0 : 1;
}

void tZdxReader::Progress() {
    if (m_dry)
        return;
    // Compares line positions instead of counting calls, since one Dispatch may consume many
    // lines.
    if (m_next >= m_lastReport + m_step) {
        m_lastReport = m_next;
        m_window.gsSetProgress(static_cast<int>(m_next), static_cast<int>(m_lines.size()), nullptr);
    }
    cadPumpInput();
}

bool tZdxReader::Dispatch(const tZdxLine& line) {
    // Next() has already moved on, so this is the record's line number counted from 1. That leaves
    // 0 free to mean "no cut" in m_cutAt.
    m_entityLine = m_next;
    switch (line.Code()) {
        case 4:
        case 6:
        case 8:
        case 9:
        case 15:
        case 20:
        case 21:
        case 30:
        case 50:
        case 70:
        case 90:
        case 100:
        case 106:
            return SettingRecord(line);
        case 110:
        case 112:
        case 114:
        case 115:
        case 116:
        case 117:
        case 118:
        case 120:
            return DimensionRecord(line);
        default:
            return EntityRecord(line);
    }
}

// Setting records draw nothing themselves: they change m_s, which later entities read, so their
// order in the file matters. In this function a record never ends the reading.
bool tZdxReader::SettingRecord(const tZdxLine& line) {
    switch (line.Code()) {
        case 4: {
            if (line.Field(1) == "LAYERPENS")
                return true;
            tZdxLayerName entry;
            const std::string number = line.Field(1);
            entry.layer = line.Integer(1);
            const std::string& field = line.Field(3);
            const std::size_t open = field.find('"');
            std::string name;
            // Without a closing quote the rest of the field is taken; without an opening one the
            // name stays empty.
            if (open != std::string::npos) {
                const std::size_t close = field.find('"', open + 1);
                name =
                    field.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            }
            // A long number leaves no room for a name rather than a negative length.
            const std::size_t room = number.size() < 30 ? 30 - number.size() : 0;
            if (name.size() > room)
                name.resize(room);
            // The number, a dash and the name come to at most 31 characters when the number is
            // shorter than 30: "12" leaves room for 28, and 2 + 1 + 28 = 31.
            entry.name = number + "-" + name;
            m_layerNames.push_back(entry);
            return true;
        }
        case 6: {
            // A scale of 0 or one whose reciprocal leaves the integers keeps the scale.
            const double v = line.Number(1);
            // Stores the denominator of the scale: 0.02 becomes 50.
            if (v > 0 && 1.0 / v < INT_MAX)
                m_s.scale = static_cast<std::int32_t>(1.0 / v);
            // The drawing setup is only marked as due. PreEntity() runs it at the next entity, so
            // a group of setting records leads to one setup with their final values.
            m_s.setupPending = true;
            return true;
        }
        case 8:
            // Code -1 means that the record brings its own paper size, which Setup() sends
            // separately; other codes are shifted, so 3 becomes 13.
            if (line.Integer(1) == -1) {
                m_s.paper = -1;
                m_s.paperWidth = static_cast<float>(line.Number(2));
                m_s.paperHeight = static_cast<float>(line.Number(3));
            } else {
                // Added in a wider type: a code at the end of the integers must not overflow.
                m_s.paper = static_cast<std::int16_t>(static_cast<std::int64_t>(line.Integer(1)) + 10);
            }
            m_s.setupPending = true;
            return true;
        case 9: {
            const float f = static_cast<float>(line.Number(1));
            m_s.unitFactor = f;
            // Exact comparison works because both sides are rounded to float: 25.4 in the file
            // becomes the same value as 25.4f. A factor not listed becomes unit 3, the one case
            // where Setup() writes the factor itself into the macro.
            m_s.units = f == 1.0f ? 0 : f == 1000.0f ? 1 : f == 25.4f ? 2 : f == 304.8f ? 4 : 3;
            m_s.setupPending = true;
            return true;
        }
        case 15: {
            m_s.coordinates = static_cast<std::int16_t>(line.Integer(1));
            m_s.referenceX = static_cast<float>(line.Number(4));
            m_s.referenceY = static_cast<float>(line.Number(5));
            const double r = line.Number(6);
            // Kept in degrees beside the sine and cosine: points turn through RotatePoint(), while
            // arc and text angles have this added to them.
            m_s.angle = r;
            if (std::fabs(r) > 1e-12) {
                m_s.rotation = true;
                m_s.sine = std::sin(Radians(r));
                m_s.cosine = std::cos(Radians(r));
            }
            m_s.setupPending = true;
            return true;
        }
        case 20: {
            std::string name;
            // Names come from the code 4 records read so far; a layer without one is named by its
            // bare number.
            if (cadZdxLayerName(line.Integer(1), m_layerNames, name) < 0)
                name = std::to_string(line.Integer(1));
            // The checking pass must not create layers. If the layer cannot be added, the previous
            // one stays current.
            if (!m_dry) {
                const int layer = cadAddLayer(m_window.Engine(), name, true);
                if (layer >= 0)
                    m_s.layer = static_cast<std::int16_t>(layer);
            }
            return true;
        }
        case 21: {
            const std::string text = line.Text();
            // "HOUSE:WALL:2" gives parent HOUSE and name WALL, and what follows the second colon
            // is dropped. Without a colon the parent is "A" and the whole text is the name. Both
            // are cut to 15 characters.
            const std::size_t colon = text.find(':');
            if (colon == std::string::npos) {
                m_s.parent.assign(1, 'A');
                m_s.name = text.substr(0, 15);
            } else {
                const std::size_t second = text.find(':', colon + 1);
                m_s.parent = text.substr(0, std::min<std::size_t>(colon, 15));
                m_s.name = text.substr(colon + 1,
                                       second == std::string::npos ? std::string::npos : second - colon - 1)
                               .substr(0, 15);
            }
            return true;
        }
        case 30:
            m_s.pen = line.Integer(1);
            m_s.lineType = static_cast<std::int16_t>(line.Integer(2));
            return true;
        case 50:
            m_s.splinePen = line.Integer(1);
            m_s.splineLineType = static_cast<std::int16_t>(line.Integer(2));
            m_s.splineClosed = static_cast<std::int16_t>(line.Integer(3));
            return true;
        case 70:
            m_s.textPen = line.Integer(2);
            m_s.justification = static_cast<std::int16_t>(JustificationOf(line.Integer(3), line.Integer(4)));
            // Stored as height times unit factor times 10, so 2.5 at factor 1 becomes 25. Text()
            // divides by the same product to get back to drawing units, so the two must change
            // together.
            m_s.textHeight = static_cast<float>(line.Number(7) * m_s.unitFactor * 10);
            m_s.textAngle = zdxTenths(line.Number(9) + m_s.angle);
            // Makes the next text entity set the font again, even if the values turn out equal.
            m_s.styleChanged = true;
            return true;
        case 90:
            m_s.arrowPen = line.Integer(1);
            m_s.arrowLineType = static_cast<std::int16_t>(line.Integer(2));
            switch (line.Integer(3)) {
                case 1:
                    m_s.blob = m_s.slash = false;
                    break;
                case 2:
                    m_s.blob = true, m_s.slash = false;
                    break;
                case 3:
                    m_s.blob = false, m_s.slash = true;
                    break;
                // Any other arrow type keeps the flags of the record before.
                default:
                    break;
            }
            m_s.headLength = static_cast<float>(line.Number(4) * m_s.unitFactor * 10);
            m_s.headWidth = m_s.headLength / 3;
            return true;
        case 100:
            m_s.hatchPen = line.Integer(1);
            m_s.hatchLineType = static_cast<std::int16_t>(line.Integer(2));
            return true;
        case 106:
            ReadPoint(line, 1, m_s.hatchX, m_s.hatchY);
            return true;
        default:
            return true;
    }
}

void tZdxReader::ReadPoint(const tZdxLine& line, std::size_t i, double& x, double& y) const {
    x = line.Number(i);
    y = line.Number(i + 1);
    RotatePoint(x, y);
}

// Entities are built in a fixed order: this header, then the geometry call, then Add(). The header
// takes the current layer and identifier from m_s, so those must be set before it.
void tZdxReader::Header(short type, std::int32_t pen, std::int16_t lineType) {
    m_window.gsSetPrimHeader(type, m_s.identifier, m_s.mark, m_s.layer, pen, lineType, m_s.width, m_s.fill,
                             m_s.symbol);
}

// In the checking pass this reports success without adding, so the pass runs through the same
// branches. A refusal by the drawing sets m_stopped, which ends Run() with 0.
bool tZdxReader::Add() {
    if (m_dry)
        return true;
    if (m_window.gsAddPrim() != 0) {
        m_stopped = true;
        return false;
    }
    return true;
}

void tZdxReader::Macro(const std::string& line) {
    if (!m_dry)
        m_window.gsExecuteMacro(line.c_str());
}

void tZdxReader::Warn(const char* text) {
    if (!m_dry)
        MessageBox(m_window.GetSafeHwnd(), text, "Warning", MB_OK | MB_ICONSTOP);
}

bool tZdxReader::EndOfFile() {
    // Keeps the first cut only. The number is that of the record that opened the entity, not of
    // the last line in the file.
    if (m_cutAt == 0)
        m_cutAt = m_entityLine;
    if (!m_dry)
        MessageBox(m_window.GetSafeHwnd(), "Unexpected EOF while reading file", "Error", MB_OK | MB_ICONSTOP);
    m_stopped = true;
    return false;
}

// The line that broke off the entity has already been consumed, so it is handled here as a record
// of its own; otherwise it would be lost. If a polyline announces 5 points and its third line has
// code 35, the warning appears and that line is still drawn.
bool tZdxReader::Redispatch(const tZdxLine& line, const char* warning) {
    Warn(warning);
    return Dispatch(line);
}

void tZdxReader::PreEntity() {
    if (m_s.setupPending) {
        Setup();
        m_s.setupPending = false;
    }
}

void tZdxReader::Setup() {
    char line[200];
    Macro("#CHGCOORD \"C\"");
    Macro("#SETPAPERUNITS 0");
    Macro("#SETPORTRAIT 0");
    switch (m_s.units) {
        case 0:
            Macro("#UNITS 0 \" mm\"");
            break;
        case 1:
            Macro("#UNITS 1 \" m\"");
            break;
        case 2:
            Macro("#UNITS 2 \"\"\"");
            break;
        case 3:
            std::snprintf(line, sizeof line, "#UNITS 3 %lf \" uu\"", static_cast<double>(m_s.unitFactor));
            Macro(line);
            break;
        case 4:
            Macro("#UNITS 5 \"'\"");
            break;
        default:
            break;
    }
    if (m_s.paper == -1) {
        std::snprintf(line, sizeof line, "#SETPAPEREXTENTS %.0lf %.0lf", static_cast<double>(m_s.paperWidth),
                      static_cast<double>(m_s.paperHeight));
        Macro(line);
    }
    // paper and scale go out together: paper code 3 and a scale of 0.02 give "#NEWSCALE 13 50
    // [0,0]".
    std::snprintf(line, sizeof line, "#NEWSCALE %d %d [0,0]", m_s.paper, m_s.scale);
    Macro(line);
    if (m_s.coordinates == 0) {
        Macro("#SETANGFORMAT 2 0 3 1");
    } else if (m_s.coordinates == 1 || m_s.coordinates == 2) {
        Macro(m_s.coordinates == 1 ? "#HEMISPHR \"Y\"" : "#HEMISPHR \"N\"");
        std::snprintf(line, sizeof line, "#CHGCOORD \"S\" \"Y\" %.3lf %.3lf",
                      static_cast<double>(m_s.referenceX), static_cast<double>(m_s.referenceY));
        Macro(line);
        Macro(m_s.coordinates == 1 ? "#SETANGFORMAT 2 0 6 0" : "#SETANGFORMAT 2 0 12 1");
    }
    // Macro() already does nothing in the checking pass; this return also keeps the object from
    // being added.
    if (m_dry)
        return;
    Header(2, m_s.pen, m_s.lineType);
    m_window.gsSetObject(m_s.parent.c_str(), m_s.name.c_str(), 0, m_s.referenceX, m_s.referenceY, 1, 1, 0, 0,
                         0, m_s.layer, 0);
    m_window.gsAddPrim();
}

bool tZdxReader::EntityRecord(const tZdxLine& line) {
    const int code = line.Code();
    switch (code) {
        case 24:
        case 33:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 45:
        case 55:
        case 75:
        case 95:
            PreEntity();
            break;
        case 105:
            return Hatch(line);
        default:
            return true;  // unknown codes, and 125 outside a dimension
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    switch (code) {
        case 24:
            x1 = line.Number(1), y1 = line.Number(2);
            RotatePoint(x1, y1);
            // Remembered after rotation, because Hatch() opens an object at this point again once
            // its perimeter is done.
            m_s.insertX = static_cast<float>(x1);
            m_s.insertY = static_cast<float>(y1);
            Header(2, m_s.pen, m_s.lineType);
            m_window.gsSetObject(m_s.parent.c_str(), m_s.name.c_str(), 0, x1, y1, 1, 1, 0, 0, 0, 0, 0);
            return Add();
        case 33: {
            ReadPoint(line, 1, x1, y1);
            ReadPoint(line, 3, x2, y2);
            ReadPoint(line, 5, x3, y3);
            // The perpendicular bisectors of p1p2 and p2p3 meet at the centre.
            const double ax = x2 - x1, ay = y2 - y1, bx = x3 - x2, by = y3 - y2;
            const double det = ax * by - ay * bx;
            // The tolerance grows with the squared lengths, so the test works alike for small and
            // large figures. Three equal points give 0 on both sides, which is why the comparison
            // includes equality.
            if (std::fabs(det) <= 1e-12 * (ax * ax + ay * ay + bx * bx + by * by))
                return true;  // collinear points make no circle
            const double c1 = (ax * (x1 + x2) + ay * (y1 + y2)) / 2,
                         c2 = (bx * (x2 + x3) + by * (y2 + y3)) / 2;
            // Cramer's rule on the two bisector equations. For (2,0), (1,1), (0,0): det = 2, c1 =
            // c2 = -1, so cx = (1 + 1) / 2 = 1 and cy = (1 - 1) / 2 = 0.
            const double cx = (c1 * by - ay * c2) / det, cy = (ax * c2 - c1 * bx) / det;
            Header(4, m_s.pen, m_s.lineType);
            m_window.gsSetArc(x2, y2, cx, cy, x2, y2, 0, 1, 0);
            return Add();
        }
        case 35:
            ReadPoint(line, 1, x1, y1);
            ReadPoint(line, 3, x2, y2);
            Header(3, m_s.pen, m_s.lineType);
            m_window.gsSetLine(x1, y1, x2, y2);
            return Add();
        case 37:
            ReadPoint(line, 1, x1, y1);
            ReadPoint(line, 3, x2, y2);
            ReadPoint(line, 5, x3, y3);
            Header(4, m_s.pen, m_s.lineType);
            // The record gives the centre first, then start and end, while the call takes start,
            // centre, end.
            m_window.gsSetArc(x2, y2, x1, y1, x3, y3, 0, 1, 0);
            return Add();
        case 38: {
            ReadPoint(line, 1, x1, y1);
            const double r = line.Number(3);
            // The angles do not pass through RotatePoint(), so the drawing's rotation is added
            // here to keep them in step with the rotated centre.
            const double a1 = Radians(line.Number(4) + m_s.angle), a2 = Radians(line.Number(5) + m_s.angle);
            // With coordinates 1 both ends move to the opposite side of the centre: centre (10,
            // 10), radius 5 and angle 0 give a start of (5, 10) instead of (15, 10).
            const double sign = m_s.coordinates == 1 ? -1 : 1;
            Header(4, m_s.pen, m_s.lineType);
            m_window.gsSetArc(x1 + sign * r * std::cos(a1), y1 + sign * r * std::sin(a1), x1, y1,
                              x1 + sign * r * std::cos(a2), y1 + sign * r * std::sin(a2), 0, 1, 0);
            return Add();
        }
        case 39: {
            ReadPoint(line, 1, x1, y1);
            const double r = line.Number(3);
            Header(4, m_s.pen, m_s.lineType);
            // Start and end are the same point, as for code 33, to ask for a whole circle. The
            // offset needs no rotation, since any point on the circle will do.
            m_window.gsSetArc(x1 + r, y1, x1, y1, x1 + r, y1, 0, 1, 0);
            return Add();
        }
        case 40:
        case 45: {
            ReadPoint(line, 1, x1, y1);
            if (code == 45)
                m_s.identifier = line.Integer(3);
            Header(3, m_s.pen, m_s.lineType);
            m_window.gsSetLine(x1, y1, x1, y1);
            // The header has taken the identifier by now; clearing it keeps it off the entities
            // that follow.
            m_s.identifier = 0;
            return Add();
        }
        case 36:
            return Polyline(line);
        case 55:
            return Spline(line);
        case 75:
            return Text(line);
        case 95:
            return Leader(line);
        default:
            return true;
    }
}

// The opening record holds only the count, and each point follows on its own line. With a limit of
// 4 and 6 points, the first part holds points 1 to 4 and the second 4 to 6, the shared point
// keeping the line unbroken.
bool tZdxReader::Polyline(const tZdxLine& first) {
    const int count = first.Integer(1);
    const int limit = m_window.gsGetEffectiveVertexCount();
    bool pending = false;  // the buffer holds a polyline not yet added
    int vertices = 0;
    double lastX = 0, lastY = 0;
    tZdxLine line("");
    for (int i = 0; i < count; ++i) {
        if (!Next(line))
            return EndOfFile();
        if (line.Code() != 36)
            return Redispatch(line, "Not enough vertex points for polyline");
        double x = 0, y = 0;
        ReadPoint(line, 1, x, y);
        if (!pending) {
            Header(36, m_s.pen, m_s.lineType);
            m_window.gsSetPolylineheader(0, 0, 0, 0, m_s.width, 0);
            vertices = 0;
            // A part after a split goes on from where the last one ended.
            if (i > 0) {
                m_window.gsSetPolyvertex(lastX, lastY, 0, 0, 0, 0);
                ++vertices;
            }
            pending = true;
        }
        m_window.gsSetPolyvertex(x, y, 0, 0, 0, 0);
        lastX = x, lastY = y;
        // Splits only if more points follow; the final part is added by the return at the end.
        if (++vertices >= limit && i + 1 < count) {
            if (!Add())
                return false;
            pending = false;
        }
    }
    return pending ? Add() : true;
}

bool tZdxReader::Spline(const tZdxLine& first) {
    const int count = first.Integer(1);
    Header(36, m_s.splinePen, m_s.splineLineType);
    m_window.gsSetPolylineheader(1, m_s.splineClosed, 0, 0, m_s.width, 0);
    tZdxLine line("");
    for (int i = 0; i < count; ++i) {
        if (!Next(line))
            return EndOfFile();
        if (line.Code() != 55)
            return Redispatch(line, "Not enough vertex points for spline");
        double x = 0, y = 0;
        ReadPoint(line, 1, x, y);
        m_window.gsSetPolyvertex(x, y, m_s.width, m_s.width, 0, 0);  // beyond the limit: refused, dropped
    }
    // A count of 0 leaves a header without points, which is not added.
    return count > 0 ? Add() : true;
}

bool tZdxReader::Text(const tZdxLine& first) {
    double x = 0, y = 0;
    ReadPoint(first, 1, x, y);
    const int count = first.Integer(3);
    std::string text;
    bool truncated = false;
    tZdxLine line("");
    for (int i = 0; i < count; ++i) {
        if (!Next(line))
            return EndOfFile();
        // After the cut the remaining lines are still read, so that they are not taken for
        // records, and the message appears once per entity.
        if (!truncated) {
            const std::string piece = line.Text();
            if (text.size() + piece.size() > kTextCapacity - 2) {
                if (!m_dry)
                    MessageBox(m_window.GetSafeHwnd(),
                               "A text entity has exceeded the available text capacity\nText item will be "
                               "truncated",
                               "Error", MB_OK | MB_ICONWARNING);
                // Cutting to 3981 leaves room for the 17 characters of the marker: 3981 + 17 =
                // 3998.
                if (text.size() > 3982)
                    text.resize(3981);
                text += kTruncated;
                truncated = true;
            } else {
                text += piece;
                // Lines are joined with the two characters backslash and n, and none follows the
                // last line.
                if (count > 1 && i + 1 < count)
                    text += "\\n";
            }
        }
        if (line.Code() != 75)
            return Redispatch(line, "Not enough text lines for entity");
    }
    if (m_s.styleChanged || count > 1) {
        int justification = m_s.justification;
        bool set = true;
        // Text of several lines is set with a top justification, and the one asked for is
        // remembered so the shift below can make up for it. The font is set again only if the
        // style or that justification has changed.
        if (count > 1) {
            set = m_s.styleChanged || m_s.justification != m_s.lastMultiJustification;
            if (set) {
                m_s.lastMultiJustification = m_s.justification;
                justification = TopOfColumn(m_s.justification);
            }
        } else {
            // A single line with a new style uses its own justification, so no shift applies.
            // Without a new style this branch is not reached: the top-justified font is still in
            // force and the shift goes on applying.
            m_s.lastMultiJustification = -1;
        }
        if (set)
            m_window.gsSetFont("Arial", m_s.textPen, m_s.textHeight, 0, m_s.textAngle,
                               static_cast<short>(justification), 1.0f, 0, 1, 0);
        m_s.styleChanged = false;
    }
    const int last = m_s.lastMultiJustification;
    // Only the lower two rows need a shift: justification 1 moves the point by a full text height,
    // 2 by half of it, and 3 is at the top already.
    if (last >= 1 && last <= 9 && (last - 1) % 3 != 2) {
        const double h = m_s.textHeight / (m_s.unitFactor * 10.0) * ((last - 1) % 3 == 0 ? 1.0 : 0.5);
        const double a = Radians(m_s.textAngle / 10.0);
        const double sign = m_s.coordinates == 1 ? -1 : 1;
        // Moves at right angles to the text direction. At angle 0 and height 2.5, justification 1
        // raises y by 2.5, or lowers it by that much with coordinates 1.
        x -= sign * h * std::sin(a);
        y += sign * h * std::cos(a);
    }
    Header(6, m_s.textPen, m_s.lineType);
    cadZdxSpecialChars(text);
    m_window.gsSetText(x, y, text.c_str());
    return Add();
}

bool tZdxReader::Leader(const tZdxLine& first) {
    const int count = first.Integer(1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    tZdxLine line("");
    for (int i = 0; i < count; ++i) {
        if (!Next(line))
            return EndOfFile();
        if (line.Code() != 95)
            return Redispatch(line, "Not enough points for leader line");
        double x = 0, y = 0;
        ReadPoint(line, 1, x, y);
        if (i == 0) {
            x1 = x2 = x, y1 = y2 = y;
            continue;
        }
        x2 = x, y2 = y;
        // With more than two points every segment is drawn as a line; with exactly two the arrow
        // alone is enough.
        if (count > 2) {
            Header(3, m_s.arrowPen, m_s.arrowLineType);
            m_window.gsSetLine(x1, y1, x2, y2);
            if (!Add())
                return false;
        }
        // Not advanced at the last point, so (x1, y1) to (x2, y2) is still the final segment when
        // the arrow is set.
        if (i + 1 < count)
            x1 = x2, y1 = y2;
    }
    if (count < 2)
        return true;  // no points of its own make no arrow
    Header(10, m_s.arrowPen, m_s.arrowLineType);
    m_window.gsSetArrow(x1, y1, x2, y2, m_s.headLength, m_s.headWidth, m_s.blob ? 1 : 0, m_s.slash ? 1 : 0,
                        static_cast<short>(m_s.arrowPen));
    return Add();
}

// Puts the perimeter between two objects: one marked as hatch at the point from the last code 106
// record, and afterwards an ordinary one at the last insertion point, for the entities that
// follow.
bool tZdxReader::Hatch(const tZdxLine& first) {
    Header(2, m_s.hatchPen, m_s.hatchLineType);
    m_window.gsSetObject(m_s.parent.c_str(), m_s.name.c_str(), 1, m_s.hatchX, m_s.hatchY, 1, 1, 0, 0, 0,
                         m_s.layer, 1);
    if (!Add())
        return false;
    const int count = first.Integer(1);
    double x1 = 0, y1 = 0, cx = 0, cy = 0;
    bool centre = false;
    short reverse = 0;
    tZdxLine line("");
    for (int i = 0; i < count; ++i) {
        if (!Next(line))
            return EndOfFile();
        if (line.Code() != 105)
            return Redispatch(line, "Not enough points for hatch perimeter");
        double x = 0, y = 0;
        ReadPoint(line, 1, x, y);
        // 0 and 2 start a contour, 1 and 3 draw to the point, 4 and 5 give the centre for the next
        // draw. The sequence 0 (0,0), 1 (10,0), 4 (10,5), 1 (10,10) makes a line and then a
        // reversed arc.
        switch (line.Integer(3)) {
            case 0:
            case 2:
                x1 = x, y1 = y, centre = false;
                break;
            case 1:
            case 3:
                if (centre) {
                    Header(4, m_s.hatchPen, m_s.hatchLineType);
                    m_window.gsSetArc(x1, y1, cx, cy, x, y, reverse, 1, 0);
                } else {
                    Header(3, m_s.hatchPen, m_s.hatchLineType);
                    m_window.gsSetLine(x1, y1, x, y);
                }
                if (!Add())
                    return false;
                // The end becomes the next start, and the centre is used up, so the following
                // segment is straight unless it brings its own.
                x1 = x, y1 = y, centre = false;
                break;
            case 4:
            case 5:
                cx = x, cy = y, centre = true, reverse = line.Integer(3) == 4 ? 1 : 0;
                break;
            default:
                break;
        }
    }
    Header(2, m_s.pen, m_s.lineType);
    m_window.gsSetObject(m_s.parent.c_str(), m_s.name.c_str(), 0, m_s.insertX, m_s.insertY, 1, 1, 0, 0, 0, 0,
                         0);
    return Add();
}

// Returns 1 when the file was read, 0 when it could not be opened or reading stopped, and -1 when
// ClearToNewDrawing() returned -1.
int cadImportZdx(CCadWindow& window, const std::string& path, bool clear) {
    std::vector<std::string> lines;
    if (!cadReadZdxLines(path, lines))
        return 0;
    // A file cut inside an entity is refused before the drawing changes.
    tZdxReader check(window, path, lines, true);
    // Only a cut entity refuses the file here; the line number tells this apart from other reasons
    // for a result of 0.
    if (check.Run() == 0 && check.CutAt() != 0) {
        char text[600];
        std::snprintf(text, sizeof text,
                      "Unexpected EOF while reading file %s: the entity of line %zu ends early", path.c_str(),
                      check.CutAt());
        MessageBox(window.GetSafeHwnd(), text, "Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (clear && window.ClearToNewDrawing(true) == -1)
        return -1;
    cadSetWaitCursor(true);
    window.gsSetProgress(0, 0, "Loading Zeddix ZDX file");
    // A new reader is needed, because the checking pass has used up its position and changed its
    // settings.
    tZdxReader reader(window, path, lines, false);
    const int result = reader.Run();
    // Progress and cursor are reset whatever the result, while the redraw below is kept for a
    // complete read.
    window.gsSetProgress(0, 0, nullptr);
    window.gsSetCursor(nullptr);
    cadSetWaitCursor(false);
    if (result == 1) {
        window.gsSetViewDirty(true);
        window.gsRedraw();
    }
    return result;
}
