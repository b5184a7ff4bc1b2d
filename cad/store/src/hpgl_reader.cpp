/*
 * Turns an HPGL plot file into lines, arcs and labels for a sink. cadReadHpgl takes the file token
 * by token and hands each token to RunToken, which works through the instructions in it and passes
 * coordinates through the plotter scaling before they reach the sink. Pen, line type and label
 * settings belong to one conversion, but the scaling, the pen position and the text position live
 * in cadHpglScaling. That state is shared, so two conversions must not run interleaved. Tokens
 * with an unknown instruction are counted, from which cadHpglRecognisedShare makes a percentage.
 */
#include "cad/store/hpgl_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "cad/base/plotter_language.h"
#include "hpgl_tokens.h"

namespace {

constexpr char kLabelTerminator = 3;  // ETX
constexpr double kLargestCoordinate = 32000;
constexpr double kLargestArcCentre = 400000;
// 180 divided by pi: multiplying by it gives degrees, dividing gives radians.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr std::size_t kLongestLabel = 127;
constexpr std::size_t kLongestWord = 79;
// A long polyline-encoded token moves its rest to the front once parsing passes this.
constexpr std::size_t kContinueAfter = 10210;

// The limit itself is still inside. A NaN fails both comparisons and so counts as outside.
bool Inside(double x, double y, double limit) {
    return std::abs(x) <= limit && std::abs(y) <= limit;
}

void SkipBlanks(const char*& p) {
    while (*p == ' ')
        ++p;
}

// Up to count numbers of an instruction's parameters; how many were read. A
// value that is no finite number ("nan", "inf", 1e999) ends them: nothing
// could be placed or sized by it.
int ReadNumbers(const char*& p, double* values, int count) {
    // Numbers are parsed in pairs, so with an odd count the second number of the last pair is
    // dropped: three values take one full pair and the first half of the next.
    int read = 0;
    while (read < count) {
        double a = 0, b = 0;
        const int n = cadParseXY(p, a, b);
        if (n < 1 || !std::isfinite(a))
            break;
        values[read++] = a;
        if (n < 2 || read == count || !std::isfinite(b))
            break;
        values[read++] = b;
    }
    return read;
}

// One whole-number parameter (pen, line type, label origin): false without
// one, or for one beyond the range of int, which no plotter numbers.
bool ReadWholeNumber(const char*& p, int& value) {
    double v = 0;
    // The comparison is negated so that a NaN would be refused too. It must come before the cast,
    // which is undefined for values outside int. The cast cuts toward zero: 2.7 becomes 2.
    if (ReadNumbers(p, &v, 1) != 1 || !(std::fabs(v) < 2147483648.0))
        return false;
    value = static_cast<int>(v);
    return true;
}

// Up to two parameters into first and second; those not given keep their values.
void ReadPair(const char*& p, double& first, double& second) {
    double v[2];
    const int n = ReadNumbers(p, v, 2);
    if (n >= 1)
        first = v[0];
    if (n == 2)
        second = v[1];
}

// The plot state of one file; the plotter's own lives in cadHpglScaling.
class tHpglConversion {
public:
    // Files under 2000 bytes have few tokens, so their progress moves in steps of 10 instead of 1.
    tHpglConversion(tHpglSink& sink, double drawingScale, std::int64_t size)
        : m_sink(sink), m_scale(drawingScale), m_size(size), m_step(size < 2000 ? 10 : 1) {
        // Only the drawing scale is set here; the other shared plotter values are taken over as
        // they stand.
        Plotter().drawingScale = drawingScale;
    }

