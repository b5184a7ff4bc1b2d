/*
 * Resets nonzero point marks to 0 in one scan, and returns false if the escape flag is set
 * afterwards.
 */
#include "survey/points/mark_pass.h"

#include "survey/entry/point_scan.h"

bool surveyClearMarksUnlessEscaped(int& escape) {
    surveyScanPoints(escape, [](SURVCOORD& rec, unsigned ref) {
        if (surveyMark(rec) != 0)
            surveySetMark(rec, ref, 0);
        return tScanStep::kKept;
    });
    return escape == 0;
}
