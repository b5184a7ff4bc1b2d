// The contour work file: one 8-byte stamp record per point of the surface,
// found by the work number kept in the point's work bytes (a point of the
// view's read keeps it in that read).

#include "contour_tracking.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "contour_stamps.h"
#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_blocks.h"
#include "database/points/point_bulk.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "tin_contour_points.h"

namespace {

constexpr int kStampBytes = kOwnLines;

std::string WorkPath() {
    char path[1024] = "";
    dbfFileName(path, "tmp", 4, 1);
    return path;
}

long RecordAt(unsigned workNumber) {
    return static_cast<long>(workNumber - 1) * kStampBytes;
}

// The stamps of the filled work file's records, held in memory from empty:
// every stamp test and update is a read or write of memory rather than a
// call into the system, and the file itself is never written.
class HeldStamps {
public:
    HeldStamps(std::FILE* work, std::size_t size)
        : m_work(work), m_size(size), m_bytes(static_cast<unsigned char*>(std::calloc(size, 1))) {}
    ~HeldStamps() { std::free(m_bytes); }
    HeldStamps(const HeldStamps&) = delete;
    HeldStamps& operator=(const HeldStamps&) = delete;

    bool Holds(std::FILE* work) const { return work == m_work; }
    // Null when the memory could not be had: the file's records serve.
    unsigned char* Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_size; }

private:
    std::FILE* m_work;
    std::size_t m_size;
    unsigned char* m_bytes;
};

std::unique_ptr<HeldStamps>& heldStamps() {
    static std::unique_ptr<HeldStamps> held;
    return held;
}

// The last filling's read of a view and what its numbering found, kept
// while the point database's change count stays where it stood after the
// filling wrote its numbers: a run on an unchanged model reads nothing again.
struct KeptContourRead {
    std::uint64_t changes = 0;
    std::uint16_t surface = 0;
    RRect view, whole;
    double lowFrom = 0, highFrom = 0;  // the heights the numbering widened
    double low = 0, high = 0;          // to these
    unsigned counter = 0;
    std::shared_ptr<ContourView> points;

    bool Serves(std::uint16_t s, const RRect& v, const RRect& w, double lowAt, double highAt) const {
        return points != nullptr && changes == dbfPointChanges() && surface == s &&
               SameContourRect(view, v) && SameContourRect(whole, w) && lowFrom == lowAt &&
               highFrom == highAt;
    }
};

KeptContourRead& keptContourRead() {
    static KeptContourRead kept;
    // What is kept is of the site open now: closing it forgets the read.
    static const bool forgetOnClose = (dbfSetClosedHook(&terrainForgetKeptContourRead), true);
    (void)forgetOnClose;
    return kept;
}

using tOwnLines = std::uint32_t[kOwnLines];

// Stamps the slot of a database point's line to other; 1 when it held the
// stamp already.
int StampSlot(unsigned owner, unsigned other, ContourStamps& stamps, tPointSource& points) {
    const SURVCOORD* rec = points.Find(owner);
    return rec != nullptr ? stamps.StampLine(rec->lines, dbfWorkRef(*rec), other) : 0;
}

double BelowOf(double level) {
    return level - coreTolerance(level);
}

// The start edge of a point, whichever store holds it: endBelow(slot, other,
// isBelow) tells whether the far end of a line lies below the level's bound
// below, false when there is no end; endY(other) the end's y, asked for
// after endBelow of the same end.
template <typename EndBelow, typename EndY>
int StartEdge(unsigned& from, unsigned& to, double below, double pointY, double pointZ,
              const tOwnLines& lines, unsigned workNumber, unsigned ref, const ContourStamps& stamped,
              EndBelow endBelow, EndY endY) {
    if (workNumber == 0)
        return 0;
    const bool pointBelow = pointZ < below;
    // The ends are read before the stamps, as most points have no line
    // across the level and then need no read of the work file.
    unsigned char stamps[kStampBytes] = {};
    bool stampsRead = false;
    const unsigned char stamp = stamped.Stamp();
    for (int slot = 0; slot < kOwnLines; ++slot) {
        const unsigned other = lines[slot];
        bool isBelow = false;
        if (other == 0 || !endBelow(slot, other, isBelow) || isBelow == pointBelow)
            continue;
        if (!stampsRead) {
            if (!stamped.Read(workNumber, stamps))
                return 0;
            stampsRead = true;
        }
        if (stamps[slot] == stamp)
            continue;
        const double y = endY(other);
        if (y <= pointY + coreTolerance(y)) {
            from = ref;
            to = other;
        } else {
            from = other;
            to = ref;
        }
        return 1;
    }
    return 0;
}

