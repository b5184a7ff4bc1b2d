#pragma once
// The line style of lines, arcs, polylines and block inserts: the drawing's
// line and arc defaults (record type 35) as the editing code sees them,
// copying a style from and to elements, applying it to the selection, typed
// input of line type and pen, the double-click edit of an element, and the
// verbs over the defaults (LINETYPE, TAKELPEN, PLINEDEF, LINESTYLEAPPLY,
// LINETYPEDLG).
//
// Line types are stored as 1 .. count, 255 by layer, 0 by block, 240 symbol
// line. The dialogs hold them "less one" (dialog form): 0 .. count - 1, 254,
// -1 and 239.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"

class tCadEngine;
class tDrawingDocument;
class tCadView;

struct tLineStyle {
    std::int32_t pen = 1;
    std::int16_t lineType = 1;
    double width = 0;  // tenths of a millimetre of paper; 0: the pen's width
    std::int16_t symbol = 0;
    char symbolName[32] = {};
    float symbolSize = 0;
    std::int16_t spline = 0;
    double endWidth = 0;
    std::int16_t closed = 0;
    std::int32_t fill = 0;
    std::int32_t dialogFlag = 0;
    std::int32_t fillDetail = 0;
    std::int32_t fillOn = 0;
    float fillScale = 0;
};

struct LineStyleLayout {
    static constexpr std::int32_t kPen = 10, kLineType = 14, kWidth = 18, kSymbol = 26, kSymbolName = 28;
    static constexpr std::int32_t kSymbolNameSize = 32;
    static constexpr std::int32_t kSymbolSize = 60, kSpline = 64, kEndWidth = 66, kClosed = 74, kFill = 76;
    static constexpr std::int32_t kDialogFlag = 80, kFillDetail = 84, kFillOn = 88, kFillScale = 92;
};
static_assert(LineStyleLayout::kSymbolName + LineStyleLayout::kSymbolNameSize ==
              LineStyleLayout::kSymbolSize);
static_assert(LineStyleLayout::kFillScale + 4 == kLineArcDefaultsLength);

inline constexpr std::int16_t kLineTypeByLayer = 255;
inline constexpr std::int16_t kLineTypeByBlock = 0;
inline constexpr std::int16_t kLineTypeSymbol = 240;

// The line-type lists of the dialogs: position p shows line type p + 1;
// positions count, count + 1 and count + 2 (count: the drawing's line types)
// stand for ByLayer, ByBlock and the symbol line. Line types in dialog form.
CAD_EXPORT int cadLineTypeListPosition(int lineType, int count);
// A position below 0 (none selected) leaves the line type as it is.
CAD_EXPORT void cadLineTypeOfListPosition(int position, int count, std::int16_t& lineType);

// The fields of a 96-byte line-style record (its head is not touched).
CAD_EXPORT tLineStyle cadReadLineStyle(const std::uint8_t* record);
CAD_EXPORT void cadWriteLineStyle(const tLineStyle& style, std::uint8_t* record);
// The engine's line and arc defaults.
CAD_EXPORT tLineStyle cadGetLineDefaults(tDrawingDocument& engine);
CAD_EXPORT void cadSetLineDefaults(tDrawingDocument& engine, const tLineStyle& style);

// Which attributes cadApplyLineStyleToElement copies. At rest every flag is 1,
// gApplySpline only when the last "Apply what?" dialog was for polylines.
extern CAD_EXPORT std::int32_t gApplyAll;
extern CAD_EXPORT std::int32_t gApplyClosed;
extern CAD_EXPORT std::int32_t gApplyFill;
extern CAD_EXPORT std::int32_t gApplyLineType;
extern CAD_EXPORT std::int32_t gApplyPen;
extern CAD_EXPORT std::int32_t gApplySpline;
extern CAD_EXPORT std::int32_t gApplySymbol;
extern CAD_EXPORT std::int32_t gApplyWidth;
// The polyline flag of the last "Apply what?" dialog, and the rest state.
CAD_EXPORT void cadSetApplyPolylineFlag(bool polyline);
CAD_EXPORT bool cadApplyPolylineFlag();
CAD_EXPORT void cadResetApplyFlags();

// Fills the style from a line, arc, polyline or block insert; other records
// leave it as it is. The drawing is marked changed.
CAD_EXPORT void cadLineStyleFromElement(tDrawingDocument& engine, const std::uint8_t* element,
                                        tLineStyle& style);
// Writes the attributes the apply flags choose into the element (stored line
// type); the drawing is marked changed.
CAD_EXPORT void cadApplyLineStyleToElement(tDrawingDocument& engine, std::uint8_t* element,
                                           const tLineStyle& style);
// The style of the first selected line, arc or polyline, line type in dialog
// form; the style stays as it is when none is selected.
CAD_EXPORT void cadCollectSelectedLineStyle(tDrawingDocument& engine, tLineStyle& style);
// The selected lines, arcs and polylines (elements of mark 1 in objects of mark 1).
CAD_EXPORT int cadCountSelectedLineElements(tDrawingDocument& engine);
// Asks what to apply ("Apply what?", or four prompts while a macro or
// typed-ahead text answers) and applies the style (dialog form) to the
// selected elements as one undo step; 0.
CAD_EXPORT std::int32_t cadApplyLineStyle(tCadEngine& engine, tLineStyle& style, int polylineFlag);
// Runs the line defaults dialog (for polylines the registered polyline
// defaults dialog, when there is one) on the style (stored form in and out):
// 0 for OK, 1 for Cancel. The window is marked changed.
CAD_EXPORT int cadRunLineStyleDialog(tLineStyle& style, int polylineFlag, tCadView* window, int layerPen);
// The polyline defaults dialog of the window layer, registered by it: runs
// on the style (dialog form) and answers IDOK or IDCANCEL.
using tPolylineStyleDialog = int (*)(tCadView* window, tLineStyle& style, int layerPen);
// Null takes the registration away; the one it replaces is returned.
CAD_EXPORT tPolylineStyleDialog cadSetPolylineStyleDialog(tPolylineStyleDialog dialog);
// Line type and pen typed (macro or typed-ahead input), else the dialog; the
// dialog's result (0 with typed input). The drawing is marked changed.
CAD_EXPORT int cadAskLineTypeAndPen(tCadEngine& engine, tLineStyle& style, int polylineFlag, int layerPen);
// The left double click on a line, arc, polyline or block insert: asks its
// line type and pen and writes them into it (into every line, arc and
// polyline of a group object).
CAD_EXPORT void cadEditLineStyleOfElement(std::uint8_t* element, std::uint8_t* object, tCadView& window);

// Verbs.
CAD_EXPORT std::int32_t cadLineTypeCommand(tCadEngine& engine);       // LINETYPE
CAD_EXPORT std::int32_t cadTakeLinePen(tDrawingDocument& engine);     // TAKELPEN
CAD_EXPORT std::int32_t cadPolylineDefaults(tCadEngine& engine);      // PLINEDEF
CAD_EXPORT std::int32_t cadApplyLineDefaults(tCadEngine& engine);     // LINESTYLEAPPLY
CAD_EXPORT std::int32_t cadLineTypeDialog(tDrawingDocument& engine);  // LINETYPEDLG
