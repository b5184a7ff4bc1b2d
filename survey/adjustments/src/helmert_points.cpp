/*
 * Moves points through a finished transformation, writing each one to a point file and to the
 * report. One entry point takes points picked by the user, the other takes those passing a name
 * filter and adds line references. Both ask for the points first and the file second, and start
 * the report only when both are given, so a cancel leaves no output.
 */
#include <cstdint>
#include <cstdio>

#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/adjustments/helmert_listing.h"
#include "survey/adjustments/helmert_transform.h"
#include "survey/adjustments/transform_output.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

namespace {

void StartTransforming() {
    surveyOutputSetup();
    surveyShowTransforming();
}

// The point moved, listed, and its line begun: name, the new coordinates in
// listing order, height and surface word.
void WritePoint(void* transform, const SURVCOORD& rec, FILE* file) {
    SURVCOORD moved{};
    surveyHelmertTransformPoint(transform, rec, moved);
    double first = 0, second = 0;
    surveyTraverseListOrder(moved.y, moved.x, first, second);
    // The surface goes out as an unsigned 16-bit number, so -1 is written as 65535. The line is
    // left open for the caller to add fields or end it.
    std::fprintf(file, "%s,%.3lf,%.3lf,%.3lf,%d", moved.name, first, second, moved.z,
                 static_cast<int>(static_cast<std::uint16_t>(moved.surface)));
}

void WriteReference(void* transform, unsigned ref, FILE* file) {
    SURVCOORD rec{};
    // A point that cannot be read is skipped without a line.
    if (!dbfGrabCoord(rec, ref))
        return;
    WritePoint(transform, rec, file);
    std::fputc('\n', file);
}

}  // namespace

void surveyHelmertTransformSelected(void* transform, const unsigned* commonPoints) {
    TransformCommandSettings& state = transformCommandSettings();
    if (surveyPointSelectDialog(state.selectedPoints.data(), kTransformPoints, state.selectedCount) == 0)
        return;
    TransformPointFile file;
    if (!file.Choose())
        return;
    StartTransforming();
    // The common points go first. With the user's own parameters the count is still 0 from
    // surveyBeginTransform, so none are written although the array is there.
    for (int i = 0; commonPoints != nullptr && i < state.commonCount; ++i)
        WriteReference(transform, commonPoints[i], file.Stream());
    for (int i = 0; i < state.selectedCount; ++i) {
        WriteReference(transform, state.selectedPoints[i], file.Stream());
        // Escape is tested after the point is written, so the file is committed with the points
        // done so far, the current one included.
        if (surveyTransformEscaped())
            break;
    }
    file.Commit();
    surveyEndTransforming();
}

void surveyHelmertTransformFiltered(void* transform) {
    NAMEFILT& filter = surveyWork().filter;
    if (dbfFilterDetails(&filter, 0, surveyState().frame) == 0)
        return;
    TransformPointFile file;
    if (!file.Choose())
        return;
    StartTransforming();
    // Numbered, the points passing the filter name their lines' far ends by
    // their place in the file.
    surveyTransformNumberedPoints(filter, [&](const SURVCOORD& rec, unsigned, const unsigned (&lines)[kOwnLines]) {
        WritePoint(transform, rec, file.Stream());
        // The line numbers are places in this file, so each point handed over must get exactly one
        // line.
        for (const unsigned line : lines)
            std::fprintf(file.Stream(), ",%u", line);
        std::fputc('\n', file.Stream());
    });
    surveyEndTransforming();
    file.Commit();
}
