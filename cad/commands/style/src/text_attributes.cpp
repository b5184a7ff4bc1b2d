/*
 * Moves text attributes between the drawing's text default, text elements and GDI's LOGFONT, and
 * sets the selection's filters by prompts. The text default is a raw record of 86 bytes, and a
 * text element carries the same bytes starting at kDefaults, so reading and applying are copies at
 * matching offsets. cadApplyTextStyle takes its flags either from the dialog or from macro answers
 * before it restyles the selection. The apply flags and the output precision are function statics,
 * so they keep their values from one command to the next.
 */
#include "cad/style/text_attributes.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/view_port.h"
#include "cad/base/window_services.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/selection_def.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/renderer.h"
#include "cad/render/rotated_display.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/selection_restyle.h"
#include "cad/style/text_attribute_apply_dlg.h"
#include "core/font_info.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/system_profile.h"
#include "platform/ui/common_dialogs.h"

namespace {

using T = TextDefaultLayout;

// A text element holds the first 84 bytes of a text default at 60 and its
// last two bytes (character set, box and fill) at 144.
constexpr std::int32_t kAttributeLength = 84;
constexpr std::int32_t kFontNameSize = 32;
constexpr int kPointsUnit = 2;
constexpr std::int32_t kSecondAngle = 19;
// The view defaults' double: texts smaller than this are drawn as boxes.
constexpr std::int32_t kTextBoxSize = 28;
// The 32-byte font field also has to hold the leading plus sign and the terminator: 1 + 30 + 1.
constexpr std::size_t kLongestStrokeName = 30;

constexpr int kItalicBit = 0, kBoldBit = 1, kUnderlineBit = 2, kStrikeOutBit = 3;
// Justification takes bits 4 and 5; kFontStyleBits, 0xCF, is the rest of the low byte, so font and
// justification can be applied apart.
constexpr std::uint16_t kJustificationBits = 0x30, kStyleBit6 = 0x40, kStyleBit7 = 0x80;
constexpr std::uint16_t kFontStyleBits = 0x0F | kStyleBit6 | kStyleBit7;

// Turns an offset within the text default into the offset of the same field in a text element: 19
// gives 60 + 19 = 79.
std::int32_t At(std::int32_t textDefaultOffset) {
    return TextLayout::kDefaults + textDefaultOffset;
}

std::uint16_t Style(const std::uint8_t* record, std::int32_t offset) {
    return static_cast<std::uint16_t>(cadGet<std::int16_t>(record, offset));
}

void SetStyle(std::uint8_t* record, std::int32_t offset, std::uint16_t style) {
    cadPut(record, offset, static_cast<std::int16_t>(style));
}

void SetStyleBit(std::uint8_t* td, int bit, bool on) {
    const auto mask = static_cast<std::uint16_t>(1u << bit);
    const std::uint16_t style = Style(td, T::kStyle);
    SetStyle(td, T::kStyle, static_cast<std::uint16_t>(on ? style | mask : style & ~mask));
}

bool StyleBit(const std::uint8_t* td, int bit) {
    return ((Style(td, T::kStyle) >> bit) & 1u) != 0;
}

// The bits of mask taken from the text default's style word into the element's.
void CopyStyleBits(std::uint8_t* text, const std::uint8_t* td, std::uint16_t mask) {
    // With mask 0x30, an element style of 0x35 and a default of 0x12 give 0x05 | 0x10 = 0x15.
    const std::uint16_t mine = Style(text, At(T::kStyle));
    SetStyle(text, At(T::kStyle), static_cast<std::uint16_t>((mine & ~mask) | (Style(td, T::kStyle) & mask)));
}

void CopyField(std::uint8_t* text, const std::uint8_t* td, std::int32_t offset, std::int32_t length) {
    std::memcpy(text + At(offset), td + offset, static_cast<std::size_t>(length));
}

// The text's 86 attribute bytes into the text default, which stays a text
// default record whatever the text's copy of the header says.
void TakeAttributes(const std::uint8_t* text, std::uint8_t* td) {
    // One copy is enough, as 60 + 84 = 144 puts the last two bytes right behind the first 84. It
    // brings the text's header along, so length and type are written after it.
    std::memcpy(td, text + TextLayout::kDefaults, kTextDefaultLength);
    cadPut(td, 0, kTextDefaultLength);
    cadPut(td, 4, static_cast<std::int16_t>(kRecTextDefault));
}

void ApplyToText(std::uint8_t* text, const std::uint8_t* td, const tTextApplyFlags& f) {
    if (f.all != 0) {
        // All copies the default's header bytes too, and skips the single flags.
        std::memcpy(text + TextLayout::kDefaults, td, kAttributeLength);
        std::memcpy(text + TextLayout::kCharsetFrame, td + T::kCharset, 2);
        return;
    }
    if (f.height != 0)
        CopyField(text, td, T::kHeight, 4);
    if (f.width != 0)
        CopyField(text, td, T::kWidth, 4);
    if (f.lineSpacing != 0)
        CopyField(text, td, T::kSpacing, 4);
    if (f.pen != 0)
        CopyField(text, td, T::kPen, 4);
    // A font is more than its name: the style bits, pitch and character set go with it, while the
    // justification bits of the same style word stay the element's own.
    if (f.font != 0) {
        CopyField(text, td, T::kFont, kFontNameSize);
        CopyStyleBits(text, td, kFontStyleBits);
        CopyField(text, td, T::kPitch, 1);
        text[TextLayout::kCharsetFrame] = td[T::kCharset];
    }
    if (f.angle != 0)
        CopyField(text, td, T::kAngle, 2);
    if (f.lorg != 0)
        CopyField(text, td, T::kLorg, 1);
    if (f.justification != 0)
        CopyStyleBits(text, td, kJustificationBits);
    // Fill and frame share one byte, so either flag brings both over.
    if (f.boxFill != 0 || f.boxFrame != 0)
        text[TextLayout::kCharsetFrame + 1] = td[T::kFrame];
}

void UpdatePenControl(tCadEngine& engine) {
    if (tCadView* window = cadViewOf(engine))
        window->UpdatePenCombo();
}

// True while typed-ahead text holds answers or the running compiled
// statement has a number operand left.
bool AnswersRemain() {
    const tMacroState& state = cadMacroState();
    if (state.TypedAheadLeft())
        return true;
    if (!state.CompiledRunning || state.CompiledOperands == nullptr)
        return false;
    const int code = state.CompiledOperands->PeekCode();
    return code == kMacroCodeNumber || code == kMacroCodeNumberVariable || code == kMacroCodeKeepDefault;
}

// WTEXTPARM's last answer, the box and fill setting: with answers typed on a
// command line it is read only while answers remain.
bool BoxSettingAnswered() {
    return !cadMacroState().TextActive || AnswersRemain();
}

// Halves toward zero, as the font dialog's heights are brought back.
long RoundHalfTowardZero(double value) {
    // 2.5 gives ceil(2.0) = 2 and -2.5 gives floor(-2.0) = -2, where std::lround would give 3 and
    // -3.
    return static_cast<long>(value < 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5));
}

}  // namespace

