#include "site_quick_polygons.h"

#include <algorithm>
#include <cmath>

#include "core/plane_functions.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/polygon_tracing.h"

tSiteQuickPolygons::Entry& tSiteQuickPolygons::Slot(unsigned ref) {
    const auto [number, added] = m_index.Find(ref);
    if (number / kBlockEntries == m_blocks.size())
        m_blocks.push_back(std::make_unique_for_overwrite<Entry[]>(kBlockEntries));
    Entry& entry = m_blocks[number / kBlockEntries][number % kBlockEntries];
    if (!added)
        return entry;
    entry.read = Read::kNot;
    entry.inWindow = false;
    entry.slotsReady = false;
    entry.partnersKnown = false;
    return entry;
}

// Most points a pass reads are never stood on by a trace: their line slots
// are set up when one first is.
tSiteQuickPolygons::Entry& tSiteQuickPolygons::Ready(Entry& entry) {
    if (!entry.slotsReady) {
        std::fill(std::begin(entry.corner), std::end(entry.corner), kUntraced);
        std::fill(std::begin(entry.lines.angle), std::end(entry.lines.angle), std::nan(""));
        entry.slotsReady = true;
    }
    return entry;
}

tSiteQuickPolygons::Entry& tSiteQuickPolygons::EntryOf(unsigned ref) {
    Entry& entry = Slot(ref);
    if (entry.read == Read::kNot)
        entry.read = dbfGrabCoord(entry.point, ref) ? Read::kFound : Read::kMissing;
    return entry;
}

void tSiteQuickPolygons::Keep(unsigned ref, const SURVCOORD& point) {
    Entry& entry = Slot(ref);
    if (entry.read == Read::kNot) {
        entry.point = point;
        entry.read = Read::kFound;
    }
}

namespace {

double Reach(const SURVCOORD& from, const SURVCOORD& to, const RRect& view) {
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
            reach = std::max(reach, Reach(at.point, far.point, view));
            // The far end's own check of this line, which its turn passed by.
            if (SlotOf(far, ref) >= 0)
                reach = std::max(reach, Reach(far.point, at.point, view));
        }
    }
    for (const Later& line : later) {
        const Entry& far = EntryOf(line.partner);
        const bool checked = far.inWindow && SlotOf(far, line.atRef) >= 0;
        if (!checked && far.read == Read::kFound)
            reach = std::max(reach, Reach(line.at->point, far.point, view));
    }
    return reach;
}

const SURVCOORD* tSiteQuickPolygons::Find(unsigned ref) {
    const Entry& entry = EntryOf(ref);
    return entry.read == Read::kFound ? &entry.point : nullptr;
}

// Each point decodes and each line's angle is worked out once a pass.
double tSiteQuickPolygons::SlotAngle(Entry& entry, unsigned atRef, int slot, unsigned partner) {
    double& angle = Ready(entry).lines.angle[slot];
    if (std::isnan(angle))
        angle = tPointSource::Angle(atRef, entry.point, partner);
    return angle;
}

double tSiteQuickPolygons::Angle(unsigned atRef, const SURVCOORD& at, unsigned partner) {
    Entry& entry = EntryOf(atRef);
    const int slot = SlotOf(entry, partner);
    return slot < 0 ? tPointSource::Angle(atRef, at, partner) : SlotAngle(entry, atRef, slot, partner);
}

void tSiteQuickPolygons::LineAngles(unsigned atRef, const SURVCOORD& at, tLineAngles& out) {
    Entry& entry = EntryOf(atRef);
    if (entry.read != Read::kFound) {
        tPointSource::LineAngles(atRef, at, out);
        return;
    }
    if (!entry.partnersKnown) {
        // Entries stay put, so the entry outlives the partners' look-ups.
        for (int k = 0; k < kSlots; ++k) {
            const unsigned partner = PartnerOf(entry, k);
            entry.lines.found[k] = partner != 0 && Find(partner) != nullptr;
        }
        entry.partnersKnown = true;
    }
    for (int k = 0; k < kSlots; ++k) {
        out.found[k] = entry.lines.found[k];
        if (out.found[k])
            out.angle[k] = SlotAngle(entry, atRef, k, PartnerOf(entry, k));
    }
}

unsigned tSiteQuickPolygons::PartnerOf(const Entry& entry, int slot) {
    return slot < kOwnLines ? entry.point.lines[slot] : entry.point.shadows[slot - kOwnLines];
}

int tSiteQuickPolygons::SlotOf(const Entry& entry, unsigned partner) {
    for (int k = 0; k < kOwnLines; ++k)
        if (entry.point.lines[k] == partner)
            return k;
    for (int k = 0; k < kShadowLines; ++k)
        if (entry.point.shadows[k] == partner)
            return kOwnLines + k;
    return -1;
}

std::uint32_t* tSiteQuickPolygons::SideOf(unsigned ref, unsigned partner) {
    Entry& entry = EntryOf(ref);
    const int slot = SlotOf(entry, partner);
    return slot < 0 ? nullptr : &Ready(entry).corner[slot];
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
