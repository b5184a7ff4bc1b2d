#include "cad/edit/text_edit.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/flash_message.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/text_buffer.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/macro/text_entry.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/text_default.h"
#include "cad/store/vmem_settings.h"
#include "transform_steps.h"

namespace {

constexpr const char* kMenu = "&Edit text,&Move text,&Scale text,&Change text params,&New selection,#,&Quit";
constexpr const char* kMenuLetters = "EMSCNQ";
constexpr const char* kSelectTexts = "No Entities Selected. Please Select required entities to continue";
// Bytes an object keeps spare when a text grows in place.
constexpr std::int32_t kGrowthReserve = 500;
// The longest string a text keeps.
constexpr std::int32_t kTextChars = 3998;
// The size (a double of the view defaults) below which texts are drawn as boxes.
constexpr std::int32_t kTextBoxSize = 28;
// TEXTPARM's heights are asked two thirds of what is stored.
constexpr float kHeightAnswerFactor = 1.5f;
// The face name of a text default, with its terminating zero.
constexpr std::int32_t kFaceField = TextDefaultLayout::kStyle - TextDefaultLayout::kFont;
constexpr float kLarger = 1.05f;
constexpr float kSmaller = 0.95f;

// The attributes the first text of a parameter change shows in the dialog
// and every text of that change then takes.
std::array<std::uint8_t, kTextDefaultLength> g_attributes{};

float Height(const std::uint8_t* text) {
    return cadGet<float>(text, TextLayout::kHeight);
}
float Width(const std::uint8_t* text) {
    return cadGet<float>(text, TextLayout::kWidth);
}
// Width over height; 1 for a text of no height.
float Ratio(const std::uint8_t* text) {
    return Height(text) != 0 ? Width(text) / Height(text) : 1.0f;
}

bool IsEntryKey(int key) {
    return key == '&' || key == '(' || key == '!' || key == '"' || key == '$';
}

// An object a command created goes into the undo step as its bare header,
// so that undoing the step removes it.
void RecordCreated(tDrawingDocument& document, const std::uint8_t* object) {
    std::array<std::uint8_t, kPatternHeaderLength> header;
    std::memcpy(header.data(), object, header.size());
    tPatternHeader(header.data()).SetObjectLength(kPatternHeaderLength);
    document.PushUndo(header.data());
}

// Whether a text may grow by growth bytes where it lies: its object keeps
// the reserve below the maximum object length and, when stored, the drawing
// in memory can still take a maximum-size object.
bool GrowsInPlace(tVirtualDrawing& vd, std::uint8_t* object, std::int32_t growth) {
    if (tPatternHeader(object).GetObjectLength() + growth + kGrowthReserve > cadMaxPatternSize)
        return false;
    return vd.IsCurrentObject(object) || vd.StreamLength() + growth + cadMaxPatternSize <= kUsableStreamSize;
}

// Writes the string into the text. When it does not fit where it lies the
// text leaves its object for a new current object on the same layer (object
// and text then point there); true when it moved. False, with text null, when
// even that failed.
bool PutString(tCadEngine& engine, std::uint8_t*& object, std::uint8_t*& text, const std::string& string) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const auto chars = static_cast<std::int32_t>(string.size());
    const std::int32_t needed = cadTextRecordLength(kRecText, chars);
    if (GrowsInPlace(vd, object, needed - cadRecordLength(text)) &&
        engine.ReplaceRecordText(object, text, TextLayout::kText + kTextChars + 1, string.c_str(),
                                 TextLayout::kText, false) == 0) {
        return false;
    }
    // Made whole before the text is deleted, so that it is never lost.
    std::vector<std::uint8_t> record(text, text + TextLayout::kText);
    record.resize(static_cast<std::size_t>(needed), 0);
    std::memcpy(record.data() + TextLayout::kText, string.data(), string.size());
    cadPut(record.data(), RecordHeaderLayout::kLength, needed);
    const std::int16_t layer = tPatternHeader(object).GetLayer();
    engine.DeleteElement(object, text);
    engine.UpdateObjectExtents(object);
    vd.addpat("_");
    tPatternHeader(vd.CurrentObject()).SetLayer(layer);
    RecordCreated(engine, vd.CurrentObject());
    object = vd.CurrentObject();
    text = engine.AddRecord(record.data());
    return true;
}

