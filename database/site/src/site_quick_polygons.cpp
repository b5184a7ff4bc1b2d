#include "site_quick_polygons.h"

#include <algorithm>
#include <cmath>

#include "core/plane_functions.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/polygon_tracing.h"

tSiteQuickPolygons::Entry& tSiteQuickPolygons::Slot(unsigned ref) {
    const auto [number, added] = m_index.Find(ref);
    m_entries.Reserve(number);
    Entry& entry = m_entries[number];
    if (added) {
        entry.read = Read::kNot;
        entry.inWindow = false;
        entry.sides = kNoSides;
    }
    return entry;
}

namespace {

// What a pass keeps of a point, either way between a point and its entry.
template <class From, class To>
void CopyKept(const From& from, To& to) {
    to.x = from.x;
    to.y = from.y;
    to.z = from.z;
    std::copy(std::begin(from.lines), std::end(from.lines), to.lines);
    std::copy(std::begin(from.shadows), std::end(from.shadows), to.shadows);
    to.surface = from.surface;
}

}  // namespace

// Most points a pass reads are never stood on by a trace: their line slots
// are set up when one first is.
tSiteQuickPolygons::Sides& tSiteQuickPolygons::SidesOf(Entry& entry) {
    if (entry.sides == kNoSides) {
        entry.sides = m_sideCount++;
        m_sides.Reserve(entry.sides);
        Sides& sides = m_sides[entry.sides];
        std::fill(std::begin(sides.corner), std::end(sides.corner), kUntraced);
        std::fill(std::begin(sides.lines.angle), std::end(sides.lines.angle), std::nan(""));
        sides.partnersKnown = false;
    }
    return m_sides[entry.sides];
}

tSiteQuickPolygons::Entry& tSiteQuickPolygons::EntryOf(unsigned ref) {
    Entry& entry = Slot(ref);
    if (entry.read == Read::kNot) {
        SURVCOORD point{};
        entry.read = dbfGrabCoord(point, ref) ? Read::kFound : Read::kMissing;
        CopyKept(point, entry);
    }
    return entry;
}

void tSiteQuickPolygons::Keep(unsigned ref, const SURVCOORD& point) {
    Entry& entry = Slot(ref);
    if (entry.read == Read::kNot) {
        CopyKept(point, entry);
        entry.read = Read::kFound;
    }
}