    // Runs the instructions of one token; the count of those not recognised.
    int RunToken(tHpglTokens& tokens, bool full);
    // The progress follows the file offset the tokens have reached.
    void Advance(const tHpglTokens& tokens);

private:
    static tHpglScaling& Plotter() { return cadHpglScaling(); }
    void Convert(double x, double y, double world[2]) const {
        const double plotter[2] = {x, y};
        cadHpglToDrawing(plotter, world);
    }
    // Moves the text position along with the pen, so a label after a move starts at the pen.
    void MovePen(const double world[2]) {
        Plotter().currentX = Plotter().textX = world[0];
        Plotter().currentY = Plotter().textY = world[1];
    }
    // Draws without moving the pen; callers follow it with MovePen, in that order, since the line
    // starts at the old position.
    void LineTo(const double world[2]) {
        AddLine(Plotter().currentX, Plotter().currentY, world[0], world[1]);
    }
    // Scaling can carry a point past every number; such an element is left out.
    void AddLine(double x1, double y1, double x2, double y2) {
        if (Finite({x1, y1, x2, y2}))
            m_sink.Line(x1, y1, x2, y2, m_pen, m_lineType);
    }
    void AddArc(double sx, double sy, double cx, double cy, double ex, double ey, bool clockwise) {
        if (Finite({sx, sy, cx, cy, ex, ey}))
            m_sink.Arc(sx, sy, cx, cy, ex, ey, clockwise, m_pen, m_lineType);
    }
    static bool Finite(std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    }
    // PU, PD, PA and PR: each pair of the instruction.
    template <typename OnPair>
    void Pairs(const char*& p, OnPair onPair) {
        // A lone number without a partner ends the loop without a call. So does any character
        // after a pair that can't open a number here, which leaves p at the next instruction.
        for (;;) {
            double x = 0, y = 0;
            if (cadParseXY(p, x, y) < 2)
                return;
            onPair(x, y);
            SkipBlanks(p);
            if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '+' && *p != '-')
                return;
        }
    }
    void Plot(const char*& p, bool drawsWhenDown);
    void EdgeRectangle(const char*& p);
    void Scale(const char*& p);
    void Label(const std::string& text);
    void ArcAbsolute(const char*& p);
    void Circle(const char*& p);
    void Encoded(tHpglTokens& tokens, std::size_t at, bool full);
    bool Decode(const std::string& token, std::size_t& i, long long& value) const;

    // Borrowed from the caller and must outlive the conversion.
    tHpglSink& m_sink;
    double m_scale;
    std::int64_t m_size;
    int m_progress = 0, m_step;
    std::int32_t m_pen = 1;
    bool m_penDown = false;
    int m_lineType = 1, m_lineTypeNumber = 1;
    double m_labelWidth = 0.2, m_labelHeight = 0.3;  // centimetres
    double m_run = 1, m_rise = 0, m_labelAngle = 0;  // degrees
    double m_slant = 0;
    // In the form the LO instruction stores: 11 is what "LO1" gives.
    int m_labelOrigin = 11;
    double m_spaces = 0, m_lines = 0;
};

void tHpglConversion::Advance(const tHpglTokens& tokens) {
    // Grows by one step a call at most, so a long token is caught up with over later calls. In a
    // file of 1000 bytes at offset 500 the target is 50, and the value goes 10, 20 and so on up to
    // it. An unknown size of 0 skips the division.
    if (m_size > 0 && m_progress < tokens.Offset() * 100 / m_size)
        m_progress += m_step;
    m_sink.Progress(m_progress);
}

void tHpglConversion::Plot(const char*& p, bool drawsWhenDown) {
    Pairs(p, [&](double x, double y) {
        if (!Inside(x, y, kLargestCoordinate)) {
            // Lifting the pen keeps the next point from being joined to the last one before the
            // gap. The following pairs then only move, until a pen-down instruction.
            m_penDown = false;
            return;
        }
        double world[2];
        Convert(x, y, world);
        if (drawsWhenDown && m_penDown)
            LineTo(world);
        MovePen(world);
    });
}

void tHpglConversion::EdgeRectangle(const char*& p) {
    double x = 0, y = 0;
    if (cadParseXY(p, x, y) < 2 || !Inside(x, y, kLargestCoordinate))
        return;
    double corner[2];
    Convert(x, y, corner);
    // The four sides run from the pen position to the given corner and back, whether the pen is up
    // or down. The pen stays where it was; only the text position goes to the far corner.
    const double x1 = Plotter().currentX, y1 = Plotter().currentY;
    AddLine(x1, y1, corner[0], y1);
    AddLine(corner[0], y1, corner[0], corner[1]);
    AddLine(corner[0], corner[1], x1, corner[1]);
    AddLine(x1, corner[1], x1, y1);
    Plotter().textX = corner[0];
    Plotter().textY = corner[1];
}