// The edit of the string, repeated while the entry ends with a key that
// resizes the text or switches the echo. -1 when the entry was cancelled.
int EditString(tCadEngine& engine, std::uint8_t*& object, std::uint8_t*& text, bool& moved) {
    float ratio = Ratio(text);
    int key = 0;
    do {
        if (cadDynamicText() && text[TextLayout::kLorg] % 10 < 4) {
            cadSetTextBuffer(text);
            engine.DrawElement(text);
        }
        std::array<std::uint8_t, kTextDefaultLength> saved;
        std::memcpy(saved.data(), text + TextLayout::kDefaults, saved.size());
        const std::int32_t field = cadRecordLength(text) - TextLayout::kText;
        std::string string(cadTextField(text, TextLayout::kText),
                           cadTextFieldLength(text, TextLayout::kText, field));
        key = 0;
        const int entered = cadEnterText(engine, text, string, 0, &key);
        std::memcpy(text + TextLayout::kDefaults, saved.data(), saved.size());
        if (entered != 0)
            return -1;
        if (string.size() > static_cast<std::size_t>(kTextChars))
            string.resize(kTextChars);
        moved = PutString(engine, object, text, string) || moved;
        if (text == nullptr)
            return -1;
        engine.GetVirtualDrawing().SetChanged(true);
        cadMarkDataChanged(engine);
        cadApplyTextEntryKey(engine, text, key, ratio);
    } while (IsEntryKey(key));
    return 0;
}

// The walk of EDTEXT over the objects that may hold selected texts.
struct tTextWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    char letter = 0;
    double scale = 1, dx = 0, dy = 0;
    bool first = true;
    std::int32_t count = 0;
};

void EditTextsOf(tPatternWalk* walk) {
    auto& t = *reinterpret_cast<tTextWalk*>(walk);
    std::uint8_t* object = walk->object;
    if (!cadLayerEditable(*t.engine, object))
        return;
    if (tPatternHeader(object).GetMark() != 0)
        t.engine->PushUndo(object);
    for (std::uint8_t* e = tPatternHeader(object).FirstElement(); e < tPatternHeader(object).End();) {
        const std::int32_t length = cadRecordLength(e);
        if (length <= 0)
            break;
        if (cadRecordType(e) == kRecText && tRecordFlags(e).GetSelection() == 1) {
            const int result =
                cadEditTextDynamic(*t.engine, object, e, t.letter, t.first, t.scale, t.dx, t.dy);
            t.first = false;
            ++t.count;
            if (t.letter == 'C' || result != 0) {
                walk->continueCode = -1;
                return;
            }
        }
        e += cadRecordLength(e);
    }
}

// The menu's answer as an option letter; 0 for a blank answer or none.
char OptionLetter(int answer) {
    if (answer >= 1 && answer <= 6)
        return kMenuLetters[answer - 1];
    if (answer <= 0 || answer == ' ')
        return 0;
    return static_cast<char>(std::toupper(answer));
}

bool TextsSelected(tCadEngine& engine) {
    return engine.selectionCounters.perKind[kRecText] > 0;
}

bool PickTexts(tCadEngine& engine) {
    cadPickSelection(engine, kSelectTexts, kRecText);
    return TextsSelected(engine);
}

// The displacement of a move: false when a point was cancelled.
bool AskMove(tCadEngine& engine, double& dx, double& dy) {
    double x = 0, y = 0;
    cadCursorPosition(engine, x, y);
    if (cadGetEntryPoint(engine, "Enter point on text that must move", x, y) != 0)
        return false;
    cadSetDragRect(engine.selectionCounters);
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragMoveMarked, x, y);
    double toX = x, toY = y;
    const int given = cadGetEntryPoint(engine, "Enter new text posn", toX, toY);
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragNone, 0, 0);
    dx = toX - x;
    dy = toY - y;
    return given == 0;
}

void UpdatePenControl(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        view->UpdatePenCombo();
}

// The last element record of an object, null when it has none.
std::uint8_t* LastElement(std::uint8_t* object) {
    tPatternHeader h(object);
    std::uint8_t* last = nullptr;
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t length = cadRecordLength(e);
        if (length <= 0)
            break;
        last = e;
        e += length;
    }
    return last;
}

}  // namespace

