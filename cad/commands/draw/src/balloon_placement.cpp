/*
 * Places numbered balloons in a loop: a point and one or two texts are asked for, a radius is
 * worked out from the text length and height, and the texts and circle are added. With arrows
 * switched on, a leader follows, drawn as plain lines from the circle's edge. Its last line is
 * remembered while points are entered and is replaced by an arrow at the end. The label and second
 * text live in process-wide strings that supply the next proposals.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/draw/balloons.h"
#include "cad/draw/coord_label_template.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"

namespace {

// The pen of the arrow defaults record: the circle, dividing line and leader take it.
constexpr std::int32_t kArrowDefaultsPen = 10;
constexpr int kContinuousLine = 1;
constexpr std::int16_t kStyleBit7 = 0x80;
// Text justifications: centred above, on and below the centre.
constexpr std::uint8_t kAbove = 4, kOn = 5, kBelow = 6;
// Leader points closer than this to the last one add no segment (drawing units).
constexpr double kShortestSegment = 10.0;
constexpr std::size_t kLongestSecondText = 3998;

// Characters of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. A two-byte letter
    // followed by a digit is three bytes but counts as 2, so accented text does not widen the
    // balloon.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AddBalloonText(tCadEngine& engine, double x, double y, const std::string& text,
                    std::uint8_t justification) {
    // The prototype is filled first and then adjusted, so the justification, the zero angle and
    // the cleared style bit override what the fill left there. The text is added only after that.
    std::uint8_t* t = cadFillTextPrototype(engine, x, y, text.c_str());
    t[TextLayout::kLorg] = justification;
    cadPut(t, TextLayout::kAngle, std::int16_t(0));
    cadPut(t, TextLayout::kStyle,
           static_cast<std::int16_t>(cadGet<std::int16_t>(t, TextLayout::kStyle) & ~kStyleBit7));
    cadAddTextPrototype(engine);
}

// The leader's last segment while it is the last element of the current object.
struct tLastSegment {
    bool held = false;
    // An offset from the object's start, not a pointer, so Find works out the address afresh from
    // wherever the current object then lies.
    std::ptrdiff_t offset = 0;
    std::vector<std::uint8_t> copy;

    void Remember(tCadEngine& engine) {
        tVirtualDrawing& drawing = engine.GetVirtualDrawing();
        const std::uint8_t* end = drawing.CurrentObjectEnd();
        const std::ptrdiff_t length = kLineLength;
        // Steps back one line record from the object's end. An object shorter than that, or
        // another record type there, clears held, and Find then returns null.
        if (end - drawing.CurrentObject() < length ||
            tRecordHeader(const_cast<std::uint8_t*>(end - length)).GetType() != kRecLine) {
            held = false;
            return;
        }
        held = true;
        offset = end - length - drawing.CurrentObject();
        copy.assign(end - length, end);
    }
    // The segment, when it is still the current object's last element.
    std::uint8_t* Find(tCadEngine& engine) const {
        if (!held)
            return nullptr;
        tVirtualDrawing& drawing = engine.GetVirtualDrawing();
        std::uint8_t* element = drawing.CurrentObject() + offset;
        // The segment must still end exactly at the object's end and match the copy byte for byte.
        // The length test comes first, so the comparison stays inside the object. If an element
        // was added, removed or changed since, the result is null and the leader keeps its plain
        // line.
        if (drawing.CurrentObjectEnd() - element != kLineLength ||
            std::memcmp(element, copy.data(), copy.size()) != 0)
            return nullptr;
        return element;
    }
};

// The leader from the circle to the points given, its last segment turned into an arrow.
void DrawLeader(tCadEngine& engine, double cx, double cy, double r, std::int32_t pen) {
    tCursor cursor(engine.GetPrototype(kRecCursor));
    cursor.Set16(CursorLayout::kDeliverOnExit, 1);
    cursor.SetAnchor(cx, cy);
    cursor.SetRubberLine();
    double sx = cx, sy = cy;
    bool first = true;
    tLastSegment last;
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter next point of arrow (exit [=space bar] to enter arrow head)", x,
                             y) != 0)
            break;
        if (first) {
            // The first point only fixes the direction in which the leader leaves the circle. With
            // centre (0, 0), radius 50 and a point at (0, 200), the angle is a quarter turn and
            // the leader starts at (0, 50).
            const double a = std::atan2(y - cy, x - cx);
            sx = cx + r * std::cos(a);
            sy = cy + r * std::sin(a);
            first = false;
        }
        if (cadDistance(sx, sy, x, y) > kShortestSegment) {
            cadAddLine(engine, sx, sy, x, y, pen, kContinuousLine, 0, 0);
            last.Remember(engine);
        }
        sx = x;
        sy = y;
        cursor.SetAnchor(x, y);
    }
    cursor.Set16(CursorLayout::kDeliverOnExit, 0);
    if (std::uint8_t* segment = last.Find(engine)) {
        // All four coordinates are copied out before RemoveElement, because segment points into
        // the object that the removal changes.
        const double x1 = cadGet<double>(segment, LineLayout::kX1),
                     y1 = cadGet<double>(segment, LineLayout::kY1);
        const double x2 = cadGet<double>(segment, LineLayout::kX2),
                     y2 = cadGet<double>(segment, LineLayout::kY2);
        engine.DrawElement(segment, true);
        engine.GetVirtualDrawing().RemoveElement(engine.GetVirtualDrawing().CurrentObject(), segment);
        cadAddArrow(engine, x1, y1, x2, y2);
    }
    cursor.SetRubberOff();
}

}  // namespace

std::string& cadBalloonLabel() {
    static std::string label = "1";
    return label;
}

std::string& cadBalloonSecondText() {
    static std::string text;
    return text;
}

// Returns the number of balloons placed. A non-zero answer from the point entry or a text prompt
// ends the loop, and the balloon being entered is then not drawn.
std::int32_t cadBalloon(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tDrawingState& state = engine.GetDrawingState();
    std::int32_t placed = 0;
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter text position for balloon", x, y) != 0)
            break;
        // The settings are read again for each balloon, after its point is given, so a change made
        // meanwhile applies to this one.
        const std::uint8_t* balloon = state.GetRecord(kRecTextBalloon);
        const bool twoRows = cadGet<std::int16_t>(balloon, TextBalloonLayout::kTwoRows) == 1;
        const int fixedSize = cadGet<std::int16_t>(balloon, TextBalloonLayout::kFixedSize);
        const bool arrows = cadGet<std::int16_t>(balloon, TextBalloonLayout::kArrows) == 1;

        // Works on a copy: the shared label moves on only once the balloon is drawn, so cancelling
        // a prompt leaves the proposal as it was.
        std::string label = cadBalloonLabel();
        if (prompts.AskString("Enter first text for balloon ", label, TextLayout::kMaxText - 1) != 0)
            break;
        std::size_t n = CharacterCount(label);
        std::string second = cadBalloonSecondText();
        if (twoRows) {
            if (prompts.AskString("Enter second text for balloon", second, kLongestSecondText) != 0)
                break;
            cadBalloonSecondText() = second;
            n = std::max(n, CharacterCount(second));
        }
        const double h = cadGet<float>(state.GetTextDefault(), TextDefaultLayout::kHeight) * 10000.0;
        // A non-zero fixed size replaces the character count, which gives balloons of equal radius
        // whatever their text.
        const double c = fixedSize != 0 ? fixedSize : static_cast<double>(n);
        // With h = 100, a two-character label gives a radius of 120. A count of one or less,
        // including an empty label, gives 80.
        double r = c > 1 ? h * 0.6 * c : h * 0.8;
        const std::int32_t pen = cadGet<std::int32_t>(state.GetRecord(kRecArrowDefaults), kArrowDefaultsPen);

        engine.BeginCommand();
        // An empty second text, or one that starts with a blank, gives a balloon with a single
        // centred row and no dividing line.
        if (twoRows && !second.empty() && second[0] != ' ') {
            // Two rows need more room. With h = 100, the 120 of a two-character text grows to 138
            // and is then raised to the minimum of 180.
            r = std::max(r * 1.15, h * 1.8);
            AddBalloonText(engine, x, y, label, kAbove);
            AddBalloonText(engine, x, y, second, kBelow);
            cadAddLine(engine, x - r, y, x + r, y, pen, kContinuousLine, 0, 0);
        } else {
            AddBalloonText(engine, x, y, label, kOn);
        }
        // Start and end are the same point, (x + r, y), which makes the arc a full circle.
        cadAddArc(engine, x + r, y, x, y, x + r, y, 0, kContinuousLine, pen, 0, 0, 1.0, 0);
        ++placed;
        if (arrows)
            DrawLeader(engine, x, y, r, pen);
        // The next proposal is derived from the label just used. An empty label leaves the stored
        // one unchanged.
        if (!label.empty())
            cadBalloonLabel() = cadIncrementLabel(label);
    }
    return placed;
}

namespace {

const tVerbRegistration kBalloonVerbs{
    {"BALLOON", cadBalloon},
};

}  // namespace
