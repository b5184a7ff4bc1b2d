/*
 * Writes survey texts into the drawing: bearing and distance along picked legs, and coordinate
 * labels at points or in a column. For legs, both the drawing verb and the enquiry routine get
 * their strings and text angle from LegTexts, and the dimension defaults decide which of them
 * appear and where. For labels, the format string decides between two loops, one filling in
 * numbers and one using a label template, and both share a column that tells where the next label
 * goes. The texts of legs and numeric labels pass through the engine's one text prototype, so it
 * has to be filled before a text is added.
 */
#include "cad/draw/survey_dimensions.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_distances.h"
#include "cad/base/flash_message.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/coord_label_template.h"
#include "cad/draw/dimension_commands.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/value_format.h"
#include "core/ini_list.h"

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;
constexpr std::int16_t kStyleBit7 = 0x80;
// Text justifications: centred above, on and below the insertion point.
constexpr std::uint8_t kAbove = 4, kBelow = 6;
// Drawing defaults: coordinates written northing first.
constexpr std::int32_t kNorthEast = 24;
// One place is kept back for the terminating zero.
constexpr int kLongestLabel = TextLayout::kMaxText - 1;
constexpr const char* kBadFormat = "Incorrect string format...exiting function !";

// The angle is in tenths of a degree, as the text record takes it.
struct tLegTexts {
    std::string bearing;
    std::string distance;
    int angle = 0;
};

tLegTexts LegTexts(tCadEngine& engine, double distance, double direction) {
    // A direction a macro gives may be any number: whole turns taken off, so
    // that its tenths of a degree fit the angle.
    direction = std::isfinite(direction) ? std::fmod(direction, 360.0) : 0.0;
    tDrawingState& state = engine.GetDrawingState();
    const std::uint8_t* dim = state.GetRecord(kRecDimDefault);
    tLegTexts texts;
    // The bearing is formatted from the leg's true direction, before the angle below is turned for
    // reading.
    texts.bearing =
        cadFormatBearing(engine, direction, cadGet<std::int16_t>(dim, DimDefaultLayout::kBearingRounding));
    texts.distance = cadFormatDimensionValue(engine, distance) + cadValueFormatOf(state).unitSymbol;
    double angle = direction;
    // Keeps text from standing on its head: a leg at 135 degrees gets text at -45, one at -135
    // gets 45. For directions from atan2 the result lies within -90 and 90.
    if (cadGet<std::int16_t>(dim, DimDefaultLayout::kSurveyUpright) == 1) {
        if (direction >= 90)
            angle = direction - 180;
        else if (direction <= -90)
            angle = direction + 180;
    }
    // The cast drops the fraction: a leg from (0,0) to (3,2) runs at 33.69 degrees and gives 336.
    texts.angle = static_cast<int>(angle * 10);
    return texts;
}

// Layout 0 puts the bearing above and the distance below, 1 the reverse, 2 both on one line, 3 the
// distance alone; with another value no text is made.
int SurveyLayout(tCadEngine& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetRecord(kRecDimDefault),
                                DimDefaultLayout::kSurveyFormat);
}

// The text prototype with the text and justification, added and drawn.
void AddPrototypeText(tCadEngine& engine, const std::string& text, std::uint8_t justification) {
    // Only the text and its justification change here. Position, angle and style stay as the
    // caller left them in the prototype, which lets two texts of a leg share one insertion point.
    std::uint8_t* t = engine.GetDrawingState().GetTextPrototype();
    const std::size_t length = std::min<std::size_t>(text.size(), kLongestLabel);
    std::memcpy(t + TextLayout::kText, text.data(), length);
    t[TextLayout::kText + length] = 0;
    t[TextLayout::kLorg] = justification;
    cadAddTextPrototype(engine);
}

void ClearStyleBit7(std::uint8_t* text) {
    // The & works in int, so the cast back is needed for cadPut to write a 16-bit field.
    cadPut(text, TextLayout::kStyle,
           static_cast<std::int16_t>(cadGet<std::int16_t>(text, TextLayout::kStyle) & ~kStyleBit7));
}

// A drawing point in world coordinates, northing first where the drawing
// writes it so (not in paper mode).
void WorldPoint(tCadEngine& engine, double x, double y, double& first, double& second) {
    // x and y are this function's own copies, so the caller can still place its label at the
    // drawing point.
    engine.DrawingToWorld(x, y);
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    if (cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) == 0 &&
        cadGet<std::int16_t>(dd, kNorthEast) == 1)
        std::swap(x, y);
    first = x;
    second = y;
}

// The settings file's label format (the default when it has none).
std::string StoredLabelFormat() {
    char buffer[kMaxCoordLabelFormat + 1] = {};
    INI_LIST* ini = GetAllPaths()->Settings();
    // A zero from GetString counts as no stored format, so the caller gets a usable proposal even
    // without a settings file.
    if (ini == nullptr || ini->GetString("COORDTABLE", "FORMAT", buffer, sizeof buffer) == 0)
        return kDefaultCoordLabelFormat;
    return buffer;
}

