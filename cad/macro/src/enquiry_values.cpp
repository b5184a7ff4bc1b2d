// The keywords of ENQUIRE and their values: the drawing's settings records,
// paths, date and time, the cursor, layers, pens, line types and hatches, the
// selection filter and the settings other layers keep.

#include "enquiry_values.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "cad/base/all_paths.h"
#include "cad/base/colour_value.h"
#include "cad/base/file_copy.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/text_box.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/hatch_table.h"
#include "cad/store/line_type_table.h"
#include "cad/store/record_stream.h"

namespace {

// Fields of the drawing defaults record.
struct DrawingDefaultsFields {
    static constexpr std::int32_t kCoordinateOrder = 24, kHemisphere = 50;
    static constexpr std::int32_t kAngleFormat = 176, kAngleDecimals = 178, kNorth = 180, kSense = 182;
    static constexpr std::int32_t kPortrait = 224, kUnitNameSize = 12, kPaperUnits = 248;
    static constexpr std::int32_t kAreaUnitType = 250, kAreaFactor = 252, kAreaSymbolSize = 11;
};
// The display defaults: the text factor (the size below which texts show as
// boxes), the point style and size.
constexpr std::int32_t kViewTextFactor = 28, kViewPointStyle = 84, kViewPointSize = 86;
// The line-and-arc defaults beyond the pen, type and width.
constexpr std::int32_t kLineSpline = 64, kLineClosed = 74, kLineFill = 76;

// The record holds the unit factor multiplied by 100000; a stored 250000 is reported as 2.5.
constexpr double kUnitFactorScale = 100000;
// The square of the unit factor's scale, as areas need: 100000 times 100000.
constexpr double kAreaFactorScale = 1e10;
// Paper coordinates run 40 to the millimetre, so a width of 8400 is reported as 210.
constexpr double kPaperUnitsPerMm = 40;
constexpr int kNameSize = 199;
constexpr int kFileNameSize = 259;
constexpr int kLayerNameSize = 31;
constexpr std::size_t kTitleSize = 258;

// What a keyword function works with, made afresh for each enquiry. It only refers to the engine
// and the answer, so it must not outlive the call. The functions add values one after another, and
// that order is the order of the variables in the macro.
struct tContext {
    tCadEngine& engine;
    bool compiled;
    tEnquiryAnswer& answer;

