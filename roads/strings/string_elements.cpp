// The main element list from the design file, and the vertices generated
// along it: straights by bearing and distance, arcs by chord and deflection,
// transitions along their cubic spiral.

#include <cmath>
#include <numbers>
#include <vector>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/road/chainage_names.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "shell/design_section.h"
#include "strings/road_strings.h"
#include "strings/string_steps.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kRowLimit = 16384;

double Field(const char* text, int field) {
    return coreGetFieldDouble(text, 0.0, field, ',');
}

// A row with one unreadable number is dropped whole, since a NaN or infinity would spread into
// every length and bearing worked out from it. Callers with three values pass 0 for the fourth.
bool Finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The carried value depends on the code: a signed radius for 'c', the row's number for 'h', the
// road's direction for a generated 's'. The plan arguments come y first, then x. The caller owns
// the vertex until a list takes it.
CVertexEle* Vertex(char code, double chainage, double value, double y, double x) {
    auto* vertex = new CVertexEle;
    vertex->m_code = code;
    vertex->m_chainage = chainage;
    vertex->m_carried = value;
    vertex->m_y = y;
    vertex->m_x = x;
    return vertex;
}

// The sign of a radius gives the turn: positive adds to a bearing, so it bends clockwise. Zero
// counts as positive.
double Sign(double value) {
    return value < 0 ? -1.0 : 1.0;
}

// Bearings as the alignment takes them: clockwise from x, y taking the sine.
double Bearing(const CVertexEle& from, const CVertexEle& to) {
    return coreSurvDirection(from.m_y, from.m_x, to.m_y, to.m_x);
}

// The lateral angle of a spiral's point l along it (L long, ending on R).
double SpiralChordAngle(double l, double radius, double length, double& chord) {
    // The second argument is the angle in radians the spiral has turned through at l: with R 100
    // and L 50 it is 0.0625 at l = 25 and 0.25 at the full length, which is L / 2R.
    double x = 0, y = 0;
    dbfQubicSpiraldata_half(l, l * l / (2.0 * std::fabs(radius) * length), x, y);
    chord = std::hypot(x, y);
    return std::atan2(y, x);
}

// A point on the ground and the road's direction there.
struct Placed {
    double y = 0, x = 0, direction = 0;
};

Placed Polar(const CVertexEle& from, double bearing, double distance, double direction) {
    Placed p;
    coreSurvPolar(from.m_y, from.m_x, bearing, distance, p.y, p.x);
    p.direction = direction;
    return p;
}

// One element, from its start to the next element's: how a chainage on it
// is placed.
class Element {
public:
    // Needs an element after i, and keeps references into the list, so the elements must outlive
    // it. The kind, radius and tangent are settled once here, and At relies on them for each
    // chainage.
    Element(const std::vector<const CVertexEle*>& elements, std::size_t i, double (*running)(double))
        : m_all(elements), m_i(i), m_start(*elements[i]), m_next(*elements[i + 1]), m_running(running) {
        m_length = Run(m_next.m_chainage) - Run(m_start.m_chainage);
        m_kind = m_start.m_code;
        // An arc without a radius would divide by zero in At, so it is run as a straight to the
        // next element.
        if (m_kind == 'c' && std::fabs(m_start.m_carried) < 1e-9)
            m_kind = 's';
        if (m_kind == 't') {
            // A transition leading into an arc takes that arc's radius; otherwise it is an exit
            // and carries the radius itself.
            m_entry = m_next.m_code == 'c';
            m_radius = m_entry ? m_next.m_carried : m_start.m_carried;
            if (std::fabs(m_radius) < 1e-9 || m_length <= 0)
                m_kind = 's';
        }
        if (m_kind == 'c') {
            m_radius = m_start.m_carried;
            m_tangent = CurveStartTangent();
        } else if (m_kind == 't') {
            m_tangent = m_entry ? EntryStartTangent() : ExitEndTangent();
        } else {
            m_tangent = Bearing(m_start, m_next);
        }
    }

    // Also true of arcs and transitions reduced to straights above, which therefore get the
    // straight interval.
    bool Straight() const { return m_kind == 's'; }