// Where labels go, and the step from one to the next along the cursor's
// locked angle less a quarter turn.
struct tLabelColumn {
    // With table set, labels run down the column from (x, y) and Advance follows each one.
    // Otherwise x and y are reset to every picked point and the step goes unused.
    bool table = false;
    double x = 0, y = 0;
    double dx = 0, dy = 0;
    void Advance() {
        x += dx;
        y += dy;
    }
};

// False when the start point was cancelled.
bool StartColumn(tCadEngine& engine, tLabelColumn& column) {
    tDrawingState& state = engine.GetDrawingState();
    const std::uint8_t* defaults = state.GetTextDefault();
    // The sign of the height is dropped so that it cannot reverse the column. With height 0.25 and
    // spacing 1.5 the step is 3750; at a locked angle of 0 the direction is -90, so each label
    // goes straight below the last.
    const double step = std::fabs(cadGet<float>(defaults, TextDefaultLayout::kHeight)) *
                        cadGet<float>(defaults, TextDefaultLayout::kSpacing) * 10000.0;
    const double direction =
        (cadGet<double>(engine.GetPrototype(kRecCursor), CursorLayout::kLockedAngle) - 90) *
        kRadiansPerDegree;
    column.dx = step * std::cos(direction);
    column.dy = step * std::sin(direction);
    if (!column.table)
        return true;
    if (cadGetEntryPoint(engine, "Enter point where coordinate table should start", column.x, column.y) != 0)
        return false;
    // When input is already waiting the given start is used exactly, without looking for a text
    // nearby.
    if (cadMacroState().InputPending())
        return true;
    tElementPicks picks;
    const double distance = cadNearestElement(engine, column.x, column.y, kRecText, picks);
    // The text must lie within a twentieth of the view's width: in a view 200 wide, nearer than
    // 10. Its copy must also reach as far as kText before the coordinates are read from it.
    if (!picks.first.found || distance >= 0.05 * engine.GetViewPort().GetViewWidth() ||
        picks.first.copy.size() < static_cast<std::size_t>(TextLayout::kText))
        return true;
    cadFlashMessage("Text found nearby: Locked onto existing text", 1200);
    // One step past the text found, so that a new run carries an existing table on instead of
    // writing over its last line.
    column.x = cadGet<double>(picks.first.copy.data(), TextLayout::kX) + column.dx;
    column.y = cadGet<double>(picks.first.copy.data(), TextLayout::kY) + column.dy;
    if (tCadView* window = cadViewOf(engine)) {
        window->SetCursorPosition(column.x, column.y);
        window->Input().JumpToCursor();
    }
    return true;
}

// Labels from a numeric format: the count (when it asks for one) and the two values.
void NumericLabels(tCadEngine& engine, const std::string& format, tLabelColumn& column) {
    const bool counts = cadLabelFormatCounts(format);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // The loop goes round only after a label has been added, so the numbering has no gaps.
    for (std::int64_t count = 1;; ++count) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter point", x, y) != 0)
            return;
        double first = 0, second = 0;
        WorldPoint(engine, x, y, first, second);
        std::vector<tLabelValue> values;
        // The order of the values is the order in which the format uses them. For a third point at
        // world (5,7), northing first, they are 3, 7, 5.
        if (counts)
            values.push_back(tLabelValue::Count(count));
        values.push_back(tLabelValue::Number(first));
        values.push_back(tLabelValue::Number(second));
        std::string label;
        if (!cadFormatLabel(format, values, label)) {
            cadErrorBox("%s", kBadFormat);
            return;
        }
        // The formatted label is only a proposal that the user can edit; cancelling here ends the
        // whole run, not just this label.
        if (prompts.AskString("Enter text of label", label, kLongestLabel) != 0)
            return;
        if (!column.table) {
            column.x = x;
            column.y = y;
        }
        engine.BeginCommand();
        cadFillTextPrototype(engine, column.x, column.y, label.c_str());
        cadAddTextPrototype(engine);
        if (column.table)
            column.Advance();
    }
}

// Labels of fields laid out by a label template; the number of labels.
std::int32_t TemplateLabels(tCadEngine& engine, tLabelColumn& column) {
    // One template object serves the whole run, while its format is fetched anew for each point
    // because AdvanceFormat follows every label drawn.
    tCoordLabelTemplate labels(engine);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int32_t count = 0;
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter point", x, y) != 0)
            break;
        double first = 0, second = 0;
        WorldPoint(engine, x, y, first, second);
        // Each value carries both its formatted text and the plain number.
        const tLabelValue values[] = {tLabelValue::Text(cadFormatDimensionValue(engine, first), first),
                                      tLabelValue::Text(cadFormatDimensionValue(engine, second), second)};
        std::string label;
        if (!cadFormatLabel(tCoordLabelTemplate::GetFormat(), values, label)) {
            cadErrorBox("%s", kBadFormat);
            break;
        }
        if (prompts.AskString("Enter text of label", label, kLongestLabel) != 0)
            break;
        labels.SetLabelText(label);
        if (!column.table) {
            column.x = x;
            column.y = y;
        }
        labels.DrawLabel(column.x, column.y);
        ++count;
        if (column.table)
            column.Advance();
        labels.AdvanceFormat();
    }
    return count;
}

}  // namespace

