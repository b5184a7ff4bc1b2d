#include "terrace_banks.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/long_section.h"
#include "terrace_bank_removal.h"
#include "terrace_bank_section.h"
#include "terrace_bank_writer.h"
#include "terrace_display.h"
#include "terrace_shared.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using Node = TerraceBankWriter::Node;

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterTurn = 1.570796327;
// Within 5 degrees of straight a corner needs no fan or foot.
constexpr double kNearlyStraight = 0.08726646259971647;
// A bank shorter than this: the vertex is on the ground.
constexpr double kOnGround = 0.001;
constexpr double kFootReach = 100;
const char* const kNoGround = "no ground";
const char* const kExtractFailed = "Unable to extract long section";

std::vector<TerraceSkippedStation>& Skipped() {
    static std::vector<TerraceSkippedStation> skipped;
    return skipped;
}

enum class Corner { kNone, kConvex, kConcave };

struct Bank {
    Node node = TerraceBankWriter::kNone;
    Corner status = Corner::kNone;
};

// The treatment a corner of that angle needs.
Corner CornerOf(double angle) {
    if (std::fabs(angle - kPi) <= kNearlyStraight + coreTolerance(kNearlyStraight))
        return Corner::kNone;
    return angle >= kPi - coreTolerance(kPi) ? Corner::kConvex : Corner::kConcave;
}

class Generation {
public:
    explicit Generation(const std::vector<BankSlopes>& slopes)
        : m_state(terrainFamilies().terraceState), m_family(terrainFamilies().terrace), m_slopes(slopes) {}

    void Run() {
        const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
        const unsigned n = m_state.perimeterCount;
        if (n < 3 || perimeter.size() < n)
            return;
        for (unsigned k = 0; k < n; ++k) {
            SURVCOORD rec{};
            if (!dbfGrabCoord(rec, perimeter[k]))
                return;
            m_v.push_back(m_writer.Vertex(perimeter[k], rec));
        }
        Angles();
        m_search = m_state.searchDistance;
        // A side ends the generation early on a failed corner section,
        // Escape or No to the overlap question.
        for (unsigned i = 1; i < n && !Escaped(); ++i)
            if (!Side(static_cast<int>(i)))
                break;
        m_writer.Write(Skipped());
    }

private:
    double Bearing(Node a, Node b) const {
        return coreSurvDirection(m_writer.Y(a), m_writer.X(a), m_writer.Y(b), m_writer.X(b));
    }
    double Distance(Node a, Node b) const {
        return std::hypot(m_writer.Y(b) - m_writer.Y(a), m_writer.X(b) - m_writer.X(a));
    }
    bool Escaped() { return dbfCheckEscape(m_family.escape, 1) != 0; }
    // The height at the distance along from a towards b, length apart; a's
    // own for two vertices at one place.
    double Interpolated(Node a, Node b, double along, double length) const {
        if (!(length > 0))
            return m_writer.Z(a);
        return m_writer.Z(a) - (m_writer.Z(a) - m_writer.Z(b)) * along / length;
    }
    Node V(int i) const { return m_v[static_cast<std::size_t>(i)]; }

    void Angles() {
        const int n = static_cast<int>(m_v.size());
        m_angle.assign(static_cast<std::size_t>(n) + 1, 0);
        const auto wrap = [](double angle) { return angle < -1e-12 ? angle + 2 * kPi : angle; };
        for (int i = 1; i <= n - 2; ++i)
            m_angle[static_cast<std::size_t>(i)] = wrap(Bearing(V(i), V(i + 1)) - Bearing(V(i), V(i - 1)));
        m_angle[0] = wrap(Bearing(V(0), V(1)) - Bearing(V(0), V(n - 2)));
        m_angle[static_cast<std::size_t>(n) - 1] = m_angle[0];
    }
    double Angle(int i) const { return m_angle[static_cast<std::size_t>(i)]; }