// Numbers the surface's points in the walk's order, reading the view's
// points in the same pass when there is a view; the count numbered.
unsigned NumberPoints(double& minHeight, double& maxHeight, const RRect& whole, const RRect* view) {
    ContourFamily& family = terrainFamilies().contour;
    const std::uint16_t surface = family.surface;
    // The records are read where they lie in their cache pages, block by
    // block in the walk's order; those whose number changes are written
    // after the walk. A point kept in view keeps its number there alone:
    // the run reads it from nowhere else, and writing a number into every
    // record would cost a first run more than its tracing.
    std::vector<tWorkRefStore> renumbered;
    unsigned counter = 0;
    const ContourPoints::tNumbering numbering = [&](unsigned ref, const tPointImage& image,
                                                    bool kept) -> std::uint32_t {
        if (!dbfCheckSurface(image.Surface(), surface))
            return image.WorkRef();
        const double z = image.Height();
        // A height of zero is taken for a point never levelled.
        if (z < minHeight - coreTolerance(minHeight) && std::fabs(z) > 0.0001 + coreTolerance(0.0001))
            minHeight = z;
        if (z > maxHeight + coreTolerance(maxHeight))
            maxHeight = z;
        // A record numbered so by the last run is not written again.
        if (image.WorkRef() != ++counter && !kept)
            renumbered.push_back({ref, counter});
        return counter;
    };
    if (view != nullptr) {
        // The view's points are kept in the same pass, numbered.
        family.viewPoints = std::make_shared<ContourView>(*view, surface, &whole, &numbering);
    } else {
        const tPointBlocks blocks = dbfBlocksOf(whole);
        const tPointWalkBounds bounds(whole);
        for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
            for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column)
                dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                    double y = 0, x = 0;
                    image.Position(y, x);
                    if (bounds.Contain(y, x))
                        numbering(ref, image, false);
                });
    }
    dbfStoreWorkRefs(renumbered);
    // A partner outside the view read while its range was taken.
    if (family.viewPoints != nullptr)
        for (const tWorkRefStore& r : renumbered)
            family.viewPoints->Points().Renumber(r.ref, r.value);
    return counter;
}

}  // namespace

FenceCheck::~FenceCheck() = default;

namespace {
bool g_contourRunning = false;
}  // namespace

ContourRunning::ContourRunning() {
    g_contourRunning = true;
}
ContourRunning::~ContourRunning() {
    g_contourRunning = false;
}
bool ContourRunning::Now() {
    return g_contourRunning;
}

std::FILE* terrainOpenContourWork() {
    return coreFileOpen(WorkPath().c_str(), "w+b");
}

void terrainForgetKeptContourRead() {
    keptContourRead() = KeptContourRead{};
}

void terrainCloseContourWork(std::FILE*& work) {
    if (work == nullptr)
        return;
    ContourFamily& family = terrainFamilies().contour;
    if (family.viewWork == work) {
        family.viewWork = nullptr;
        family.viewPoints.reset();
    }
    heldStamps().reset();
    work = coreFileClose(work);
    std::remove(WorkPath().c_str());
}

unsigned char terrainNextContourStamp() {
    std::uint8_t& stamp = terrainFamilies().contour.levelStamp;
    if (stamp == 255)
        stamp = 0;
    return ++stamp;
}

int terrainInitContourWork(double& minHeight, double& maxHeight, std::FILE* work, const RRect* view) {
    ContourFamily& family = terrainFamilies().contour;
    const std::uint16_t surface = family.surface;
    family.viewWork = nullptr;
    family.viewPoints.reset();
    heldStamps().reset();
    dbfDispStatus("Initializing contours", 4);
    RRect whole;
    dbfBuckLimit(&whole, 0);
    KeptContourRead& kept = keptContourRead();
    unsigned counter = 0;
    if (view != nullptr && kept.Serves(surface, *view, whole, minHeight, maxHeight)) {
        // Every point still holds the number the kept read gave it, in the
        // read or, out of view, in its record.
        minHeight = kept.low;
        maxHeight = kept.high;
        counter = kept.counter;
        family.viewPoints = kept.points;
    } else {
        kept = KeptContourRead{};
        const double lowFrom = minHeight, highFrom = maxHeight;
        counter = NumberPoints(minHeight, maxHeight, whole, view);
        if (view != nullptr)
            kept = {.changes = dbfPointChanges(),
                    .surface = surface,
                    .view = *view,
                    .whole = whole,
                    .lowFrom = lowFrom,
                    .highFrom = highFrom,
                    .low = minHeight,
                    .high = maxHeight,
                    .counter = counter,
                    .points = family.viewPoints};
    }
    // The view's read, kept or new, serves this work file's run.
    if (view != nullptr) {
        family.viewWork = work;
        family.viewRect = *view;
    }
    // The records' room is reserved, so that a full disk refuses the run
    // here; the file reads as empty records, and the stream stands after
    // them.
    const std::size_t size = static_cast<std::size_t>(counter) * kStampBytes;
    const bool written = std::fseek(work, 0, SEEK_SET) == 0 &&
                         (size == 0 || posix_fallocate(fileno(work), 0, static_cast<off_t>(size)) == 0) &&
                         std::fseek(work, static_cast<long>(size), SEEK_SET) == 0;
    if (written && counter != 0)
        heldStamps() = std::make_unique<HeldStamps>(work, size);
    if (!written)
        ErrorMessage("Unable to write to temporary file", terrainMainWindow());
    dbfDispStatus(nullptr, 5);
    return written ? 1 : 0;
}

