// The macro setting verbs that change the drawing's own settings records:
// line-and-arc defaults, layer entries, point style, paper units, area units,
// coordinate order, and a fresh current object.

#include "cad/macro/macro_setting_verbs.h"

#include <cstdint>
#include <string>

#include "cad/base/colour_value.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_def.h"

namespace {

// Fields of the settings records the verbs set.
namespace drawing_defaults {
// Byte offsets into the raw record. They are part of its layout, so changing one makes the verbs
// read and write other bytes.
constexpr std::int32_t kNorthingFirst = 24;  // int16
constexpr std::int32_t kPaperUnits = 248;    // int16
constexpr std::int32_t kAreaUnitType = 250;  // int16
constexpr std::int32_t kAreaFactor = 252;    // double
constexpr std::int32_t kAreaSymbol = 260;    // text
// One byte more than the ten characters taken from an answer.
constexpr std::int32_t kAreaSymbolSize = 11;
}  // namespace drawing_defaults
namespace view_defaults {
// The style fills bytes 84 and 85 and the size follows directly at 86, off an eight-byte boundary,
// so both go through cadGet and cadPut rather than a typed pointer.
constexpr std::int32_t kPointStyle = 84;  // int16
constexpr std::int32_t kPointSize = 86;   // double
}  // namespace view_defaults
namespace line_arc {
constexpr std::int32_t kSpline = 64;      // int16
constexpr std::int32_t kClosed = 74;      // int16
constexpr std::int32_t kFill = 76;        // int32
constexpr std::int32_t kHatchPen = 84;    // int32
constexpr std::int32_t kHatchScale = 92;  // float
}  // namespace line_arc

// The top byte tells the kind of fill; the bits below hold the hatch index or the three colour
// bytes.
constexpr std::int32_t kHatchFill = 0x0F000000;
constexpr std::int32_t kSolidFill = 0x10000000;
// Square millimetres to the stored area factor.
constexpr double kAreaScale = 100000.0 * 100000.0;
constexpr int kLayerNameLength = 30;
constexpr int kAreaSymbolLength = 10;

}  // namespace

// Returns the value from before the question. The drawing is not marked as changed here, so a
// caller whose record belongs to the drawing does that itself.
std::int16_t cadAskSettingShort(tCadEngine& engine, std::uint8_t* record, std::int32_t offset,
                                const char* prompt) {
    const std::int16_t previous = cadGet<std::int16_t>(record, offset);
    std::int16_t value = previous;
    engine.Commands().Prompts().AskShort(prompt, value);
    cadPut(record, offset, value);
    return previous;
}

// The questions come in a fixed order, and a macro's answers are taken in that same order, so
// moving or adding one shifts the answers of existing macros. The layer is written only after the
// last question.
void cadAskLayerDefinition(tCadEngine& engine, tLayerDef& layer) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int16_t visibility = static_cast<std::int16_t>(layer.GetVisibility());
    std::int16_t lock = layer.IsLocked() ? 1 : 0;
    std::int16_t lineType = layer.GetLineType();
    prompts.AskThreeShorts("Layer Visibility, Lock and Linetype", visibility, lock, lineType);
    long pen = layer.GetPen();
    prompts.AskLong("Layer pen", pen);
    float width = cadGet<float>(layer.bytes, LayerDefLayout::kWidth);
    float magnification = layer.GetMagX();
    prompts.AskTwoFloats("Layer line width and magnification", width, magnification);
    float magnificationY = layer.GetMagY();
    prompts.AskFloat("Layer magnification Y", magnificationY);

    layer.SetVisibility(visibility);
    layer.SetLock(lock);
    cadPut(layer.bytes, LayerDefLayout::kLineType, lineType);
    cadPut(layer.bytes, LayerDefLayout::kPen, static_cast<std::int32_t>(pen));
    cadPut(layer.bytes, LayerDefLayout::kWidth, width);
    cadPut(layer.bytes, LayerDefLayout::kMagX, magnification);
    cadPut(layer.bytes, LayerDefLayout::kMagY, magnification);
    engine.SetDataDirty(true);
}

