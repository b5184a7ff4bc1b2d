#include "index/chainage_delete.h"

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "index/chainage_index.h"
#include "index/index_range_walk.h"
#include "index/index_report.h"
#include "sections/setout_report.h"

void DeleteIndexChainage(double chainage) {
    if (dbfDelChainage(chainage) == 0)
        SetOutPrintf("  Chainage %.3lf not found", chainage);
    else
        SetOutPrintf("  Deleted : %10.3lf", chainage);
}

void BatchDeleteChainages(ChainageIndex& /*index*/, ChainageIndexSettings& settings) {
    IndexReport report("Batch Chainage Delete (Esc to cancel)");
    report.Add("  Deleted Chainage");
    report.Add("  ================");
    report.Blank();
    const CPacedMessagePolls paced;
    // The walk's many small writes reach the file together at its end.
    dbfRoadHoldWrites();
    double chainage = settings.range.start;
    bool more = dbfFindChainage(chainage, 1) != 0 && chainage != kNoChainage;
    while (more && IndexRangeHolds(settings.range, chainage)) {
        // The next one is known before this one goes; deleting moves records,
        // so it is found again by its chainage.
        const double deleted = chainage;
        more = dbfNextChainage(chainage, 1) != 0 && chainage != kNoChainage;
        if (dbfDelChainage(deleted) != 0)
            report.Printf("  Deleted : %10.3lf", deleted);
        if (more)
            more = dbfFindChainage(chainage, 1) != 0 && chainage != kNoChainage;
        if (dbfCheckEscape(settings.escapeFlag, 1) != 0 || settings.escapeFlag != 0)
            break;
    }
    dbfRoadReleaseWrites();
}