// The distance is formatted as given, without the measuring step the drawing verb applies first.
// With an unknown layout both strings keep what the caller had in them, though the angle is still
// set.
void cadFormatDimensionTexts(tCadEngine& engine, double distance, double direction, std::string& first,
                             std::string& second, int& angle) {
    const tLegTexts texts = LegTexts(engine, distance, direction);
    angle = texts.angle;
    switch (SurveyLayout(engine)) {
        case 0:
            first = texts.bearing;
            second = texts.distance;
            break;
        case 1:
            first = texts.distance;
            second = texts.bearing;
            break;
        case 2:
            first = texts.bearing + "  " + texts.distance;
            second.clear();
            break;
        case 3:
            first = texts.distance;
            second.clear();
            break;
        default:
            break;
    }
}

// Each new point closes one leg and starts the next, so n points give n - 1 legs. The result
// counts only legs that received text.
std::int32_t cadSurveyDimension(tCadEngine& engine) {
    double px = 0, py = 0;
    if (cadGetEntryPoint(engine, "Enter first point", px, py) != 0)
        return 0;
    std::int32_t legs = 0;
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter next point", x, y) != 0)
            break;
        const double distance = cadMeasureDimensionLength(engine, cadDistance(px, py, x, y));
        const double direction = std::atan2(y - py, x - px) / kRadiansPerDegree;
        const tLegTexts texts = LegTexts(engine, distance, direction);

        // The prototype is filled with an empty text at the middle of the leg; AddPrototypeText
        // supplies the strings later.
        std::uint8_t* t = cadFillTextPrototype(engine, (px + x) / 2, (py + y) / 2, "");
        const std::uint8_t* dimText =
            engine.GetDrawingState().GetRecord(kRecDimDefault) + DimDefaultLayout::kText;
        // The dimension's own text settings replace those in the prototype. Two copies are needed
        // because the last two bytes of the defaults belong at kCharsetFrame, not directly behind
        // the rest.
        std::memcpy(t + TextLayout::kDefaults, dimText, TextLayout::kCharsetFrame - TextLayout::kDefaults);
        std::memcpy(t + TextLayout::kCharsetFrame, dimText + kTextDefaultLength - 2, 2);
        // This has to follow the copy, which may bring the bit in again.
        ClearStyleBit7(t);
        cadPut(t, TextLayout::kAngle, static_cast<std::int16_t>(texts.angle));

        // Called once per leg, ahead of both of its texts.
        engine.BeginCommand();
        const int layout = SurveyLayout(engine);
        switch (layout) {
            case 0:
                AddPrototypeText(engine, texts.bearing, kAbove);
                AddPrototypeText(engine, texts.distance, kBelow);
                break;
            case 1:
                AddPrototypeText(engine, texts.distance, kAbove);
                AddPrototypeText(engine, texts.bearing, kBelow);
                break;
            case 2:
                AddPrototypeText(engine, texts.bearing + " " + texts.distance, kAbove);
                break;
            case 3:
                AddPrototypeText(engine, texts.distance, kAbove);
                break;
            default:
                break;
        }
        if (layout >= 0 && layout <= 3)
            ++legs;
        px = x;
        py = y;
    }
    return legs;
}

std::int32_t cadLabelCoordinates(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tLabelColumn column;
    column.table =
        prompts.AskYesNo("Do you want a coordinate table, (else place each coordinate at point)", 0) == 1;
    std::string format = StoredLabelFormat();
    if (prompts.AskString("Enter format for coordinate string (see help for examples)", format,
                          kMaxCoordLabelFormat) != 0)
        return 0;
    // Stored before any point is asked for, so cancelling later still leaves the format as the
    // next proposal.
    if (INI_LIST* ini = GetAllPaths()->Settings())
        ini->SetString("COORDTABLE", "FORMAT", format.c_str());
    // A format such as "%.3f, %.3f" takes numbers. One containing %s, or with no percent sign at
    // all, goes to the template loop.
    const bool numeric = format.find('%') != std::string::npos && format.find("%s") == std::string::npos;
    if (!StartColumn(engine, column))
        return 0;
    if (numeric) {
        NumericLabels(engine, format, column);
        // Numeric labels report 0 however many were drawn; only the template loop returns a count.
        return 0;
    }
    return TemplateLabels(engine, column);
}

namespace {

const tVerbRegistration kSurveyVerbs{
    {"SURVEYDM", cadSurveyDimension},
    {"LABCOORD", cadLabelCoordinates},
};

// ENQUIRE SURVDIMTEXT formats through the same routine.
const bool kEnquiryRegistered = [] {
    // The assignment runs while this file's statics are initialised; the returned true merely
    // gives the constant a value.
    cadEnquiryServices().surveyTexts = cadFormatDimensionTexts;
    return true;
}();

}  // namespace
