// DIMALTER: a dimension given a new value by moving what it measures.
#include <cctype>
#include <cmath>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/edit/dimension_edits.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/element_search.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/stretch.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kReach = 10000.0;  // drawing units about the moving witness point
constexpr double kFar = 9.9e100;
// Start and end of an arc closer than this: a full circle.
constexpr double kFullCircle = 1000.0;
constexpr std::size_t kLongestText = 150;

enum class tPick { Found, Again, End };

std::string DimensionText(const std::uint8_t* e) {
    const std::int32_t offset = cadTextOffset(cadRecordType(e));
    return std::string(reinterpret_cast<const char*>(e + offset),
                       cadTextFieldLength(e, offset, cadRecordLength(e) - offset));
}

// The picked horizontal or vertical dimension, as the found element.
tPick PickByCursor(tCadEngine& engine) {
    double x = 0, y = 0;
    if (cadAskDrawingPoint(engine, "Select dimension to be altered with cursor", x, y) != 0)
        return tPick::End;
    tElementPicks picks;
    return cadNearestElement(engine, x, y, kRecLinearDim, picks) < kNothingFound ? tPick::Found
                                                                                 : tPick::Again;
}

// The first linear or radial dimension of an editable, shown object whose
// text is the one typed, as the found element.
tPick PickByText(tCadEngine& engine) {
    std::string text;
    // Escape leaves the command, as the prompt says; a blank answer asks again.
    if (engine.Commands().Prompts().PromptInput("Enter dimension text to search for (Esc to quit)", text) !=
        0)
        return tPick::End;
    text = text.substr(0, kLongestText);
    if (text.empty())
        return tPick::Again;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const bool workingOnly = cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(),
                                                  ViewSettingsLayout::kWorkingOnly) != 0;
    tPatternWalk walk;
    walk.visibleLayersOnly = 1;
    const tElementFound found = cadFindFirstElement(engine, walk, [&](std::uint8_t* object, std::uint8_t* e) {
        tPatternHeader h(object);
        const int type = cadRecordType(e);
        return (type == kRecLinearDim || type == kRecRadialDim) && h.GetHatch() == 0 &&
               !(workingOnly && h.GetMark() == 0) && cadLayerEditable(engine, object) &&
               DimensionText(e) == text;
    });
    if (found.element == nullptr) {
        cadErrorBox("No dimension %s found in drawing", text.c_str());
        return tPick::Again;
    }
    vd.foundDrawing = vd.GetCurrentDrawing();
    vd.foundObject = found.object;
    vd.foundElement = found.element;
    return tPick::Found;
}

struct tAlterAnswers {
    std::string text;
    char mode = 'A';  // A area, L line, P point
    bool keepLower = true;
};

bool AskAlteration(tCadEngine& engine, const std::uint8_t* dimension, tAlterAnswers& a) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    a.text = DimensionText(dimension);
    if (prompts.PromptInput("Enter new dimension text (will cause dimension to alter)", a.text) != 0)
        return false;
    a.text = a.text.substr(0, kLongestText);
    std::string mode = "Area";
    if (prompts.PromptInput("Alter a whole Area, along witness Line, or at witness Point (A/L/P)", mode) != 0)
        return false;
    const char letter =
        mode.empty() ? 'A' : static_cast<char>(std::toupper(static_cast<unsigned char>(mode[0])));
    a.mode = letter == 'A' || letter == 'L' ? letter : 'P';
    a.keepLower = prompts.AskYesNo("Keep left/lower point fixed ? (else right/upper)", 1) == 1;
    return true;
}

// A horizontal or vertical dimension: every point about its moving witness
// point stretched along it by the change of value.
void AlterLinear(tCadEngine& engine, std::uint8_t* object, std::uint8_t* e, const tAlterAnswers& a) {
    using L = LinearDimLayout;
    engine.SetDataDirty(true);
    double angle = std::fmod(cadGet<std::int16_t>(e, L::kAngle) / 10.0, 360.0);
    if (angle < 0)
        angle += 360;
    const bool horizontal =
        std::fabs(angle) <= 1 || std::fabs(angle - 180) <= 1 || std::fabs(angle - 360) <= 1;
    const std::int32_t along = horizontal ? 0 : 8;  // x or y of each point
    const double p1 = cadGet<double>(e, L::kX1 + along), p2 = cadGet<double>(e, L::kX2 + along);
    // The moving point: the right or upper one when the left or lower stays.
    const std::int32_t moving = (p2 > p1) == a.keepLower ? L::kX2 : L::kX1;
    const double mx = cadGet<double>(e, moving), my = cadGet<double>(e, moving + 8);
    const double current = std::fabs(p2 - p1);
    const double wanted = engine.ParseLength(a.text.c_str());
    const double shift = a.keepLower ? wanted - current : current - wanted;
    // Along the dimension the moving points lie about M (Line), or on its side
    // away from the kept point (Area); across it, everywhere. Point: the square about M.
    const double m = horizontal ? mx : my;
    double low = m - kReach, high = m + kReach;
    if (a.mode == 'A' && a.keepLower)
        high = kFar;
    else if (a.mode == 'A')
        low = -kFar;
    double x1 = -kFar, x2 = kFar, y1 = -kFar, y2 = kFar;
    (horizontal ? x1 : y1) = low;
    (horizontal ? x2 : y2) = high;
    if (a.mode == 'P') {
        x1 = mx - kReach;
        x2 = mx + kReach;
        y1 = my - kReach;
        y2 = my + kReach;
    }
    const tElementPick where = cadPickOf(engine, object, e);
    cadStretch(engine, false, false, x1, y1, x2, y2, horizontal ? shift : 0, horizontal ? 0 : shift);
    cadDimensionUpdate = kDimensionUpdateNormal;
    // The walk's update keeps the record's size and may have cut a longer
    // value: it is written again whole.
    if (cadLoadPick(engine, where, object, e) && cadRecordType(e) == kRecLinearDim) {
        engine.DrawElement(e, true);
        cadRetextDimension(engine, object, e,
                           tDimensionDefault(cadDimensionDefaultRecord(engine)).GetDecimals());
        engine.DrawElement(e);
        engine.UpdateObjectExtents(object);
    }
}

