// The terrace computations' display in the CAD window and their questions
// over the main frame.

#include "terrace_display.h"

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "platform/ui/message_box.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kXorMode = 10;
constexpr int kCopyMode = 13;

void Line(double y1, double x1, double y2, double x2, long pen, int lineType, bool exclusiveOr) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    // The draw mode outlasts the call, so it goes back to copy after the line; otherwise later
    // drawing would be inverted too.
    if (exclusiveOr)
        cad->gsSetDrawMode(kXorMode);
    cad->gsDisplayLine(y1, x1, y2, x2, pen, static_cast<short>(lineType), 0.0f, nullptr);
    if (exclusiveOr)
        cad->gsSetDrawMode(kCopyMode);
}

bool Ask(const char* text, const char* caption) {
    // Anything but Yes is false, whereas terrainTerraceAsk with no member set answers true.
    return MessageBox(terrainMainWindow(), text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Zoom(const RRect& rectangle) {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsZoomRect(rectangle.minY, rectangle.minX, rectangle.maxY, rectangle.maxX);
}

void Sample(double y, double x, long pen) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const TerraceCommandState& s = terrainFamilies().terraceState;
    // CAD across is the survey y.
    cad->gsDisplayPoint(y, x, pen, 0, -2.0f, nullptr);
    // With CAD output on, the sample is also added as a line of zero length, both ends at (y, x).
    // Header and geometry are set before gsAddPrim adds them.
    if (s.cadOutput != 0) {
        cad->gsSetPrimHeader(kRecLine, 0, 0, static_cast<short>(s.cadLayer), pen, 1, 0.0f, 0, 0);
        cad->gsSetLine(y, x, y, x);
        cad->gsAddPrim();
    }
}

// The "ERROR" marker at the refused sample, drawn with every repaint.
void MissingGroundMarker(_bsRECT* /*rect*/) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const TerraceVolumeState& v = terrainTerraceVolumeState();
    // The text stands at the end of a short line, about 2 long: a marker at y 100, x 200 puts it
    // at 98.5858, 198.5858.
    const double h = v.markerY - 1.4142;
    const double w = v.markerX - 1.4142;
    const int pen = terrainState().defaultPen & 0xFF;
    cad->gsDisplayLine(v.markerY, v.markerX, h, w, pen, 1, 0.0f, nullptr);
    cad->gsDisplayText("ERROR", h, w, pen, 0, 0, -52.92f, 0.0f, nullptr, false, false);
}

}  // namespace

TerraceDisplay& terrainTerraceDisplay() {
    // Built on the first call and shared by all callers; the reference is not const, so members
    // can be replaced or nulled.
    static TerraceDisplay display{&Line, &Ask, &Zoom, &Sample, &MissingGroundMarker};
    return display;
}
