// One input read as a theme table of the older map version (`DBaseMapTable`
// through the xBase calls, then the field readers of the dBase import): a
// table that does not open, or lacks what a type needs, is told once; an
// opened one gives exactly its record count of records, each field's text
// within its width, and of every record a reference point of at most two
// finite numbers, a ring of at most one point a BOUNDARY field, none closing
// it twice, running clockwise (or of no area), and an object line of at most
// two points a field, finite, no point repeating the one before.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dbase_geometry_fields.h"
#include "dbase_map_table.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace {

std::size_t Messages() {
    return uiModalRecords().size();
}

bool Finite(const std::vector<_CadPt>& points) {
    for (const _CadPt& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return true;
}

// Twice the ring's area, positive when it runs clockwise, from its first
// point (the terms stay small beside it).
double ClockwiseArea2(const std::vector<_CadPt>& ring, double& size) {
    double area = 0;
    size = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const _CadPt& a = ring[i];
        const _CadPt& b = ring[(i + 1) % ring.size()];
        const double xa = a.x - ring[0].x, ya = a.y - ring[0].y, xb = b.x - ring[0].x, yb = b.y - ring[0].y;
        area += xb * ya - xa * yb;
        size += std::fabs(xb * ya) + std::fabs(xa * yb);
    }
    return area;
}

void CheckRing(const DBaseMapTable& table) {
    std::vector<_CadPt> ring;
    ReadBoundaryFields(table, table.m_geometry.first, table.m_geometry.count, ring);
    if (ring.size() > static_cast<std::size_t>(table.m_geometry.count) || !Finite(ring))
        std::abort();  // more vertices than fields, or one that is no place
    // The field's first point, at the front or (the ring turned) the back,
    // is there once: the ring ends where a field repeats it.
    const auto count = [&ring](const _CadPt& p) {
        return std::count_if(ring.begin(), ring.end(),
                             [&p](const _CadPt& q) { return q.x == p.x && q.y == p.y; });
    };
    if (!ring.empty() && count(ring.front()) != 1 && count(ring.back()) != 1)
        std::abort();  // the closing point kept
    double size = 0;
    const double area = ClockwiseArea2(ring, size);
    if (std::isfinite(area) && std::isfinite(size) && area < -1e-9 * size)
        std::abort();  // a ring left counter-clockwise
}

void CheckObject(const DBaseMapTable& table) {
    std::vector<_CadPt> points;
    ReadObjectFields(table, table.m_geometry.first, table.m_geometry.count, points);
    if (points.size() > 2 * static_cast<std::size_t>(table.m_geometry.count) || !Finite(points))
        std::abort();
    for (std::size_t i = 1; i < points.size(); ++i)
        if (DBaseSamePoint(points[i - 1], points[i]))
            std::abort();  // a repeated point kept
}

void CheckRecord(const DBaseMapTable& table) {
    for (int j = 1; j <= table.FieldCount(); ++j)
        if (table.Text(j).size() > f4len(table.Field(j)))
            std::abort();  // text from beyond the field
    double xy[4] = {};
    const int read = table.Numbers(table.m_coords, xy, 2);
    if (read < 0 || read > 2 || !std::isfinite(xy[0]) || !std::isfinite(xy[1]))
        std::abort();
    if (table.m_geometry.count > 0) {
        CheckRing(table);
        CheckObject(table);
    }
    if (table.m_linkId != 0)
        (void)table.Whole(table.m_linkId);
    for (int j = table.m_segments.first; j < table.m_segments.first + table.m_segments.count; ++j)
        (void)table.Whole(j);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    const std::string path = tvfuzz::WriteInput("Input.dbf", data, size);
    DBaseMapTable table;
    if (!table.Open(path, "Input")) {
        if (Messages() != 1)
            std::abort();  // refused without a word, or told twice
        return 0;
    }
    if (Messages() != 0)
        std::abort();
    for (int type = 0; type <= 4; ++type) {
        const std::size_t before = Messages();
        const bool has = table.HasFieldsOf(static_cast<DBaseImportType>(type), "Input");
        if (Messages() != before + (has ? 0 : 1))
            std::abort();  // a missing field not told, or a table that has them told
    }
    long records = 0;
    for (table.Top(); !table.AtEnd(); table.Skip()) {
        if (++records > table.RecordCount())
            std::abort();  // a record past the count
        CheckRecord(table);
    }
    if (records != table.RecordCount())
        std::abort();  // a record not delivered
    return 0;
}
