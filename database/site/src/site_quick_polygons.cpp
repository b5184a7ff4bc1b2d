#include "site_quick_polygons.h"

#include <algorithm>
#include <cmath>

#include "core/plane_functions.h"
#include "database/points/point_blocks.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/points/tracer_turns.h"
#include "site_block_walk.h"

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
void tSiteQuickPolygons::AddSides(Entry& entry) {
    entry.m_sides = static_cast<std::uint32_t>(m_sides.size());
    Sides& sides = m_sides.Add();
    std::fill(std::begin(sides.corner), std::end(sides.corner), kUntraced);
    sides.partnersKnown = false;
    sides.partnerBuckets = {};
    for (int k = 0; k < kSlots; ++k)
        if (const unsigned partner = PartnerOf(entry, k); partner != 0)
            sides.partnerBuckets.AddPoint(partner);
}

void tSiteQuickPolygons::ReadEntry(unsigned ref, Entry& entry) {
    SURVCOORD point{};
    entry.m_read = dbfGrabCoord(point, ref) ? Read::kFound : Read::kMissing;
    CopyKept(point, entry);
}

// A block is read whole, so that a later window that takes more of it needs
// no second read.
tSiteQuickPolygons::KeptBlock tSiteQuickPolygons::BlockAt(int row, int column) {
    const auto [at, added] = m_keptBlocks.try_emplace(row * 1024 + column);
    if (!added)
        return at->second;
    KeptBlock& block = at->second;
    block.first = static_cast<std::uint32_t>(m_blockPoints.size());
    dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
        double y = 0, x = 0;
        image.Position(y, x);
        m_blockPoints.push_back({ref, Keep(ref, image, y, x)});
    });
    block.end = static_cast<std::uint32_t>(m_blockPoints.size());
    return block;
}

std::uint32_t tSiteQuickPolygons::Keep(unsigned ref, const tPointImage& image, double y, double x) {
    const auto [number, fresh] = m_index.Find(ref);
    // Numbers are given in order: a new one is the next entry.
    if (fresh)
        m_entries.Add().m_sides = kNoSides;
    Entry& entry = m_entries[number];
    if (fresh || entry.m_read == Read::kNot) {
        entry.y = y;
        entry.x = x;
        entry.z = image.Height();
        entry.surface = image.Surface();
        image.Lines(0, entry.lines);
        image.Lines(kOwnLines, entry.shadows);
        entry.m_read = Read::kFound;
    }
    return number;
}

void tSiteQuickPolygons::WalkWindow(const RRect& window, const tVisit& visit) {
    SiteWalkBlocks(
        window, [&](int row, int column) { return BlockAt(row, column); },
        [&](std::uint32_t i, const tPointWalkBounds& bounds) {
            const BlockPoint& at = m_blockPoints[i];
            const Entry& point = m_entries[at.entry];
            return !bounds.Contain(point.y, point.x) || visit(at.ref, point);
        });
}

void tSiteQuickPolygons::VisitBlock(
    int row, int column, const std::function<void(unsigned ref, const tSiteKeptPoint& point)>& visit) {
    const KeptBlock block = BlockAt(row, column);
    for (std::uint32_t i = block.first; i < block.end; ++i)
        visit(m_blockPoints[i].ref, m_entries[m_blockPoints[i].entry]);
}

namespace {

// The line's length when its far end lies outside view; 0 too when it is
// shorter than the reach so far by more than the squares' rounding, so that
// most lines are left once a long one is found. Most far ends lie well
// inside the view, which needs no tolerance to tell, nor the line's length.
template <class Point>
double Reach(const Point& from, const Point& to, const RRect& view, const tSiteSurelyInView& inside, double reach) {
    if (inside.Holds(to.x, to.y))
        return 0;
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (dx * dx + dy * dy < reach * reach * (1 - 1e-9))
        return 0;
    return coreCheckInRect(PNT_2D_record{to.x, to.y}, view) ? 0 : std::hypot(dx, dy);
}

}  // namespace

tSiteSurelyInView::tSiteSurelyInView(const RRect& view) {
    if (std::isfinite(view.minY) && std::isfinite(view.maxY) && std::isfinite(view.minX) &&
        std::isfinite(view.maxX)) {
        lowY = std::min(view.minY, view.maxY), highY = std::max(view.minY, view.maxY);
        lowX = std::min(view.minX, view.maxX), highX = std::max(view.minX, view.maxX);
    }
}

double tSiteQuickPolygons::KeepWindow(RRect window, unsigned short surface, const RRect& view) {
    double reach = 0;
    WalkWindow(window, [&](unsigned ref, const tSiteKeptPoint&) {
        reach = std::max(reach, PointReach(ref, surface, view));
        return true;
    });
    return reach;
}