int cadInsertElement(tDrawingDocument& document, std::uint8_t* object, std::uint8_t* element, int type) {
    tVirtualDrawing& vd = document.GetVirtualDrawing();
    tPatternHeader h(object);
    const bool atEnd = element >= h.End();
    // A copy of the element itself takes the element's own length, so the
    // gap is always one whole record of the stream.
    const std::uint8_t* source =
        !atEnd && cadRecordType(element) == type ? element : document.GetPrototype(type);
    if (source == nullptr)
        return 1;
    const std::int32_t size = cadRecordLength(source);
    const std::vector<std::uint8_t> record(source, source + size);
    if (h.GetObjectLength() + size > cadMaxPatternSize) {
        cadErrorBox("Insertel: object too large to snip.");
        cadInfoBox("First break up object using links>curp then snip again");
        return 1;
    }
    if (!vd.IsCurrentObject(object) && vd.StreamLength() + size > kUsableStreamSize) {
        cadErrorBox("insertel: data overflow");
        return 1;
    }
    // The gap is opened by lengthening a neighbour record: the element itself,
    // whose bytes then move up behind the gap, or the last record at the end.
    std::uint8_t* anchor = atEnd ? LastElement(object) : element;
    if (anchor == nullptr)
        return 1;
    const std::int32_t anchorLength = cadRecordLength(anchor);
    if (vd.ResizeElement(object, anchor, anchorLength + size) != 0)
        return 1;
    cadPut(anchor, RecordHeaderLayout::kLength, anchorLength);
    if (atEnd) {
        std::memcpy(anchor + anchorLength, record.data(), static_cast<std::size_t>(size));
    } else {
        std::memmove(element + size, element, static_cast<std::size_t>(anchorLength));
        std::memcpy(element, record.data(), static_cast<std::size_t>(size));
    }
    vd.SetChanged(true);
    document.SetDataDirty(true);
    return 0;
}

bool& cadDynamicText() {
    static bool on = false;
    return on;
}

bool cadApplyTextEntryKey(tCadEngine& engine, std::uint8_t* text, int key, float& ratio) {
    float height = Height(text), width = Width(text);
    switch (key) {
        case '&':
            height *= kLarger;
            width = height * ratio;
            break;
        case '(':
            height *= kSmaller;
            width = height * ratio;
            break;
        case '!':
            width *= kLarger;
            break;
        case '"':
            width *= kSmaller;
            break;
        case '$':
            cadDynamicText() = !cadDynamicText();
            cadFlashMessage(cadDynamicText() ? "dynamic text on" : "No dynamic text", 1000);
            return true;
        default:
            return false;
    }
    cadPut(text, TextLayout::kHeight, height);
    cadPut(text, TextLayout::kWidth, width);
    if (key == '!' || key == '"')
        ratio = Ratio(text);
    engine.DrawElement(text);
    return true;
}

int cadEditTextDynamic(tCadEngine& engine, std::uint8_t* object, std::uint8_t* text, char operation,
                       bool first, double scale, double dx, double dy) {
    engine.DrawElement(text, true);
    bool moved = false;
    int result = 0;
    switch (operation) {
        case 'C':
            if (first) {
                std::memcpy(g_attributes.data(), text + TextLayout::kDefaults, g_attributes.size());
                if ((cadTextDefaultsDialog(g_attributes.data()) & 0xFFFF) != 0) {
                    result = -1;
                    break;
                }
            }
            std::memcpy(text + TextLayout::kDefaults, g_attributes.data(), g_attributes.size());
            break;
        case 'E':
            result = EditString(engine, object, text, moved);
            break;
        case 'M':
            cadPut(text, TextLayout::kX, cadGet<double>(text, TextLayout::kX) + dx);
            cadPut(text, TextLayout::kY, cadGet<double>(text, TextLayout::kY) + dy);
            break;
        case 'S':
            cadPut(text, TextLayout::kHeight, static_cast<float>(Height(text) * scale));
            cadPut(text, TextLayout::kWidth, static_cast<float>(Width(text) * scale));
            break;
        default:
            break;
    }
    if (result != 0) {
        // A cancelled entry or dialog leaves the text as it was.
        if (text != nullptr)
            engine.DrawElement(text);
        if (moved)
            engine.GetVirtualDrawing().addpat("_");
        return result;
    }
    engine.DrawElement(text);
    // The renderer works the base segment out again.
    for (std::int32_t at : {TextLayout::kP1X, TextLayout::kP1Y, TextLayout::kP2X, TextLayout::kP2Y})
        cadPut(text, at, 0.0);
    engine.UpdateObjectExtents(object);
    if (std::strchr("EMSC", operation) != nullptr && operation != 0) {
        engine.GetVirtualDrawing().SetChanged(true);
        cadMarkDataChanged(engine);
    }
    if (!moved)
        return 0;
    engine.GetVirtualDrawing().addpat("_");
    return 1;
}