namespace {

// Asks for the line defaults and then for a fill whose further questions depend on the type
// answered. A macro must therefore supply two more questions' answers for a hatch, three for a
// colour and none for another type.
std::int32_t cadSetLineDefaults(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::uint8_t* defaults = engine.GetDrawingState().GetLineArcDefaults();
    std::int16_t lineType = cadGet<std::int16_t>(defaults, LineArcDefaultsLayout::kLineType);
    long pen = cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen);
    double width = cadGet<double>(defaults, LineArcDefaultsLayout::kWidth);
    std::int16_t closed = cadGet<std::int16_t>(defaults, line_arc::kClosed);
    std::int16_t spline = cadGet<std::int16_t>(defaults, line_arc::kSpline);
    prompts.AskShort("Line type", lineType);
    prompts.AskLong("Pen", pen);
    prompts.AskDouble("Width (10th mm)", width);
    prompts.AskShort("Closed", closed);
    prompts.AskShort("Spline", spline);

    const std::int32_t fill = cadGet<std::int32_t>(defaults, line_arc::kFill);
    std::int16_t fillType = 0, first = 0, second = 0, third = 0;
    cadSplitColourValue(fill, fillType, first, second, third);
    // Remembered before the question overwrites fillType, because the three parts are colour
    // components only if the old fill was a colour.
    const bool wasColour = fillType == 2;
    prompts.AskShort("Fill Type", fillType);
    // Stays 0 for a type other than 1 or 2, which clears the stored fill.
    std::int32_t newFill = 0;
    if (fillType == 1) {
        std::int32_t index = fill & 0xFFFF;
        std::int32_t hatchPen = cadGet<std::int32_t>(defaults, line_arc::kHatchPen);
        float scale = cadGet<float>(defaults, line_arc::kHatchScale);
        prompts.AskTwoInts("Hatch Index and hatch pen", index, hatchPen);
        prompts.AskFloat("hatchscale", scale);
        // The index keeps to its 16 bits: more would change the kind of fill.
        newFill = kHatchFill | (index & 0xFFFF);
        cadPut(defaults, line_arc::kHatchPen, hatchPen);
        cadPut(defaults, line_arc::kHatchScale, scale);
    } else if (fillType == 2) {
        // Coming from another kind of fill, the questions offer 0, 0, 0 instead of parts that mean
        // something else.
        std::int16_t red = wasColour ? first : 0, green = wasColour ? second : 0,
                     blue = wasColour ? third : 0;
        prompts.AskShort("Red", red);
        prompts.AskShort("Green", green);
        prompts.AskShort("Blue ", blue);
        // Red takes the lowest byte: red 255, green 128, blue 0 gives 0x100080FF. Each part is
        // masked to eight bits, so 256 becomes 0 and cannot spill into its neighbour or the kind
        // of fill.
        newFill = kSolidFill | (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
    }
    cadPut(defaults, LineArcDefaultsLayout::kLineType, lineType);
    cadPut(defaults, LineArcDefaultsLayout::kPen, static_cast<std::int32_t>(pen));
    cadPut(defaults, LineArcDefaultsLayout::kWidth, width);
    cadPut(defaults, line_arc::kClosed, closed);
    cadPut(defaults, line_arc::kSpline, spline);
    // Hatch pen and scale were written in their own branch, so another fill type leaves the stored
    // ones alone.
    cadPut(defaults, line_arc::kFill, newFill);
    engine.SetDataDirty(true);
    return 0;
}

std::int32_t cadSetLayerDefaultsIndex(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tLayerTable& table = engine.GetLayerTable();
    std::int32_t index = table.GetCurrentLayer();
    prompts.AskInt("Layer index", index);
    // Checked before the entry is used, since the index comes straight from the answer. On failure
    // the name and layer questions are not asked.
    if (index < 0 || index >= table.GetCount()) {
        cadWarningBox(nullptr, "SetLayerDefaultsIndex: Layer index %d out of range", index);
        return -1;
    }
    tLayerDef& layer = table.layers[index];
    std::string name = layer.GetName();
    prompts.AskString("new Layer name", name, kLayerNameLength);
    cadAskLayerDefinition(engine, layer);
    // Cut again because AskString shortens the text only when its result is 0; a current name that
    // is too long would otherwise pass through after a cancelled question.
    layer.SetName(name.substr(0, kLayerNameLength).c_str());
    return 0;
}

// Style and size share one question of two reals, so the style is handled as a double and loses
// its fraction when stored. The open bounds fit that cut towards zero: 32767.9 is accepted and
// stored as 32767, while 32768 is refused.
std::int32_t cadSetPointDefaults(tCadEngine& engine) {
    std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    double style = cadGet<std::int16_t>(view, view_defaults::kPointStyle);
    double size = cadGet<double>(view, view_defaults::kPointSize);
    engine.Commands().Prompts().AskTwoDoubles("Enter Point Style and Size", style, size);
    // A style beyond a 16-bit field keeps the old one.
    if (style > -32769.0 && style < 32768.0)
        cadPut(view, view_defaults::kPointStyle, static_cast<std::int16_t>(style));
    // The size is stored even when the style was refused.
    cadPut(view, view_defaults::kPointSize, size);
    return 0;
}

std::int32_t cadSetPaperUnits(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    std::int16_t units = cadGet<std::int16_t>(defaults, drawing_defaults::kPaperUnits);
    engine.Commands().Prompts().AskShort("PaperUnits", units);
    cadPut(defaults, drawing_defaults::kPaperUnits, units);
    engine.SetDataDirty(true);
    return 0;
}

std::int32_t cadSetAreaUnits(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    std::int16_t type = cadGet<std::int16_t>(defaults, drawing_defaults::kAreaUnitType);
    // Built with an explicit length, bounded by the field's size, rather than by searching for a
    // terminator.
    std::string symbol(
        cadTextField(defaults, drawing_defaults::kAreaSymbol),
        cadTextFieldLength(defaults, drawing_defaults::kAreaSymbol, drawing_defaults::kAreaSymbolSize));
    // The stored factor is the unit's square millimetres times 1e10, so 1e16 is offered as
    // 1000000, a square metre. The same scale is multiplied back when the answer is stored.
    double squareMillimetres = cadGet<double>(defaults, drawing_defaults::kAreaFactor) / kAreaScale;
    prompts.AskShort("Area Unit type", type);
    prompts.AskString("Area Unit symbol", symbol, kAreaSymbolLength);
    prompts.AskDouble("How many sq mm in this unit", squareMillimetres);
    cadPut(defaults, drawing_defaults::kAreaUnitType, type);
    cadPutTextField(defaults, drawing_defaults::kAreaSymbol, drawing_defaults::kAreaSymbolSize,
                    symbol.substr(0, kAreaSymbolLength).c_str());
    cadPut(defaults, drawing_defaults::kAreaFactor, squareMillimetres * kAreaScale);
    engine.SetDataDirty(true);
    return 0;
}

// The verb's result is the previous coordinate order, not a status, so 0 here means that easting
// came first before.
std::int32_t cadSetNorthEast(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const std::int16_t previous = cadAskSettingShort(engine, defaults, drawing_defaults::kNorthingFirst,
                                                     "Enter 1 for Northing,Easting, 0 for Easting,Northing");
    engine.SetDataDirty(true);
    return previous;
}

std::int32_t cadClearCurrentObject(tCadEngine& engine) {
    engine.GetVirtualDrawing().InitCurrentPattern("_");
    return 0;
}

// The verb functions above are local to this source, so this table is what makes them reachable; a
// new verb needs its entry here.
const tVerbRegistration kMacroSettingVerbs{
    {"SETLINEDEF", cadSetLineDefaults},      {"SETLAYERDEFINDEX", cadSetLayerDefaultsIndex},
    {"SETPOINTDEF", cadSetPointDefaults},    {"SETPAPERUNITS", cadSetPaperUnits},
    {"SETAREAUNITS", cadSetAreaUnits},       {"SETNORTHEAST", cadSetNorthEast},
    {"CLEARCURROBJ", cadClearCurrentObject},
};

}  // namespace
