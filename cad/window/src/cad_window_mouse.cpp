// The mouse of a CAD window with no input function hooked: a press selects
// or starts a drag, the release finishes it, a double click edits the
// element under the cursor.
#include <algorithm>
#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/input/cursor.h"
#include "cad/base/drag_state.h"
#include "cad/edit/selection.h"
#include "cad/input/jumps.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/input/selection_hook.h"
#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/style/arrow_commands.h"
#include "cad/style/dimension_arrow_edits.h"
#include "cad/style/line_style.h"
#include "cad/window/cad_window.h"
#include "platform/ui/paint_dc.h"

namespace {

// The pick aperture of double-click editing, in pixels.
constexpr double kEditAperture = 14;

}  // namespace

void CCadWindow::ShowCursorCross(bool show) {
    cadDrag(*this, m_cursor->X(), m_cursor->Y(), show ? 1 : 0);
}

void CCadWindow::DrawOnScreen(bool on) {
    if (on && !m_screen) {
        m_screenDC = std::make_unique<CClientDC>(this);
        m_screen = std::make_unique<tDC>(m_screenDC.get(), &engine->GetLayerTable(),
                                         cadStandardColours.selectionPen);
        m_beforeScreen = SetpDC(m_screen.get());
    } else if (!on && m_screen) {
        SetpDC(m_beforeScreen);
        m_screen.reset();
        m_screenDC.reset();
    }
}

bool CCadWindow::SelectionAllowed() const {
    return m_maySelect && !cadLibrary().menuFlag && m_canSelect;
}

void CCadWindow::SelectionPress(UINT flags) {
    m_pressedHere = true;
    SetCapture();
    m_pressMaySelect = false;
    if (!SelectionAllowed())
        return;
    const double x = m_cursor->X(), y = m_cursor->Y();
    tSelectionHook* selection = cadSelectionHook();
    tDragState& drag = cadDragState();
    if (selection != nullptr) {
        if (const int handle = selection->HitHandle(*this, x, y); handle != 0) {
            drag.control = (flags & MK_CONTROL) != 0;
            drag.shift = (flags & MK_SHIFT) != 0;
            selection->StartHandleDrag(*this, handle, x, y);
            return;
        }
    }
    m_pressMaySelect = true;
    drag.SetMode(kDragPress, this);
    drag.pressX = drag.anchorX = x;
    drag.pressY = drag.anchorY = y;
    drag.control = (flags & MK_CONTROL) != 0;
}

void CCadWindow::SelectionRelease(UINT flags) {
    tDragState& drag = cadDragState();
    tSelectionHook* selection = cadSelectionHook();
    const bool allowed = SelectionAllowed();
    const bool free = std::toupper(static_cast<unsigned char>(m_cursor->SnapLetter())) == 'F' ||
                      m_cursor->SnapLetter() == 0;
    const double x = m_cursor->X(), y = m_cursor->Y();
    // The figure goes while the drag ends and comes back in its new mode.
    bool hidden = false;
    auto hide = [&] {
        ShowCursorCross(false);
        hidden = true;
    };
    const int pressMode = drag.GetMode();
    switch (pressMode) {
        case kDragMoveSelection:
            hide();
            if (allowed) {
                double px = drag.pressX, py = drag.pressY, rx = x, ry = y;
                if (!free) {
                    cadJumpAll(*this, px, py);
                    cadJumpAll(*this, rx, ry);
                }
                engine->ClearUndo();  // the transformation records its own undo
                if (drag.control && selection != nullptr)
                    selection->CopySelection(*this);
                engine->TransformMarkedPatterns(1, 1, rx - px, ry - py, 0, 0, 1, 0, 1, 1);
                SetDataDirty(true);
                cadUpdateHandles(*engine, 1);  // the handles follow the selection
            }
            break;
        case kDragHandle:
            hide();
            if (allowed && selection != nullptr) {
                double px = drag.pressX, py = drag.pressY, rx = x, ry = y;
                cadJumpAll(*this, px, py);
                if (!free)
                    cadJumpAll(*this, rx, ry);
                selection->TrackHandleDrag(*this, px, py, rx, ry);
            }
            break;
        case kDragNodePress:
            drag.SetMode(kDragNone, this);
            break;
        case 12:
            hide();
            drag.SetMode(kDragMoveSelection, this);
            break;
        case 11:
            hide();
            drag.SetMode(kDragScale, this);
            break;
        case 13:
            hide();
            drag.SetMode(kDragRotate, this);
            break;
        case kDragBox:
            if (allowed && selection != nullptr) {
                const bool handles = (flags & MK_SHIFT) != 0 && selection->CountHandles(*this) != 0;
                selection->SelectInBox(*this, std::min(drag.pressX, x), std::min(drag.pressY, y),
                                       std::max(drag.pressX, x), std::max(drag.pressY, y), handles);
            }
            break;
        default:
            if (allowed) {
                if (m_pressMaySelect && selection != nullptr)
                    selection->SelectAtPoint(*this, x, y);
            } else {
                if (pressMode == kDragBoxFollows)
                    hide();
                cadPointInput().interrupted = 0;  // a pending abort request is dropped
            }
            break;
    }
    // A handle press turned into a move, scale or turn goes on after the
    // release; every other drag ends with it (a move just made included).
    const int mode = drag.GetMode();
    const bool goesOn =
        mode != pressMode && (mode == kDragMoveSelection || mode == kDragRotate || mode == kDragScale);
    if (!goesOn) {
        if (!hidden && mode != kDragNone)
            hide();
        drag.SetMode(kDragNone, this);
    }
    // The selection window's box was the drag's own band.
    if (pressMode == kDragBox)
        m_cursor->SetRubberOff();
    m_pressedHere = false;
    m_pressMaySelect = false;
    if (hidden)
        ShowCursorCross(true);
}

void CCadWindow::EditAtCursor() {
    if (!m_maySelect || !m_inputEnabled || !m_canEdit)
        return;
    tSelectionHook* selection = cadSelectionHook();
    if (selection != nullptr)
        selection->DeselectAll(*this);
    // Not through the prim buffer: what another library built there stays.
    double distance = 0;
    std::uint8_t *object = nullptr, *element = nullptr;
    const int type = FindNearestElement(0, m_cursor->X(), m_cursor->Y(), distance, object, element);
    if (type <= 0)
        return;
    if (object == nullptr || element == nullptr || engine->GetVirtualDrawing().IsProtectedPattern())
        return;
    const double pixels = GetVPort()->DrawingToPixels(distance);
    if (!(pixels < kEditAperture) && type != kRecNewBitmap)
        return;
    if (!engine->GetLayerTable().IsEditable(tPatternHeader(object).GetLayer()))
        return;
    ShowCursorCross(false);
    switch (type) {
        case kRecLine:
        case kRecArc:
        case kRecPolyline:
        case kRecBlockInsert:
            engine->ClearUndo();
            engine->PushUndo(object);
            cadEditLineStyleOfElement(element, object, *this);
            break;
        case kRecArrow:
            engine->ClearUndo();
            engine->PushUndo(object);
            cadEditArrow(*engine, object, element);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            engine->ClearUndo();
            engine->PushUndo(object);
            cadEditDimension(*engine, object, element);
            break;
        case kRecText:
        case kRecNewBitmap:
            engine->ClearUndo();
            engine->PushUndo(object);
            if (selection != nullptr)
                selection->EditElement(*this, object, element);
            break;
        default:
            break;
    }
}