    // The section at the node in direction a; a failure is told.
    TerraceSectionResult Section(Node at, double a, TerraceBankEnd& end) {
        const TerraceSectionResult result =
            terrainTerraceBankSection(m_writer.Y(at), m_writer.X(at), m_writer.Z(at), a, m_search, m_cut,
                                      m_fill, m_state.groundSurface, m_section, m_frame, end);
        if (result == TerraceSectionResult::kFailed) {
            // Only Escape stops an extraction: the flag the caller reads is latched.
            Escaped();
            ErrorMessage(kExtractFailed, terrainMainWindow());
        }
        if (result == TerraceSectionResult::kNoGround)
            Skipped().push_back({m_side, m_writer.Y(at), m_writer.X(at), kNoGround});
        return result;
    }

    // What is kept written, the generation's own handles and those given
    // kept usable.
    void Flush(std::vector<Node*> live) {
        for (Node& v : m_v)
            live.push_back(&v);
        live.push_back(&m_a.node);
        live.push_back(&m_firstBank.node);
        m_writer.Flush(Skipped(), live);
    }

    bool IsFill(double z, double h) const { return z <= h + coreTolerance(h); }
    long PenFor(bool fill) const { return fill ? m_family.fillPen : m_family.cutPen; }

    // A bank point at the section's end, named against the height h of the
    // terrace point it hangs from; its pen into pen.
    Node BankPoint(const TerraceBankEnd& end, double h, Node fallback, long& pen) {
        const bool fill = IsFill(end.z, h);
        const char* stem = fill ? "bbz" : "tbz";
        char name[40];
        if (m_state.addSerial != 0)
            std::snprintf(name, sizeof name, "%s%d%c", stem, m_state.nameCounter++, m_state.bankSuffix);
        else
            std::snprintf(name, sizeof name, "%s%c", stem, m_state.bankSuffix);
        pen = PenFor(fill);
        return m_writer.Point(name, end.y, end.x, end.z,
                              static_cast<std::uint16_t>(m_state.terraceSurface | kTerraceBankFlag), m_side,
                              fallback);
    }
    Node EdgePoint(double y, double x, double z, Node fallback) {
        char name[8];
        std::snprintf(name, sizeof name, "sbz%c", m_state.bankSuffix);
        return m_writer.Point(name, y, x, z,
                              static_cast<std::uint16_t>(m_state.terraceSurface | kTerraceEdgeFlag), m_side,
                              fallback);
    }

    // The bank of a corner vertex along the bisector a into found: none when
    // the vertex is on the ground or the section meets no ground. False when
    // the section failed.
    bool CornerBank(Node vertex, double a, TerraceBankEnd& end, bool& found) {
        const TerraceSectionResult result = Section(vertex, a, end);
        found = result == TerraceSectionResult::kFound && !(end.d < kOnGround - coreTolerance(kOnGround));
        return result != TerraceSectionResult::kFailed;
    }

    // False on No, which ends the generation.
    bool Overlap(Node corner) {
        if (!terrainTerraceAsk("Banks are overlapping.\nYou should either choose steeper slopes to make the "
                               "banks narrower,\nor simplify your design by removing short terrace "
                               "edges.\n\nDo you want to continue?",
                               "Banks overlap"))
            return false;
        if (m_marked)
            return true;
        m_marked = true;
        TerraceVolumeState& v = terrainTerraceVolumeState();
        v.markerY = m_writer.Y(corner);
        v.markerX = m_writer.X(corner);
        dbfSetErrorRedrawHook(terrainTerraceDisplay().missingGroundMarker);
        return true;
    }

    // The foot of the perpendicular from the bank point onto the line from
    // vertex to other, the second point of the perpendicular kFootReach off
    // in direction a.
    void Foot(Node bank, Node vertex, Node other, double a, double& y, double& x) const {
        double by = 0, bx = 0;
        coreSurvPolar(m_writer.Y(bank), m_writer.X(bank), a, kFootReach, by, bx);
        coreLineIntersect(m_writer.Y(vertex), m_writer.X(vertex), m_writer.Y(other), m_writer.X(other),
                          m_writer.Y(bank), m_writer.X(bank), by, bx, y, x);
    }
    // The line from the foot S to the bank point in the pen of the bank's
    // side of S.
    void FootLine(Node foot, Node bank) {
        m_writer.Line(foot, bank, PenFor(IsFill(m_writer.Z(bank), m_writer.Z(foot))));
    }

