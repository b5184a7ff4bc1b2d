// ADIM: one angular or arc-length dimension, from points, from two picked
// lines or from a picked arc, with its arc radius and text position dragged
// afterwards when the user is not satisfied.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/base/cad_vector.h"
#include "cad/base/line_equation.h"
#include "cad/base/line_intersection.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/dimension_commands.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/value_format.h"
#include "cad/store/virtual_drawing.h"

namespace {

// Adds one angular or arc-length dimension and lets the user adjust it. The command has
// AnglePoints or ArcLengthPoints fill a tAngularInput, turns its points into directions in degrees
// and derives sweep and text from them, all before anything is added. It then edits the added
// record in place: each change calls DrawElement with true while the record still holds the old
// figure, writes the new points and draws again. The radius r and the angles carry over into these
// later steps.
constexpr double kPi = 3.14159265358979323846;

CadVector At(const std::uint8_t* r, std::int32_t offset) {
    return {cadGet<double>(r, offset), cadGet<double>(r, offset + 8)};
}

void Put(std::uint8_t* r, std::int32_t offset, const CadVector& p) {
    cadPut(r, offset, p.x);
    cadPut(r, offset + 8, p.y);
}

double Distance(const CadVector& a, const CadVector& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// atan2 gives -180 to 180; negative results are raised by 360, so -90 becomes 270. Two equal
// points give 0.
double Direction360(const CadVector& from, const CadVector& to) {
    double a = std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

CadVector Polar(const CadVector& centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(degrees * kPi / 180),
            centre.y + radius * std::sin(degrees * kPi / 180)};
}

bool ReadPoint(tCadEngine& engine, const char* prompt, CadVector& p) {
    return cadGetEntryPoint(engine, prompt, p.x, p.y) == 0;
}

// The nearest element of a type to a picked point; false when none is near.
bool Pick(tCadEngine& engine, const char* prompt, int type, std::vector<std::uint8_t>& element) {
    CadVector p;
    if (!ReadPoint(engine, prompt, p))
        return false;
    tElementPicks picks;
    if (cadNearestElement(engine, p.x, p.y, type, picks) >= kNothingFound || !picks.first.found)
        return false;
    element = picks.first.copy;
    return true;
}

// The foot of the perpendicular from p on the line a·x + b·y = c (a, b of unit length).
CadVector Foot(const CadVector& p, double a, double b, double c) {
    // Signed distance from the line, which holds only for a and b of unit length. For p = (3, 5)
    // and the line y = 2 (a 0, b 1, c 2) it is 3, and the foot is (3, 2).
    const double d = a * p.x + b * p.y - c;
    return {p.x - d * a, p.y - d * b};
}

struct tAngularInput {
    CadVector centre, first, second;
    // Set only from a picked arc; for entered points and for angles it stays false.
    bool existingClockwise = false;
};

// The arc-length points: from a picked arc, or from the centre (the cursor's
// arc lock gives it) and two points. False when cancelled or nothing was picked.
bool ArcLengthPoints(tCadEngine& engine, tMacroPrompts& prompts, tAngularInput& in) {
    if (prompts.AskYesNo("Is this dimension of an existing arc?", 0) != 0) {
        std::vector<std::uint8_t> arc;
        if (!Pick(engine, "Select arc", kRecArc, arc))
            return false;
        in.centre = At(arc.data(), ArcLayout::kCentreX);
        in.first = At(arc.data(), ArcLayout::kStartX);
        in.second = At(arc.data(), ArcLayout::kEndX);
        in.existingClockwise = cadGet<std::int16_t>(arc.data(), ArcLayout::kCw) != 0;
        return true;
    }
    tCursor cursor(engine.GetPrototype(kRecCursor));
    if (cursor.Get16(CursorLayout::kArcLock) != 0) {
        in.centre = At(cursor.Record(), CursorLayout::kArcCentreX);
    } else if (!ReadPoint(engine, "Enter center point", in.centre)) {
        return false;
    }
    return ReadPoint(engine, "Enter first point (arc goes ccw)(defines arc radius)", in.first) &&
           ReadPoint(engine, "Enter second angular point (defines text radius)", in.second);
}

// The angle's points: between two picked lines (their intersection the
// centre, the witness ends their feet on them) or from three points.
bool AnglePoints(tCadEngine& engine, tMacroPrompts& prompts, tAngularInput& in) {
    if (prompts.AskYesNo("Is this dimension between two existing lines?", 0) == 0)
        return ReadPoint(engine, "Enter center point", in.centre) &&
               ReadPoint(engine, "Enter first angular point (defines witness line start)", in.first) &&
               ReadPoint(engine, "Enter second angular point (defines text radius)", in.second);
    std::vector<std::uint8_t> line1, line2;
    if (!Pick(engine, "Select first line", kRecLine, line1) ||
        !Pick(engine, "Select second line", kRecLine, line2))
        return false;
    double a1, b1, c1, a2, b2, c2;
    const CadVector s1 = At(line1.data(), LineLayout::kX1), e1 = At(line1.data(), LineLayout::kX2);
    const CadVector s2 = At(line2.data(), LineLayout::kX1), e2 = At(line2.data(), LineLayout::kX2);
    cadLineEquation(s1.x, s1.y, e1.x, e1.y, a1, b1, c1);
    cadLineEquation(s2.x, s2.y, e2.x, e2.y, a2, b2, c2);
    if (cadIntersectLines(a1, b1, c1, a2, b2, c2, in.centre.x, in.centre.y) == 0) {
        cadErrorBox("Lines dont intersect");
        return false;
    }
    CadVector p;
    if (!ReadPoint(engine, "Enter witness line start", p))
        return false;
    // The foot lies on the endless line, so it may fall beyond the picked line's ends. The first
    // point goes with the first line picked, the second with the second.
    in.first = Foot(p, a1, b1, c1);
    if (!ReadPoint(engine, "Enter witness line end", p))
        return false;
    in.second = Foot(p, a2, b2, c2);
    return true;
}

std::uint8_t* LastElement(tCadEngine& engine) {
    return cadLastElement(engine.GetVirtualDrawing().CurrentObject());
}

}  // namespace

// Returns 0 on every path, cancelled or not. Input, checks and text come before cadBeginCommand,
// so a cancel up to there adds no dimension; after that a cancelled point only ends its own
// adjustment and the dimension stays.
std::int32_t cadAngularDimensionCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tCursor cursor(engine.GetPrototype(kRecCursor));
    cursor.SetSnapLetter('F');
    const bool angle = prompts.AskYesNo("Do you want angle (else arclength)", 1) != 0;
    tAngularInput in;
    if (!(angle ? AnglePoints(engine, prompts, in) : ArcLengthPoints(engine, prompts, in)))
        return 0;
    const tDimensionDefault defaults(cadDimensionDefaultRecord(engine));
    const double r1 = Distance(in.centre, in.first);
    double r = Distance(in.centre, in.second);
    // Arc length raises r by one text height. The text step below starts from this r unless a new
    // radius is dragged first.
    if (!angle)
        r += defaults.GetTextHeight() * kDimensionUnit;
    double a1 = Direction360(in.centre, in.first), a2 = Direction360(in.centre, in.second);
    // Makes the second direction follow the first counter-clockwise: 350 and 20 become 350 and
    // 380, a sweep of 30.
    if (a2 < a1)
        a2 += 360;
    std::string text;
    const char* prompt = nullptr;
    if (angle) {
        // With 10 and 250 the sweep is 240, so a1 becomes 250 and a2 370, leaving 120. Only the
        // directions are exchanged: the first point stays at radius r1 and the second goes to r.
        if (a2 - a1 > 180) {
            // The smaller angle: the legs exchanged.
            const double old1 = a1;
            a1 = a2 >= 360 ? a2 - 360 : a2;
            a2 = old1 < a1 ? old1 + 360 : old1;
            in.first = Polar(in.centre, r1, a1);
            in.second = Polar(in.centre, r, a2);
        }
        double sweep = a2 - a1;
        if (sweep < 0)
            sweep += 360;
        if (sweep == 0) {
            cadErrorBox("Angle is zero");
            return 0;
        }
        text = cadFormatAngle(engine, sweep, 0, true);
        prompt = "Enter text part of angular dimension";
    } else {
        double sweep = a2 - a1;
        if (sweep == 0) {
            cadErrorBox("Arc length is zero");
            return 0;
        }
        // The sweep was measured counter-clockwise, so a clockwise arc covers the rest: from 90 to
        // 0 it comes out as 270 and becomes 90. The points are swapped but a1 and a2 are not, so
        // from here a1 is the direction of in.second.
        if (in.existingClockwise) {
            sweep = 360 - sweep;
            std::swap(in.first, in.second);
        }
        // The radius is converted first, so the length is in world units: a radius of 10 over 90
        // degrees gives about 15.71.
        const double value = engine.DrawingToWorldLength(r1) * sweep * 2 * kPi / 360;
        text = cadFormatDistance(engine, value);
        prompt = "Enter text part of arclength dimension";
    }
    if (prompts.AskString(prompt, text, kMostDimensionText) != 0)
        return 0;
    while (a2 < a1)
        a1 -= 360;
    // Works because a2 may stay above 360: 250 and 370 give 310, which lies inside the sweep.
    double middle = (a1 + a2) / 2;

