// The calls that drive the road window once a view is started; each does
// nothing without a road window.
#include "database/roadwindow/road_window_calls.h"

#include "database/roadwindow/info_bar_data.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "road_window_slot.h"

namespace {

// Looks the window up afresh on each call and runs the callable at once, before returning. That is
// why the callers below may capture their reference parameters. Nothing tells the caller that
// there was no window.
template <class Call>
void OnRoadWnd(Call call) {
    if (CRoadWnd* road = dbfRoadWnd())
        call(*road);
}

}  // namespace

// Without a window rect keeps what the caller put in it, so it should hold usable values
// beforehand. The same goes for dbfRoadGetRedrawLimits.
void dbfRoadGetViewLimits(_bsRECT& rect) {
    OnRoadWnd([&rect](CRoadWnd& road) { road.GetViewLimits(rect); });
}
void dbfRoadGetRedrawLimits(_bsRECT& rect) {
    OnRoadWnd([&rect](CRoadWnd& road) { road.GetRedrawLimits(rect); });
}
void dbfRoadSetRedrawLimits() {
    OnRoadWnd([](CRoadWnd& road) { road.SetRedrawLimits(); });
}
void dbfRoadSetDrawMode(int rop) {
    OnRoadWnd([rop](CRoadWnd& road) { road.SetDrawingMode(rop); });
}
void dbfRoadPlotLine(int pen, int width, double x1, double y1, double x2, double y2, int style) {
    OnRoadWnd([=](CRoadWnd& road) { road.PlotLine(pen, width, x1, y1, x2, y2, style); });
}
void dbfRoadPlotArc(int pen, int width, double cx, double cy, double sx, double sy, double ex, double ey,
                    int style) {
    OnRoadWnd([=](CRoadWnd& road) { road.PlotArc(pen, width, cx, cy, sx, sy, ex, ey, style); });
}
// The section is captured by reference and not copied; the plain values are copied.
void dbfRoadPlotSection(int pen, XSECTION& section, double shift, int ticks, int bold) {
    OnRoadWnd(
        [&, pen, shift, ticks, bold](CRoadWnd& road) { road.PlotSection(pen, section, shift, ticks, bold); });
}
void dbfRoadPlotLongSection(int pen, LongSection* section, double shift, int ticks, int bold) {
    OnRoadWnd([=](CRoadWnd& road) { road.PlotLongSection(pen, section, shift, ticks, bold); });
}
// Only the pointer is captured, so PlotText reads the caller's own characters.
void dbfRoadPlotText(char* text, double x, double y, double size, double widthFactor, double angle, int pen,
                     int origin) {
    OnRoadWnd([=](CRoadWnd& road) { road.PlotText(text, x, y, size, widthFactor, angle, pen, origin); });
}
// Returns a value, so it can't go through OnRoadWnd. Without a window the answer is (0, 0), which
// a caller can't tell from a real point at that pixel.
CPoint dbfRoadWindowCoords(double x, double y) {
    const CRoadWnd* road = dbfRoadWnd();
    return road != nullptr ? road->UserWindow(x, y) : CPoint(0, 0);
}
void dbfRoadDrawLine(int pen, int width, CPoint from, CPoint to, int style) {
    OnRoadWnd([=](CRoadWnd& road) { road.DrawLine(pen, width, from, to, style); });
}
void dbfRoadClearView() {
    OnRoadWnd([](CRoadWnd& road) { road.ClearView(); });
}
void dbfRoadRedraw() {
    OnRoadWnd([](CRoadWnd& road) { road.Redraw(); });
}
void dbfRoadRefresh() {
    OnRoadWnd([](CRoadWnd& road) { road.Refresh(); });
}
void dbfRoadZoom(_bsRECT rect) {
    OnRoadWnd([rect](CRoadWnd& road) { road.ZoomWindow(rect); });
}
// The order matters: the window gets the focus and comes to the top, then the cursor goes to p,
// and only then does the pan start, from that position.
void dbfRoadPan(PNT_2D_record p) {
    OnRoadWnd([p](CRoadWnd& road) {
        road.SetFocus();
        road.BringWindowToTop();
        road.SetCursorPos(p);
        road.Pan();
    });
}

