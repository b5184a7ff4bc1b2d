// The mouse of a CAD window with no input function hooked: a press selects
// or starts a drag, the release finishes it, a double click edits the
// element under the cursor.
#include <algorithm>
#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/input/cursor.h"
#include "cad/input/drag_state.h"
#include "cad/input/jumps.h"
#include "cad/input/point_input.h"
#include "cad/input/selection_hook.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/style/line_style.h"
#include "cad/window/cad_window.h"

namespace {

// The pick aperture of double-click editing, in pixels.
constexpr double kEditAperture = 14;

}  // namespace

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
            selection->StartHandleDrag(*this, handle, x, y);
            return;
        }
    }
    m_pressMaySelect = true;
    drag.mode = kDragPress;
    drag.window = this;
    drag.pressX = x;
    drag.pressY = y;
    drag.control = (flags & MK_CONTROL) != 0;
}

void CCadWindow::SelectionRelease(UINT flags) {
    tDragState& drag = cadDragState();
    tSelectionHook* selection = cadSelectionHook();
    const bool allowed = SelectionAllowed();
    const bool free = std::toupper(static_cast<unsigned char>(m_cursor->SnapLetter())) == 'F' ||
                      m_cursor->SnapLetter() == 0;
    const double x = m_cursor->X(), y = m_cursor->Y();
    switch (drag.mode) {
        case kDragMoveSelection:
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
            }
            break;
        case kDragHandle:
            if (allowed && selection != nullptr) {
                double px = drag.pressX, py = drag.pressY, rx = x, ry = y;
                cadJumpAll(*this, px, py);
                if (!free)
                    cadJumpAll(*this, rx, ry);
                selection->TrackHandleDrag(*this, px, py, rx, ry);
            }
            break;
        case 14:
            drag.mode = kDragNone;
            break;
        case 12:
            drag.mode = kDragMoveSelection;
            break;
        case 11:
            drag.mode = kDragScale;
            break;
        case 13:
            drag.mode = 7;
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
                cadPointInput().interrupted = 0;  // a pending abort request is dropped
            }
            break;
    }
    if (drag.mode != kDragMoveSelection && drag.mode != 7 && drag.mode != kDragScale)
        drag.mode = kDragNone;
    m_pressedHere = false;
    m_pressMaySelect = false;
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
    switch (type) {
        case kRecLine:
        case kRecArc:
        case kRecPolyline:
        case kRecBlockInsert:
            engine->ClearUndo();
            engine->PushUndo(object);
            cadEditLineStyleOfElement(element, object, *this);
            break;
        case kRecText:
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
        case kRecArrow:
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
