// The horizontal curve shown and confirmed in the CAD window: the preview in
// the rubber-band mode, the question, the messages and the redraw.

#include "cad/window/cad_window.h"
#include "platform/ui/message_box.h"
#include "string_horizontal_curve.h"
#include "string_offsets.h"
#include "strings_edit_state.h"
#include "terrain_state.h"

namespace {

constexpr const char* kConfirm =
    "The string and it's children will now get updated as shown.\nDo you want to continue?";

// The cursor on the intersection, the arc and the straight from the farther
// vertex drawn in the rubber-band mode (drawn again, they are gone).
void DrawCurve(const StringCurve& curve, const StringCurveShape& shape) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    cad->gsSetCurrCoord(curve.intersection.y, curve.intersection.x);
    const bool counterClockwise = shape.counterClockwise;
    const PNT_2D_record& fartherVertex = shape.fartherVertex;
    const PNT_2D_record& itsTangent = shape.itsTangent;
    const StringEditState& s = stringsEditState();
    const PNT_2D_record& c = curve.centre;
    const PNT_2D_record& t1 = curve.firstTangent;
    const PNT_2D_record& t2 = curve.secondTangent;
    // The window takes east first and turns clockwise when told to reverse.
    cad->gsSetDrawMode(10);
    cad->gsDisplayArc(t1.y, t1.x, c.y, c.x, t2.y, t2.x, static_cast<short>(counterClockwise ? 0 : 1), s.pen,
                      static_cast<short>(s.lineType), static_cast<float>(s.width), nullptr);
    cad->gsDisplayLine(fartherVertex.y, fartherVertex.x, itsTangent.y, itsTangent.x, s.pen,
                       static_cast<short>(s.lineType), static_cast<float>(s.width), nullptr);
    cad->gsSetDrawMode(13);
}

void NoCurve() {
    MessageBox(terrainMainWindow(), "A radial curve cannot be computed between these two vertices.",
               "No curve possible", MB_OK | MB_ICONWARNING);
}

}  // namespace

void stringsHorizontalCurveRun(const char* path, const char* name, int first, int second, bool forward,
                               bool ring) {
    HorizontalCurveCalls calls{NoCurve, {}, stringsChildSide};
    if (terrainState().cad != nullptr)
        calls.confirm = [](const StringCurve& curve, const StringCurveShape& shape) {
            DrawCurve(curve, shape);
            CCadWindow* cad = terrainState().cad;
            const int yes = cad != nullptr ? cad->gsReply(kConfirm) : 0;
            // The preview drawn once more is gone.
            DrawCurve(curve, shape);
            return yes == 1;
        };
    switch (stringsHorizontalCurveOn(path, name, first, second, forward, ring, calls)) {
    case CurveRunResult::NotKept:
        MessageBox(terrainMainWindow(), "The arc cannot be kept on this offset string", "No curve possible",
                   MB_OK | MB_ICONWARNING);
        break;
    case CurveRunResult::Changed:
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
        break;
    case CurveRunResult::Unchanged:
        break;
    }
}
