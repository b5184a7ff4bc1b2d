#include "tin_contour_points.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"

namespace {

std::size_t HashOf(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20);
}

// The direct table's most entries a point of the view.
constexpr std::size_t kDirectPerPoint = 16;
constexpr std::size_t kDirectStart = 1024;

// At most this many bin entries a point on average: a range reaching into
// many bins costs memory and gains nothing.
constexpr std::size_t kEntriesPerPoint = 8;
constexpr std::size_t kMostBins = 1u << 16;

// The trace index's first size, in slots.
constexpr std::size_t kTraceStart = 1024;
// Traces are kept while their corners are at most this many a point of the
// view (a corner keeps its reference and its point, 12 bytes): a model
// contoured at many intervals would keep nearly every line's.
constexpr std::size_t kKeptCornersPerPoint = 4;

}  // namespace

ContourPoints::ContourPoints(const RRect& view, const RRect* whole, const tNumbering* numbering)
    : m_view(view), m_keys(std::size_t{1} << 12, 0), m_values(m_keys.size(), kMissing) {
    // The walk's order: the blocks row by row, each block's records as the
    // walk takes them; a walk of the whole database goes the same way over
    // its own blocks.
    const tPointBlocks inView = dbfBlocksOf(view);
    const tPointWalkBounds viewBounds(view);
    const bool numbered = whole != nullptr && numbering != nullptr;
    const tPointBlocks inWhole = numbered ? dbfBlocksOf(*whole) : inView;
    const tPointWalkBounds wholeBounds(numbered ? *whole : view);
    const int minRow = std::min(inView.minRow, inWhole.minRow),
              maxRow = std::max(inView.maxRow, inWhole.maxRow);
    const int minColumn = std::min(inView.minColumn, inWhole.minColumn),
              maxColumn = std::max(inView.maxColumn, inWhole.maxColumn);
    for (int row = minRow; row <= maxRow; ++row)
        for (int column = minColumn; column <= maxColumn; ++column) {
            const bool viewed = inView.Holds(row, column), counted = numbered && inWhole.Holds(row, column);
            if (!viewed && !counted)
                continue;
            dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                Point p{};
                image.Position(p.y, p.x);
                const bool kept = viewed && viewBounds.Contain(p.y, p.x);
                p.work = counted && wholeBounds.Contain(p.y, p.x) ? (*numbering)(ref, image, kept)
                                                                  : image.WorkRef();
                if (!kept)
                    return;
                p.z = image.Height();
                p.surface = image.Surface();
                image.Lines(0, p.lines);
                std::uint32_t shadows[kShadowLines];
                image.Lines(kOwnLines, shadows);
                AddShadows(p, shadows);
                Add(ref, p);
            });
        }
    m_viewCount = m_count;
    // Room for twice the view's highest reference and always a fair start,
    // but never many times the room its points take: references beyond go
    // by the hash.
    unsigned highest = 0;
    for (unsigned ref : m_refs)
        highest = std::max(highest, ref);
    const std::size_t most = kDirectPerPoint * m_viewCount + kDirectStart;
    m_direct.assign(std::min(std::max<std::size_t>(std::size_t{2} * highest + 2, kDirectStart), most), 0);
    for (std::uint32_t n = 0; n < m_viewCount; ++n)
        Insert(m_refs[n], n);
}

std::uint32_t ContourPoints::Add(unsigned ref, const Point& point) {
    if ((m_count >> kChunkShift) == m_chunks.size())
        m_chunks.push_back(std::make_unique_for_overwrite<Point[]>(kChunk));
    Entry(m_count) = point;
    m_refs.push_back(ref);
    return m_count++;
}

void ContourPoints::AddShadows(Point& point, const std::uint32_t* shadows) {
    std::uint32_t held[kShadowLines];
    std::uint16_t slots = 0;
    std::uint8_t count = 0;
    for (int k = 0; k < kShadowLines; ++k)
        if (shadows[k] != 0) {
            held[count++] = shadows[k];
            slots |= static_cast<std::uint16_t>(1u << k);
        }
    point.shadowsAt = static_cast<std::uint32_t>(m_shadows.size());
    point.shadowSlots = slots;
    point.shadowCount = count;
    m_shadows.insert(m_shadows.end(), held, held + count);
}

std::size_t ContourPoints::SlotOf(unsigned ref) const {
    const std::size_t mask = m_keys.size() - 1;
    std::size_t slot = HashOf(ref) & mask;
    while (m_keys[slot] != 0 && m_keys[slot] != ref)
        slot = (slot + 1) & mask;
    return slot;
}

