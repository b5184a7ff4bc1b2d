/*
 * Moves the look of lines, arcs, polylines and block inserts between element records, the
 * drawing's defaults and the user. A tLineStyle carries it: a command fills one from the defaults
 * or an element, lets prompts or a dialog change it, and writes it back. The apply flags choose
 * which fields reach an element, and cadApplyLineStyle resets them when done. Line types in
 * cadApplyLineStyle and cadCollectSelectedLineStyle count from one lower than in the records, so
 * both shift by one on entry and exit.
 */
#include "cad/style/line_style.h"

#include <algorithm>
#include <cstring>

#include "cad/base/macro_state.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/style_list.h"
#include "cad/style/line_style_dlg.h"
#include "cad/style/pen_prompt.h"
#include "cad/style/selection_restyle.h"
#include "platform/ui/modal_answers.h"

std::int32_t gApplyAll = 1;
// These flags, down to gApplyWidth, each let cadApplyLineStyleToElement write one group of fields
// when nonzero. Being global, a choice stays in force until cadResetApplyFlags.
std::int32_t gApplyClosed = 1;
std::int32_t gApplyFill = 1;
std::int32_t gApplyLineType = 1;
std::int32_t gApplyPen = 1;
std::int32_t gApplySpline = 1;
std::int32_t gApplySymbol = 1;
std::int32_t gApplyWidth = 1;

namespace {

// Remembered between calls because it decides whether a reset switches the spline flag on.
bool gApplyPolyline = false;

// Fields of a polyline header this file copies beside those of the layout.
constexpr std::int32_t kPolylineFillDetail = 40;  // int16
constexpr std::int32_t kPolylineFillScale = 44;   // float
// The spline kind takes bits 17 to 19 of the polyline flags, so it ranges from 0 to 7; the closed
// bit follows directly at 20.
constexpr int kSplineShift = 17;
constexpr std::uint32_t kSplineMask = 7u << kSplineShift;
constexpr std::uint32_t kClosedBit = 1u << 20;
// Belongs to the hatch value, not to the flags word, and has inverted sense: set means the fill is
// off.
constexpr std::int32_t kFillOffBit = 0x10000;
constexpr std::int32_t kLowestPen = 0;
constexpr std::int32_t kHighestPen = 256;
// The nearest-element kind of lines, arcs and polylines.
constexpr int kLineKinds = 13;

// Goes through the view when the drawing has one and falls back to the document itself otherwise.
void MarkChanged(tDrawingDocument& engine) {
    if (tCadView* window = cadViewOf(engine))
        window->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
}

bool IsLineElement(const std::uint8_t* e) {
    const int type = cadRecordType(e);
    return type == kRecLine || type == kRecArc || type == kRecPolyline;
}

// Clearing the whole array first leaves an empty name for an unknown symbol, and keeps the last
// byte zero when strncpy cuts a long name.
void SetSymbolName(tDrawingDocument& engine, std::int16_t symbol, tLineStyle& style) {
    std::memset(style.symbolName, 0, sizeof style.symbolName);
    const char* name = engine.GetVirtualDrawing().GetBlocks().GetNameByHandle(symbol);
    if (name != nullptr)
        std::strncpy(style.symbolName, name, sizeof style.symbolName - 1);
}

// Offsets of the fields lines and arcs share.
struct tLineFields {
    std::int32_t pen, lineType, width, symbol;
};
// Everything but a line gets the arc offsets, so call it only after the record type is known to be
// one of the two.
tLineFields LineFields(int type) {
    if (type == kRecLine)
        return {LineLayout::kPen, LineLayout::kLineType, LineLayout::kWidth, LineLayout::kStyle};
    return {ArcLayout::kPen, ArcLayout::kLineType, ArcLayout::kWidth, ArcLayout::kStyle};
}

// A walk over the objects of mark 1 and their elements of mark 1.
struct tSelectionWalk {
    // Must stay the first member, since the visitors cast the tPatternWalk pointer back to this
    // struct.
    tPatternWalk walk;
    // Borrowed from the caller and needed by CollectVisit only; counting leaves it null.
    tLineStyle* style = nullptr;
    bool found = false;
    int count = 0;
};

void StartSelectionWalk(tSelectionWalk& w) {
    w.walk.kindFilter = 1;
    w.walk.changeableOnly = 1;
}

// Takes the style of the first marked line, arc or polyline. Returning false ends the element
// loop, and continueCode ends the walk over the objects; without the latter a following object
// would overwrite the result.
void CollectVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tSelectionWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() != 1)
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordMark(e) != 1 || !IsLineElement(e))
            return true;
        cadLineStyleFromElement(*walk->document, e, *w.style);
        w.found = true;
        return false;
    });
    if (w.found)
        walk->continueCode = -1;
}

void CountVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tSelectionWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() != 1)
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordMark(e) == 1 && IsLineElement(e))
            ++w.count;
        return true;
    });
}

bool AnswersFromMacro() {
    const tMacroState& state = cadMacroState();
    return state.CompiledRunning != 0 || state.TypedAheadLeft();
}

// The pen asked in the prompt line or the pen dialog.
void AskPen(tDrawingDocument& engine, std::int32_t& pen) {
    cadChoosePenFor(engine, pen, 0);
}

}  // namespace

// Reads each field at its own offset, so the stored layout does not depend on how the compiler
// arranges tLineStyle. Keep it in step with cadWriteLineStyle: a field changed in one alone would
// be read back wrongly.
tLineStyle cadReadLineStyle(const std::uint8_t* r) {
    using L = LineStyleLayout;
    tLineStyle s;
    s.pen = cadGet<std::int32_t>(r, L::kPen);
    s.lineType = cadGet<std::int16_t>(r, L::kLineType);
    s.width = cadGet<double>(r, L::kWidth);
    s.symbol = cadGet<std::int16_t>(r, L::kSymbol);
    std::memcpy(s.symbolName, r + L::kSymbolName, L::kSymbolNameSize);
    // The stored name may fill its field without a terminator, so the last byte is forced to zero.
    s.symbolName[L::kSymbolNameSize - 1] = '\0';
    s.symbolSize = cadGet<float>(r, L::kSymbolSize);
    s.spline = cadGet<std::int16_t>(r, L::kSpline);
    s.endWidth = cadGet<double>(r, L::kEndWidth);
    s.closed = cadGet<std::int16_t>(r, L::kClosed);
    s.fill = cadGet<std::int32_t>(r, L::kFill);
    s.dialogFlag = cadGet<std::int32_t>(r, L::kDialogFlag);
    s.fillDetail = cadGet<std::int32_t>(r, L::kFillDetail);
    s.fillOn = cadGet<std::int32_t>(r, L::kFillOn);
    s.fillScale = cadGet<float>(r, L::kFillScale);
    return s;
}

void cadWriteLineStyle(const tLineStyle& s, std::uint8_t* r) {
    using L = LineStyleLayout;
    cadPut(r, L::kPen, s.pen);
    cadPut(r, L::kLineType, s.lineType);
    cadPut(r, L::kWidth, s.width);
    cadPut(r, L::kSymbol, s.symbol);
    std::memcpy(r + L::kSymbolName, s.symbolName, L::kSymbolNameSize);
    cadPut(r, L::kSymbolSize, s.symbolSize);
    cadPut(r, L::kSpline, s.spline);
    cadPut(r, L::kEndWidth, s.endWidth);
    cadPut(r, L::kClosed, s.closed);
    cadPut(r, L::kFill, s.fill);
    cadPut(r, L::kDialogFlag, s.dialogFlag);
    cadPut(r, L::kFillDetail, s.fillDetail);
    cadPut(r, L::kFillOn, s.fillOn);
    cadPut(r, L::kFillScale, s.fillScale);
}