int terrainContourStartEdge(unsigned& from, unsigned& to, double level, const SURVCOORD& point, unsigned ref,
                            std::FILE* work, tPointSource& points) {
    const ContourStamps stamps(work, terrainFamilies().contour.levelStamp);
    const double below = BelowOf(level);
    double y = 0;
    return StartEdge(
        from, to, below, point.y, point.z, point.lines, dbfWorkRef(point), ref, stamps,
        [&](int, unsigned other, bool& isBelow) {
            double x = 0, z = 0;
            if (!points.Position(other, x, y, z))
                return false;
            isBelow = z < below;
            return true;
        },
        [&](unsigned) { return y; });
}

int terrainMarkContourEdge(unsigned a, unsigned b, std::FILE* work) {
    return terrainMarkContourEdge(a, b, work, dbfDatabasePoints());
}

int terrainMarkContourEdge(unsigned a, unsigned b, std::FILE* work, tPointSource& points) {
    const SURVCOORD* rec = points.Find(a);
    if (rec == nullptr || dbfWorkRef(*rec) == 0)
        return 0;
    ContourStamps stamps(work, terrainFamilies().contour.levelStamp);
    const int inA = StampSlot(a, b, stamps, points);
    const int inB = StampSlot(b, a, stamps, points);
    return inA != 0 || inB != 0 ? 1 : 0;
}

ContourStartEdges::ContourStartEdges(double level, const ContourStamps& stamps, ContourView& inView)
    : m_below(BelowOf(level)), m_stamps(stamps), m_view(inView) {
    // Floats either side of the bound, a step clear of it: a height kept to
    // the nearest float is at most half a step from its own.
    const float nearest = static_cast<float>(m_below);
    const float down = nearest <= m_below ? nearest : std::nextafter(nearest, -HUGE_VALF);
    const float up = nearest >= m_below ? nearest : std::nextafter(nearest, HUGE_VALF);
    m_under = std::nextafter(down, -HUGE_VALF);
    m_over = std::nextafter(up, HUGE_VALF);
}

int ContourStartEdges::Find(const ContourViewPoint& p, unsigned& from, unsigned& to) const {
    const ContourPoints::Point& point = *p.point;
    const float* heights = m_view.EndHeights(p);
    ContourPoints& points = m_view.Points();
    return StartEdge(
        from, to, m_below, point.y, point.z, point.lines, point.work, p.ref, m_stamps,
        [&](int slot, unsigned other, bool& isBelow) {
            if ((p.ends >> slot & 1) == 0)
                return false;
            const float height = heights[slot];
            if (height < m_under)
                isBelow = true;
            else if (height > m_over)
                isBelow = false;
            else
                isBelow = points.At(other)->z < m_below;
            return true;
        },
        [&](unsigned other) { return points.At(other)->y; });
}

ContourStamps::ContourStamps(std::FILE* work, unsigned char stamp) : m_work(work), m_stamp(stamp) {
    Retake();
}

void ContourStamps::Retake() {
    const auto& held = heldStamps();
    const bool holds = held != nullptr && held->Holds(m_work);
    m_bytes = holds ? held->Bytes() : nullptr;
    m_size = holds ? held->Size() : 0;
}

bool ContourStamps::ReadInFile(unsigned workNumber, unsigned char* stamps) const {
    return pread(fileno(m_work), stamps, kStampBytes, RecordAt(workNumber)) == kStampBytes;
}

int ContourStamps::StampInFile(unsigned workNumber, int slot) {
    unsigned char stamps[kStampBytes] = {};
    if (!ReadInFile(workNumber, stamps))
        return 0;
    if (stamps[slot] == m_stamp)
        return 1;
    stamps[slot] = m_stamp;
    pwrite(fileno(m_work), stamps, kStampBytes, RecordAt(workNumber));
    return 0;
}