double tSiteQuickPolygons::PointReach(unsigned ref, unsigned short surface, const RRect& view,
                                      std::span<const std::uint16_t> inView) {
    NoteRead(ref);
    const Entry& at = EntryOf(ref);
    if (at.m_read != Read::kFound || !dbfCheckSurface(at.surface, surface))
        return 0;
    const tSiteSurelyInView inside(view);
    double reach = 0;
    // Gathered apart from the pass's reads, which the entries' stores would
    // otherwise make it load again at every partner.
    tSiteBucketsRead read;
    for (int k = 0; k < kSlots; ++k) {
        const unsigned partner = PartnerOf(at, k);
        if (partner == 0)
            continue;
        const std::uint32_t bucket = dbfBucketOfPoint(partner);
        read.Add(bucket);
        if (bucket < inView.size() && partner - bucket * kPointsPerBucket <= inView[bucket])
            continue;
        if (const tSiteKeptPoint* far = Point(partner))
            reach = std::max(reach, Reach(at, *far, view, inside, reach));
    }
    m_reads.Add(read);
    return reach;
}

const SURVCOORD* tSiteQuickPolygons::Find(unsigned ref) {
    const Entry& entry = EntryOf(ref);
    if (entry.m_read != Read::kFound)
        return nullptr;
    CopyKept(entry, m_found);
    return &m_found;
}

bool tSiteQuickPolygons::Position(unsigned ref, double& x, double& y, double& z) {
    const Entry& entry = EntryOf(ref);
    if (entry.m_read != Read::kFound)
        return false;
    x = entry.x;
    y = entry.y;
    z = entry.z;
    return true;
}

// A polygon's points are all found, and a reference's places hold its one
// entry.
std::span<const tContourCorner> tSiteQuickPolygons::PolygonCorners() {
    m_polygonCorners.resize(m_polygonEntries.size());
    for (std::size_t i = 0; i < m_polygonEntries.size(); ++i) {
        const Entry& corner = m_entries[m_polygonEntries[i]];
        m_polygonCorners[i] = {corner.x, corner.y, corner.z, true};
    }
    return m_polygonCorners;
}

// Each point decodes, and each line's partner is found and its direction
// worked out, once a pass: a point is stood on by the traces of several
// polygons around it.
std::span<const tSiteQuickPolygons::Partner> tSiteQuickPolygons::PartnersOf(Entry& entry) {
    Sides& sides = SidesOf(entry);
    if (!sides.partnersKnown) {
        sides.firstPartner = static_cast<std::uint32_t>(m_partners.StartTogether(kSlots));
        for (int k = 0; k < kSlots; ++k) {
            const unsigned partner = PartnerOf(entry, k);
            if (partner == 0)
                continue;
            const std::uint32_t number = EntryNumber(partner);
            const Entry& far = m_entries[number];
            if (far.m_read == Read::kFound)
                m_partners.push_back({partner, number, dbfTracerDirection(entry.x, entry.y, far.x, far.y)});
        }
        sides.partners = static_cast<std::uint8_t>(m_partners.size() - sides.firstPartner);
        sides.partnersKnown = true;
        tTracerDirection directions[kSlots];
        for (std::uint8_t i = 0; i < sides.partners; ++i)
            directions[i] = m_partners[sides.firstPartner + i].direction;
        sides.stepsKnown = dbfTracerNextLines(directions, sides.partners, sides.nextPartner);
    }
    return {&m_partners[sides.firstPartner], sides.partners};
}

// The tracer turns by angles; their order is that of the directions, told
// apart here without working out an angle, unless two lie too near.
unsigned tSiteQuickPolygons::NextCorner() {
    const unsigned currentRef = m_path.back();
    const unsigned previousRef = m_path.size() > 1 ? m_path[m_path.size() - 2] : 0;
    Entry& current = EntryOf(currentRef);
    if (current.m_read != Read::kFound)
        return 0;
    int count = 0;
    const Partner* back = nullptr;  // the line to the previous point
    const std::span<const Partner> partners = PartnersOf(current);
    for (const Partner& partner : partners) {
        if (partner.ref == previousRef) {
            back = &partner;
            continue;
        }
        m_candidateRef[count] = partner.ref;
        m_candidateEntry[count] = partner.entry;
        m_candidateDirection[count++] = partner.direction;
    }
    if (count == 0)
        return 0;
    if (const Sides& sides = m_sides[current.m_sides]; back && sides.stepsKnown)
        return partners[sides.nextPartner[back - partners.data()]].ref;
    // A previous point the file does not hold turns the walk as from the start.
    const Entry* previous = back                ? &m_entries[back->entry]
                            : previousRef != 0 ? Point(previousRef)
                                               : nullptr;
    const tTracerDirection reference = back       ? back->direction
                                       : previous ? dbfTracerDirection(current.x, current.y, previous->x, previous->y)
                                                  : kTracerStartDirection;
    const int best = dbfTracerSmallestTurn(reference, m_candidateDirection, count);
    return best >= 0 ? m_candidateRef[best] : NextCornerByTurns(current, previous, count);
}