// Returns a copy; changes to it have no effect on the drawing until cadSetLineDefaults writes them
// back.
tLineStyle cadGetLineDefaults(tDrawingDocument& engine) {
    return cadReadLineStyle(engine.GetDrawingState().GetLineArcDefaults());
}

void cadSetLineDefaults(tDrawingDocument& engine, const tLineStyle& style) {
    cadWriteLineStyle(style, engine.GetDrawingState().GetLineArcDefaults());
}

void cadSetApplyPolylineFlag(bool polyline) {
    gApplyPolyline = polyline;
}

bool cadApplyPolylineFlag() {
    return gApplyPolyline;
}

void cadResetApplyFlags() {
    gApplyAll = gApplyClosed = gApplyFill = gApplyLineType = gApplyPen = gApplySymbol = gApplyWidth = 1;
    // Spline applies to polylines only, so it comes back on just when the polyline flag is set.
    gApplySpline = gApplyPolyline ? 1 : 0;
}

// Fields the record does not have keep their incoming values: a line leaves spline, closed and
// fill alone. Callers therefore pass in a style that is already filled, usually the defaults.
void cadLineStyleFromElement(tDrawingDocument& engine, const std::uint8_t* e, tLineStyle& s) {
    const int type = cadRecordType(e);
    switch (type) {
        case kRecLine:
        case kRecArc: {
            const tLineFields f = LineFields(type);
            s.pen = cadGet<std::int32_t>(e, f.pen);
            s.lineType = e[f.lineType];
            const float width = cadGet<float>(e, f.width);
            // A symbol line uses its width field for the symbol size. A stored 5.0 becomes
            // symbolSize 5 and width 0 here, but width 5 and endWidth 5 for other line types.
            if (s.lineType == kLineTypeSymbol) {
                s.symbol = cadGet<std::int16_t>(e, f.symbol);
                s.symbolSize = width;
                SetSymbolName(engine, s.symbol, s);
                s.width = 0;
            } else {
                s.width = width;
            }
            s.endWidth = s.width;
            break;
        }
        case kRecPolyline: {
            s.pen = cadGet<std::int32_t>(e, PolylineLayout::kPen);
            s.lineType = e[PolylineLayout::kLineType];
            if (s.lineType == kLineTypeSymbol) {
                s.symbol = cadGet<std::int16_t>(e, PolylineLayout::kStyle);
                s.symbolSize = cadGet<float>(e, PolylineLayout::kStartWidth);
                SetSymbolName(engine, s.symbol, s);
                s.width = s.endWidth = 0;
            } else {
                s.width = cadGet<float>(e, PolylineLayout::kStartWidth);
                s.endWidth = cadGet<float>(e, PolylineLayout::kEndWidth);
            }
            const auto flags = cadGet<std::uint32_t>(e, PolylineLayout::kFlags32);
            // With flags 0x140000 the masked part is 0x40000, which shifts down to spline 2, and
            // bit 20 makes it closed.
            s.spline = static_cast<std::int16_t>((flags & kSplineMask) >> kSplineShift);
            s.closed = (flags & kClosedBit) != 0 ? 1 : 0;
            s.fill = cadGet<std::int32_t>(e, PolylineLayout::kHatch);
            // The fill keeps its off bit as stored; fillOn is only derived from it.
            s.fillOn = (s.fill & kFillOffBit) == 0 ? 1 : 0;
            s.fillDetail = cadGet<std::int16_t>(e, kPolylineFillDetail);
            s.fillScale = cadGet<float>(e, kPolylineFillScale);
            break;
        }
        case kRecBlockInsert:
            s.pen = cadGet<std::int32_t>(e, InsertLayout::kPen);
            s.lineType = cadGet<std::int16_t>(e, InsertLayout::kLineType);
            s.width = s.endWidth = 0;
            s.symbol = 0;
            break;
        default:
            break;
    }
    MarkChanged(engine);
}