// One set for the whole program, returned by reference: what the dialog or a macro chose last is
// the starting point of the next command.
tTextApplyFlags& cadTextApplyFlags() {
    static tTextApplyFlags flags;
    return flags;
}

std::int16_t& cadFontOutputPrecision() {
    static std::int16_t precision = 0;
    return precision;
}

// Returns -1 with the text default untouched when no point is given, no text is found near it or
// the record is too short.
std::int32_t cadPickTextParameters(tCadEngine& engine) {
    double x = 0, y = 0;
    cadCursorPosition(engine, x, y);
    if (cadGetEntryPoint(engine, "Select text that you want parameters from", x, y) != 0)
        return -1;
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, kRecText, picks) >= kNothingFound || !picks.first.found ||
        picks.first.copy.size() < static_cast<std::size_t>(TextLayout::kText))
        return -1;
    tDrawingState& state = engine.GetDrawingState();
    UpdatePenControl(engine);
    // Only the text default's own 86 bytes: the text's copy of the header may claim more.
    TakeAttributes(picks.first.copy.data(), state.GetTextDefault());
    UpdatePenControl(engine);
    cadMarkDataChanged(engine);
    return 0;
}

// The order of the questions is the verb's interface: a macro's answers are matched to them by
// position, so a question moved or dropped shifts the ones behind it. Each answer is stored before
// the next question is asked, so there is no point at which the whole set is taken back.
std::int32_t cadWriteTextParameters(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* td = state.GetTextDefault();

    float height = cadGet<float>(td, T::kHeight);
    prompts.AskFloat("", height);
    cadPut(td, T::kHeight, height);
    prompts.AskByte("", td[T::kLorg]);
    float width = cadGet<float>(td, T::kWidth);
    prompts.AskFloat("", width);
    cadPut(td, T::kWidth, width);
    std::uint8_t* view = state.GetViewDefaults();
    double boxSize = cadGet<double>(view, kTextBoxSize);
    prompts.AskDouble("", boxSize);
    cadPut(view, kTextBoxSize, boxSize);
    float spacing = cadGet<float>(td, T::kSpacing);
    prompts.AskFloat("", spacing);
    cadPut(td, T::kSpacing, spacing);
    std::string face = cadTextField(td, T::kFont);
    // The name is replaced only when the prompt returns 0; 31 characters leave room for the
    // terminator.
    if (prompts.AskString("", face, kFontNameSize - 1) == 0)
        cadPutTextField(td, T::kFont, kFontNameSize, face.c_str());
    std::int32_t pen = cadGet<std::int32_t>(td, T::kPen);
    prompts.AskInt("", pen);
    cadPut(td, T::kPen, pen);
    std::int16_t angle = cadGet<std::int16_t>(td, T::kAngle);
    prompts.AskShort("", angle);
    cadPut(td, T::kAngle, angle);

    // Asked bold first, although italic is the lower bit, so a plain count from 0 to 3 would swap
    // the two answers.
    const int bits[] = {kBoldBit, kItalicBit, kUnderlineBit, kStrikeOutBit};
    for (int bit : bits) {
        std::int16_t on = StyleBit(td, bit) ? 1 : 0;
        prompts.AskShort("", on);
        SetStyleBit(td, bit, on != 0);
    }
    // Offered as 0 to 3. On the way back the mask cuts off higher bits: 2 becomes 0x20, while 5
    // becomes 0x50 & 0x30 = 0x10, that is 1.
    std::int16_t justification = static_cast<std::int16_t>((Style(td, T::kStyle) & kJustificationBits) >> 4);
    prompts.AskShort("", justification);
    SetStyle(
        td, T::kStyle,
        static_cast<std::uint16_t>((Style(td, T::kStyle) & ~kJustificationBits) |
                                   ((static_cast<std::uint16_t>(justification) << 4) & kJustificationBits)));
    std::int16_t bit7 = (Style(td, T::kStyle) & kStyleBit7) != 0 ? 1 : 0;
    prompts.AskShort("", bit7);
    SetStyleBit(td, 7, bit7 != 0);
    prompts.AskByte("", td[T::kPitch]);
    prompts.AskByte("", td[T::kCharset]);

    std::uint8_t box = td[T::kFrame];
    // Without an answer the setting becomes 0 rather than keeping the old byte.
    if (BoxSettingAnswered())
        prompts.AskByte("", box);
    else
        box = 0;
    td[T::kFrame] = box;

    // The pitch and character set finally stored come from this lookup by face name. When it
    // yields 0 for both, the character set becomes 1, GDI's DEFAULT_CHARSET.
    BYTE pitch = 0, charset = 0;
    coreGetFontPitchAndFamily(cadTextField(td, T::kFont), pitch, charset);
    if (pitch == 0 && charset == 0)
        charset = 1;  // no installed font of that name
    td[T::kPitch] = pitch;
    td[T::kCharset] = charset;
    cadMarkDataChanged(engine);
    return 0;
}

