// The extraction's run: which instance the hooks work on and what starts
// the horizontal stage.

#include "design/road_from_dtm.h"

#include <cmath>

#include "cad/window/cad_window.h"
#include "design/road_from_dtm_hooks.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

CRoadFromDTM* gCurrent = nullptr;

// Made as the library loads.
CRoadFromDTM gLibraryExtraction;

double FullCircle(double bearing) {
    while (bearing > kTwoPi)
        bearing -= kTwoPi;
    while (bearing < 0.0)
        bearing += kTwoPi;
    return bearing;
}

}  // namespace

CRoadFromDTM* roadCurrentFromDTM() {
    return gCurrent;
}

CRoadFromDTM& roadLibraryFromDTM() {
    return gLibraryExtraction;
}

CRoadFromDTM::CRoadFromDTM() {
    gCurrent = this;
}

CRoadFromDTM::~CRoadFromDTM() {
    if (gCurrent == this)
        gCurrent = nullptr;
}

void CRoadFromDTM::SetParent(CWnd* parent) {
    m_parent = parent;
    gCurrent = this;
    segments.reset();
}

void CRoadFromDTM::Start(CCadWindow* cad, bool vertical, bool super, bool horizontal, bool widths,
                         bool fromCadLines) {
    selectedCount = 0;
    lastKind = 0;
    m_selections = {horizontal, vertical, super, widths};
    m_cad = cad;
    if (horizontal) {
        if (!cad)
            return;
        // A hook still running ends before the new one starts, so the list
        // is made after it.
        cad->FunctionHook(fromCadLines ? RoadFromDTMLinesHook : RoadFromDTMPointsHook);
        if (fromCadLines)
            segments = std::make_unique<UI_LIST>();
        return;
    }
    if (vertical)
        ExtractVertical();
    else if (super)
        ExtractSuper();
}

double CRoadFromDTM::AngleBetween(double b2, double b1) {
    double d = FullCircle(b2) - FullCircle(b1);
    if (d > kPi)
        d -= kTwoPi;
    else if (d < -kPi)
        d += kTwoPi;
    return d;
}
