#include "index/chainage_insert.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "index/chainage_index.h"
#include "index/index_range_walk.h"
#include "index/index_report.h"
#include "sections/setout_report.h"

namespace {

std::optional<double> SectionCentre(double chainage, short layer, XSECTION& work) {
    work.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, layer, &work) == 0)
        return std::nullopt;
    double level = 0.0;
    if (dbfSectElevation(0.0, &work, level) == 0)
        return std::nullopt;
    return level;
}

// Strictly between the span's ends, where a new chainage's level is theirs.
bool InsideSpan(const LevelSpan& span, double x) {
    return span.before && span.after && span.before->chainage + 0.0005 <= x &&
           x <= span.after->chainage - 0.0005;
}

void MakeChainage(double chainage) {
    CHGBASE record{};
    dbfInsertChainage(chainage, &record);
}

// A new chainage with its one-point section at the level, or with none and
// listed so when there is no level.
void InsertLevelled(double chainage, const std::optional<double>& level, short layer, XSECTION& work) {
    if (!level) {
        MakeChainage(chainage);
        SetOutPrintf("  Inserted : %10.3lf  no level", chainage);
        return;
    }
    work.count = 0;
    work.chainage = chainage;
    dbfAddOffsetElevation(0.0, *level, 0.0, 0, &work);
    dbfStoreSect(chainage, layer, &work);
    SetOutPrintf("  Inserted : %10.3lf", chainage);
}

bool ChainageExists(double chainage) {
    double found = chainage;
    return dbfFindChainage(found, 1) != 0 && found != kNoChainage && found == dbfRoundChg(chainage);
}

}  // namespace

LevelSpan FindLevelSpan(double x, short layer, XSECTION& work) {
    LevelSpan span;
    double p = x;
    if (dbfFindChainage(p, 0) == 0 || p == kNoChainage)
        return span;
    double q = p;
    if (dbfPrevChainage(q, 0) != 0 && q != kNoChainage) {
        span.before = LevelAt{q, SectionCentre(q, layer, work)};
        dbfNextChainage(q, 0);
    }
    // Past the last chainage the one found is the last, before x.
    LevelAt found{p, SectionCentre(p, layer, work)};
    if (x > p && std::fabs(x - p) >= 0.0005)
        span.before = found;
    else
        span.after = found;
    return span;
}

std::optional<double> LevelIn(const LevelSpan& span, double x) {
    for (const std::optional<LevelAt>& end : {span.before, span.after})
        if (end && std::fabs(x - end->chainage) < 0.0005)
            return end->level;
    const std::optional<LevelAt>& q = span.before;
    const std::optional<LevelAt>& p = span.after;
    if (!q || !p ||
        !(q->chainage - coreTolerance(q->chainage) < x && x < p->chainage + coreTolerance(p->chainage)))
        return std::nullopt;
    if (!q->level || !p->level)
        return std::nullopt;
    return *q->level + (x - q->chainage) / (p->chainage - q->chainage) * (*p->level - *q->level);
}

std::optional<double> CentreLevel(double x, short layer, XSECTION& work) {
    return LevelIn(FindLevelSpan(x, layer, work), x);
}

void InsertIndexChainage(double chainage) {
    MakeChainage(chainage);
    SetOutPrintf("  Inserted : %10.3lf", chainage);
}

void BatchInsertChainages(ChainageIndex& index, ChainageIndexSettings& settings) {
    XSECTION& work = index.section;
    work.capacity = kSectionCapacity;
    work.count = 0;
    IndexReport report("Batch Chainage Insert (Esc to cancel)");
    report.Add("  Batch Chainage Insertion");
    report.Add("  ========================");
    report.Blank();
    const short layer = settings.workLayer;
    const CPacedMessagePolls paced;
    // The batch's many small writes reach the file together at its end.
    dbfRoadHoldWrites();
    // The sections around the chainages reached: a new chainage takes its
    // level from them and lies on their line, as the next one does.
    std::optional<LevelSpan> span;
    WalkIndexSteps(settings.range, settings.interval, settings.escapeFlag, [&](double c) {
        if (settings.interpolateLevels == 0 || ChainageExists(c)) {
            InsertIndexChainage(c);
        } else {
            if (!span || !InsideSpan(*span, c))
                span = FindLevelSpan(c, layer, work);
            InsertLevelled(c, LevelIn(*span, c), layer, work);
        }
    });
    dbfRoadReleaseWrites();
}