void ContourPoints::Grow() {
    std::vector<unsigned> keys(m_keys.size() * 2, 0);
    std::vector<std::uint32_t> values(keys.size(), kMissing);
    keys.swap(m_keys);
    values.swap(m_values);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != 0) {
            const std::size_t slot = SlotOf(keys[i]);
            m_keys[slot] = keys[i];
            m_values[slot] = values[i];
        }
}

std::uint32_t ContourPoints::Insert(unsigned ref, std::uint32_t entry) {
    if (ref < m_direct.size()) {
        m_direct[ref] = entry == kMissing ? kMissing : entry + 1;
        return entry;
    }
    if (2 * (m_used + 1) > m_keys.size())
        Grow();
    const std::size_t slot = SlotOf(ref);
    if (m_keys[slot] == 0)
        ++m_used;
    m_keys[slot] = ref;
    m_values[slot] = entry;
    return entry;
}

std::uint32_t ContourPoints::Read(unsigned ref) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return Insert(ref, kMissing);
    Point p{};
    p.x = rec.x;
    p.y = rec.y;
    p.z = rec.z;
    p.work = dbfWorkRef(rec);
    p.surface = rec.surface;
    std::copy(std::begin(rec.lines), std::end(rec.lines), p.lines);
    AddShadows(p, rec.shadows);
    return Insert(ref, Add(ref, p));
}

void ContourPoints::Renumber(unsigned ref, std::uint32_t work) {
    std::uint32_t known = kMissing;
    if (Known(ref, known) && known != kMissing)
        SetWork(known, work);
}

// The record as far as the point has it: the shadows in their order, the
// empty slots after them (the tracers skip empty slots).
void ContourPoints::Fill(const Point& point, SURVCOORD& rec) const {
    rec.x = point.x;
    rec.y = point.y;
    rec.z = point.z;
    rec.surface = point.surface;
    std::copy(std::begin(point.lines), std::end(point.lines), rec.lines);
    const std::uint32_t* shadows = ShadowsOf(point);
    std::copy(shadows, shadows + point.ShadowCount(), rec.shadows);
    std::fill(rec.shadows + point.ShadowCount(), std::end(rec.shadows), 0u);
    dbfSetWorkRef(rec, point.work);
}

const SURVCOORD* ContourPoints::Find(unsigned ref) {
    const Point* point = At(ref);
    if (point == nullptr)
        return nullptr;
    m_found = SURVCOORD{};
    Fill(*point, m_found);
    return &m_found;
}

bool ContourPoints::Position(unsigned ref, double& x, double& y, double& z) {
    const Point* point = At(ref);
    if (point == nullptr)
        return false;
    x = point->x;
    y = point->y;
    z = point->z;
    return true;
}

bool ContourPoints::Positions(std::span<const unsigned> refs, PNT_3D_record* out) {
    for (unsigned ref : refs) {
        const Point* point = At(ref);
        if (point == nullptr)
            return false;
        *out++ = PNT_3D_record{point->x, point->y, point->z};
    }
    return true;
}

int ContourPoints::LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions) {
    const Point* at = At(atRef);
    if (at == nullptr)
        return -1;
    // The far ends' numbers first, each asked for in slot order, so that
    // the reads of their points, mostly not yet in the processor's cache,
    // go out together rather than one after another.
    std::uint32_t numbers[tLineAngles::kSlots];
    int count = 0;
    const auto number = [&](unsigned partner) {
        const std::uint32_t n = partner != 0 ? NumberOf(partner) : kMissing;
        if (n == kMissing)
            return;
        __builtin_prefetch(&Entry(n));
        partners[count] = partner;
        numbers[count++] = n;
    };
    for (unsigned partner : at->lines)
        number(partner);
    // By place, not pointer: a far end read now adds its own shadows to the
    // store, which may move it.
    for (int k = 0; k < at->ShadowCount(); ++k)
        number(m_shadows[at->shadowsAt + static_cast<std::uint32_t>(k)]);
    for (int i = 0; i < count; ++i) {
        const Point& p = Entry(numbers[i]);
        directions[i] = dbfTracerDirection(at->x, at->y, p.x, p.y);
    }
    return count;
}

void ContourPoints::Walk(const RRect& window, const tVisit& visit) {
    if (!SameContourRect(window, m_view)) {
        tPointSource::Walk(window, visit);
        return;
    }
    SURVCOORD rec{};
    for (std::uint32_t n = 0; n < m_viewCount; ++n) {
        Fill(Entry(n), rec);
        if (!visit(m_refs[n], rec))
            return;
    }
}

