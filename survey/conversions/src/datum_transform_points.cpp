#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/proj/vlk_transform.h"
#include "survey/adjustments/transform_output.h"
#include "survey/conversions/datum_transform.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

namespace {

// A moved point waiting for its line: its lines name the points they reach
// by their numbers in the walk.
struct MovedPoint {
    SURVCOORD rec;
    unsigned lines[kOwnLines];
};

// The points written, their lines renumbered to the places of the points
// written: a line to a point that failed or was not reached is left out.
void WriteMoved(const std::vector<MovedPoint>& moved, const std::vector<unsigned>& placeOf, FILE* file) {
    for (const MovedPoint& m : moved) {
        std::fprintf(file, "%s,%.3lf,%.3lf,%.3lf,%d", m.rec.name, m.rec.y, m.rec.x, m.rec.z,
                     static_cast<int>(static_cast<std::uint16_t>(m.rec.surface)));
        for (const unsigned line : m.lines)
            std::fprintf(file, ",%u", line < placeOf.size() ? placeOf[line] : 0u);
        std::fputc('\n', file);
    }
}

}  // namespace

bool surveyVLKTransformPoint(void* handle, const SURVCOORD& in, SURVCOORD& out) {
    out = in;
    if (vlkTransformCoord(handle, in.y, in.x, &out.y, &out.x) == 0) {
        surveyOutputLine("  Error transforming point %s", in.name);
        return false;
    }
    surveyOutputLine("  %16s %11.3lf %13.3lf   %11.3lf %13.3lf", in.name, in.y, in.x, out.y, out.x);
    return true;
}

void surveyVLKTransformSelected(void* handle) {
    TransformCommandSettings& state = transformCommandSettings();
    if (surveyPointSelectDialog(state.selectedPoints.data(), kTransformPoints, state.selectedCount) == 0)
        return;
    surveyShowTransforming();
    for (int i = 0; i < state.selectedCount; ++i) {
        SURVCOORD rec{}, moved{};
        if (dbfGrabCoord(rec, state.selectedPoints[i]))
            surveyVLKTransformPoint(handle, rec, moved);
        if (surveyTransformEscaped())
            break;
    }
    surveyEndTransforming();
}

void surveyVLKTransformFiltered(void* handle) {
    NAMEFILT& filter = surveyWork().filter;
    if (dbfFilterDetails(&filter, 0, surveyState().frame) == 0)
        return;
    TransformPointFile file;
    if (!file.Choose())
        return;
    surveyShowTransforming();
    // A point that fails is left out of the file, so the places the lines
    // name are known once every point has been tried.
    std::vector<MovedPoint> moved;
    std::vector<unsigned> placeOf(1, 0);
    surveyTransformNumberedPoints(filter, [&](const SURVCOORD& rec, unsigned number,
                                              const unsigned (&lines)[kOwnLines]) {
        MovedPoint m{};
        if (!surveyVLKTransformPoint(handle, rec, m.rec))
            return;
        std::copy(std::begin(lines), std::end(lines), std::begin(m.lines));
        moved.push_back(m);
        if (placeOf.size() <= number)
            placeOf.resize(number + 1, 0);
        placeOf[number] = static_cast<unsigned>(moved.size());
    });
    WriteMoved(moved, placeOf, file.Stream());
    surveyEndTransforming();
    file.Commit();
}