// Without pending input the dialog asks, and Cancel returns -1 with f unchanged; otherwise a macro
// answers and the result is 0.
int cadAskTextApplyFlags(tCadEngine& engine, CWnd* owner, tTextApplyFlags& f) {
    if (!cadMacroState().InputPending()) {
        CWinGetWhatDefaultsDlg dialog(f, owner);
        return dialog.DoModal() == IDOK ? 0 : -1;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    prompts.AskThreeShorts("Apply Text Def: Height, Width, Linespacing", f.height, f.width, f.lineSpacing);
    prompts.AskThreeShorts("Apply Text Def: Color, Font, Angle", f.pen, f.font, f.angle);
    prompts.AskTwoShorts("Apply Text Def: Lorg, Justification", f.lorg, f.justification);
    // The box question is put only when answers are left, so a macro may end after eight values;
    // fill and frame then keep their former flags and still count towards all below.
    if (AnswersRemain())
        prompts.AskTwoShorts("Apply Text Box out: Fill, Frame", f.boxFill, f.boxFrame);
    const std::int16_t all[] = {f.height, f.width, f.lineSpacing,   f.pen,     f.font,
                                f.angle,  f.lorg,  f.justification, f.boxFill, f.boxFrame};
    // The prompts have no question for all; it is derived, and one zero among the ten clears it.
    f.all = 1;
    for (std::int16_t flag : all)
        if (flag == 0)
            f.all = 0;
    return 0;
}

void cadApplyTextStyle(tCadEngine& engine, CWnd* owner, const std::uint8_t* textDefault) {
    tTextApplyFlags& flags = cadTextApplyFlags();
    // Asking comes first, so that a cancelled dialog leaves the undo record as it was.
    if (cadAskTextApplyFlags(engine, owner, flags) != 0)
        return;
    engine.ClearUndo();
    const tTextApplyFlags chosen = flags;
    cadRestyleSelection(engine, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecText)
            ApplyToText(e, textDefault, chosen);
    });
}