ContourView::ContourView(const RRect& view, std::uint16_t surface, const RRect* whole,
                         const ContourPoints::tNumbering* numbering)
    : m_points(view, whole, numbering), m_surface(surface) {
    m_ranges.reserve(m_points.ViewCount());
    m_endHeights.reserve(kOwnLines * static_cast<std::size_t>(m_points.ViewCount()));
    for (std::uint32_t n = 0; n < m_points.ViewCount(); ++n) {
        const ContourPoints::Point& point = m_points.Numbered(n);
        if (!dbfCheckSurface(point.surface, surface))
            continue;
        double low = point.z, high = point.z;
        std::uint8_t ends = 0;
        for (int slot = 0; slot < kOwnLines; ++slot) {
            const unsigned other = point.lines[slot];
            const ContourPoints::Point* end = other != 0 ? m_points.At(other) : nullptr;
            float height = 0;
            if (end != nullptr) {
                low = dbfLowerHeight(low, end->z);
                high = dbfHigherHeight(high, end->z);
                ends |= static_cast<std::uint8_t>(1u << slot);
                height = static_cast<float>(end->z);
            }
            m_endHeights.push_back(height);
        }
        m_ranges.push_back({m_points.RefOf(n), std::nextafter(static_cast<float>(low), -HUGE_VALF),
                            std::nextafter(static_cast<float>(high), HUGE_VALF), ends, &point});
    }
    Bin();
}

unsigned ContourView::Perimeter(CArray<unsigned>& ring) {
    unsigned status = kPolyClosed;
    if (m_perimeterClosed) {
        // What the trace itself does before it walks.
        dbfSetErrorRedrawHook(nullptr);
        dbfDrawPolygonPath(m_perimeter, m_points);
    } else {
        unsigned start = 0, next = 0;
        RRect window = m_points.View();
        dbfPolyStart(start, next, m_surface, &window, m_points);
        status = dbfFindPoly(start, next, m_perimeter, m_points, 1, true);
        m_perimeterClosed = status == kPolyClosed;
    }
    ring.SetSize(static_cast<INT_PTR>(m_perimeter.size()));
    std::copy(m_perimeter.begin(), m_perimeter.end(), ring.GetData());
    return status;
}

std::size_t ContourView::TraceSlot(std::uint64_t line) const {
    const std::size_t mask = m_traceLines.size() - 1;
    std::size_t slot = HashOf(line) & mask;
    while (m_traceLines[slot] != 0 && m_traceLines[slot] != line)
        slot = (slot + 1) & mask;
    return slot;
}

std::uint32_t ContourView::KeptPlace(std::uint64_t line) const {
    // No trace from no point closes, so no kept line is 0, the empty slot's mark.
    if (m_traceLines.empty() || line == 0)
        return static_cast<std::uint32_t>(m_traces.size());
    const std::size_t slot = TraceSlot(line);
    return m_traceLines[slot] == line ? m_tracePlaces[slot] : static_cast<std::uint32_t>(m_traces.size());
}

void ContourView::ReserveTraces(std::size_t corners) {
    m_tracedRefs.reserve(corners);
    m_tracedPoints.reserve(corners);
    m_tracedSlots.reserve(corners);
    // A triangle's trace holds four corners, its first again at its end.
    m_traces.reserve(corners / 4);
}

std::uint32_t ContourView::Append(const std::vector<unsigned>& path) {
    m_tracedRefs.resize(m_keptCorners);
    m_tracedPoints.resize(m_keptCorners);
    m_tracedSlots.resize(m_keptCorners);
    // The first slot holding the other end, as a stamp looks for it.
    const auto slotOf = [](const ContourPoints::Point* point, unsigned other) {
        if (point != nullptr)
            for (int slot = 0; slot < kOwnLines; ++slot)
                if (point->lines[slot] == other)
                    return static_cast<std::uint8_t>(slot);
        return kNoSlot;
    };
    for (std::size_t k = 0; k < path.size(); ++k) {
        const ContourPoints::Point* point = m_points.At(path[k]);
        SideSlots slots;
        if (k > 0) {
            slots.atEnd = slotOf(point, path[k - 1]);
            slots.atStart = slotOf(m_tracedPoints.back(), path[k]);
        }
        m_tracedRefs.push_back(path[k]);
        m_tracedPoints.push_back(point);
        m_tracedSlots.push_back(slots);
    }
    return static_cast<std::uint32_t>(m_keptCorners);
}

