/*
 * Runs the Clarke 1880 to WGS 84 transformation for points picked one by one or passed by a
 * filter. The area is worked out from the database limits and the block size, then the
 * transformation is opened for the project's LO and prepared for that area. Only when both steps
 * succeed is the heading listed and the handle given to the routine for the mode, which transforms
 * the points. The handle is freed here afterwards, so those routines must not keep it.
 */
#include "survey/conversions/datum_transform.h"

#include <utility>
#include <cstdio>

#include "core/messages.h"
#include "database/points/point_database.h"
#include "platform/proj/projection.h"
#include "platform/proj/vlk_transform.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/adjustments/helmert_transform.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr int kIndividual = 1;
constexpr int kGroup = 2;
// What the area keeps beyond the edge points: the coordinates' last decimal.
constexpr double kEdgeRoom = 0.001;

HWND Owner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// One side pair moved in by the block; the pair itself, ordered, when the
// move would cross it.
void MoveIn(double low, double high, double block, double& newLow, double& newHigh) {
    if (low > high)
        std::swap(low, high);
    newLow = low + block;
    newHigh = high - block;
    // Limits 0 and 1000 with block 100 give 100 and 900. Limits 0 and 150 would give 100 and 50,
    // which cross, so 0 and 150 are used instead.
    if (newLow > newHigh) {
        newLow = low;
        newHigh = high;
    }
    // Applied in both cases, so the examples end as 99.999 to 900.001 and -0.001 to 150.001.
    newLow -= kEdgeRoom;
    newHigh += kEdgeRoom;
}

void ListHeading(int lo) {
    char oldSystem[32], newSystem[32];
    std::snprintf(oldSystem, sizeof oldSystem, "LO %dE", lo);
    std::snprintf(newSystem, sizeof newSystem, "WGS84 %dE", lo);
    surveyOutputSetup();
    surveyOutputLine("  Clarke 1880 to WGS 84 transformation");
    surveyOutputLine("  ====================================");
    surveyOutputNewLine();
    surveyOutputLine("                       Old system %s          New system %s", oldSystem, newSystem);
    surveyOutputLine("                   =========================   =========================");
}

}  // namespace

RRect surveyVLKTransformArea(const RRect& limits, double blockSize) {
    RRect area;
    MoveIn(limits.minY, limits.maxY, blockSize, area.minY, area.maxY);
    MoveIn(limits.minX, limits.maxX, blockSize, area.minX, area.maxX);
    return area;
}

void surveyVLKTransform(int mode) {
    RRect area;
    void* handle = nullptr;
    // The report is set up once the transformation is made.
    if (!surveyBeginTransform(mode, false))
        return;
    dbfBuckLimit(&area, 1);
    const int lo = projGetLO();
    area = surveyVLKTransformArea(area, dbfBlockSize());
    if (vlkInitTransform(&handle, lo, Owner(), kProjDatumWgs84) == 0) {
        ErrorMessage("Failed to initialise transformation", Owner());
        return;
    }
    // The area goes in as maxY, minX, then minY, maxX: two opposite corners with Y running
    // downwards.
    if (vlkInitCoordTransform(handle, area.maxY, area.minX, area.minY, area.maxX) == 0) {
        ErrorMessage("The site's area cannot be transformed to WGS 84", Owner());
        // The handle already exists at this point, so this early return has to free it.
        vlkFreeTransform(handle);
        return;
    }
    // Listed only after both preparations succeed, so a failed start leaves no heading without
    // points.
    ListHeading(lo);
    if (mode == kIndividual)
        surveyVLKTransformSelected(handle);
    else if (mode == kGroup)
        surveyVLKTransformFiltered(handle);
    surveyOutputNewLine();
    vlkFreeTransform(handle);
}

void surveyVLKTransformIndividual() {
    surveyVLKTransform(kIndividual);
}

void surveyVLKTransformGroup() {
    surveyVLKTransform(kGroup);
}
