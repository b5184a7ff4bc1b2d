/*
 * Supplies the default ways of reading points through tPointSource, and the source that reads them
 * from the database. Positions, angles, bearings and directions are all derived from Find, which
 * is the one method the database source overrides. That source is a single shared object with a
 * single record buffer, so a pointer from Find holds its point only until the next look-up.
 */
#include "database/points/point_source.h"

#include "core/survey_functions.h"
#include "database/points/point_records.h"

namespace {

class DatabasePoints final : public tPointSource {
public:
    const SURVCOORD* Find(unsigned ref) override { return dbfGrabCoord(m_point, ref) ? &m_point : nullptr; }

private:
    SURVCOORD m_point{};
};

// Each slot's partner found, and then measured into slot k of out.
template <class Measure>
void FillLines(tPointSource& points, const SURVCOORD& at, tLineAngles& out, Measure measure) {
    auto slot = [&](int k, unsigned partner) {
        // The angle is written only for a partner that was found, so a reader has to check
        // found[k] before angle[k].
        out.found[k] = partner != 0 && points.Find(partner) != nullptr;
        if (out.found[k])
            measure(k, partner);
    };
    for (int k = 0; k < kOwnLines; ++k)
        slot(k, at.lines[k]);
    // Shadow lines come after the own lines in out: shadow 0 is at index kOwnLines.
    for (int k = 0; k < kShadowLines; ++k)
        slot(kOwnLines + k, at.shadows[k]);
}

}  // namespace

void tPointSource::Walk(const RRect& window, const tVisit& visit) {
    // dbfStartCoord takes the window through a pointer it can write to, so the caller's window is
    // copied.
    RRect scan = window;
    SURVCOORD point{};
    for (unsigned ref = dbfStartCoord(point, &scan); ref != 0; ref = dbfNextCoord(point, ref))
        if (!visit(ref, point))
            return;
}

double dbfTracerAngle(double atX, double atY, double fromX, double fromY) {
    // The differences lead from the second point to the first: at (10, 5) and from (4, 2) pass 6
    // and 3.
    return coreGetAngle(atX - fromX, atY - fromY);
}

double tPointSource::Angle(unsigned, const SURVCOORD& at, unsigned partner) {
    // The partner must exist, which FillLines has established before it measures.
    const SURVCOORD& p = *Find(partner);
    return dbfTracerAngle(at.x, at.y, p.x, p.y);
}

bool tPointSource::Position(unsigned ref, double& x, double& y, double& z) {
    const SURVCOORD* point = Find(ref);
    if (!point)
        return false;
    x = point->x;
    y = point->y;
    z = point->z;
    return true;
}

// Stops at the first missing point with the earlier entries of out already filled, so out is
// complete only on true.
bool tPointSource::Positions(std::span<const unsigned> refs, PNT_3D_record* out) {
    for (unsigned ref : refs) {
        if (!Position(ref, out->x, out->y, out->z))
            return false;
        ++out;
    }
    return true;
}

void tPointSource::LineAngles(unsigned atRef, const SURVCOORD& at, tLineAngles& out) {
    // With the database source, at must not be the record Find returned, since each partner's
    // look-up overwrites it.
    FillLines(*this, at, out, [&](int k, unsigned partner) { out.angle[k] = Angle(atRef, at, partner); });
}

void tPointSource::LineBearings(unsigned atRef, const SURVCOORD& at, tLineAngles& out) {
    FillLines(*this, at, out, [&](int k, unsigned partner) { out.angle[k] = Bearing(atRef, at, partner); });
}

int tPointSource::LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions) {
    const SURVCOORD* point = Find(atRef);
    if (point == nullptr)
        return -1;
    // The partners' look-ups may reuse the record Find handed out.
    const SURVCOORD at = *point;
    int count = 0;
    const auto slot = [&](unsigned partner) {
        const SURVCOORD* p = partner != 0 ? Find(partner) : nullptr;
        if (p == nullptr)
            return;
        // Found partners are packed without gaps, so an index here is not a line number as it is
        // in LineAngles. A result of 0 means no partner was found, -1 that the point itself was
        // not.
        partners[count] = partner;
        directions[count++] = dbfTracerDirection(at.x, at.y, p->x, p->y);
    };
    for (unsigned partner : at.lines)
        slot(partner);
    for (unsigned partner : at.shadows)
        slot(partner);
    return count;
}

std::optional<unsigned> tPointSource::KnownStep(unsigned, unsigned) {
    return std::nullopt;
}

double tPointSource::Bearing(unsigned, const SURVCOORD& at, unsigned partner) {
    const SURVCOORD& p = *Find(partner);
    // Runs from the point to its partner, and takes y before x, both the reverse of
    // dbfTracerAngle.
    return coreSurvDirection(at.y, at.x, p.y, p.x);
}

tPointSource& dbfDatabasePoints() {
    static DatabasePoints points;
    return points;
}
