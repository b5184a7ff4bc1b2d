// COPY, PASTE and CUT through the desktop's clipboard.
#include <algorithm>
#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/base/text_lines.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"
#include "cad/store/element_records.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/clipboard_commands.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/metafile_dc.h"
#include "platform/ui/clipboard.h"

namespace {

constexpr const char* kPastePrompt = "Enter paste position";
constexpr const char* kPastedObject = "FromClipB";

// The picture's resolution against the view's, as integer device points
// would otherwise lose the detail of a small selection.
constexpr int kPictureScale = 16;

// Draws the selected elements on dc, whose surface is width x height pixels,
// the selection framed with a tenth of its size on each side inside the
// rectangle inset by inset pixels; the number of elements drawn.
int DrawFramedSelection(tCadEngine& engine, CCadWindow& window, CDC& dc, int width, int height, int inset) {
    tViewPort& view = engine.GetViewPort();
    const auto& e = engine.selectionCounters.extents;
    const double w = std::max(e[2] - e[0], 0.0), h = std::max(e[3] - e[1], 0.0);
    const tViewPort saved = view;
    const double inner = std::max(width - 2 * inset, 1), innerHeight = std::max(height - 2 * inset, 1);
    double frame = std::max(1.2 * w, 1.2 * h * inner / innerHeight);
    if (frame <= 0)
        frame = view.PixelsToDrawing(inner / kPictureScale);
    view.SetDeviceRect(RECT{inset, inset, width - inset, height - inset});
    view.SetWindowWidth(frame, (e[0] + e[2]) / 2, (e[1] + e[3]) / 2);
    tUseOtherhDC wrapper(&dc, &engine.GetLayerTable(), cadStandardColours.selectionPen);
    tDC* own = window.SetpDC(&wrapper);
    const std::int32_t outputKind = OutputKind;
    OutputKind = 5;
    const int drawn = cadDrawMarkedElements(engine, 1, false);
    OutputKind = outputKind;
    window.SetpDC(own);
    view = saved;
    return drawn;
}

// The selection as a bitmap of the view's size on white.
void DrawSelectionBitmap(tCadEngine& engine, CCadWindow& window, CBitmap& bitmap) {
    const RECT device = engine.GetViewPort().GetDeviceRect();
    const int width = std::max<int>(device.right - device.left, 2);
    const int height = std::max<int>(device.bottom - device.top, 2);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    DrawFramedSelection(engine, window, dc, width, height, 1);
    dc.SelectObject(old);
}

// The selection as an SVG picture framing it at the view's scale (at least
// one pixel each way, so that a single point still has a picture); the
// elements drawn, or -1 when no picture could be made.
int DrawSelectionSvg(tCadEngine& engine, CCadWindow& window, std::string& svg) {
    const auto& e = engine.selectionCounters.extents;
    const tViewPort& view = engine.GetViewPort();
    const int width =
        kPictureScale * std::max(1, static_cast<int>(std::lround(view.DrawingToPixels(1.2 * (e[2] - e[0])))));
    const int height =
        kPictureScale * std::max(1, static_cast<int>(std::lround(view.DrawingToPixels(1.2 * (e[3] - e[1])))));
    CMetaFileDC dc;
    const RECT bounds{0, 0, width, height};
    if (!dc.CreateEnhanced(nullptr, nullptr, &bounds, "Draftmere"))
        return -1;
    const int drawn = DrawFramedSelection(engine, window, dc, width, height, 0);
    svg = dc.CloseEnhanced();
    return svg.empty() ? -1 : drawn;
}

// Reads one format's bytes, the clipboard opened and closed around it.
bool ReadFormat(unsigned format, std::string& bytes) {
    if (!OpenClipboard(nullptr))
        return false;
    const bool found = GetClipboardData(format, bytes) != FALSE;
    CloseClipboard();
    return found;
}

// The text on the clipboard as one text element at (x, y); 1, or 0 without text.
std::int32_t PasteText(tCadEngine& engine, double x, double y) {
    std::string text;
    if (!ReadFormat(CF_TEXT, text))
        return 0;
    text = text.substr(0, TextLayout::kMaxText);
    const std::string lines = cadNormaliseTextLines(text);
    cadFillTextPrototype(engine, x, y, lines.c_str());
    cadAddTextPrototype(engine);
    return 1;
}

// The new object "FromClipB" at the asked point; false when cancelled.
bool BeginForeignPaste(tCadEngine& engine, double& x, double& y) {
    if (cadAskDrawingPoint(engine, kPastePrompt, x, y) != 0)
        return false;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat(kPastedObject);
    engine.ClearUndo();
    engine.PushUndo(vd.CurrentObject());
    return true;
}

}  // namespace

std::int32_t cadCopy(tCadEngine& engine) {
    cadSetWaitCursor(true);
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr || !cadRequireSelection(engine)) {
        cadSetWaitCursor(false);
        return -1;
    }
    std::string svg;
    const std::int32_t result = DrawSelectionSvg(engine, *window, svg);
    if (result < 0) {
        cadSetWaitCursor(false);
        return -1;
    }
    CBitmap bitmap;
    DrawSelectionBitmap(engine, *window, bitmap);
    if (OpenClipboard(window->GetSafeHwnd())) {
        EmptyClipboard();
        SetClipboardData(CF_BITMAP, bitmap);
        SetClipboardData(CF_ENHMETAFILE, svg);
        const std::vector<std::uint8_t> block = cadBuildClipboardBlock(engine);
        SetClipboardData(cadClipboardFormat(), std::string(block.begin(), block.end()));
        CloseClipboard();
    }
    cadSetWaitCursor(false);
    return result;
}

std::int32_t cadCut(tCadEngine& engine) {
    const std::int32_t result = cadCopy(engine);
    cadDeleteSelection(engine);
    return result;
}

std::int32_t cadPaste(tCadEngine& engine) {
    std::string bytes;
    if (IsClipboardFormatAvailable(cadClipboardFormat())) {
        // The block is read and the clipboard closed before the position is asked.
        if (!ReadFormat(cadClipboardFormat(), bytes))
            return -1;
        return cadPasteClipboardBlock(engine, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    std::int32_t result = -1;
    double x = 0, y = 0;
    if (IsClipboardFormatAvailable(CF_METAFILEPICT)) {
        if (!BeginForeignPaste(engine, x, y))
            return -1;
        int px = 0, py = 0;
        engine.GetViewPort().WorldToScreen(x, y, px, py);
        tMetafilePicture picture;
        bool textMet = false;
        if (!ReadFormat(CF_METAFILEPICT, bytes) || !cadReadMetafilePicture(bytes, picture))
            result = -1;
        else
            result = cadConvertMetafile(engine, picture, px, py, textMet);
        if (!textMet && IsClipboardFormatAvailable(CF_TEXT))
            result = PasteText(engine, x, y);
    } else if (IsClipboardFormatAvailable(CF_TEXT)) {
        if (!BeginForeignPaste(engine, x, y))
            return -1;
        result = PasteText(engine, x, y);
    }
    engine.SetDataDirty(true);
    return result;
}

namespace {
const tVerbRegistration kClipboardVerbs{{"COPY", cadCopy}, {"PASTE", cadPaste}, {"CUT", cadCut}};
}  // namespace
