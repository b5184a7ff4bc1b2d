// CIR, CIR2P and CIRDIA: full circles by centre and point, on two points as
// diameter, and concentric circles by typed diameters.

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "basic_feedback.h"
#include "cad/base/message_boxes.h"
#include "cad/base/real_text.h"
#include "cad/draw/basic_elements.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "platform/ui/wnd.h"

double cadDefaultRadius = 10.0;
double cadDefaultDiameter = 2.0;

namespace {

constexpr int kMostDiameters = 5;

bool FeetAndInches(tCadEngine& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), AngleTextLayout::kUnits) ==
           kUnitsFeetInches;
}

// The cursor follows a point a snap corrected, unless a macro or typed-ahead text gives the points.
void FollowCorrection(tCadEngine& engine, double pickedX, double pickedY, double x, double y) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr || !cadBasicInteractive() || (x == pickedX && y == pickedY))
        return;
    view->SetCursorPosition(x, y);
    view->Input().JumpToCursor();
}

void WarnSnapInvalid(tCadEngine& engine) {
    if (!cadBasicInteractive())
        return;
    tCadView* view = cadViewOf(engine);
    cadWarningBox(view != nullptr ? view->HostWindow().m_hWnd : nullptr, "Tangent or Perp Snap invalid");
}

// The circle loop of CIR and CIR2P: a first point, then a second, each pair
// one circle. twoPoints: the points are the ends of a diameter, or with a
// tangent snap two picks of a circle of a typed diameter.
std::int32_t DrawCircles(tCadEngine& engine, bool twoPoints) {
    tSnapState& snaps = cadSnapState();
    snaps.Reset();
    snaps.SetCircleFirstPoint(1);
    tTangentSuspension tangent(engine, " (Tangent Snap suspended for first click)");
    tangent.Suspend();
    const char* firstPrompt = twoPoints ? "Enter first point on circle" : "Enter center point of circle";
    std::int32_t added = 0;
    for (;;) {
        double fx = 0, fy = 0;
        if (cadGetEntryPoint(engine, tangent.Prompt(firstPrompt).c_str(), fx, fy) != 0)
            break;
        cadBasicSetBand(engine, twoPoints ? kRubberDiameter : kRubberCircle, fx, fy);
        // The point's click fills the first slot.
        snaps.StartCircle();
        snaps.SetCircleFirstPoint(0);
        tangent.Resume();
        double sx = 0, sy = 0;
        const int ended = cadGetEntryPoint(engine, "Enter point on circle", sx, sy);
        cadBasicEraseBand(engine);
        if (ended != 0)
            break;
        cadBeginCommand(engine);
        double cx = fx, cy = fy, radius = 0;
        if (twoPoints) {
            const bool tangential = cadAnyTangentSnap() != 0;
            radius = std::hypot(sx - fx, sy - fy) / 2;
            if (tangential) {
                double diameter = cadDefaultDiameter;
                engine.Commands().Prompts().AskDistance("Tangent Circle by two points: Enter diameter",
                                                        diameter);
                cadDefaultDiameter = diameter;
                radius = engine.WorldToDrawingLength(diameter) / 2;
            }
            if (radius < kSmallestCircleRadius)
                break;
            // The snap is the point's, so the point goes first: the centre comes back in it.
            cx = sx, cy = sy;
            if (cadResolveTangentCircle(cx, cy, fx, fy, radius) != 0) {
                WarnSnapInvalid(engine);
                tangent.Suspend();
                snaps.SetCircleFirstPoint(1);
                continue;
            }
        } else {
            const double pickedX = sx, pickedY = sy;
            if (cadResolveCircleSnap(cx, cy, sx, sy) != 0) {
                WarnSnapInvalid(engine);
                tangent.Suspend();
                snaps.SetCircleFirstPoint(1);
                continue;
            }
            FollowCorrection(engine, pickedX, pickedY, sx, sy);
            radius = std::hypot(sx - fx, sy - fy);
            if (radius < kSmallestCircleRadius) {
                // A circle too small to see: CIR says so with the beep.
                cadErrorBeep();
                break;
            }
        }
        cadBasicDrawOnCurrentLayer(engine);
        if (cadAddDefaultCircle(engine, cx, cy, radius) == 0)
            ++added;
        tangent.Suspend();
        snaps.SetCircleFirstPoint(1);
    }
    snaps.Reset();
    return added;
}

// The proposed answer of CIRDIA: the default diameter with 7 decimals, or in
// feet and inches.
std::string ProposedDiameter(tCadEngine& engine) {
    if (FeetAndInches(engine))
        return cadFormatDistanceText(engine, cadDefaultDiameter);
    char text[64];
    std::snprintf(text, sizeof text, "%.7f", cadDefaultDiameter);
    return text;
}

std::vector<double> ReadDiameters(tCadEngine& engine, const std::string& answer) {
    std::istringstream words(answer);
    std::vector<double> diameters;
    const bool feet = FeetAndInches(engine);
    for (std::string word; diameters.size() < kMostDiameters && words >> word;)
        diameters.push_back(feet ? cadParseFeetInches(word.c_str()) : cadAtof(word.c_str()));
    return diameters;
}

}  // namespace

std::int32_t cadCircleCommand(tCadEngine& engine) {
    return DrawCircles(engine, false);
}

std::int32_t cadCircleTwoPointsCommand(tCadEngine& engine) {
    return DrawCircles(engine, true);
}

std::int32_t cadCircleDiametersCommand(tCadEngine& engine) {
    const std::string proposed = ProposedDiameter(engine);
    cadSnapState().Reset();
    cadSnapState().SetCircleFirstPoint(1);
    tTangentSuspension tangent(engine, " (Tangent Snap suspended)");
    tangent.Suspend();
    const std::string prompt = tangent.Prompt("Circle center point");
    std::int32_t added = 0;
    for (;;) {
        double cx = 0, cy = 0;
        if (cadGetEntryPoint(engine, prompt.c_str(), cx, cy) != 0)
            break;
        std::string answer = proposed;
        if (engine.Commands().Prompts().AskString("Enter up to 5 diameters separated by spaces", answer,
                                                  -1) != 0)
            break;
        const std::vector<double> diameters = ReadDiameters(engine, answer);
        // From the last diameter typed to the first.
        for (auto d = diameters.rbegin(); d != diameters.rend(); ++d) {
            cadBeginCommand(engine);
            if (cadAddDefaultCircle(engine, cx, cy, engine.WorldToDrawingLength(*d / 2)) == 0)
                ++added;
        }
    }
    cadSnapState().SetCircleFirstPoint(0);
    tangent.RestoreTangent();
    return added;
}