std::int32_t cadEditText(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    for (;;) {
        const char letter = OptionLetter(prompts.AskMenu(kMenu));
        if (letter == 0 || letter == 'Q')
            return 0;
        if (letter == 'N') {
            cadDeselectAll(engine);
            if (!PickTexts(engine))
                return -1;
            continue;
        }
        if (!TextsSelected(engine) && !PickTexts(engine))
            return -1;
        engine.ClearUndo();
        tTextWalk t;
        t.engine = &engine;
        t.letter = letter;
        if (letter == 'M' && !AskMove(engine, t.dx, t.dy))
            return 0;
        if (letter == 'S') {
            float factor = 1;
            if (prompts.AskFloat("Enter text scale factor", factor) != 0)
                return 0;
            t.scale = factor;
        }
        cadHideHandles(engine);
        const auto& box = engine.selectionCounters.extents;
        std::copy(box.begin(), box.end(), t.walk.rectangle);
        t.walk.useRectangle = 1;
        t.walk.visibleLayersOnly = 1;
        t.walk.changeableOnly = 1;
        engine.ForEachPattern(EditTextsOf, &t.walk);
        cadMarkDataChanged(engine);
        cadUpdateHandles(engine, 1);
        return t.count;
    }
}

std::int32_t cadTextParameters(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* td = state.GetTextDefault();
    using T = TextDefaultLayout;
    UpdatePenControl(engine);
    // Asked as the user types it, so that keeping the answer keeps the height.
    float height = cadGet<float>(td, T::kHeight) / kHeightAnswerFactor;
    prompts.AskFloat("Enter new text height (in 10ths mm)", height);
    cadPut(td, T::kHeight, height * kHeightAnswerFactor);
    prompts.AskByte("Enter new lorg (label origin)", td[T::kLorg]);
    float width = cadGet<float>(td, T::kWidth);
    prompts.AskFloat("Enter new text width (in 10ths mm)", width);
    std::uint8_t* view = state.GetViewDefaults();
    double boxSize = cadGet<double>(view, kTextBoxSize);
    prompts.AskDouble("Enter size where text turns into boxes", boxSize);
    cadPut(view, kTextBoxSize, boxSize);
    float spacing = cadGet<float>(td, T::kSpacing);
    prompts.AskFloat("Enter new text linefeed (in 10ths mm)", spacing);
    cadPut(td, T::kSpacing, 1.0f);
    if (cadMacroState().InputPending()) {
        std::int32_t font = 1;
        prompts.AskInt("Enter new text font", font);
        cadPutTextField(td, T::kFont, kFaceField, "Times New Roman");
    } else {
        std::string face = cadTextField(td, T::kFont);
        if (prompts.AskString("Enter new text font", face, kFaceField) == 0)
            cadPutTextField(td, T::kFont, kFaceField, face.c_str());
    }
    std::int32_t pen = cadGet<std::int32_t>(td, T::kPen);
    prompts.AskInt("Enter new text pen", pen);
    cadPut(td, T::kPen, pen);
    std::int16_t angle = cadGet<std::int16_t>(td, T::kAngle);
    prompts.AskShort("Enter new text angle (in 10ths degree)", angle);
    cadPut(td, T::kAngle, angle);
    tTextDefault defaults(td);
    std::int16_t italic = static_cast<std::int16_t>(defaults.IsItalic());
    prompts.AskShort("Enter new text Italics (1 for italics, 0 for normal)", italic);
    defaults.SetItalic(italic);
    UpdatePenControl(engine);
    cadMarkDataChanged(engine);
    return 0;
}