void tHpglConversion::Scale(const char*& p) {
    tHpglScaling& s = Plotter();
    // The factors are user units per plotter unit, taken from P1 and P2 as they stand now. With P1
    // at 0,0 and P2 at 10000,5000, "SC0,100,0,50" gives 100 / 10000 = 0.01 for x and 50 / 5000 =
    // 0.01 for y.
    double v[4];
    // An empty user window would divide by zero: it switches scaling off like a missing one.
    if (ReadNumbers(p, v, 4) == 4 && s.p2x != s.p1x && s.p2y != s.p1y && v[1] != v[0] && v[3] != v[2]) {
        s.userScaling = true;
        s.userMinX = v[0];
        s.userMaxX = v[1];
        s.userMinY = v[2];
        s.userMaxY = v[3];
        s.factorX = (v[1] - v[0]) / (s.p2x - s.p1x);
        s.factorY = (v[3] - v[2]) / (s.p2y - s.p1y);
    } else {
        s.userScaling = false;
        s.userMinX = s.userMinY = 0;
        s.userMaxX = s.userMaxY = 1;
        s.factorX = s.factorY = 1;
    }
}

// Moves p behind the whole word even when the returned copy is cut to kLongestWord, so the next
// call starts at the next word.
std::string FirstWord(const char*& p) {
    while (*p == ' ')
        ++p;
    const char* start = p;
    while (*p != '\0' && *p != ' ')
        ++p;
    return std::string(start, std::min<std::size_t>(static_cast<std::size_t>(p - start), kLongestWord));
}

void tHpglConversion::Label(const std::string& text) {
    // A label that begins with "!!!" is a message to the sink and is not drawn, even when its verb
    // is unknown or its name is missing. The verb may be in either case; the name keeps its
    // spelling.
    if (text.compare(0, 3, "!!!") == 0) {
        const char* p = text.c_str() + 3;
        std::string verb = FirstWord(p);
        const std::string name = FirstWord(p);
        for (char& c : verb)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (verb == "NEWLAYER" && !name.empty())
            m_sink.NewLayer(name);
        else if (verb == "STARTOBJ" && !name.empty())
            m_sink.StartObject(name);
        return;
    }
    tHpglLabel label;
    label.x = Plotter().textX;
    label.y = Plotter().textY;
    label.text = text.substr(0, kLongestLabel);
    label.origin = m_labelOrigin;
    // Centimetres are rounded to hundredths and then enlarged by half: the default 0.3 gives 30
    // and a height of 45.
    const double height = std::floor(m_labelHeight * 100 + 0.5) * 1.5;
    // Must come before the cast to float below, which is undefined for a value beyond the range of
    // float. The negated form also catches a NaN height.
    if (!Finite({label.x, label.y}) || !(std::fabs(height) <= std::numeric_limits<float>::max()))
        return;  // placed or sized past every number
    // The direction 1,1 gives 45 degrees and is stored as 450.
    label.angleTenths = static_cast<int>(std::lround(m_labelAngle * 10));
    label.height = static_cast<float>(height);
    label.pen = m_pen;
    label.italic = m_slant != 0;
    m_sink.Label(label);
}

// Zero counts as positive, so the product in ArcAbsolute can't wipe out a sweep.
int Sign(double v) {
    return v < 0 ? -1 : 1;
}

void tHpglConversion::ArcAbsolute(const char*& p) {
    tHpglScaling& s = Plotter();
    s.relative = false;
    double v[3];
    // The numbers are read before the pen is tested, so p passes the parameters even when nothing
    // is drawn.
    if (ReadNumbers(p, v, 3) < 3 || !Inside(v[0], v[1], kLargestArcCentre) || !m_penDown)
        return;
    // Each mirrored axis turns the sense of rotation round. If only P2 lies left of P1, a sweep of
    // 90 becomes -90 and the arc runs clockwise; two mirrored axes cancel out.
    const double sweep = v[2] * Sign(s.p2x - s.p1x) * Sign(s.p2y - s.p1y) * Sign(s.userMaxX - s.userMinX) *
                         Sign(s.userMaxY - s.userMinY);
    double centre[2];
    Convert(v[0], v[1], centre);
    // The radius comes from the distance between pen and centre. With the pen at 10,0, the centre
    // at 0,0 and a sweep of 90, the radius is 10, the start angle 0 and the end point 0,10, where
    // the pen is left.
    const double radius = std::hypot(s.currentX - centre[0], s.currentY - centre[1]);
    const double start = std::atan2(s.currentY - centre[1], s.currentX - centre[0]) * kDegreesPerRadian;
    const double end = (start + sweep) / kDegreesPerRadian;
    const double ex = centre[0] + radius * std::cos(end), ey = centre[1] + radius * std::sin(end);
    AddArc(s.currentX, s.currentY, centre[0], centre[1], ex, ey, sweep < 0);
    s.currentX = ex;
    s.currentY = ey;
}

