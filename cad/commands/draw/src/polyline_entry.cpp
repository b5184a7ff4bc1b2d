// PLINE: a polyline entered point by point, with tangent and perpendicular snaps.

#include <cctype>
#include <cstdint>
#include <string>

#include "basic_feedback.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/polyline_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/render/polyline_adding.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"

namespace {

bool SnapIs(const tCursor& cursor, char letter) {
    // toupper is undefined for negative values, so the char goes through unsigned char. The letter
    // passed in must be a capital.
    return std::toupper(static_cast<unsigned char>(cursor.SnapLetter())) == letter;
}

std::uint8_t* LastPolyline(tCadEngine& engine) {
    std::uint8_t* last = cadLastElement(engine.GetVirtualDrawing().CurrentObject());
    return last != nullptr && cadRecordType(last) == kRecPolyline ? last : nullptr;
}

}  // namespace

std::int32_t cadPline(tCadEngine& engine) {
    tCursor cursor = cadBasicCursor(engine);
    tSnapState& snaps = cadSnapState();
    const std::int16_t holdOnEntry = cursor.Get16(CursorLayout::kHold);
    auto restoreHold = [&] {
        // The hold ends as 1 only if it was on at entry and has been switched on again during the
        // command; in all other cases it ends as 0.
        cursor.Set16(CursorLayout::kHold,
                     static_cast<std::int16_t>(cursor.Get16(CursorLayout::kHold) != 0 && holdOnEntry != 0));
    };
    cursor.Set16(CursorLayout::kHold, 0);
    engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
    snaps.Restart();
    // The first point may be tangential: the tangent snap is free until the first line restarts
    // (a reset clears it).
    snaps.SetMode(1);

    std::string prompt = "Enter first point of polyline";
    const bool perpendicular = SnapIs(cursor, 'P');
    // A perpendicular needs a point to start from, which the first click does not have. The letter
    // is swapped for that one prompt and put back before the cancel exit, so both ways out restore
    // it.
    if (perpendicular) {
        prompt += " (Perp. Snap suspended for first click)";
        cursor.SetSnapLetter('F');
    }
    const bool fromMacro = !cadBasicInteractive();
    double fx = 0, fy = 0;
    const int first = cadGetEntryPoint(engine, prompt.c_str(), fx, fy);
    // Read after the prompt, so a tangent snap chosen while the first point was being asked still
    // counts, and before P is put back.
    const bool tangential = SnapIs(cursor, 'T');
    if (perpendicular)
        cursor.SetSnapLetter('P');
    if (first != 0) {
        restoreHold();
        snaps.Reset();
        return 0;
    }
    // With a tangential start the first point is not settled until the second is known, so no band
    // is anchored to it.
    if (!tangential)
        cadBasicSetBand(engine, kRubberLine, fx, fy);
    engine.GetVirtualDrawing().addpat("_");
    cadAddPolyline(engine, engine.GetDrawingState().GetLineArcDefaults());
    snaps.SetSecondPick();

    std::int32_t added = 0;
    bool firstPending = true;
    bool more = false;
    double lastX = fx, lastY = fy;
    const std::string next =
        std::string("Enter next point of polyline") + (tangential ? " (First point is tangential)" : "");
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, next.c_str(), x, y) != 0)
            break;
        // The snap works on copies: if it fails, lastX and lastY still hold the last accepted
        // point and the user is asked again from there.
        double sx = lastX, sy = lastY;
        const double pickedX = x, pickedY = y;
        if (cadResolveTangentSnap(sx, sy, x, y) != 0) {
            if (cadBasicInteractive())
                cadWarningBox(nullptr, "Tangent or Perp Snap invalid");
        } else {
            if (cadBasicInteractive() && (x != pickedX || y != pickedY)) {
                if (tCadView* view = cadViewOf(engine)) {
                    view->SetCursorPosition(x, y);
                    view->Input().JumpToCursor();
                }
            }
            engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
            // The first vertex waits for the first resolved second point, because the snap may
            // have moved it to (sx, sy).
            if (firstPending && cadAddPolylineVertex(engine, tPolylineVertex::Point(sx, sy)) == 0)
                ++added;
            firstPending = false;
            cadBeginCommand(engine);
            if (cadAddPolylineVertex(engine, tPolylineVertex::Point(x, y)) == 0)
                ++added;
            lastX = x;
            lastY = y;
            if (!tangential)
                cadBasicSetBand(engine, kRubberLine, x, y);
        }
        snaps.Restart();
        snaps.SetSecondPick();
        more = cadMacroState().PointFollows();
    }
    if (more)
        cursor.SetRubberOff();
    else
        cadBasicEraseBand(engine);
    // A macro may give a single point. It is stored as picked, leaving a polyline that the vertex
    // verbs can extend.
    if (firstPending && fromMacro && cadAddPolylineVertex(engine, tPolylineVertex::Point(fx, fy)) == 0)
        ++added;

    restoreHold();
    snaps.Reset();
    if (!fromMacro) {
        if (std::uint8_t* polyline = LastPolyline(engine)) {
            // When entered by hand, a polyline with fewer than two vertices is removed, such as
            // the empty one left when only the first point was given. A closed one is drawn again
            // as a whole.
            if (cadPolylineVertexCount(polyline) < 2)
                engine.DeleteElement(engine.GetVirtualDrawing().CurrentObject(), polyline);
            else if (cadPolylineClosed(polyline))
                engine.DrawElement(polyline);
        }
    }
    snaps.lineMode = 0;
    return added;
}