    // False when the generation ends with this side.
    bool Side(int i) {
        // Whatever ends the side early clears its status message.
        const bool going = SideBanks(i);
        dbfDispStatus("", 5);
        return going;
    }
    bool SideBanks(int i) {
        const int n = static_cast<int>(m_v.size());
        if (m_writer.Full())
            Flush({});
        m_side = i;
        const BankSlopes slope = static_cast<std::size_t>(i - 1) < m_slopes.size()
                                     ? m_slopes[static_cast<std::size_t>(i - 1)]
                                     : BankSlopes{m_state.cutSlope, m_state.fillSlope};
        m_cut = slope.cutSlope;
        m_fill = slope.fillSlope;
        char status[80];
        std::snprintf(status, sizeof status, "Doing side %d of %d (Esc to cancel)", i, n - 1);
        dbfDispStatus(status, 4);
        Node from = V(i - 1), to = V(i);
        TerraceBankEnd end;
        long pen = 0;

        // 3a: the first vertex's bank, kept for the last side.
        bool found = false;
        if (i == 1) {
            m_a = {from, Corner::kNone};
            if (!CornerBank(from, Bearing(from, to) - Angle(0) / 2, end, found))
                return false;
            if (found) {
                m_a.node = BankPoint(end, m_writer.Z(from), from, pen);
                m_writer.Line(from, m_a.node, pen);
                m_a.status = CornerOf(Angle(0));
            }
            m_firstBank = m_a;
        }

        // 3b: the end vertex's bank.
        Bank b{to, Corner::kNone};
        if (i == n - 1) {
            b = m_firstBank;
        } else if (!CornerBank(to, Bearing(to, from) + Angle(i) / 2, end, found)) {
            return false;
        } else if (found) {
            double cy = 0, cx = 0;
            // Bank lines that would cross: the corner shares the start's bank.
            if (coreIntOnLines(m_writer.Y(from), m_writer.X(from), m_writer.Y(m_a.node), m_writer.X(m_a.node),
                               m_writer.Y(to), m_writer.X(to), end.y, end.x, cy, cx) != 0) {
                b = m_a;
            } else {
                b.node = BankPoint(end, m_writer.Z(to), to, pen);
                m_writer.Line(to, b.node, pen);
                b.status = CornerOf(Angle(i));
            }
        }
        if (Escaped())
            return false;

        // 3c: the start corner.
        std::vector<Node> edges;  // the side's edge points (one added one, after a flush)
        bool inserted = false;
        Node e0 = from;
        Node previousBank = m_a.node;
        if (m_a.status == Corner::kConvex) {
            const TerraceSectionResult fan = Section(from, Bearing(from, to) - kQuarterTurn, end);
            if (fan == TerraceSectionResult::kFailed)
                return false;
            if (fan == TerraceSectionResult::kFound) {
                const Node c = BankPoint(end, m_writer.Z(from), m_a.node, pen);
                m_writer.Line(from, c, pen);
                m_writer.ChainLine(m_a.node, c, m_family.toePen);
                previousBank = c;
            }
        } else if (m_a.status == Corner::kConcave) {
            m_writer.CornerMark(from);
            const double length = Distance(from, to);
            if (Distance(from, m_a.node) > length + coreTolerance(length) && !Overlap(from))
                return false;
            double sy = 0, sx = 0;
            Foot(m_a.node, from, to, Bearing(from, to) + kQuarterTurn, sy, sx);
            const double along = std::hypot(sy - m_writer.Y(from), sx - m_writer.X(from));
            const double sz = Interpolated(from, to, along, length);
            const Node s = EdgePoint(sy, sx, sz, from);
            m_writer.ChainLine(from, s, TerraceBankWriter::kNotDrawn);
            FootLine(s, m_a.node);
            e0 = s;
            edges.push_back(s);
            inserted = true;
        }

        // 3d: the end corner.
        Node e1 = to;
        Node endBank = b.node;
        if (b.status == Corner::kConvex) {
            const TerraceSectionResult fan = Section(to, Bearing(to, from) + kQuarterTurn, end);
            if (fan == TerraceSectionResult::kFailed)
                return false;
            if (fan == TerraceSectionResult::kFound) {
                const Node d = BankPoint(end, m_writer.Z(to), b.node, pen);
                m_writer.Line(to, d, pen);
                m_writer.ChainLine(d, b.node, m_family.toePen);
                endBank = d;
            }
        } else if (b.status == Corner::kConcave) {
            const double length = Distance(to, from);
            double sy = 0, sx = 0;
            Foot(b.node, to, from, Bearing(to, from) - kQuarterTurn, sy, sx);
            const double along = std::hypot(sy - m_writer.Y(to), sx - m_writer.X(to));
            const double sz = Interpolated(to, from, along, length);
            if (length < along && !Overlap(to))
                return false;
            e1 = EdgePoint(sy, sx, sz, to);
            m_writer.ChainLine(to, e1, TerraceBankWriter::kNotDrawn);
            FootLine(e1, b.node);
            edges.push_back(e1);
            inserted = true;
        }
        if (Escaped())
            return false;

        // 3e: stations at the spacing.
        Node previousEdge = e0;
        const double length = Distance(e0, e1);
        const double spacing = m_state.spacing;
        if (spacing > 0 && std::isfinite(spacing)) {
            const double along = Bearing(e0, e1);
            const double out = along - kQuarterTurn;
            for (double s = spacing; length - coreTolerance(length) > s && !Escaped(); s += spacing) {
                double py = 0, px = 0;
                coreSurvPolar(m_writer.Y(e0), m_writer.X(e0), along, s, py, px);
                const double h = Interpolated(e0, e1, s, length);
                const Node p = EdgePoint(py, px, h, previousEdge);
                edges.push_back(p);
                inserted = true;
                m_writer.ChainLine(previousEdge, p, TerraceBankWriter::kNotDrawn);
                previousEdge = p;
                // A failed section or one without ground ends the side's stations.
                if (Section(p, out, end) != TerraceSectionResult::kFound)
                    break;
                // A station on the ground is its own toe, as a corner on the
                // ground is: a bank point there would lie on the edge point.
                if (end.d < kOnGround - coreTolerance(kOnGround)) {
                    m_writer.ChainLine(previousBank, p, m_family.toePen);
                    previousBank = p;
                } else {
                    const Node q = BankPoint(end, h, previousBank, pen);
                    m_writer.Line(p, q, pen);
                    m_writer.ChainLine(previousBank, q, m_family.toePen);
                    previousBank = q;
                }
                if (m_writer.Full()) {
                    std::vector<Node*> live{&b.node, &e0, &e1, &endBank, &previousBank, &previousEdge};
                    for (Node& e : edges)
                        live.push_back(&e);
                    Flush(live);
                    from = V(i - 1);
                    to = V(i);
                    // One edge point in the database is what the side line's removal asks.
                    std::vector<Node> added;
                    for (const Node e : edges)
                        if (added.empty() && m_writer.Added(e))
                            added.push_back(e);
                    edges.swap(added);
                }
            }
        }

        // 3f: the side closed.
        const bool escaped = Escaped();
        if (inserted)
            m_writer.ChainLine(previousEdge, e1, TerraceBankWriter::kNotDrawn);
        m_writer.ChainLine(previousBank, endBank, m_family.toePen);
        if (inserted)
            m_writer.RemoveSideLine(from, to, edges);
        m_a = b;
        return !escaped;
    }

    TerraceCommandState& m_state;
    TerraceFamily& m_family;
    const std::vector<BankSlopes>& m_slopes;
    TerraceBankWriter m_writer;
    LongSection m_section;
    tSectionFrame m_frame = {};
    std::vector<Node> m_v;
    std::vector<double> m_angle;
    double m_search = 0;
    double m_cut = 0;
    double m_fill = 0;
    int m_side = 0;
    Bank m_a;
    Bank m_firstBank;
    bool m_marked = false;  // the first Yes to the overlap question marked its corner
};

}  // namespace

void terrainTerraceBanks(double /*spacing*/, double /*twiceSearch*/, double /*zero*/, double /*minusSearch*/,
                         const std::vector<BankSlopes>& slopes) {
    // Each section's ground sampling polls Escape at every point that meets its line.
    const CPacedMessagePolls paced;
    dbfSetErrorRedrawHook(nullptr);
    Skipped().clear();
    Generation generation(slopes);
    generation.Run();
}

const std::vector<TerraceSkippedStation>& terrainTerraceSkippedStations() {
    return Skipped();
}