    Placed At(double chainage) const {
        const double s = Run(chainage) - Run(m_start.m_chainage);
        if (m_kind == 'c') {
            const double sign = Sign(m_radius);
            // Half the angle swept, which is the deflection from tangent to chord. With R 100 and
            // s 20 it is 0.1: the chord is 200 sin 0.1 = 19.97 and the road's direction has turned
            // by 0.2.
            const double delta = s / (2.0 * std::fabs(m_radius));
            return Polar(m_start, m_tangent + sign * delta, 2.0 * std::fabs(m_radius) * std::sin(delta),
                         m_tangent + sign * 2.0 * delta);
        }
        if (m_kind == 't') {
            const double sign = Sign(m_radius);
            // Spiral lengths count from the end with no curvature: on an exit 50 long, s = 20
            // gives l = 30, measured back from the next element's start.
            const double l = m_entry ? s : m_length - s;
            const double angle = l * l / (2.0 * std::fabs(m_radius) * m_length);
            double chord = 0;
            const double lateral = SpiralChordAngle(l, m_radius, m_length, chord);
            if (m_entry)
                return Polar(m_start, m_tangent + sign * lateral, chord, m_tangent + sign * angle);
            // Measured back from the tangent end, the spiral bends the other way.
            return Polar(m_next, m_tangent + kPi - sign * lateral, chord, m_tangent - sign * angle);
        }
        return Polar(m_start, m_tangent, s, m_tangent);
    }

private:
    // Lengths along the road are taken between running chainages: across an
    // equation the chainages read jump.
    double Run(double chainage) const { return m_running ? m_running(chainage) : chainage; }
    // Tested before subtracting because the index is unsigned and would wrap below zero.
    const CVertexEle* Before(std::size_t back) const { return m_i >= back ? m_all[m_i - back] : nullptr; }
    const CVertexEle* After(std::size_t on) const {
        return m_i + on < m_all.size() ? m_all[m_i + on] : nullptr;
    }

    // Without the straight these tangents lean on, a tangent from the
    // element's own chord, which its geometry fixes as well.
    double CurveStartTangent() const {
        const double sign = Sign(m_radius);
        const CVertexEle* before = Before(1);
        // The straight before the spiral gives the bearing, and the spiral's whole turn is added
        // to reach the arc's tangent: 50 of spiral into R 100 adds 0.25.
        if (before && before->m_code == 't' && Before(2) && m_length > 0) {
            const double spiral = Run(m_start.m_chainage) - Run(before->m_chainage);
            return Bearing(*Before(2), *before) + sign * spiral / (2.0 * std::fabs(m_radius));
        }
        if (before && before->m_code != 'c' && before->m_code != 't')
            return Bearing(*before, m_start);
        // The chord lies half the swept angle off the start tangent, so that half is taken back.
        // An arc directly after another arc comes here too.
        return Bearing(m_start, m_next) - sign * m_length / (2.0 * std::fabs(m_radius));
    }
    double EntryStartTangent() const {
        const CVertexEle* before = Before(1);
        if (before && before->m_code == 's')
            return Bearing(*before, m_start);
        double chord = 0;
        return Bearing(m_start, m_next) - Sign(m_radius) * SpiralChordAngle(m_length, m_radius, m_length, chord);
    }
    // The tangent at the far end, where the curvature has run out; the straight that follows shows
    // it directly. Failing that, the chord's bearing is turned on by the lateral angle seen from
    // that end, the reverse of what At does.
    double ExitEndTangent() const {
        const CVertexEle* beyond = After(2);
        if (m_next.m_code == 's' && beyond)
            return Bearing(m_next, *beyond);
        double chord = 0;
        return Bearing(m_start, m_next) + Sign(m_radius) * SpiralChordAngle(m_length, m_radius, m_length, chord);
    }

    const std::vector<const CVertexEle*>& m_all;
    std::size_t m_i;
    const CVertexEle& m_start;
    const CVertexEle& m_next;
    double (*m_running)(double);
    double m_length = 0;
    char m_kind = 's';
    bool m_entry = false;
    double m_radius = 0;
    double m_tangent = 0;
};

// The next chainage: one interval on, down to a multiple of it.
double NextChainage(double chainage, int interval) {
    // With an interval of 25, 112.5 gives 5.5 steps and so 125, while 100 gives 125. A chainage a
    // rounding error short of 125 counts as 125 and goes on to 150; plain flooring would place a
    // near duplicate at 125. The interval must be above zero.
    const double steps = (chainage + interval) / interval;
    const double whole = std::round(steps);
    return (std::fabs(steps - whole) < 1e-9 ? whole : std::floor(steps)) * interval;
}

bool Before(double a, double b) {
    return dbfCompareChainages(a, b) < 0;
}

// Walks the target once as the generated chainages rise.
class TargetCursor {
public:
    explicit TargetCursor(UI_LIST& target) : m_target(target), m_at(static_cast<CVertexEle*>(target.First())) {}

    // Chainages must come in rising order, over a target that is itself in chainage order, because
    // the cursor does not go back.
    void Place(double chainage, const Placed& p) {
        if (!m_started) {
            // What lies before the first generated chainage stays.
            while (m_at && Before(m_at->m_chainage, chainage))
                m_at = Following(m_at);
            m_started = true;
        }
        // What lies between the chainage before and this one goes.
        while (m_at && Before(m_at->m_chainage, chainage)) {
            // Taken before the vertex is deleted, as its links go with it.
            CVertexEle* next = Following(m_at);
            m_target.Subtract(m_at);
            delete m_at;
            m_at = next;
        }
        if (m_at && dbfCompareChainages(m_at->m_chainage, chainage) == 0) {
            // A vertex already at this chainage is moved in plan; its level, code and other values
            // stay as they were.
            m_at->m_y = p.y;
            m_at->m_x = p.x;
            m_at = Following(m_at);
            return;
        }
        CVertexEle* vertex = Vertex('s', chainage, p.direction, p.y, p.x);
        vertex->m_vertexRef = chainage;
        // The cursor stays on m_at, which lies further on and has still to be compared with the
        // next chainage. It is null once the target has run out.
        m_target.Add(m_at, vertex);
    }

private:
    static CVertexEle* Following(CVertexEle* vertex) { return static_cast<CVertexEle*>(vertex->UI_ELEMENT::Next()); }