    cadBeginCommand(engine);
    if (cadAddAngularDimension(engine, in.centre.x, in.centre.y, in.first.x, in.first.y, in.second.x,
                               in.second.y, in.second.x, in.second.y, angle ? 0 : 1, text.c_str()) != 0)
        return 0;
    std::uint8_t* dim = LastElement(engine);
    tCadView* view = cadViewOf(engine);

    // The figure shown between picks goes before the cursor moves or changes its band.
    const auto hideBand = [&] {
        if (view != nullptr)
            cadDrag(*view, cursor.X(), cursor.Y(), 0);
    };
    if (prompts.AskYesNo("satisfied with arc radius?", 1) == 0) {
        hideBand();
        cursor.SetRubberCircle();
        cursor.SetPosition(in.centre.x, in.centre.y);
        CadVector p;
        const bool read = ReadPoint(engine, "Drag till satisfied with arc radius", p);
        // Done before read is tested, so a cancelled drag also gives up its circle.
        if (view != nullptr)
            cadResetRubberBand(*view);
        else
            cursor.SetRubberOff();
        if (read) {
            engine.DrawElement(dim, true);
            // Only the distance of the picked point counts; the leg keeps its direction, which is
            // a1 for a clockwise arc after the swap. r is updated because the text step builds on
            // it.
            r = Distance(in.centre, p);
            const CadVector moved = Polar(in.centre, r, in.existingClockwise ? a1 : a2);
            Put(dim, AngularDimLayout::kLeg2X, moved);
            Put(dim, AngularDimLayout::kTextX, moved);
            engine.DrawElement(dim);
        }
    }