void tHpglConversion::Circle(const char*& p) {
    double r = 0;
    if (ReadNumbers(p, &r, 1) < 1)
        return;
    const tHpglScaling& s = Plotter();
    // Dividing by factorX turns user units into plotter units: a radius of 10 at 0.01 is 1000 of
    // them. The arc then starts and ends at the same point, which stands for the full circle.
    const double radius = r / (s.factorX * kHpglUnitsPerMm) * m_scale;
    AddArc(s.textX + radius, s.textY, s.textX, s.textY, s.textX + radius, s.textY, false);
}

// A number of polyline-encoded data: digit bytes, then one end byte.
bool tHpglConversion::Decode(const std::string& token, std::size_t& i, long long& value) const {
    const bool seven = Plotter().sevenBit;
    // The lowest digit comes first, and the end byte carries the highest one. With eight bits the
    // bytes 67 and 192 give 4 + 1 * 64 = 68. The lowest bit is the sign, so 68 means 34 and 69
    // means -34.
    const unsigned base = seven ? 32 : 64, lastDigit = seven ? 94 : 126;
    const unsigned firstEnd = seven ? 95 : 191, lastEnd = seven ? 126 : 254;
    unsigned long long sum = 0, weight = 1;
    int digits = 0;
    while (i < token.size()) {
        const unsigned b = static_cast<unsigned char>(token[i]);
        if (b >= 63 && b <= lastDigit) {
            // Ten digits of six bits take 60 bits, so sum and weight can't overflow. Further
            // digits are still stepped over, so that the end byte is found.
            if (++digits <= 10) {  // more would pass any coordinate a plotter takes
                sum += (b - 63) * weight;
                weight *= base;
            }
            ++i;
        } else if (b >= firstEnd && b <= lastEnd) {
            if (digits < 10)
                sum += (b - firstEnd) * weight;
            ++i;
            value = (sum & 1) != 0 ? -static_cast<long long>((sum - 1) / 2) : static_cast<long long>(sum / 2);
            return true;
        } else {
            // Leaves i on the foreign byte; the caller decides whether to step over it.
            return false;
        }
    }
    return false;
}