    tMacroPrompts& Prompts() { return engine.Commands().Prompts(); }
    tDrawingState& State() { return engine.GetDrawingState(); }
    const std::uint8_t* Defaults() { return State().GetDrawingDefaults(); }
    // Reads a T at a byte offset and widens it to double, the one numeric type an answer holds. T
    // must match the width and kind of the stored field, as nothing here checks it.
    template <typename T>
    double Field(const std::uint8_t* record, std::int32_t offset) {
        return static_cast<double>(cadGet<T>(record, offset));
    }
    // The condition and operand count are only recorded with the value. The text form stores by
    // the stored flag alone and pays them no heed.
    void Number(double v, tEnquiryStore when = tEnquiryStore::kAlways, int operands = 0) {
        answer.Number(v, when, operands);
    }
    void Text(std::string v, tEnquiryStore when = tEnquiryStore::kAlways, int operands = 0) {
        answer.Text(std::move(v), when, operands);
    }
    // x and y are copies, converted in place from drawing to world coordinates. One call adds two
    // values and so takes two variables.
    void Point(double x, double y) {
        engine.DrawingToWorld(x, y);
        Number(x);
        Number(y);
    }
    // Built on the engine's own cursor record at each call, so a keyword reports the position as
    // it is at that moment.
    tCursor Cursor() { return tCursor(engine.GetPrototype(kRecCursor)); }
};

// A text field of at most size bytes (no terminator needed).
std::string Field(const std::uint8_t* record, std::int32_t offset, std::int32_t size) {
    // The length is worked out within size first, because a field filled to its end has no
    // terminator to stop at.
    return std::string(reinterpret_cast<const char*>(record + offset),
                       cadTextFieldLength(record, offset, size));
}

// Formats three numbers for both date and time. The result is cut at 63 characters if a format
// should ever give more.
std::string TimeText(const char* format, int a, int b, int c) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// localtime_r fills the local structure and not the C library's shared one, so another time call
// cannot change the result.
std::tm Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Units(tContext& c) {
    using D = DrawingDefaultsLayout;
    c.Number(c.Field<std::int16_t>(c.Defaults(), D::kUnitsCode));
    // The factor and the name carry operand conditions for the compiled form: the factor wants at
    // least two variables, the name exactly three.
    c.Number(c.Field<double>(c.Defaults(), D::kUnitsFactor) / kUnitFactorScale, tEnquiryStore::kAtLeast, 2);
    c.Text(Field(c.Defaults(), D::kUnitName, DrawingDefaultsFields::kUnitNameSize), tEnquiryStore::kExactly,
           3);
}

void AngleUnits(tContext& c) {
    using F = DrawingDefaultsFields;
    c.Number(c.Field<std::int16_t>(c.Defaults(), F::kAngleFormat));
    c.Number(c.Field<std::int16_t>(c.Defaults(), F::kAngleDecimals));
    const std::int16_t north = cadGet<std::int16_t>(c.Defaults(), F::kNorth);
    // North is reported as an hour on a clock face, with angles running anticlockwise from three
    // o'clock: 90 gives 12, 180 gives 9, 270 gives 6. Zero and all other angles give 3.
    c.Number(north == 90 ? 12 : north == 180 ? 9 : north == 270 ? 6 : 3, tEnquiryStore::kAtLeast, 3);
    c.Number(c.Field<std::int16_t>(c.Defaults(), F::kSense), tEnquiryStore::kExactly, 4);
}

void Coords(tContext& c) {
    using D = DrawingDefaultsLayout;
    // The first value is the reverse of the record's switch: a switch of 0 is reported as 1,
    // anything else as 0.
    const bool modeZero = cadGet<std::int16_t>(c.Defaults(), D::kOriginSwitch) == 0;
    c.Number(modeZero ? 1 : 0);
    c.Number(c.Field<double>(c.Defaults(), D::kOriginX));
    c.Number(c.Field<double>(c.Defaults(), D::kOriginY));
    // In the text form a non-zero switch leaves the two origin variables as they were, though
    // their names are still read. Indexes 1 and 2 are the origin's x and y, so they depend on the
    // order of the three calls above.
    if (!modeZero && !c.compiled)
        c.answer.values[1].stored = c.answer.values[2].stored = false;
}

// Gives four numbers, the lower left corner and then the upper right, both in world coordinates.
void Zoom(tContext& c) {
    const CadRect& view = c.engine.GetViewPort().ViewWindow();
    c.Point(view.left, view.bottom);
    c.Point(view.right, view.top);
}

// The member pointer picks which path to return, so one function serves all path keywords. With no
// paths set up the answer is an empty text, not an error.
std::string PathOf(std::string AllPaths::*member) {
    const AllPaths* paths = GetAllPaths();
    return paths != nullptr ? paths->*member : std::string();
}

void TextDefaults(tContext& c) {
    using T = TextDefaultLayout;
    const std::uint8_t* text = c.State().GetTextDefault();
    // Read as unsigned so that the shifts below bring in zeros, whatever the top bit holds.
    const auto style = cadGet<std::uint16_t>(text, T::kStyle);
    c.Number(c.Field<float>(text, T::kHeight));
    c.Number(text[T::kLorg]);
    c.Number(c.Field<float>(text, T::kWidth));
    c.Number(c.Field<double>(c.State().GetViewDefaults(), kViewTextFactor));
    c.Number(c.Field<float>(text, T::kSpacing));
    // The font field ends where the style word starts, so the distance between the two offsets is
    // its size.
    c.Text(Field(text, T::kFont, T::kStyle - T::kFont));
    c.Number(c.Field<std::int32_t>(text, T::kPen));
    c.Number(c.Field<std::int16_t>(text, T::kAngle));
    // Style bits 0-3: italic, bold, underline, strike-out.
    for (int bit : {1, 0, 2, 3})
        c.Number((style >> bit) & 1);
    // Bits 4 and 5 are reported together as a number from 0 to 3, bit 7 as a flag of its own; bit
    // 6 is not reported. A style of 176 has bits 4, 5 and 7 set and gives 3 and then 1.
    c.Number((style >> 4) & 3);
    c.Number((style >> 7) & 1);
    c.Number(text[T::kPitch]);
    c.Number(text[T::kCharset]);
    // The byte is read as signed, so 255 is reported as -1. This is the seventeenth value, which
    // is why its condition asks for at least 17 operands; a value added before it would have to
    // raise that number.
    c.Number(static_cast<std::int8_t>(text[T::kFrame]), tEnquiryStore::kAtLeast, 17);
}

void AreaUnits(tContext& c) {
    using F = DrawingDefaultsFields;
    c.Number(c.Field<std::int16_t>(c.Defaults(), F::kAreaUnitType));
    c.Text(Field(c.Defaults(), DrawingDefaultsLayout::kAreaUnitName, F::kAreaSymbolSize));
    c.Number(c.Field<double>(c.Defaults(), F::kAreaFactor) / kAreaFactorScale);
}

// Gives nine values: five line settings, then the fill colour split into four numbers.
void LineDefaults(tContext& c) {
    using L = LineArcDefaultsLayout;
    const std::uint8_t* line = c.State().GetLineArcDefaults();
    c.Number(c.Field<std::int16_t>(line, L::kLineType));
    c.Number(c.Field<std::int32_t>(line, L::kPen));
    c.Number(c.Field<double>(line, L::kWidth));
    // Closed is reported before spline, although the spline field lies first in the record. Macros
    // depend on the order of the calls, not on that of the offsets.
    c.Number(c.Field<std::int16_t>(line, kLineClosed));
    c.Number(c.Field<std::int16_t>(line, kLineSpline));
    std::int16_t fill[4];
    cadSplitColourValue(cadGet<std::int32_t>(line, kLineFill), fill[0], fill[1], fill[2], fill[3]);
    for (std::int16_t v : fill)
        c.Number(v);
}

// Adds the eight values of one layer, shared by the enquiries for the current layer and for a
// layer by index. The count is repeated in LayerByIndex for its failure case, so the two must be
// changed together.
void LayerEntry(tContext& c, const tLayerDef& layer) {
    c.Text(std::string(layer.GetName()).substr(0, kLayerNameSize));
    c.Number(layer.GetVisibility());
    c.Number(layer.IsLocked() ? 1 : 0);
    c.Number(layer.GetPen());
    c.Number(layer.GetLineType());
    c.Number(c.Field<float>(layer.bytes, LayerDefLayout::kWidth));
    c.Number(layer.GetMagX());
    c.Number(layer.GetMagY());
}

// Returns nullptr when the current index lies outside the table. The pointer goes into the table's
// own list, so it is to be used at once and not kept while layers are added or removed.
const tLayerDef* CurrentLayer(tContext& c) {
    const tLayerTable& table = c.engine.GetLayerTable();
    const int current = table.GetCurrentLayer();
    return current >= 0 && current < table.GetCount() ? &table.layers[current] : nullptr;
}

void LayerDefaults(tContext& c) {
    // Without a valid current layer no value is added, and the text form then reads no names.
    if (const tLayerDef* layer = CurrentLayer(c))
        LayerEntry(c, *layer);
}

void LayerByIndex(tContext& c) {
    std::int32_t index = 0;
    c.Prompts().AskInt("What Layer Index?", index);
    const tLayerTable& table = c.engine.GetLayerTable();
    // Indexes count from 0, so with 5 layers 0 to 4 are accepted and 5 is refused.
    if (index < 0 || index >= table.GetCount()) {
        cadWarningBox(nullptr, "ENQUIRE LAYERDEFINDEX , index %d out of range", index);
        // There are no values to count here, so the number of names is given outright. The text
        // form then still passes over the eight variable names and goes on after them, leaving the
        // variables unchanged.
        c.answer.names = 8;
        return;
    }
    LayerEntry(c, table.layers[index]);
}

void Grid(tContext& c) {
    using G = GridDefaultsLayout;
    const std::uint8_t* grid = c.State().GetRecord(kRecGridDefaults);
    c.Number(c.Field<double>(grid, G::kSpacingX));
    c.Number(c.Field<double>(grid, G::kSpacingY));
    c.Number(c.Field<std::int16_t>(grid, G::kDensity));
    c.Number(c.Field<std::int32_t>(grid, G::kPen));
    c.Number(c.Field<std::int16_t>(grid, G::kShown));
}

void PenColour(tContext& c) {
    std::int16_t pen = 0;
    c.Prompts().AskShort("", pen);
    // The colour is looked up before the pen is checked, since three values must exist for their
    // names to be read.
    const COLORREF rgb = cadGetPenRGB(c.engine.GetLayerTable(), pen, -1);
    c.Number(GetRValue(rgb));
    c.Number(GetGValue(rgb));
    c.Number(GetBValue(rgb));
    // Pens outside 1 to 255 take up three names but change no variable. StoreNothing marks only
    // the values already added, so it has to come after them.
    if (pen < 1 || pen > 255)
        c.answer.StoreNothing();
}

void SelectionKinds(tContext& c) {
    const tSelectionDef& def = c.engine.SelectionDef();
    // Walks the enumeration from the first kind to the last, so the order of the enumerators is
    // the order of the variables. A new enumerator in this range adds a value and shifts the ones
    // after it.
    for (int v = tSelectionDef::kLines; v <= tSelectionDef::kBlockInserts; ++v)
        c.Number(def.Get(static_cast<tSelectionDef::Value>(v)));
}

void SelectionProperties(tContext& c) {
    const tSelectionDef& def = c.engine.SelectionDef();
    // Here too the enumeration gives the order, but the two hatch settings that follow are asked
    // for by name because their order differs.
    for (int v = tSelectionDef::kColour; v <= tSelectionDef::kHatchAndNonHatch; ++v)
        c.Number(def.Get(static_cast<tSelectionDef::Value>(v)));
    // Hatched only comes before current hatch only, as SELECTPROPDEF asks them.
    c.Number(def.Get(tSelectionDef::kHatchOnly));
    c.Number(def.Get(tSelectionDef::kCurrentHatch));
}

void SelectionText(tContext& c) {
    const tSelectionDef& def = c.engine.SelectionDef();
    // The numeric settings come first in enumeration order, and the text to match is the last
    // value.
    for (int v = tSelectionDef::kTextFont; v <= tSelectionDef::kMatchText; ++v)
        c.Number(def.Get(static_cast<tSelectionDef::Value>(v)));
    c.Text(def.Fragment());
}

void DimensionParameters(tContext& c) {
    const tDimensionDefault dim(cadDimensionDefaultRecord(c.engine));
    c.Number(dim.GetTextHeight());
    c.Number(dim.GetDecimals());
    c.Number(dim.GetTextWidth());
    c.Number(dim.GetLineFeed());
    c.Number(dim.GetWitnessPen());
    c.Number(dim.GetGap());
    c.Number(dim.GetOvershoot());
    c.Number(dim.GetTolerances());
    // The style goes out as a letter: "A" for any non-zero style, "M" for 0.
    c.Text(dim.GetStyle() != 0 ? "A" : "M");
    c.Number(dim.GetTextPen());
    c.Text(dim.GetFontName());
    c.Number(dim.GetArrowLength());
    c.Number(dim.GetArrowWidth());
    // The separator is a single character and becomes a text of length one, so it is stored in a
    // string variable.
    c.Text(std::string(1, dim.GetSeparator()));
}

void SurveyField(tContext& c, std::int32_t offset) {
    c.Number(c.Field<std::int16_t>(cadDimensionDefaultRecord(c.engine), offset));
}

// Passes on seven numbers in the order the service writes them. The array has no starting values,
// so the service has to fill all seven. The keyword table has checked that the service is there
// before this runs.
void Parallel(tContext& c) {
    double values[7];
    cadEnquiryServices().parallelDefaults(c.engine, values);
    for (double v : values)
        c.Number(v);
}

void ParallelLine(tContext& c) {
    std::int16_t line = 0;
    c.Prompts().AskShort("Defaults for which parallel line number?", line);
    double values[4];
    // When the service knows no such line, the answer stays empty and no names are read, so the
    // text position stays just after the line number.
    if (!cadEnquiryServices().parallelLine(c.engine, line, values)) {
        c.answer.names = 0;
        return;
    }
    for (double v : values)
        c.Number(v);
}

// Only window 0 is asked for; another number, or no such window, reads no names.
void WindowName(tContext& c) {
    std::int16_t number = 0;
    c.Prompts().AskShort("Window Number", number);
    std::string title;
    // The number is tested first, so the service is never called for a window other than 0.
    if (number != 0 || !cadEnquiryServices().windowTitle(c.engine, number, title)) {
        c.answer.names = 0;
        return;
    }
    c.Text(title.substr(0, kTitleSize));
}

void ActiveWindowName(tContext& c) {
    std::string title;
    // As with the numbered window, a failure gives no value and reads no name; it does not raise a
    // macro error.
    if (!cadEnquiryServices().activeWindowTitle(c.engine, title)) {
        c.answer.names = 0;
        return;
    }
    c.Text(title.substr(0, kTitleSize));
}

// A direction in degrees, then a distance: the texts and angle of a survey dimension.
void SurveyTexts(tContext& c) {
    double direction = 0, distance = 0;
    c.Prompts().AskDouble("", direction);
    c.Prompts().AskDouble("", distance);
    std::string first, second;
    int angle = 0;
    // The service takes the distance before the direction, the reverse of the order in which they
    // are asked.
    cadEnquiryServices().surveyTexts(c.engine, distance, direction, first, second, angle);
    c.Text(first);
    c.Text(second);
    c.Number(angle);
}

void LayerHighlight(tContext& c) {
    const int mode = c.engine.GetLayerTable().GetHighlightMode();
    // "P" and "R" stand for the two modes tested; any other mode gives "O".
    c.Text(mode == kHighlightPen8 ? "P" : mode == kHighlightRainbow ? "R" : "O");
}

void HatchName(tContext& c) {
    std::int32_t asked = 0;
    c.Prompts().AskInt("Hatch Index", asked);
    // Only the low 16 bits count, taken as a signed number: 65537 becomes 1, while 65535 becomes
    // -1 and is answered with "Bad Index".
    const auto index = static_cast<std::int16_t>(asked & 0xFFFF);
    const tHatchTable* table = cadHatchTable();
    // Index 0 is the first pattern, as the search by name counts.
    if (table == nullptr || index < 0 || index >= static_cast<int>(table->patterns.size()))
        c.Text("Bad Index");
    else
        c.Text(table->patterns[index].GetName());
}

void HatchIndex(tContext& c) {
    std::string name;
    c.Prompts().AskString("", name, kNameSize);
    const tHatchTable* table = cadHatchTable();
    int found = -1;
    // The comparison ignores case. The search ends at the first match, so of two patterns with the
    // same name the lower index is given. With no table loaded, or no match, the result stays -1.
    for (std::size_t i = 0; table != nullptr && i < table->patterns.size() && found < 0; ++i)
        if (strcasecmp(table->patterns[i].GetName(), name.c_str()) == 0)
            found = static_cast<int>(i);
    c.Number(found);
}

void LineTypeName(tContext& c) {
    std::int32_t index = 0;
    c.Prompts().AskInt("LineType Index", index);
    // Line types count from 1, unlike hatches, so an index below 1 is refused without a lookup.
    const tLineType* type = index >= 1 ? cadLineTypes().Get(index) : nullptr;
    c.Text(type != nullptr ? type->name : "Bad Index");
}

void LineTypeIndex(tContext& c) {
    std::string name;
    c.Prompts().AskString("", name, kNameSize);
    const int found = cadLineTypes().Find(name.c_str());
    // Any result below 1 means not found and is reported as -1, the same answer the hatch search
    // gives.
    c.Number(found >= 1 ? found : -1);
}

// The text laid out with the text default at angle 0 and measured by the
// window's renderer; false for an engine shown in no window.
bool TextExtents(tContext& c) {
    std::string text;
    // The text is asked for before the window is looked up, so its answer is used up even when the
    // measuring cannot be done.
    c.Prompts().AskString("Text", text, kNameSize);
    tCadView* view = cadViewOf(c.engine);
    if (view == nullptr)
        return false;
    // The renderer draws from a text record, so a temporary one is built, just long enough for
    // this text. It starts as zeros, which leaves any field not set below at 0.
    std::vector<std::uint8_t> record(
        static_cast<std::size_t>(cadTextRecordLength(kRecText, static_cast<std::int32_t>(text.size()))), 0);
    std::uint8_t* t = record.data();
    // A record starts with its length in bytes, followed at offset 4 by its kind.
    cadPut(t, 0, static_cast<std::int32_t>(record.size()));
    cadPut(t, 4, static_cast<std::int16_t>(kRecText));
    std::memcpy(t + TextLayout::kDefaults, c.State().GetTextDefault(), kTextDefaultLength);
    // Must follow the copying of the defaults: the default's own angle would turn the text and
    // change the measured box.
    cadPut(t, TextLayout::kAngle, std::int16_t(0));
    std::memcpy(t + TextLayout::kText, text.data(), text.size());
    tTextBox box;
    // The drawing call fills in the box, whose corners are measured next.
    view->Renderer().DrawText(t, false, box);
    // Both bounds start at the first corner and widen over the others, so the order of the corners
    // does not matter. Corners at x 10, 60, 60 and 10 give a width of 50 before conversion.
    double low[2] = {box.corners[0][0], box.corners[0][1]}, high[2] = {low[0], low[1]};
    for (const auto& corner : box.corners) {
        for (int i = 0; i < 2; ++i) {
            low[i] = std::min(low[i], corner[i]);
            high[i] = std::max(high[i], corner[i]);
        }
    }
    // Width and height are lengths, so they are converted as lengths and not as points, which
    // would bring in the origin.
    c.Number(c.engine.DrawingToWorldLength(high[0] - low[0]));
    c.Number(c.engine.DrawingToWorldLength(high[1] - low[1]));
    return true;
}

void FileExists(tContext& c) {
    std::string name;
    c.Prompts().AskString("", name, kFileNameSize);
    // An empty name is answered with 0 without asking the file system.
    c.Number(!name.empty() && cadFileExists(name.c_str()) ? 1 : 0);
}

using tKeyword = void (*)(tContext&);

// Ties a keyword to the function that asks its further answers and adds its values. The name is
// only a view, which holds because the table uses literals.
struct tKeywordEntry {
    std::string_view name;
    tKeyword values;
};

// Numbers of the drawing defaults record.
template <std::int32_t Offset, typename T>
void DefaultsNumber(tContext& c) {
    c.Number(c.Field<T>(c.Defaults(), Offset));
}

// The member is a template argument, so each path keyword gets a plain function that fits the
// table.
template <std::string AllPaths::*Member>
void Path(tContext& c) {
    c.Text(PathOf(Member));
}

// Names must be in upper case, because the keyword is raised to upper case before the search and
// compared exactly. The lambdas capture nothing, which lets them stand as plain function pointers.
const tKeywordEntry kKeywords[] = {
    {"SCALE", DefaultsNumber<DrawingDefaultsLayout::kScale, double>},
    {"PAPERSIZE", DefaultsNumber<DrawingDefaultsLayout::kPaperSize, std::int16_t>},
    {"UNITS", Units},
    {"ANGUNITS", AngleUnits},
    {"COORDS", Coords},
    {"NORTHEAST", DefaultsNumber<DrawingDefaultsFields::kCoordinateOrder, std::int16_t>},
    {"HEMISPHERE", DefaultsNumber<DrawingDefaultsFields::kHemisphere, std::int16_t>},
    {"ZOOM", Zoom},
    {"LAYERMAG",
     [](tContext& c) {
         const tLayerTable& table = c.engine.GetLayerTable();
         c.Number(table.MagX(table.GetCurrentLayer()));
     }},
    {"DATE", [](tContext& c) { c.Text(cadEnquiryDate(Now())); }},
    {"TIME", [](tContext& c) { c.Text(cadEnquiryTime(Now())); }},
    {"FILENAME", [](tContext& c) { c.Text(c.engine.GetDrawingPath()); }},
    {"DRGPATH", Path<&AllPaths::drawingFolder>},
    {"SYMPATH", Path<&AllPaths::symbolFolder>},
    {"MACPATH", Path<&AllPaths::macroFolder>},
    {"USERPATH", [](tContext& c) { c.Text(cadStripFolderSeparators(PathOf(&AllPaths::userFolder))); }},
    {"LOCKANG",
     [](tContext& c) { c.Number(c.Field<double>(c.Cursor().Record(), CursorLayout::kLockedAngle)); }},
    {"CURPOSN",
     [](tContext& c) {
         const tCursor cursor = c.Cursor();
         c.Point(cursor.X(), cursor.Y());
     }},
    {"CURHOLD",
     [](tContext& c) {
         tCursor cursor = c.Cursor();
         // The constrained position is read from the cursor record, not from X and Y as for
         // CURPOSN. The hold setting follows as a third value.
         c.Point(cadGet<double>(cursor.Record(), CursorLayout::kConstrainedX),
                 cadGet<double>(cursor.Record(), CursorLayout::kConstrainedY));
         c.Number(cursor.Get16(CursorLayout::kHold));
     }},
    {"CURFIXED",
     [](tContext& c) {
         // The last point comes from the shared point input, which is not looked up by engine,
         // while the other cursor keywords use the engine's own cursor record.
         const tPointInput& input = cadPointInput();
         c.Point(input.lastPoint[0], input.lastPoint[1]);
     }},
    {"CURANCHOR",
     [](tContext& c) {
         const tCursor cursor = c.Cursor();
         c.Point(cursor.AnchorX(), cursor.AnchorY());
     }},
    {"CURMODE", [](tContext& c) { c.Text(std::string(1, c.Cursor().SnapLetter())); }},
    {"LAYER",
     [](tContext& c) {
         const tLayerDef* layer = CurrentLayer(c);
         // Without a current layer an empty text is still added, so the variable is cleared and
         // its name read. LAYERDEF adds nothing in that case.
         c.Text(layer != nullptr ? std::string(layer->GetName()).substr(0, kLayerNameSize) : std::string());
     }},
    {"EXIST", FileExists},
    {"SURVTEXTORIENT", [](tContext& c) { SurveyField(c, DimDefaultLayout::kSurveyUpright); }},
    {"SURVDIMFORMAT", [](tContext& c) { SurveyField(c, DimDefaultLayout::kSurveyFormat); }},
    {"TEXTDEFAULTS", TextDefaults},
    {"AREAUNITS", AreaUnits},
    {"LINEDEF", LineDefaults},
    {"LAYERDEF", LayerDefaults},
    {"NUMLAYERS", [](tContext& c) { c.Number(c.engine.GetLayerTable().GetCount()); }},
    {"LAYERDEFINDEX", LayerByIndex},
    {"PORTRAIT", DefaultsNumber<DrawingDefaultsFields::kPortrait, std::int16_t>},
    {"PAPERUNITS", DefaultsNumber<DrawingDefaultsFields::kPaperUnits, std::int16_t>},
    {"PAPEREXTENTS",
     [](tContext& c) {
         // The paper rectangle is four doubles in a row: x at 0 and 16, y at 8 and 24. Taking the
         // absolute difference makes it unimportant which corner comes first.
         const std::int32_t paper = DrawingDefaultsLayout::kPaper;
         const std::uint8_t* d = c.Defaults();
         c.Number(std::fabs(cadGet<double>(d, paper + 16) - cadGet<double>(d, paper)) / kPaperUnitsPerMm);
         c.Number(std::fabs(cadGet<double>(d, paper + 24) - cadGet<double>(d, paper + 8)) / kPaperUnitsPerMm);
     }},
    {"POINTDEF",
     [](tContext& c) {
         c.Number(c.Field<std::int16_t>(c.State().GetViewDefaults(), kViewPointStyle));
         c.Number(c.Field<double>(c.State().GetViewDefaults(), kViewPointSize));
     }},
    {"GRID", Grid},
    {"COLOR", PenColour},
    {"SELDEF", SelectionKinds},
    {"SELPROPDEF", SelectionProperties},
    {"SELTEXTDEF", SelectionText},
    {"DIMPARM", DimensionParameters},
    {"NUMWINDOWS", [](tContext& c) { c.Number(1); }},
    {"LAYHIGHL", LayerHighlight},
    {"HATCHNAMEFROMINDEX", HatchName},
    {"HATCHINDEXFROMNAME", HatchIndex},
    {"LTYPENAMEFROMINDEX", LineTypeName},
    {"LTYPEINDEXFROMNAME", LineTypeIndex},
    {"TEXTEXT",
     [](tContext& c) {
         // Text can be measured only by a window's renderer. Without one the status makes the text
         // form raise its not-available error before it reads any names.
         if (!TextExtents(c))
             c.answer.status = tEnquiryAnswer::kNotAvailable;
     }},
    {"ACADCOLORMODE",
     [](tContext& c) {
         // The first number is the current setting and the second is a constant, kept so that the
         // keyword still fills two variables.
         c.Number(cadAutoCadColours);
         // The colour-mode command does not keep its preserve-colours answer.
         c.Number(0);
     }},
};

// Keywords whose values belong to a layer above that registers them.
struct tServedEntry {
    // An entry here also carries a check for its service. The check runs at each enquiry, not when
    // the table is built, so a service may be registered at any time before it is first asked for.
    std::string_view name;
    tKeyword values;
    bool (*served)();
};

// The four numbers a service fills, and whether the service is there.
template <auto Service>
void FourNumbers(tContext& c) {
    // Starts at zero, so a number the service leaves alone is reported as 0.
    double values[4] = {};
    (cadEnquiryServices().*Service)(values);
    for (double v : values)
        c.Number(v);
}

// Tests the same member that FourNumbers calls, so both must be given the same service in a table
// row; otherwise a null pointer could be called.
template <auto Service>
bool Served() {
    return cadEnquiryServices().*Service != nullptr;
}

// The functions here call their service without testing it again and rely on the check in their
// own row.
const tServedEntry kServed[] = {
    {"PARLLDEF", Parallel, [] { return cadEnquiryServices().parallelDefaults != nullptr; }},
    {"PARLLNLINEPEN", ParallelLine, [] { return cadEnquiryServices().parallelLine != nullptr; }},
    {"1PARLLDEF", FourNumbers<&tEnquiryServices::parallelCopies>, Served<&tEnquiryServices::parallelCopies>},
    {"WINDOWNAME", WindowName, [] { return cadEnquiryServices().windowTitle != nullptr; }},
    {"ACTIVEWINDOWNAME", ActiveWindowName, [] { return cadEnquiryServices().activeWindowTitle != nullptr; }},
    {"ASKJUMP", [](tContext& c) { c.Number(cadEnquiryServices().askJump()); },
     [] { return cadEnquiryServices().askJump != nullptr; }},
    {"SURVDIMTEXT", SurveyTexts, [] { return cadEnquiryServices().surveyTexts != nullptr; }},
    {"LASTAREA", FourNumbers<&tEnquiryServices::lastArea>, Served<&tEnquiryServices::lastArea>},
    {"DIGITIZER",
     [](tContext& c) {
         // Gives twenty values, three texts and then seventeen numbers. If the service is
         // registered but reports failure, no value is added and the keyword counts as not
         // available.
         std::string texts[3];
         double numbers[17] = {};
         if (!cadEnquiryServices().digitiser(c.engine, texts, numbers)) {
             c.answer.status = tEnquiryAnswer::kNotAvailable;
             return;
         }
         for (std::string& text : texts)
             c.Text(std::move(text));
         for (double v : numbers)
             c.Number(v);
     },
     [] { return cadEnquiryServices().digitiser != nullptr; }},
};

}  // namespace