std::uint32_t ContourView::Keep(const Trace& trace) {
    if (2 * (m_traces.size() + 1) > m_traceLines.size()) {
        m_traceLines.assign(std::max<std::size_t>(kTraceStart, 2 * m_traceLines.size()), 0);
        m_tracePlaces.assign(m_traceLines.size(), 0);
        for (std::uint32_t place = 0; place < m_traces.size(); ++place) {
            const std::size_t slot = TraceSlot(m_traces[place].line);
            m_traceLines[slot] = m_traces[place].line;
            m_tracePlaces[slot] = place;
        }
    }
    const auto place = static_cast<std::uint32_t>(m_traces.size());
    const std::size_t slot = TraceSlot(trace.line);
    m_traceLines[slot] = trace.line;
    m_tracePlaces[slot] = place;
    m_traces.push_back(trace);
    m_keptCorners = m_tracedRefs.size();
    return place;
}

ContourView::Far ContourView::FarPolygonElsewhere(std::uint64_t line) {
    const std::uint32_t place = KeptPlace(line);
    if (place < m_traces.size())
        return Replay(place);
    // A trace that fails marks its error every time it is made.
    if (dbfFindPoly(static_cast<unsigned>(line >> 32), static_cast<unsigned>(line), m_path, m_points, 1) !=
        kPolyClosed)
        return {};
    const std::size_t most = kKeptCornersPerPoint * m_points.ViewCount() + kTraceStart;
    // The room for every trace the bound keeps, taken at the first: grown
    // as they come, the kept corners would be copied again and again, and
    // a first run traces nearly every polygon it crosses.
    if (m_tracedRefs.capacity() == 0)
        ReserveTraces(most);
    const Trace trace{line, Append(m_path), static_cast<std::uint32_t>(m_path.size())};
    // Past the bound the trace stays after the kept ones until the next.
    if (m_tracedRefs.size() <= most)
        m_nextTrace = Keep(trace) + 1;
    return FarOf(trace);
}

std::size_t ContourView::BinOf(double value) const {
    const double at = (value - m_low) * m_scale;
    if (!(at >= 0))
        return 0;
    if (at >= static_cast<double>(m_bins))
        return m_bins - 1;
    return std::min(static_cast<std::size_t>(at), m_bins - 1);
}

void ContourView::Bin() {
    double low = HUGE_VAL, high = -HUGE_VAL, spans = 0;
    std::size_t finite = 0;
    for (const ContourViewPoint& p : m_ranges)
        if (std::isfinite(p.low) && std::isfinite(p.high)) {
            low = std::fmin(low, p.low);
            high = std::fmax(high, p.high);
            spans += static_cast<double>(p.high) - p.low;
            ++finite;
        }
    if (finite == 0 || !(high > low))
        return;  // every level tests every point
    // Bins about as wide as a point's range on average.
    const double mean = spans / static_cast<double>(finite);
    double bins = mean > 0 ? (high - low) / mean : static_cast<double>(kMostBins);
    bins = std::clamp(bins, 1.0, static_cast<double>(std::min(kMostBins, m_ranges.size())));
    for (m_bins = static_cast<std::size_t>(bins);; m_bins = std::max<std::size_t>(1, m_bins / 2)) {
        m_low = low;
        m_scale = static_cast<double>(m_bins) / (high - low);
        m_binStart.assign(m_bins + 1, 0);
        std::size_t entries = 0;
        for (const ContourViewPoint& p : m_ranges) {
            // A range with no bounds to bin by reaches every bin.
            const bool all = std::isnan(p.low) || std::isnan(p.high);
            const std::size_t first = all ? 0 : BinOf(p.low), last = all ? m_bins - 1 : BinOf(p.high);
            for (std::size_t b = first; b <= last; ++b)
                ++m_binStart[b + 1];
            entries += last - first + 1;
        }
        if (entries <= kEntriesPerPoint * m_ranges.size() || m_bins == 1)
            break;
    }
    for (std::size_t b = 0; b < m_bins; ++b)
        m_binStart[b + 1] += m_binStart[b];
    m_binItems.resize(m_binStart[m_bins]);
    std::vector<std::uint32_t> next(m_binStart.begin(), m_binStart.end() - 1);
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const ContourViewPoint& p = m_ranges[i];
        const bool all = std::isnan(p.low) || std::isnan(p.high);
        const std::size_t first = all ? 0 : BinOf(p.low), last = all ? m_bins - 1 : BinOf(p.high);
        for (std::size_t b = first; b <= last; ++b)
            m_binItems[next[b]++] = static_cast<std::uint32_t>(i);
    }
}
