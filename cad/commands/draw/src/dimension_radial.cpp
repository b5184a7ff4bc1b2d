// RDIM and RDIMFULL: radius and diameter dimensions of picked arcs and
// circles, or of a point on the arc and its centre.

#include <cmath>
#include <string>

#include "cad/base/cad_vector.h"
#include "cad/draw/dimension_commands.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/value_format.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// An arc whose ends lie closer than this (drawing units) is a full circle.
constexpr double kFullCircleGap = 10.0;
// The code is above 127, so it is negative where char is signed; compare it as a char, not with
// the number 216.
constexpr char kDiameterSign = static_cast<char>(216);

// What both commands hand to AddRadial. The value stays a radius even for a circle; AddRadial does
// the doubling, so callers must not.
struct tRadialArc {
    CadVector centre, rim;
    double value = 0;  // the radius in world units
    bool circle = false;
};

bool ReadPoint(tCadEngine& engine, const char* prompt, CadVector& p) {
    return cadGetEntryPoint(engine, prompt, p.x, p.y) == 0;
}

// Degrees from -180 to 180, so the difference of two directions can exceed 180 and has to be
// folded before it is compared.
double Direction(const CadVector& from, const CadVector& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
}

// The text, its position and flags asked and the dimension added; false when cancelled.
bool AddRadial(tCadEngine& engine, const tRadialArc& arc) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // A radius of 12.5 is proposed as a diameter of 25 behind the diameter sign for a circle, and
    // as "R 12.5" for an arc, given enough decimals.
    const double value = arc.circle ? 2 * arc.value : arc.value;
    std::string text = std::string(arc.circle ? std::string(1, kDiameterSign) : std::string("R")) + " " +
                       cadFormatDistance(engine, value);
    if (prompts.AskString("Enter text of radial dimension", text, kMostDimensionText) != 0)
        return false;
    // Text kept on the arrow uses the rim point for its own position as well.
    CadVector rim = arc.rim, textAt = arc.rim;
    int onArrow = 1;
    if (prompts.AskYesNo("Do you want text on radius arrow", 1) == 0) {
        if (!ReadPoint(engine, "Enter text position", textAt))
            return false;
        onArrow = 0;
        const double radius = std::hypot(arc.rim.x - arc.centre.x, arc.rim.y - arc.centre.y);
        double toText = Direction(arc.centre, textAt);
        double turn = std::fabs(toText - Direction(arc.centre, arc.rim));
        // Directions of 170 and -170 differ by 340 but lie only 20 apart.
        if (turn > 180)
            turn = 360 - turn;
        // A text more than a quarter turn from the rim point turns the arrow to the opposite end,
        // so the arrow stays on the side that was indicated. With the rim at 0 and the text at
        // 120, the arrow goes to 300, which is 60 from the rim point.
        if (turn > 90)
            toText += 180;
        rim = {arc.centre.x + radius * std::cos(toText * kPi / 180),
               arc.centre.y + radius * std::sin(toText * kPi / 180)};
    }
    cadBeginCommand(engine);
    // A failed add gives false just as a cancelled prompt does, so the calling loop stops and does
    // not count it.
    return cadAddRadialDimension(engine, arc.centre.x, arc.centre.y, rim.x, rim.y, textAt.x, textAt.y,
                                 onArrow, arc.circle ? 0 : 1, text.c_str()) == 0;
}

void FreeSnap(tCadEngine& engine) {
    tCursor(engine.GetPrototype(kRecCursor)).SetSnapLetter('F');
}

}  // namespace

// Returns the number of dimensions added. A cancelled pick, a pick that finds no arc and a false
// from AddRadial all end the loop.
std::int32_t cadRadialDimensionCommand(tCadEngine& engine) {
    FreeSnap(engine);
    std::int32_t added = 0;
    for (CadVector pick; ReadPoint(engine, "Radial dimension .. select arc or circle", pick);) {
        tElementPicks picks;
        if (cadNearestElement(engine, pick.x, pick.y, kRecArc, picks) >= kNothingFound || !picks.first.found)
            break;
        // Points into the copy held by picks, so it is good only for this pass of the loop.
        const std::uint8_t* e = picks.first.copy.data();
        tRadialArc arc;
        arc.centre = {cadGet<double>(e, ArcLayout::kCentreX), cadGet<double>(e, ArcLayout::kCentreY)};
        const CadVector start{cadGet<double>(e, ArcLayout::kStartX), cadGet<double>(e, ArcLayout::kStartY)};
        const CadVector end{cadGet<double>(e, ArcLayout::kEndX), cadGet<double>(e, ArcLayout::kEndY)};
        const double radius = std::hypot(start.x - arc.centre.x, start.y - arc.centre.y);
        arc.value = cadMeasureDimensionLength(engine, radius);
        const double toPick = Direction(arc.centre, pick) * kPi / 180;
        // Moves the pick onto the arc along its own direction from the centre: with centre (0, 0)
        // and radius 5, a pick at (6, 8) gives the rim point (3, 4).
        arc.rim = {arc.centre.x + radius * std::cos(toPick), arc.centre.y + radius * std::sin(toPick)};
        arc.circle = std::hypot(end.x - start.x, end.y - start.y) < kFullCircleGap;
        if (!AddRadial(engine, arc))
            break;
        ++added;
    }
    return added;
}

// Needs no element in the drawing: the radius is the distance between two entered points. With no
// end points to compare, the user is asked whether it is a circle.
std::int32_t cadRadialDimensionFullCommand(tCadEngine& engine) {
    FreeSnap(engine);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int32_t added = 0;
    for (;;) {
        tRadialArc arc;
        if (!ReadPoint(engine, "Radial dimension .. indicate point on arc", arc.rim) ||
            !ReadPoint(engine, "Enter circle centre point", arc.centre))
            break;
        arc.value =
            cadMeasureDimensionLength(engine, std::hypot(arc.rim.x - arc.centre.x, arc.rim.y - arc.centre.y));
        arc.circle = prompts.AskYesNo("Is this a circle ?", 1) != 0;
        if (!AddRadial(engine, arc))
            break;
        ++added;
    }
    return added;
}
