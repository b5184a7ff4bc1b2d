// The texts the road window shows: the prompt on the CAD window, the rest in
// its frame's panes through the message hook.

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/road/chainage_names.h"
#include "database/roadwindow/road_wnd.h"
#include "road_text_format.h"

namespace {

const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

void CRoadWnd::SetPrompt(const char* text) {
    m_savedPrompt = OrEmpty(text);
    if (CCadWindow* cad = dbfCadWindow())
        cad->gsSetPrompt(m_savedPrompt.c_str());
}

void CRoadWnd::SetStatus(const char* text) {
    SendHookMessage(kStatusMessage, OrEmpty(text));
}

void CRoadWnd::SetSnap(const char* text) {
    SendHookMessage(kSnapMessage, OrEmpty(text));
}

void CRoadWnd::SetActive(const char* text) {
    SendHookMessage(kActiveMessage, OrEmpty(text));
}

void CRoadWnd::SetActiveSide(const char* text) {
    SetActive(text);
}

void CRoadWnd::SetActive(int a, int b) {
    SetActive(RoadTextFormat("%d:%d", a, b).c_str());
}

void CRoadWnd::SetCoords(const char* text) {
    SendHookMessage(kCoordsMessage, OrEmpty(text));
}

void CRoadWnd::SetCoords(PNT_2D_record p) {
    const char* format = m_layout != 0 ? "%.3lf  %.3lf" : "Off: %.3lf  Ele: %.3lf";
    SetCoords(RoadTextFormat(format, p.x, p.y).c_str());
}

// Along a road the user reads chainages after its equations.
void CRoadWnd::DispOffEle(PNT_2D_record p) {
    if (m_equations != 0)
        p.x = dbfEquationChg(p.x);
    SetCoords(p);
}