// Returns the one set shared by the whole program, made at the first call, so it can be used while
// other static objects are being set up. The reference can be written to, which is how a layer
// above puts its functions in.
tEnquiryServices& cadEnquiryServices() {
    static tEnquiryServices services;
    return services;
}

std::string cadEnquiryDate(const std::tm& local) {
    // tm counts years from 1900 and months from 0: year 124, month 2 and day 5 give "2024-03-05".
    return TimeText("%2d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string cadEnquiryTime(const std::tm& local) {
    // The hour is padded with a blank, not a zero, so five past nine is " 9:05:00" with a leading
    // space. Macros that cut the text by position depend on this fixed width.
    return TimeText("%2d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
}

// Looks the keyword up in the plain table, then among the served keywords, then among the element
// searches; the first match wins. Values are appended and the status is written only on failure,
// so the caller has to pass a fresh answer.
void cadEnquiryValues(tCadEngine& engine, const std::string& keyword, bool compiled, tEnquiryAnswer& answer) {
    tContext context{engine, compiled, answer};
    for (const tKeywordEntry& entry : kKeywords) {
        if (entry.name == keyword) {
            entry.values(context);
            return;
        }
    }
    for (const tServedEntry& entry : kServed) {
        if (entry.name == keyword) {
            // A known keyword whose service is missing is kept apart from an unknown one, so the
            // macro's error can say which it was.
            if (entry.served())
                entry.values(context);
            else
                answer.status = tEnquiryAnswer::kNotAvailable;
            return;
        }
    }
    // Tried last, as its false result is what shows that the keyword is unknown everywhere.
    if (cadEnquireElements(engine, keyword, compiled, answer))
        return;
    answer.status = tEnquiryAnswer::kUnknown;
}