namespace {

template <class Point>
double Reach(const Point& from, const Point& to, const RRect& view) {
    return coreCheckInRect(PNT_2D_record{to.x, to.y}, view) ? 0 : std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace

// A line is met at both ends (own and shadow slots), so the check of a line
// to a point the walk has passed is made when the walk reaches its second
// end, both ways, while both are fresh; a line to a point it never keeps is
// checked once the walk is over.
double tSiteQuickPolygons::KeepWindow(RRect window, unsigned short surface, const RRect& view) {
    double reach = 0;
    struct Later {
        const Entry* at;
        unsigned atRef;
        unsigned partner;
    };
    std::vector<Later> later;
    SURVCOORD point{};
    for (unsigned ref = dbfStartCoord(point, &window); ref; ref = dbfNextCoord(point, ref)) {
        if (!dbfCheckSurface(point.surface, surface))
            continue;
        Keep(ref, point);
        Entry& at = Slot(ref);
        at.inWindow = true;
        for (int k = 0; k < kSlots; ++k) {
            const unsigned partner = PartnerOf(at, k);
            if (partner == 0)
                continue;
            const Entry& far = Slot(partner);
            if (!far.inWindow) {
                later.push_back({&at, ref, partner});
                continue;
            }
            reach = std::max(reach, Reach(at, far, view));
            // The far end's own check of this line, which its turn passed by.
            if (SlotOf(far, ref) >= 0)
                reach = std::max(reach, Reach(far, at, view));
        }
    }
    for (const Later& line : later) {
        const Entry& far = EntryOf(line.partner);
        const bool checked = far.inWindow && SlotOf(far, line.atRef) >= 0;
        if (!checked && far.read == Read::kFound)
            reach = std::max(reach, Reach(*line.at, far, view));
    }
    return reach;
}

const SURVCOORD* tSiteQuickPolygons::Find(unsigned ref) {
    const Entry& entry = EntryOf(ref);
    if (entry.read != Read::kFound)
        return nullptr;
    CopyKept(entry, m_found);
    return &m_found;
}

bool tSiteQuickPolygons::Position(unsigned ref, double& x, double& y, double& z) {
    const Entry& entry = EntryOf(ref);
    if (entry.read != Read::kFound)
        return false;
    x = entry.x;
    y = entry.y;
    z = entry.z;
    return true;
}

// Each point decodes and each line's angle is worked out once a pass.
double tSiteQuickPolygons::SlotAngle(Entry& entry, int slot) {
    double& angle = SidesOf(entry).lines.angle[slot];
    if (std::isnan(angle)) {
        const Entry& from = EntryOf(PartnerOf(entry, slot));
        angle = dbfTracerAngle(entry.x, entry.y, from.x, from.y);
    }
    return angle;
}

double tSiteQuickPolygons::Angle(unsigned atRef, const SURVCOORD& at, unsigned partner) {
    Entry& entry = EntryOf(atRef);
    const int slot = SlotOf(entry, partner);
    return slot < 0 ? tPointSource::Angle(atRef, at, partner) : SlotAngle(entry, slot);
}

void tSiteQuickPolygons::LineAngles(unsigned atRef, const SURVCOORD& at, tLineAngles& out) {
    Entry& entry = EntryOf(atRef);
    if (entry.read != Read::kFound) {
        tPointSource::LineAngles(atRef, at, out);
        return;
    }
    Sides& sides = SidesOf(entry);
    if (!sides.partnersKnown) {
        // Entries and sides stay put, so they outlive the partners' look-ups.
        for (int k = 0; k < kSlots; ++k) {
            const unsigned partner = PartnerOf(entry, k);
            sides.lines.found[k] = partner != 0 && EntryOf(partner).read == Read::kFound;
        }
        sides.partnersKnown = true;
    }
    for (int k = 0; k < kSlots; ++k) {
        out.found[k] = sides.lines.found[k];
        if (out.found[k])
            out.angle[k] = SlotAngle(entry, k);
    }
}

unsigned tSiteQuickPolygons::PartnerOf(const Entry& entry, int slot) {
    return slot < kOwnLines ? entry.lines[slot] : entry.shadows[slot - kOwnLines];
}

int tSiteQuickPolygons::SlotOf(const Entry& entry, unsigned partner) {
    for (int k = 0; k < kOwnLines; ++k)
        if (entry.lines[k] == partner)
            return k;
    for (int k = 0; k < kShadowLines; ++k)
        if (entry.shadows[k] == partner)
            return kOwnLines + k;
    return -1;
}

std::uint32_t* tSiteQuickPolygons::SideOf(unsigned ref, unsigned partner) {
    Entry& entry = EntryOf(ref);
    const int slot = SlotOf(entry, partner);
    return slot < 0 ? nullptr : &SidesOf(entry).corner[slot];
}

// Keeps the closed polygon just traced for each of its sides.
void tSiteQuickPolygons::Remember() {
    const auto first = static_cast<std::uint32_t>(m_corners.size());
    const auto count = static_cast<std::uint32_t>(m_polygon.GetSize() - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        m_corners.push_back(m_polygon[i]);
        m_polygonOf.push_back({first, count});
        if (std::uint32_t* side = SideOf(m_polygon[i], m_polygon[i + 1]))
            *side = first + i;
    }
}

const CArray<unsigned>* tSiteQuickPolygons::Closed(unsigned a, unsigned b) {
    const std::uint32_t* side = SideOf(a, b);
    if (!side || *side == kUntraced) {
        unsigned status = kPolyDeadEnd;
        dbfOldFindPoly(a, b, m_polygon, status, *this);
        if (status != kPolyClosed)
            return nullptr;
        Remember();
        return &m_polygon;
    }
    const std::uint32_t at = *side;
    const Polygon polygon = m_polygonOf[at];
    m_polygon.SetSize(polygon.count + 1);
    for (std::uint32_t i = 0; i <= polygon.count; ++i)
        m_polygon[i] = m_corners[polygon.first + (at - polygon.first + i) % polygon.count];
    return &m_polygon;
}