void tHpglConversion::Encoded(tHpglTokens& tokens, std::size_t i, bool full) {
    tHpglScaling& s = Plotter();
    m_penDown = true;
    s.relative = true;
    bool liftNext = false, absoluteNext = false;
    for (;;) {
        // A full token is only part of the instruction. The parsed bytes are erased and Continue
        // brings in more, so i restarts at 0 and the token is fetched anew below.
        if (full && i > kContinueAfter) {
            tokens.Token().erase(0, i);
            i = 0;
            full = tokens.Continue() == tHpglTokens::Read::Full;
            Advance(tokens);
        }
        const std::string& token = tokens.Token();
        if (i >= token.size())
            return;
        long long number = 0;
        switch (cadPeFlag(token.c_str() + i)) {
            case '7':
                s.sevenBit = true;
                ++i;
                continue;
            case ':':
                ++i;
                // Pen numbers above 1 are lowered by one: 3 selects pen 2, while 1 and 0 stay as
                // they are.
                if (Decode(token, i, number))
                    m_pen = static_cast<std::int32_t>(number > 1 ? number - 1 : number);
                continue;
            case '<':
                liftNext = true;
                ++i;
                continue;
            case '=':
                absoluteNext = true;
                ++i;
                continue;
            case '>':
                ++i;
                Decode(token, i, number);  // the fractional setting is not applied
                continue;
            default:
                break;
        }
        // Bytes below 63 that are no flag, such as line ends, can't start a number and are
        // skipped.
        if (static_cast<unsigned char>(token[i]) < 63) {
            ++i;
            continue;
        }
        long long x = 0, y = 0;
        if (!Decode(token, i, x)) {
            ++i;
            continue;
        }
        if (i < token.size() && token[i] == ',')
            ++i;
        // An x without its y ends the instruction, with nothing drawn for it.
        if (i >= token.size() || static_cast<unsigned char>(token[i]) < 63 || !Decode(token, i, y))
            return;
        // A pair outside the range neither draws nor moves, but it still uses up the flags set
        // before it.
        if (Inside(static_cast<double>(x), static_cast<double>(y), kLargestCoordinate)) {
            // The absolute flag holds for one pair. Relative mode has to be set before Convert and
            // is restored after the pair.
            s.relative = !absoluteNext;
            double world[2];
            Convert(static_cast<double>(x), static_cast<double>(y), world);
            if (!liftNext)
                LineTo(world);
            MovePen(world);
        }
        m_penDown = true;
        s.relative = true;
        liftNext = absoluteNext = false;
    }
}

// Only the text is raised to upper case, so name must be given in capitals. Reading p[1] needs
// p[0] not to be the terminating null.
bool IsCommand(const char* p, const char* name) {
    return std::toupper(static_cast<unsigned char>(p[0])) == name[0] &&
           std::toupper(static_cast<unsigned char>(p[1])) == name[1];
}

// Recognised instructions that change nothing here.
constexpr const char* kIgnored[] = {"CS", "CA", "SS", "SA", "IN", "VS", "NR", "PT", "PW", "RF",
                                    "IW", "PM", "FP", "UL", "NP", "LA", "PP", "TR", ".."};