// Counterpart of cadLineStyleFromElement, limited by the apply flags. A field whose flag is 0
// keeps what the record holds.
void cadApplyLineStyleToElement(tDrawingDocument& engine, std::uint8_t* e, const tLineStyle& s) {
    const int type = cadRecordType(e);
    switch (type) {
        case kRecLine:
        case kRecArc: {
            const tLineFields f = LineFields(type);
            if (gApplyPen)
                cadPut(e, f.pen, s.pen);
            if (gApplyLineType)
                e[f.lineType] = static_cast<std::uint8_t>(s.lineType & 0xFF);
            // Tests the type now in the record, not the one in the style. If the line type is not
            // applied and the record is a symbol line, its width field must still receive the
            // symbol size. The type therefore has to be written first.
            if (e[f.lineType] == kLineTypeSymbol) {
                if (gApplySymbol)
                    cadPut(e, f.symbol, s.symbol);
                if (gApplyWidth)
                    cadPut(e, f.width, s.symbolSize);
            } else if (gApplyWidth) {
                cadPut(e, f.width, static_cast<float>(s.width));
            }
            break;
        }
        case kRecPolyline: {
            if (gApplyPen)
                cadPut(e, PolylineLayout::kPen, s.pen);
            if (gApplyLineType)
                e[PolylineLayout::kLineType] = static_cast<std::uint8_t>(s.lineType & 0xFF);
            if (e[PolylineLayout::kLineType] == kLineTypeSymbol) {
                if (gApplySymbol)
                    cadPut(e, PolylineLayout::kStyle, s.symbol);
                if (gApplyWidth) {
                    cadPut(e, PolylineLayout::kStartWidth, s.symbolSize);
                    // A symbol polyline has its size in the start width, so the end width is
                    // cleared rather than left from an earlier type.
                    cadPut(e, PolylineLayout::kEndWidth, 0.0f);
                }
            } else if (gApplyWidth) {
                cadPut(e, PolylineLayout::kStartWidth, static_cast<float>(s.width));
                cadPut(e, PolylineLayout::kEndWidth, static_cast<float>(s.endWidth));
            }
            auto flags = cadGet<std::uint32_t>(e, PolylineLayout::kFlags32);
            // Only the three spline bits are replaced and the others survive. The value is cut to
            // them, so it cannot spill into the closed bit: 9 would be stored as 1.
            if (gApplySpline)
                flags =
                    (flags & ~kSplineMask) | ((static_cast<std::uint32_t>(s.spline) & 7u) << kSplineShift);
            if (gApplyClosed)
                flags = (s.closed & 1) != 0 ? flags | kClosedBit : flags & ~kClosedBit;
            cadPut(e, PolylineLayout::kFlags32, flags);
            if (gApplyFill) {
                // The on or off state travels inside s.fill through its off bit; s.fillOn is not
                // consulted here.
                cadPut(e, PolylineLayout::kHatch, s.fill);
                cadPut(e, kPolylineFillDetail, static_cast<std::int16_t>(s.fillDetail));
                cadPut(e, kPolylineFillScale, s.fillScale);
            }
            break;
        }
        // Inserts take the line type as a full int16, where lines and polylines keep a single
        // byte.
        case kRecBlockInsert:
            if (gApplyPen)
                cadPut(e, InsertLayout::kPen, s.pen);
            if (gApplyLineType)
                cadPut(e, InsertLayout::kLineType, s.lineType);
            break;
        default:
            break;
    }
    MarkChanged(engine);
}

void cadCollectSelectedLineStyle(tDrawingDocument& engine, tLineStyle& style) {
    tSelectionWalk w;
    StartSelectionWalk(w);
    // Works on a copy, so the caller's style stays untouched when no marked line element is found.
    // A record with line type 3 comes back as 2.
    tLineStyle found = style;
    found.lineType = static_cast<std::int16_t>(found.lineType + 1);
    w.style = &found;
    engine.ForEachPattern(CollectVisit, &w.walk);
    if (!w.found)
        return;
    style = found;
    style.lineType = static_cast<std::int16_t>(style.lineType - 1);
}