std::int32_t cadTextStyleApply(tCadEngine& engine) {
    cadApplyTextStyle(engine, cadParentWindow(cadViewOf(engine)), engine.GetDrawingState().GetTextDefault());
    return 0;
}

// On false the caller's text default is left as it was; on true it holds the attributes of the
// last selected text.
bool cadCollectSelectedText(tCadEngine& engine, std::uint8_t* textDefault) {
    std::vector<std::uint8_t> text;
    if (!cadCopyLastSelectedElement(engine, kRecText, text) ||
        text.size() < static_cast<std::size_t>(TextLayout::kText))
        return false;
    TakeAttributes(text.data(), textDefault);
    return true;
}

std::int32_t cadSelectTextFilter(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tSelectionDef& def = engine.SelectionDef();
    using S = tSelectionDef;
    int v[8];
    // Ties each answer to its filter value: v[3], the first answer to the second question, is the
    // angle. The eight values go into the filter together, after the third question.
    const S::Value order[8] = {S::kTextFont,   S::kTextSize,    S::kTextWidth,     S::kTextAngle,
                               S::kTextOrigin, S::kTextSpacing, S::kTextAlignment, S::kMatchText};
    for (int i = 0; i < 8; ++i)
        v[i] = def.Get(order[i]);
    prompts.AskThreeInts("font ht wid", v[0], v[1], v[2]);
    prompts.AskThreeInts("ang lorg linespc", v[3], v[4], v[5]);
    std::int32_t style = v[6], match = v[7];
    prompts.AskTwoInts("style textmatch", style, match);
    v[6] = style;
    v[7] = match;
    for (int i = 0; i < 8; ++i)
        def.Set(order[i], v[i]);
    std::string fragment = def.Fragment();
    if (prompts.AskString("match string", fragment, static_cast<int>(S::kMaxFragment)) == 0)
        def.SetFragment(fragment);
    return 0;
}

