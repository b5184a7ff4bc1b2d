/*
 * Turns PI and element rows into HALGN records, and such records back into PI rows. Writing walks
 * the PIs once with a second cursor in the element rows, and numbers straights and arcs in one
 * sequence. Reading remembers the last straight and the arc after it: when the next straight
 * arrives, the crossing of the two gives the PI and the arc its radius. A damaged value travels up
 * as an empty optional and makes the whole read return no rows, not a shortened alignment.
 */
#include "exchange/halgn_file.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "core/plane_functions.h"
#include "exchange/genio_format.h"

namespace {

constexpr const char* kLabel = "MC4M";

// Fields count from 1, as PIRow lays them out: on a PI row 2 is the radius, 5 and 6 the
// coordinates, and field 1 is the empty name.
double RowField(const std::string& row, int field) {
    return roadGenioNumber(roadGenioField(row, field));
}

bool IsCurveRow(const std::string& row) {
    return !row.empty() && row.front() == 'c';
}

bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

std::string Straight(int element, const std::string& from, const std::string& to) {
    return "301," + std::to_string(element) + ",SX,X1=" + roadGenioFixed(RowField(from, 5), 6) +
           ",Y1=" + roadGenioFixed(RowField(from, 6), 6) + ",X2=" + roadGenioFixed(RowField(to, 5), 6) +
           ",Y2=" + roadGenioFixed(RowField(to, 6), 6);
}

// The sign of the radius becomes the side, so the number written has none: -250 gives
// "LE,RA=250.000000" and 250 gives "RE,RA=250.000000".
std::string Arc(int element, double radius) {
    const bool left = radius < -1e-12;
    return "301," + std::to_string(element) + (left ? ",LE,RA=" : ",RE,RA=") +
           roadGenioFixed(left ? -radius : radius, 6);
}

// The curve rows are taken in order, one for each curved PI: an angle point
// (no radius) has no curve row, so the arc of the PI after it is not given
// to it.
void AppendElements(std::vector<std::string>& lines, int coordCode, const std::vector<std::string>& pis,
                    const std::vector<std::string>& elements) {
    std::size_t cursor = 0;
    int element = 1;
    for (std::size_t i = 0; i < pis.size(); ++i) {
        // Element rows that are not curves are passed over here, so the cursor stands on the next
        // unused curve row, or at the end, when an arc is wanted below.
        while (cursor < elements.size() && !IsCurveRow(elements[cursor]))
            ++cursor;
        if (i == 0) {
            // The first PI row holds the start chainage where later rows hold a radius, which is
            // why the curve test below looks at pis[i + 1] and so does not read row 0 as a curve.
            const std::string start = roadGenioFixed(RowField(pis[0], 2), 3);
            lines.push_back(std::string("300,LB=") + kLabel + ",SC=" + start + ",CF=" + start +
                            ",CE=" + std::to_string(coordCode) + ",TL=0.5");
        }
        if (i + 1 == pis.size())
            break;
        lines.push_back(Straight(element++, pis[i], pis[i + 1]));
        // The last PI ends the road and gets no arc, whatever its radius field holds. With PIs A,
        // B (radius 200), C (radius 0) and D, and one curve row, the elements are 1 A-B, 2 arc, 3
        // B-C, 4 C-D.
        const bool curvedPI = i + 2 < pis.size() && !IsZero(RowField(pis[i + 1], 2));
        if (curvedPI && cursor < elements.size())
            lines.push_back(Arc(element++, RowField(elements[cursor++], 3)));
    }
}

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Leg {
    Point from;
    Point to;
};

// Half the millimetre the rows keep.
constexpr double kCollinear = 0.0005;

// The cross product divided by the line's length, so the line must not be a single point; Crossing
// rules that out first. For a line from (0,0) to (10,0) and the point (5,0.0004) it gives 0.004 /
// 10 = 0.0004, which counts as on the line.
double DistanceFromLine(const Leg& line, const Point& p) {
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    return std::fabs(dx * (p.y - line.from.y) - dy * (p.x - line.from.x)) / std::hypot(dx, dy);
}

// The PI where the lines of two straights cross; none where they run on
// one line or side by side.
std::optional<Point> Crossing(const Leg& a, const Leg& b) {
    if (std::hypot(a.to.x - a.from.x, a.to.y - a.from.y) <= 1e-12)
        return std::nullopt;
    // Both ends of b must lie on a's line: one end alone is also near it where two straights
    // properly meet at a PI.
    if (DistanceFromLine(a, b.from) <= kCollinear && DistanceFromLine(a, b.to) <= kCollinear)
        return std::nullopt;
    Point p;
    if (!corePlane::LineCrossing(a.from.x, a.from.y, a.to.x, a.to.y, b.from.x, b.from.y, b.to.x, b.to.y, p.x,
                                 p.y) ||
        !std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

// The one transition length fills both transition fields, and the leading comma leaves the name
// empty.
std::string PIRow(double radius, double transition, const Point& p) {
    return "," + roadGenioFixed(radius, 3) + "," + roadGenioFixed(transition, 3) + "," +
           roadGenioFixed(transition, 3) + "," + roadGenioFixed(p.x, 3) + "," + roadGenioFixed(p.y, 3) +
           ",0.000";
}

// A value after "=" that a record may leave out (0), but not give damaged;
// none for a damaged one.
std::optional<double> ValueOrZero(std::optional<std::string_view> field) {
    if (!field || field->find('=') == std::string_view::npos)
        return 0.0;
    return roadGenioReadValue(field);
}

// A straight's two points, none unless all four values are there: a cut
// or damaged record would put a PI where the file never had one.
std::optional<Leg> StraightRead(std::string_view data) {
    // The first value is read as a bare number and the other three as values after an "=".
    const std::optional<double> values[] = {
        roadGenioReadNumber(roadGenioField(data, 1)), roadGenioReadValue(roadGenioField(data, 2)),
        roadGenioReadValue(roadGenioField(data, 3)), roadGenioReadValue(roadGenioField(data, 4))};
    for (const std::optional<double>& value : values)
        if (!value)
            return std::nullopt;
    return Leg{{*values[0], *values[1]}, {*values[2], *values[3]}};
}

// Leading zeros are accepted, so "0300" matches, while an empty field, a sign or a space does not.
// Stopping as soon as the value passes 300 keeps a long run of digits from overflowing the int.
bool IsWholeNumber300(std::optional<std::string_view> field) {
    if (!field || field->empty())
        return false;
    int value = 0;
    for (const char c : *field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > 300)
            return false;
    }
    return value == 300;
}

}  // namespace

std::vector<std::string> roadHalgnLines(const std::string& roadName, int coordCode,
                                        const std::vector<std::string>* pis,
                                        const std::vector<std::string>* elements) {
    std::vector<std::string> lines{"MOSS",
                                   "EDIT," + roadName,
                                   std::string("004,3=") + kLabel,
                                   "004,3=GC4M",
                                   "999",
                                   "HALGN," + roadName + "," + roadName};
    // The header alone goes out without the closing "999", which belongs to the alignment block.
    if (pis == nullptr || elements == nullptr)
        return lines;
    AppendElements(lines, coordCode, *pis, *elements);
    lines.push_back("999");
    return lines;
}

std::vector<std::string> roadReadHalgn(const std::vector<GenioLine>& lines) {
    std::size_t at = 0;
    while (at < lines.size() && !roadGenioFirstFieldIs(lines[at].key, "HALGN"))
        ++at;
    // The search goes on from the HALGN line, so a 300 record before it is not taken. If no HALGN
    // line was found, at is already at the end and this loop does nothing.
    while (at < lines.size() && !IsWholeNumber300(roadGenioField(lines[at].key, 1)))
        ++at;
    if (at >= lines.size())
        return {};
    const std::optional<double> start = ValueOrZero(roadGenioField(lines[at].Text(), 3));
    if (!start)
        return {};
    std::vector<std::string> rows;
    std::optional<Leg> previous;
    // The arc read since the last straight: its radius without sign and its
    // transition length; a straight after a straight has none.
    double radius = 0.0, transition = 0.0;
    for (++at; at < lines.size() && roadGenioField(lines[at].key, 1) != "999"; ++at) {
        const GenioLine& line = lines[at];
        const std::string_view data = line.data ? std::string_view(*line.data) : std::string_view();
        // Any record other than a straight is read as an arc, so it must have a number as its
        // first data value or the whole read gives nothing. Of several arcs in a row the last one
        // counts.
        if (roadGenioField(line.key, 3) != "SX") {
            const std::optional<double> r = roadGenioReadNumber(roadGenioField(data, 1));
            const std::optional<double> t = ValueOrZero(roadGenioField(data, 2));
            if (!r || !t)
                return {};
            radius = std::fabs(*r);
            transition = *t;
            continue;
        }
        const std::optional<Leg> read = StraightRead(data);
        if (!read)
            return {};
        const Leg& straight = *read;
        // The first straight gives the start row, with the chainage in the radius field. Straights
        // (0,0)-(100,0) and (100,0)-(100,100) with an arc of 50 between them give rows at (0,0),
        // (100,0) with radius 50, and (100,100).
        if (!previous)
            rows.push_back(PIRow(*start, 0.0, straight.from));
        else if (const std::optional<Point> pi = Crossing(*previous, straight))
            rows.push_back(PIRow(radius, transition, *pi));
        // This straight takes over even when it gave no PI, so of straights on one line the last
        // is the one crossed with what follows. The arc is cleared as well, or it would pass to a
        // later PI.
        previous = straight;
        radius = transition = 0.0;
    }
    // The end row comes from the last straight read, so a single straight gives two rows and an
    // alignment without any gives none.
    if (previous)
        rows.push_back(PIRow(0.0, 0.0, previous->to));
    return rows;
}