int tHpglConversion::RunToken(tHpglTokens& tokens, bool full) {
    const std::string& token = tokens.Token();
    const char* p = token.c_str();
    SkipBlanks(p);
    int unrecognised = 0;
    // A single character left over can't be an instruction and ends the token without being
    // counted.
    while (p[0] != '\0' && p[1] != '\0') {
        const char* command = p;
        p += 2;
        tHpglScaling& s = Plotter();
        double v[2] = {0, 0};
        if (command[0] == '@' && std::toupper(static_cast<unsigned char>(command[1])) == 'P') {
            return unrecognised;
        } else if (IsCommand(command, "PU")) {
            m_penDown = false;
            Plot(p, false);
        } else if (IsCommand(command, "PD")) {
            m_penDown = true;
            Pairs(p, [&](double x, double y) {
                if (!Inside(x, y, kLargestCoordinate))
                    return;
                double world[2];
                Convert(x, y, world);
                LineTo(world);
                MovePen(world);
            });
        } else if (IsCommand(command, "PA")) {
            s.relative = false;
            Plot(p, true);
        } else if (IsCommand(command, "PR")) {
            s.relative = true;
            Plot(p, true);
        } else if (IsCommand(command, "PE")) {
            // Encoded may erase and refill the token, after which p no longer points into valid
            // text. Nothing may be parsed from it afterwards.
            Encoded(tokens, static_cast<std::size_t>(p - token.c_str()), full);
            return unrecognised;
        } else if (IsCommand(command, "LB")) {
            // The label takes the rest of the token, letters included, so no instruction can
            // follow it here.
            std::string text(p);
            if (!text.empty() && text.back() == kLabelTerminator)
                text.pop_back();
            Label(text);
            return unrecognised;
        } else if (IsCommand(command, "IP")) {
            double ip[4];
            // Values that are missing keep their old setting: "IP0,0" moves P1 and leaves P2
            // alone.
            const int n = ReadNumbers(p, ip, 4);
            double* targets[4] = {&s.p1x, &s.p1y, &s.p2x, &s.p2y};
            for (int k = 0; k < n; ++k)
                *targets[k] = ip[k];
        } else if (IsCommand(command, "SC")) {
            Scale(p);
        } else if (IsCommand(command, "SP")) {
            int pen = 0;
            if (ReadWholeNumber(p, pen))
                m_pen = pen;
        } else if (IsCommand(command, "LT")) {
            int number = -1;
            // Without a number the type becomes -1, which cadHpglNativeLineType maps to 1. A
            // negative type is used by its magnitude.
            number = ReadWholeNumber(p, number) ? std::abs(number) : -1;
            if (number != m_lineTypeNumber) {
                m_lineTypeNumber = number;
                m_lineType = cadHpglNativeLineType(number);
            }
        } else if (IsCommand(command, "EA")) {
            s.relative = false;
            EdgeRectangle(p);
        } else if (IsCommand(command, "ER")) {
            EdgeRectangle(p);
        } else if (IsCommand(command, "SI")) {
            ReadPair(p, m_labelWidth, m_labelHeight);
        } else if (IsCommand(command, "SL")) {
            if (ReadNumbers(p, v, 1) == 1)
                m_slant = v[0];
        } else if (IsCommand(command, "LO")) {
            ReadWholeNumber(p, m_labelOrigin);
            m_labelOrigin = m_labelOrigin < 10 ? m_labelOrigin + 10 : m_labelOrigin - 10;
        } else if (IsCommand(command, "DI")) {
            ReadPair(p, m_run, m_rise);
            m_labelAngle = std::atan2(m_rise, m_run) * kDegreesPerRadian;
        } else if (IsCommand(command, "CP")) {
            ReadPair(p, m_spaces, m_lines);
            const double cell = m_labelWidth * m_scale * 10 * 1.5;
            const double line = m_labelHeight * m_scale * 10 * 15 / 8;
            const double a = m_labelAngle / kDegreesPerRadian;
            s.textX += std::cos(a) * m_spaces * cell - std::sin(a) * m_lines * line;
            s.textY += std::sin(a) * m_spaces * cell + std::cos(a) * m_lines * line;
        } else if (IsCommand(command, "AA")) {
            ArcAbsolute(p);
        } else if (IsCommand(command, "CI")) {
            Circle(p);
        } else if (std::toupper(static_cast<unsigned char>(command[0])) == 'N' &&
                   std::isdigit(static_cast<unsigned char>(command[1]))) {
            return unrecognised;
        } else {
            bool known = false;
            for (const char* name : kIgnored)
                known = known || IsCommand(command, name);
            // An ignored or unknown instruction ends the token, as its parameters are not parsed.
            // A token therefore adds at most 1 to the count.
            return unrecognised + (known ? 0 : 1);
        }
        SkipBlanks(p);
        // A letter after the parameters starts the next instruction of the token.
        if (!std::isalpha(static_cast<unsigned char>(*p)))
            break;
    }
    return unrecognised;
}

}  // namespace

int cadHpglNativeLineType(int n) {
    static constexpr int kNative[] = {3, 3, 2, 7, 4, 4, 6};
    // Type 3 gives 7, for example; numbers outside 0 to 6 fall back to 1.
    return n >= 0 && n <= 6 ? kNative[n] : 1;
}

// The file stays open, since closing it is left to the caller.
tHpglCounts cadReadHpgl(std::FILE* file, std::int64_t size, double drawingScale, tHpglSink& sink) {
    tHpglCounts counts;
    tHpglTokens tokens(file, kLabelTerminator);
    tHpglConversion conversion(sink, drawingScale, size);
    for (;;) {
        const tHpglTokens::Read read = tokens.Next();
        if (read == tHpglTokens::Read::End)
            break;
        ++counts.tokens;
        // Asked before each token is run, so a stop takes effect between tokens. The token just
        // read has been counted already.
        if (sink.Stopped())
            break;
        conversion.Advance(tokens);
        counts.unrecognised += conversion.RunToken(tokens, read == tHpglTokens::Read::Full);
    }
    return counts;
}

double cadHpglRecognisedShare(const tHpglCounts& counts) {
    // An empty file gives 0 instead of dividing by zero. With 200 tokens, 10 of them unrecognised,
    // the result is 95.
    if (counts.tokens == 0)
        return 0;
    return (1.0 - static_cast<double>(counts.unrecognised) / static_cast<double>(counts.tokens)) * 100;
}