int cadCountSelectedLineElements(tDrawingDocument& engine) {
    tSelectionWalk w;
    StartSelectionWalk(w);
    engine.ForEachPattern(CountVisit, &w.walk);
    return w.count;
}

// Expects a line type one below the record's value: 0 is written as 1. The shift is undone at the
// end, so the caller gets its style back unchanged. The result is 0 even when the dialog was
// cancelled.
std::int32_t cadApplyLineStyle(tCadEngine& engine, tLineStyle& style, int polylineFlag) {
    style.lineType = static_cast<std::int16_t>(style.lineType + 1);
    tCadView* window = cadViewOf(engine);
    CLineDefApply dialog(cadParentWindow(window), polylineFlag);
    bool go = true;
    // A running macro or typed-ahead input answers by prompts, in this fixed order, so that no
    // dialog holds it up.
    if (AnswersFromMacro()) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        prompts.AskTwoInts("apply linetype & pen?", gApplyLineType, gApplyPen);
        prompts.AskTwoInts("apply width & symbol?", gApplyWidth, gApplySymbol);
        prompts.AskTwoInts("apply spline & fillcolor?", gApplySpline, gApplyFill);
        // AskLong needs a long, whose size can differ from the int32 flag, hence the local copy.
        long closed = gApplyClosed;
        prompts.AskLong("apply closed?", closed);
        gApplyClosed = static_cast<std::int32_t>(closed);
    } else {
        go = dialog.DoModal() == IDOK;
        if (window != nullptr)
            window->HostWindow().SetFocus();
    }
    if (go) {
        // Comes after the confirmation, so a cancelled dialog keeps the earlier undo contents.
        engine.ClearUndo();
        cadRestyleSelection(engine, [&](std::uint8_t* e) { cadApplyLineStyleToElement(engine, e, style); });
    }
    style.lineType = static_cast<std::int16_t>(style.lineType - 1);
    // Done on cancel as well; otherwise this command's choices would restrict the next one.
    cadResetApplyFlags();
    return 0;
}

// Changes only the style it is given, and storing that is up to the caller. A result of 0 means
// accepted, which the prompt path always returns.
int cadAskLineTypeAndPen(tCadEngine& engine, tLineStyle& style, int polylineFlag, int layerPen) {
    int result = 0;
    if (cadMacroState().InputPending()) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        std::int16_t lineType = style.lineType;
        prompts.AskShort("Enter new linetype", lineType);
        if (lineType < 2)
            lineType = 1;
        const int count = std::max(1, cadLineTypes().GetCount());
        // By-layer and symbol are special numbers that need no table entry, so they escape the
        // limit. With 20 types, 25 becomes 20; an empty table counts as one type.
        if (lineType != kLineTypeByLayer && lineType != kLineTypeSymbol && lineType > count)
            lineType = static_cast<std::int16_t>(count);
        style.lineType = lineType;
        std::int32_t pen = style.pen;
        AskPen(engine, pen);
        // A pen outside 0 to 256 is dropped and the previous one stays.
        if (pen >= kLowestPen && pen <= kHighestPen)
            style.pen = pen;
    } else {
        result = cadRunLineStyleDialog(style, polylineFlag, cadViewOf(engine), layerPen);
    }
    MarkChanged(engine);
    return result;
}