std::int32_t cadSelectPropertyFilter(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tSelectionDef& def = engine.SelectionDef();
    using S = tSelectionDef;
    const char* questions[3] = {"current color, current linetype, current width",
                                "current symbol, fillcolor, current layer",
                                "hatch dontcare, care about hatch, want just hatch"};
    const S::Value order[3][3] = {{S::kColour, S::kLineType, S::kWidth},
                                  {S::kSymbol, S::kPolylineFill, S::kLayer},
                                  {S::kHatchAndNonHatch, S::kHatchOnly, S::kCurrentHatch}};
    for (int q = 0; q < 3; ++q) {
        int a = def.Get(order[q][0]), b = def.Get(order[q][1]), c = def.Get(order[q][2]);
        prompts.AskThreeInts(questions[q], a, b, c);
        def.Set(order[q][0], a);
        def.Set(order[q][1], b);
        def.Set(order[q][2], c);
    }
    return 0;
}

std::int32_t cadFontPrecisionCommand(tCadEngine& engine) {
    engine.Commands().Prompts().AskShort("Enter font output precision", cadFontOutputPrecision());
    return 0;
}

void cadTextDefaultToLogFont(const std::uint8_t* td, LOGFONT& f) {
    f = LOGFONT{};
    // GDI takes a negative lfHeight as the character height without internal leading. The fraction
    // is dropped: 12.7 gives -12.
    f.lfHeight = -static_cast<LONG>(cadGet<float>(td, T::kHeight));
    f.lfWidth = static_cast<LONG>(cadGet<float>(td, T::kWidth));
    f.lfEscapement = f.lfOrientation = cadGet<std::int16_t>(td, T::kAngle);
    f.lfWeight = StyleBit(td, kBoldBit) ? 700 : 400;
    f.lfItalic = StyleBit(td, kItalicBit) ? 1 : 0;
    f.lfUnderline = StyleBit(td, kUnderlineBit) ? 1 : 0;
    f.lfStrikeOut = StyleBit(td, kStrikeOutBit) ? 1 : 0;
    f.lfCharSet = td[T::kCharset];
    f.lfPitchAndFamily = td[T::kPitch];
    // f was cleared, so a copy of at most 31 characters stays terminated.
    const std::size_t length = cadTextFieldLength(td, T::kFont, kFontNameSize);
    std::memcpy(f.lfFaceName, td + T::kFont, std::min<std::size_t>(length, LF_FACESIZE - 1));
}

void cadLogFontToTextDefault(const LOGFONT& f, std::uint8_t* td) {
    cadPut(td, T::kHeight, static_cast<float>(-f.lfHeight));
    cadPut(td, T::kWidth, static_cast<float>(f.lfWidth));
    cadPut(td, T::kAngle, static_cast<std::int16_t>(f.lfEscapement));
    cadPut(td, kSecondAngle, static_cast<std::int16_t>(f.lfEscapement));
    // 700 and 800 count as bold, 600 does not; the way back to a LOGFONT gives 700 or 400.
    SetStyleBit(td, kBoldBit, f.lfWeight > 600);
    SetStyleBit(td, kItalicBit, f.lfItalic != 0);
    SetStyleBit(td, kUnderlineBit, f.lfUnderline != 0);
    SetStyleBit(td, kStrikeOutBit, f.lfStrikeOut != 0);
    td[T::kPitch] = f.lfPitchAndFamily;
    td[T::kCharset] = f.lfCharSet;
    // One byte longer than LF_FACESIZE, so the name ends in a zero even if lfFaceName is full.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, f.lfFaceName, LF_FACESIZE);
    cadPutTextField(td, T::kFont, kFontNameSize, face);
}