void MoveOut(std::uint8_t* e, std::int32_t point, double cx, double cy, double radius) {
    const double dx = cadGet<double>(e, point) - cx, dy = cadGet<double>(e, point + 8) - cy;
    const double r = std::hypot(dx, dy);
    if (r == 0)
        return;
    cadPut(e, point, cx + dx / r * radius);
    cadPut(e, point + 8, cy + dy / r * radius);
}

// A radial dimension: its arc given the typed radius, the dimension's rim
// point following. False when no arc lies at the rim point.
bool AlterRadial(tCadEngine& engine, std::uint8_t* object, std::uint8_t* e, const tAlterAnswers& a) {
    using R = RadialDimLayout;
    const tElementPick dimensionAt = cadPickOf(engine, object, e);
    tElementPicks picks;
    if (cadNearestElement(engine, cadGet<double>(e, R::kRimX), cadGet<double>(e, R::kRimY), kRecArc, picks) >=
        kNothingFound)
        return false;
    const unsigned char first = a.text.empty() ? 0 : static_cast<unsigned char>(a.text[0]);
    const bool prefixed = first == 'R' || (first != 0 && !std::isprint(first));
    double radius = engine.ParseLength(a.text.c_str() + (prefixed ? 1 : 0));
    std::uint8_t *arcObject = nullptr, *arc = nullptr, *dimension = nullptr;
    if (!cadLoadPick(engine, dimensionAt, object, dimension))
        return false;
    if (((cadGet<std::int32_t>(dimension, R::kFlags) >> 16) & 1) == 0)
        radius /= 2;
    engine.SetDataDirty(true);
    engine.ClearUndo();
    if (!cadLoadPick(engine, picks.first, arcObject, arc))
        return false;
    engine.PushUndo(arcObject);
    engine.DrawElement(arc, true);
    using A = ArcLayout;
    const double sx = cadGet<double>(arc, A::kStartX), sy = cadGet<double>(arc, A::kStartY);
    const double ex = cadGet<double>(arc, A::kEndX), ey = cadGet<double>(arc, A::kEndY);
    const double cx = cadGet<double>(arc, A::kCentreX), cy = cadGet<double>(arc, A::kCentreY);
    const double chord = std::hypot(ex - sx, ey - sy);
    if (chord < kFullCircle) {
        MoveOut(arc, A::kStartX, cx, cy, radius);
        MoveOut(arc, A::kEndX, cx, cy, radius);
    } else {
        double nx = kFar, ny = kFar;
        cadArcCentreFromEnds(sx, sy, ex, ey, radius, chord, cadGet<std::int16_t>(arc, A::kCw), nx, ny);
        cadPut(arc, A::kCentreX, nx);
        cadPut(arc, A::kCentreY, ny);
    }
    engine.GetVirtualDrawing().SetChanged(true);
    engine.DrawElement(arc);
    engine.UpdateObjectExtents(arcObject);
    if (!cadLoadPick(engine, dimensionAt, object, dimension))
        return true;
    // Drawings share one place in memory: the same object is told by its pick.
    const tElementPick& arcAt = picks.first;
    const bool arcsObject = dimensionAt.inCurrentObject == arcAt.inCurrentObject &&
                            dimensionAt.objectOffset == arcAt.objectOffset &&
                            (dimensionAt.inCurrentObject || dimensionAt.drawing == arcAt.drawing);
    if (!arcsObject)
        engine.PushUndo(object);
    engine.DrawElement(dimension, true);
    MoveOut(dimension, R::kRimX, cadGet<double>(dimension, R::kCentreX),
            cadGet<double>(dimension, R::kCentreY), radius);
    // The record grows for a longer text rather than cutting it.
    engine.ReplaceRecordText(object, dimension, kRadialDimMaxLength, a.text.c_str(), R::kText, false);
    engine.GetVirtualDrawing().SetChanged(true);
    engine.DrawElement(dimension);
    engine.UpdateObjectExtents(object);
    return true;
}

}  // namespace

std::int32_t cadAlterDimension(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    for (;;) {
        const bool byCursor =
            prompts.AskYesNo("Select dimension to be altered with cursor? (else search for text)", 1) == 1;
        const tPick pick = byCursor ? PickByCursor(engine) : PickByText(engine);
        if (pick == tPick::End)
            break;
        if (pick == tPick::Again)
            continue;
        std::uint8_t* object = vd.foundObject;
        std::uint8_t* dimension = vd.foundElement;
        const tElementPick where = cadPickOf(engine, object, dimension);
        tAlterAnswers answers;
        if (!AskAlteration(engine, dimension, answers) || !cadLoadPick(engine, where, object, dimension))
            break;
        if (cadRecordType(dimension) == kRecLinearDim) {
            AlterLinear(engine, object, dimension, answers);
            ++count;
        } else if (AlterRadial(engine, object, dimension, answers)) {
            ++count;
        }
    }
    return count;
}