    if (prompts.AskYesNo("satisfied with text position?", 1) == 0) {
        engine.DrawElement(dim, true);
        // For a clockwise arc a1 to a2 spans the part that is not dimensioned, so the wanted
        // middle lies opposite: 90 and 360 give 225, and 405 is the same direction as 45, the
        // middle of the picked arc.
        if (in.existingClockwise && !angle)
            middle += 180;
        const CadVector placed = Polar(in.centre, defaults.GetOvershoot() * kDimensionUnit + r, middle);
        // The suggested place is written and drawn before the prompt, so cancelling leaves the
        // text there and not at its former position.
        Put(dim, AngularDimLayout::kTextX, placed);
        engine.DrawElement(dim);
        hideBand();
        cursor.SetPosition(placed.x, placed.y);
        if (view != nullptr) {
            // The text's extent line, kept in the record by the renderer, is what follows the cursor.
            const CadVector e1 = At(dim, AngularDimLayout::kP1X), e2 = At(dim, AngularDimLayout::kP2X);
            cadBeginBoxDrag(view, placed.x, placed.y, std::min(e1.x, e2.x), std::min(e1.y, e2.y),
                            std::max(e1.x, e2.x), std::max(e1.y, e2.y));
        }
        CadVector p;
        const bool read = ReadPoint(engine, "Enter new dimension text position", p);
        cadEndDrag();
        if (read) {
            engine.DrawElement(dim, true);
            // The shift is measured from placed, where the text stood when last drawn, so the
            // extent line keeps its position relative to the text.
            const double dx = p.x - placed.x, dy = p.y - placed.y;
            Put(dim, AngularDimLayout::kTextX, p);
            // The text's extent line moves with it.
            for (std::int32_t offset : {AngularDimLayout::kP1X, AngularDimLayout::kP2X})
                Put(dim, offset, {cadGet<double>(dim, offset) + dx, cadGet<double>(dim, offset + 8) + dy});
            engine.DrawElement(dim);
        }
    }
    // Comes last so that the extents are taken from the final points, and runs also when the user
    // was satisfied at once.
    engine.UpdateObjectExtents(engine.GetVirtualDrawing().CurrentObject());
    return 0;
}