unsigned tSiteQuickPolygons::NextCornerByTurns(const Entry& current, const Entry* previous, int count) {
    const double reference =
        previous ? dbfTracerReference(dbfTracerAngle(current.x, current.y, previous->x, previous->y))
                 : kTracerStartReference;
    unsigned best = 0;
    double bestTurn = 0;
    for (int i = 0; i < count; ++i) {
        const Entry& far = m_entries[m_candidateEntry[i]];
        const double turn = dbfTracerTurn(dbfTracerAngle(current.x, current.y, far.x, far.y), reference);
        if (best == 0 || dbfTracerTurnBeats(turn, bestTurn)) {
            best = m_candidateRef[i];
            bestTurn = turn;
        }
    }
    return best;
}

// As dbfOldFindPoly walks: at most nine points, and a point met again or a
// dead end closes nothing.
bool tSiteQuickPolygons::Trace(unsigned a, unsigned b) {
    constexpr std::size_t kMostTracedPoints = 9;
    dbfSetErrorRedrawHook(nullptr);
    m_path.clear();
    if (a == 0 && b == 0)
        return false;
    m_path.assign({a});
    if (b != 0)
        m_path.push_back(b);
    for (;;) {
        if (m_path.size() >= kMostTracedPoints)
            return false;
        const unsigned next = NextCorner();
        if (next == 0)
            return false;
        m_path.push_back(next);
        if (next == a)
            break;
        if (std::find(m_path.begin(), m_path.end() - 1, next) != m_path.end() - 1)
            return false;
    }
    m_polygon.SetSize(static_cast<INT_PTR>(m_path.size()));
    m_polygonEntries.resize(m_path.size());
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        m_polygon[static_cast<INT_PTR>(i)] = m_path[i];
        m_polygonEntries[i] = EntryNumber(m_path[i]);
    }
    return true;
}

std::uint32_t* tSiteQuickPolygons::SideOf(Entry& entry, unsigned partner) {
    const int slot = SlotOf(entry, partner);
    return slot < 0 ? nullptr : &SidesOf(entry).corner[slot];
}

// Keeps the closed polygon just traced for each of its sides, or for the
// first alone when the tracer, come back to its start, would not go on along
// it: where lines run one way or tie, a walk from another of its sides goes
// elsewhere at the start.
void tSiteQuickPolygons::Remember() {
    const auto first = static_cast<std::uint32_t>(m_corners.size());
    const auto count = static_cast<std::uint32_t>(m_polygon.GetSize() - 1);
    const std::uint32_t sides = NextCorner() == m_polygon[1] ? count : 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        m_corners.push_back({m_polygon[i], m_polygonEntries[i]});
        m_polygonOf.push_back({first, count});
        if (std::uint32_t* side = i < sides ? SideOf(m_entries[m_polygonEntries[i]], m_polygon[i + 1]) : nullptr)
            *side = first + i;
    }
}

void tSiteQuickPolygons::NoteCorners(std::span<const unsigned> refs) {
    for (unsigned ref : refs) {
        NoteRead(ref);
        Entry& entry = EntryOf(ref);
        if (entry.m_read == Read::kFound)
            m_reads.Add(SidesOf(entry).partnerBuckets);
    }
}

// A polygon's points are found through the entries it was given with.
void tSiteQuickPolygons::NotePolygon(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        NoteRead(m_polygon[static_cast<INT_PTR>(i)]);
        Entry& entry = m_entries[m_polygonEntries[i]];
        if (entry.m_read == Read::kFound)
            m_reads.Add(SidesOf(entry).partnerBuckets);
    }
}

const CArray<unsigned>* tSiteQuickPolygons::Closed(unsigned a, unsigned b) {
    const std::uint32_t* side = SideOf(a, b);
    if (!side || *side == kUntraced) {
        if (!Trace(a, b)) {
            NoteCorners(m_path);
            return nullptr;
        }
        NotePolygon(m_path.size());
        Remember();
        return &m_polygon;
    }
    const std::uint32_t at = *side;
    const Polygon polygon = m_polygonOf[at];
    m_polygon.SetSize(polygon.count + 1);
    m_polygonEntries.resize(polygon.count + 1);
    for (std::uint32_t i = 0; i <= polygon.count; ++i) {
        const Corner& corner = m_corners[polygon.first + (at - polygon.first + i) % polygon.count];
        m_polygon[i] = corner.ref;
        m_polygonEntries[i] = corner.entry;
    }
    NotePolygon(polygon.count);
    return &m_polygon;
}