    UI_LIST& m_target;
    CVertexEle* m_at;
    bool m_started = false;
};

}  // namespace

// Two passes: the elements first, then the PIs, which need the curves gathered by the first. The
// curves are borrowed pointers into m_mainElements, so nothing may be removed from it between the
// passes.
void CRoadStrings::ReadMainElements(INI_LIST& design) {
    m_mainElements.Destroy();
    std::vector<CVertexEle*> curves;
    roadReadDesignSection(&design, "HorizontalElements", kRowLimit, [&](int, const char* text) {
        const double chainage = Field(text, 2), value = Field(text, 3), y = Field(text, 4), x = Field(text, 5);
        if (!Finite(chainage, value, y, x))
            return;
        CVertexEle* vertex = Vertex(coreGetFieldChar(text, 's', 1, ','), chainage, value, y, x);
        m_mainElements.Add(vertex);
        if (vertex->m_code == 'c')
            curves.push_back(vertex);
    });
    // The PIs after the start, one to a curve in order, at the middle of it.
    std::vector<CVertexEle*> pis;
    int row = 0;
    std::size_t curve = 0;
    roadReadDesignSection(&design, "HorizontalAlignment", kRowLimit, [&](int, const char* text) {
        if (row++ == 0 || curve >= curves.size())
            return;
        // The curve is used up even if its row is then dropped for a bad number, so later PIs
        // still meet their own curves.
        const CVertexEle* start = curves[curve++];
        const auto* next = static_cast<const CVertexEle*>(start->Next(true));
        while (next && next->m_code == 'h')
            next = static_cast<const CVertexEle*>(next->Next(true));
        // A curve from 100 to 180 puts its PI at 140; a curve with no element after it puts the PI
        // at its own start.
        const double middle = next ? (start->m_chainage + next->m_chainage) / 2.0 : start->m_chainage;
        const double y = Field(text, 5), x = Field(text, 6);
        if (Finite(middle, y, x, 0))
            pis.push_back(Vertex('h', middle, static_cast<double>(row - 1), y, x));
    });
    for (CVertexEle* pi : pis)
        m_mainElements.Add(pi);
}

// Works from the elements and intervals the builder holds, so ReadMainElements has to come first.
void CRoadStrings::VerticesAlongElements(UI_LIST& target) const {
    roadStringsAlong(target, m_mainElements, m_straightInterval, m_curveInterval, &dbfChgEquation);
}

void roadStringsAlong(UI_LIST& target, const UI_LIST& elements, int straightInterval, int curveInterval,
                      double (*running)(double)) {
    // An interval of zero would divide by zero in NextChainage, and a negative one would not move
    // forward.
    if (straightInterval <= 0 || curveInterval <= 0)
        return;
    std::vector<const CVertexEle*> starts;
    for (auto* e = static_cast<const CVertexEle*>(elements.First()); e;
         e = static_cast<const CVertexEle*>(e->Next(true)))
        if (e->m_code != 'h')
            starts.push_back(e);
    if (starts.size() < 2)
        return;
    TargetCursor cursor(target);
    // Counts over all elements together, so the limit holds for the whole string.
    int made = 0;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const Element element(starts, i, running);
        const int interval = element.Straight() ? straightInterval : curveInterval;
        const double stop = starts[i + 1]->m_chainage;
        // Starts on the element's own chainage and then falls on multiples: 112.5 to 180 at 25
        // gives 112.5, 125, 150 and 175. The stop is left to the next element, which places it
        // with its own direction.
        for (double c = starts[i]->m_chainage; Before(c, stop) && made < kMaxGeneratedVertices;
             c = NextChainage(c, interval), ++made)
            cursor.Place(c, element.At(c));
    }
    const CVertexEle& last = *starts.back();
    // Clears the target from the last element's chainage on, so that the end vertex added below is
    // the last and has no duplicate. The cursor may point at one of the vertices deleted here, so
    // Place must not be called after this.
    for (auto* v = static_cast<CVertexEle*>(target.Last()); v && !Before(v->m_chainage, last.m_chainage);) {
        auto* previous = static_cast<CVertexEle*>(v->UI_ELEMENT::Previous());
        target.Subtract(v);
        delete v;
        v = previous;
    }
    CVertexEle* end = Vertex('s', last.m_chainage, 0.0, last.m_y, last.m_x);
    end->m_vertexRef = last.m_chainage;
    target.Add(static_cast<UI_ELEMENT*>(nullptr), end);
}

void RoadStringsAlongElements(UI_LIST* target, UI_LIST* elements, int interval) {
    if (target == nullptr || elements == nullptr || elements->Count() < 2)
        return;
    roadStringsAlong(*target, *elements, interval, interval);
}
