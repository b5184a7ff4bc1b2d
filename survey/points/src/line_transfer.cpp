/*
 * Moves the lines of a point about to be dropped to the point that stays, by deleting each one and
 * adding it again from the kept reference with the same feature setting.
 */
#include "survey/points/line_transfer.h"

#include "database/points/point_lines.h"
#include "database/points/survey_coord.h"

void surveyMoveLines(const SURVCOORD& removed, unsigned removedRef, unsigned keptRef) {
    // The removed point's slots as they were: each move rewrites its record.
    SURVCOORD before = removed;
    unsigned partners[kOwnLines + kShadowLines];
    for (int i = 0; i < kOwnLines; ++i)
        partners[i] = before.lines[i];
    for (int i = 0; i < kShadowLines; ++i)
        partners[kOwnLines + i] = before.shadows[i];
    for (const unsigned partner : partners) {
        if (partner == 0)
            continue;
        // Asked before the deletion, while the line still exists, and zero slots are skipped above
        // as empty.
        const int feature = dbfIsFeatureLine(before, partner, removedRef);
        dbfDelLine(removedRef, partner, feature, 0);
        dbfAddLine(keptRef, partner, feature, 0);
    }
}