void cadEditLineStyleOfElement(std::uint8_t* element, std::uint8_t* object, tCadView& window) {
    tCadEngine& engine = window.Engine();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const int type = cadRecordType(element);
    // Starting from the defaults gives the dialog sensible values for fields the picked record
    // lacks.
    tLineStyle style = cadGetLineDefaults(engine);
    cadLineStyleFromElement(engine, element, style);
    cadHighlightElement(engine, element);
    // The questions may walk the drawing (the dialog counts the selection),
    // which can swap the element's drawing out: keep where it lies.
    const tElementPick where = cadPickOf(engine, object, element);
    const int layer = tPatternHeader(object).GetLayer();
    const int result = cadAskLineTypeAndPen(engine, style, type == kRecPolyline ? 1 : 0, layer);
    // Fetches both pointers again from the saved place. The type is compared as well, because the
    // style was read for that kind of record.
    if (!cadLoadPick(engine, where, object, element) || cadRecordType(element) != type)
        return;
    if (result == 0) {
        engine.DrawElement(element, true);
        cadApplyLineStyleToElement(engine, element, style);
        // In a group the change spreads to every line, arc and polyline, and then the whole object
        // is drawn anew.
        if (tPatternHeader(object).Flags().IsGroup()) {
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (IsLineElement(e))
                    cadApplyLineStyleToElement(engine, e, style);
                return true;
            });
            engine.DrawObject(object);
        }
        if (!where.inCurrentObject) {
            vd.SetChanged(true);
            vd.SetTouched(true);
        }
    }
    // Reached after a cancel too, so the element is drawn normally again after its highlighting.
    engine.DrawElement(element);
    window.SetViewDirty();
    window.Refresh();
}

std::int32_t cadLineTypeCommand(tCadEngine& engine) {
    tLineStyle style = cadGetLineDefaults(engine);
    const int result = cadAskLineTypeAndPen(engine, style, 0, -1);
    if (result == 0)
        cadSetLineDefaults(engine, style);
    // The combo is refreshed whatever the result, while the defaults change only on 0.
    if (tCadView* window = cadViewOf(engine))
        window->UpdatePenCombo();
    return result;
}

std::int32_t cadTakeLinePen(tDrawingDocument& engine) {
    double x = engine.GetCursorX(), y = engine.GetCursorY();
    tCadView* window = cadViewOf(engine);
    // The view's cursor takes precedence; the position held by the document serves only when there
    // is no view.
    if (window != nullptr) {
        x = window->Cursor().X();
        y = window->Cursor().Y();
    }
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, kLineKinds, picks) >= kNothingFound)
        return -1;
    // The search leaves its hit in the virtual drawing, so this must be read before anything else
    // searches.
    std::uint8_t* element = engine.GetVirtualDrawing().foundElement;
    if (element == nullptr)
        return -1;
    // Loading the defaults first means a picked line replaces pen, type and width but keeps the
    // fill and spline defaults.
    tLineStyle style = cadGetLineDefaults(engine);
    cadLineStyleFromElement(engine, element, style);
    cadSetLineDefaults(engine, style);
    if (window != nullptr)
        window->UpdatePenCombo();
    return 0;
}

std::int32_t cadPolylineDefaults(tCadEngine& engine) {
    tLineStyle style = cadGetLineDefaults(engine);
    const int result = cadAskLineTypeAndPen(engine, style, 1, -1);
    if (result == 0)
        cadSetLineDefaults(engine, style);
    return result;
}

std::int32_t cadApplyLineDefaults(tCadEngine& engine) {
    tLineStyle style = cadGetLineDefaults(engine);
    // Defaults hold the record's numbering, so one is taken off to cancel the one
    // cadApplyLineStyle adds: 1 goes in as 0 and is written as 1.
    style.lineType = static_cast<std::int16_t>(style.lineType - 1);
    return cadApplyLineStyle(engine, style, 0);
}

std::int32_t cadLineTypeDialog(tDrawingDocument& engine) {
    tLineStyle style = cadGetLineDefaults(engine);
    // Set only while the dialog runs and cleared before storing, so the defaults never keep it
    // from here. A cancelled dialog returns -1 with the defaults unchanged.
    style.dialogFlag = 1;
    if (cadRunLineStyleDialog(style, 0, cadViewOf(engine), -1) != 0)
        return -1;
    style.dialogFlag = 0;
    cadSetLineDefaults(engine, style);
    return style.lineType;
}