// The height goes from paper units to whole points, then to pixels at 0.75 points each, and back.
// With 12 points the dialog gets -16; a returned -20 becomes -15 and is stored as 15 points in
// paper units. The record itself serves as scratch space, so every way out has to set kHeight
// again.
void cadChooseTextFont(std::uint8_t* td, CWnd* parent) {
    const float h0 = cadGet<float>(td, T::kHeight);
    cadPut(td, T::kHeight, static_cast<float>(std::lround(cadFromPaperUnits(h0, kPointsUnit))));
    LOGFONT font;
    cadTextDefaultToLogFont(td, font);
    font.lfHeight = std::lround(font.lfHeight / 0.75);
    const auto shown = static_cast<std::int16_t>(font.lfHeight);
    // The DC has to live through DoModal, which uses it for CF_PRINTERFONTS.
    std::unique_ptr<CDC> printer = cadCreateDefaultPrinterDC();
    CFontDialog dialog(&font, CF_EFFECTS | CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT,
                       printer.get(), parent);
    const INT_PTR answer = dialog.DoModal();
    printer.reset();
    if (answer != IDOK) {
        cadPut(td, T::kHeight, h0);
        return;
    }
    dialog.GetCurrentFont(&font);
    const auto returned = static_cast<std::int16_t>(font.lfHeight);
    font.lfHeight = RoundHalfTowardZero(font.lfHeight * 0.75);
    cadLogFontToTextDefault(font, td);
    // An unchanged size puts the exact h0 back, so that choosing only a new face doesn't round the
    // height.
    if (returned == shown)
        cadPut(td, T::kHeight, h0);
    else
        cadPut(td, T::kHeight,
               static_cast<float>(cadToPaperUnits(cadGet<float>(td, T::kHeight), kPointsUnit)));
}

// A cancelled prompt, an empty name or one over 30 characters leaves the font as it was. Otherwise
// fonts\ROMAN.FNT is stored as +ROMAN.
void cadSelectStrokeFont(std::uint8_t* td, tCadEngine& engine) {
    const AllPaths* paths = GetAllPaths();
    std::string folder = paths != nullptr ? paths->programFolder : std::string();
    std::string path;
    int filterIndex = 1;
    if (engine.Commands().Prompts().AskFileName("Select Stroke Font", path, "FNT", folder,
                                                "Stroke Fonts (*.FNT)|*.FNT|All Files (*.*)|*.*||",
                                                filterIndex, true) != 0)
        return;
    // Either separator: a stored Windows path names the same file.
    std::string name = path;
    for (char& c : name)
        if (c == '\\')
            c = '/';
    name = std::filesystem::path(name).stem().string();
    if (name.empty())
        return;
    if (name.size() > kLongestStrokeName) {
        cadErrorBox("The name of the stroke font file is too long: at most %zu characters fit",
                    kLongestStrokeName);
        return;
    }
    cadPutTextField(td, T::kFont, kFontNameSize, ("+" + name).c_str());
}

// Expects "name,driver,port", the form Windows keeps in its profile; the port may be empty. The
// caller owns the DC, and null means that none could be made.
std::unique_ptr<CDC> cadCreatePrinterDCFromDevice(const char* device) {
    std::vector<std::string> parts(1);
    // Splitting by hand keeps empty parts, so the profile default ",,," gives four parts and is
    // refused by the count below.
    for (const char* p = device != nullptr ? device : ""; *p != '\0'; ++p) {
        if (*p == ',')
            parts.emplace_back();
        else
            parts.back() += *p;
    }
    if (parts.size() != 3 || parts[0].empty() || parts[1].empty())
        return nullptr;
    auto dc = std::make_unique<CDC>();
    if (!dc->CreateDC(parts[1].c_str(), parts[0].c_str(), parts[2].c_str(), nullptr))
        return nullptr;
    return dc;
}

std::unique_ptr<CDC> cadCreateDefaultPrinterDC() {
    char device[512] = {};
    GetProfileString("windows", "device", ",,,", device, sizeof device);
    return cadCreatePrinterDCFromDevice(device);
}

// Without a window there is nothing to draw on, so a null one is ignored; the overload that takes
// a renderer does the work. The line version below follows the same rule.
void cadDisplayRotatedFrame(double x1, double y1, double x2, double y2, double cx, double cy, double angle,
                            std::int32_t pen, int lineType, tCadView* window) {
    if (window != nullptr)
        cadDisplayRotatedFrame(window->Renderer(), x1, y1, x2, y2, cx, cy, angle, pen, lineType);
}

void cadDisplayRotatedLine(double x1, double y1, double x2, double y2, double cx, double cy, double angle,
                           std::int32_t pen, int lineType, tCadView* window) {
    if (window != nullptr)
        cadDisplayRotatedLine(window->Renderer(), x1, y1, x2, y2, cx, cy, angle, pen, lineType);
}