void dbfRoadSetCursorPos(PNT_2D_record p) {
    OnRoadWnd([p](CRoadWnd& road) { road.SetCursorPos(p); });
}
// p is left as it was when there is no window.
void dbfRoadGetCursorPos(PNT_2D_record& p) {
    OnRoadWnd([&p](CRoadWnd& road) { p = road.GetCursorPos(); });
}
// The slope is a ratio and not a percentage: 0.025 is shown as "Slp: 2.500%". The cursor is also
// moved to p, which becomes the anchor of the grade.
void dbfRoadSetCursorPosSlope(PNT_2D_record p, double slope) {
    OnRoadWnd([p, slope](CRoadWnd& road) { road.FixGrade(p, slope); });
}
// Undoes dbfRoadSetCursorPosSlope and empties the snap text as well, including one set through
// dbfRoadDisplaySnap.
void dbfRoadResetSlope() {
    OnRoadWnd([](CRoadWnd& road) { road.UnfixGrade(); });
}
void dbfRoadDisplayPrompt(char* text) {
    OnRoadWnd([text](CRoadWnd& road) { road.SetPrompt(text); });
}
void dbfRoadDisplayStatus(char* text) {
    OnRoadWnd([text](CRoadWnd& road) { road.SetStatus(text); });
}
void dbfRoadDisplaySnap(char* text) {
    OnRoadWnd([text](CRoadWnd& road) { road.SetSnap(text); });
}
// Wrapping the pair in a point picks the SetCoords overload that takes numbers, not the one for
// ready text.
void dbfRoadDisplayCoords(double x, double y) {
    OnRoadWnd([x, y](CRoadWnd& road) { road.SetCoords(PNT_2D_record{x, y}); });
}
void dbfRoadDisplayActive(int a, int b) {
    OnRoadWnd([a, b](CRoadWnd& road) { road.SetActive(a, b); });
}
void dbfRoadDisplayActiveSide(char* text) {
    OnRoadWnd([text](CRoadWnd& road) { road.SetActiveSide(text); });
}
void dbfRoadSendKey(short code) {
    OnRoadWnd([code](CRoadWnd& road) { road.SendEvent(code); });
}
// These five have empty bodies, so a call changes nothing whether or not a window exists.
void dbfRoadPressInsertButton() {}
void dbfRoadPressEditButton() {}
void dbfRoadPressDeleteButton() {}
void dbfRoadPressMoveButton() {}
void dbfRoadNoButtonPressed() {}

// The buttons belong to the frame, so this pair asks for the frame and not for the road window.
// StartViewFor turns them off and the view starts turn them on again.
void dbfRoadDisableButtons() {
    if (CRoadFrame* frame = RoadFrameWnd())
        frame->EnableButtons(false);
}
void dbfRoadEnableButtons() {
    if (CRoadFrame* frame = RoadFrameWnd())
        frame->EnableButtons(true);
}
// The frame is activated first and the window takes the focus last, so that the keys end up in the
// view and not in its frame. Without a frame or main frame the focus is still set. An iconic frame
// is not restored here.
void dbfRoadSetFocus() {
    OnRoadWnd([](CRoadWnd& road) {
        if (CRoadFrame* frame = RoadFrameWnd())
            if (CMDIFrameWnd* main = frame->GetMDIFrame())
                main->MDIActivate(frame);
        road.SetFocus();
    });
}
// This and the next three refill the legend that is open, whatever kind it was made as. With no
// legend open they do nothing; they don't create one.
void dbfRoadSetSecLegend() {
    OnRoadWnd([](CRoadWnd& road) { road.SetSecLegend(); });
}
void dbfRoadSetVerLegend() {
    OnRoadWnd([](CRoadWnd& road) { road.SetVerLegend(); });
}
void dbfRoadSetEdgeLegend() {
    OnRoadWnd([](CRoadWnd& road) { road.SetEdgeLegend(); });
}
void dbfRoadSetPipeLegend() {
    OnRoadWnd([](CRoadWnd& road) { road.SetPipeLegend(); });
}
// Either a missing frame or null data leaves the bar as it is.
void dbfUpdateVerInfoBar(SInfoBarData* data) {
    CRoadFrame* frame = RoadFrameWnd();
    if (frame != nullptr && data != nullptr)
        frame->ShowInfoValues(*data);
}
// The device is handed on as the caller's own pointer, the printable area as a copy.
// dbfRoadStopPrinting is the other half of the pair.
void dbfRoadStartPrinting(CDC* printer, RECT printable) {
    OnRoadWnd([printer, printable](CRoadWnd& road) { road.StartPrint(printer, printable); });
}
void dbfRoadStopPrinting() {
    OnRoadWnd([](CRoadWnd& road) { road.EndPrint(); });
}
