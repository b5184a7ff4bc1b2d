#include "cad/input/point_input.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "cad/base/cad_library.h"
#include "cad/base/compiled_operands.h"
#include "cad/base/drag_state.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/option_bars.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/cursor_shapes.h"
#include "cad/input/digitiser.h"
#include "cad/input/jumps.h"
#include "cad/input/rubber_band.h"
#include "cad/input/selection_hook.h"
#include "cad/input/spline_switches.h"
#include "cad/input/tangent_snaps.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/win_app.h"

namespace {

const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

}  // namespace

bool cadReadTypedPointNumbers(tDrawingDocument& document, const char*& p, double& x, double& y) {
    const char* close = std::strchr(p, ']');
    const std::size_t length = close != nullptr ? static_cast<std::size_t>(close - p) : std::strlen(p);
    std::string answers(p, length);
    if (answers.find_first_not_of(" \t") == std::string::npos)
        return false;
    // The point's own text holds its answers; a number it lacks keeps its
    // default ("!") rather than asking the user.
    answers += " ! !";
    tMacroState& state = cadMacroState();
    const char* const outer = state.TextPos;
    state.TextPos = answers.c_str();
    document.Prompts().AskTwoDoubles("", x, y);
    state.TextPos = outer;
    p = close != nullptr ? SkipBlanks(close + 1) : p + length;
    return true;
}

int tInputEngine::GetPoint(const char* prompt, double& x, double& y) {
    const std::string text = prompt != nullptr ? prompt : "";
    tMacroState& state = cadMacroState();
    m_typedPointRead = false;
    if (state.CompiledRunning) {
        const int result = GetMacroPoint(x, y);
        if (result != -1)
            return result;
    }
    if (state.TypedAheadLeft()) {
        const int result = ReadTypedPoint(x, y);
        if (result != -1)
            return result;
    }
    return PickPoint(text.c_str(), x, y);
}

int tInputEngine::GetPointMode(const char* prompt, double& x, double& y, int mode) {
    tCursor& cursor = m_window.Cursor();
    cursor.Set16(CursorLayout::kPickMode, static_cast<std::int16_t>(mode));
    const int result = GetPoint(prompt, x, y);
    cursor.Set16(CursorLayout::kPickMode, 0);
    return result;
}

int tInputEngine::ReadTypedPoint(double& x, double& y) {
    tMacroState& state = cadMacroState();
    m_typedPointRead = false;
    const char* p = SkipBlanks(state.TextPos);
    if (*p != '[')
        return -1;
    p = SkipBlanks(p + 1);
    tPointInput& input = cadPointInput();
    tCursor& cursor = m_window.Cursor();
    cursor.SetAnchor(input.lastTypedPoint[0], input.lastTypedPoint[1]);
    bool last = false, move = false, relative = false;
    // Blanks may stand between the prefixes.
    for (;; p = SkipBlanks(p + 1)) {
        if (*p == '#') {
            if (SkipBlanks(p + 1)[0] == ']') {
                state.TextPos = SkipBlanks(SkipBlanks(p + 1) + 1);
                return 1;
            }
            last = true;
        } else if (*p == '%') {
            move = true;
        } else if (*p == '@') {
            relative = true;
        } else if (*p == '&' && p[1] != '\0') {
            cursor.SetSnapLetter(static_cast<char>(std::toupper(static_cast<unsigned char>(p[1]))));
            ++p;
        } else {
            break;
        }
    }
    // Unanswered numbers keep the cursor (absolute) or no offset (relative).
    double px = 0, py = 0;
    if (!relative) {
        px = cursor.X();
        py = cursor.Y();
        m_window.Engine().DrawingToWorld(px, py);
    }
    const bool read = cadReadTypedPointNumbers(m_window.Engine(), p, px, py);
    state.TextPos = p;
    if (!read)
        return 1;
    ToDrawingPoint(px, py, relative);
    x = px;
    y = py;
    input.lastTypedPoint[0] = x;
    input.lastTypedPoint[1] = y;
    m_typedPointRead = true;
    if (move)
        cursor.SetPosition(x, y);
    cadSnapTangentPerp(m_window, x, y);
    return last ? 1 : 0;
}

int tInputEngine::GetMacroPoint(double& x, double& y) {
    tMacroState& state = cadMacroState();
    auto* points = dynamic_cast<tCompiledPoints*>(state.CompiledOperands);
    if (points == nullptr)
        return -1;
    tPointInput& input = cadPointInput();
    tCursor& cursor = m_window.Cursor();
    cursor.SetAnchor(input.lastMacroPoint[0], input.lastMacroPoint[1]);
    int flags = 0;
    double vx = 0, vy = 0;
    const int code = points->ReadMacroPoint(flags, vx, vy);
    if (code == tCompiledPoints::kCodeNoMorePoints)
        return 1;
    if (code != tCompiledPoints::kCodePoint)
        return -1;
    ToDrawingPoint(vx, vy, (flags & tCompiledPoints::kRelative) != 0);
    x = vx;
    y = vy;
    input.lastMacroPoint[0] = x;
    input.lastMacroPoint[1] = y;
    if (flags & tCompiledPoints::kMoveCursor)
        cursor.SetPosition(x, y);
    cadSnapTangentPerp(m_window, x, y);
    return (flags & tCompiledPoints::kLastPoint) != 0 ? 4 : 0;
}

void tInputEngine::ToDrawingPoint(double& x, double& y, bool relative) const {
    tCadEngine& engine = m_window.Engine();
    if (!relative) {
        engine.WorldToDrawing(x, y);
        return;
    }
    // Relative to the cursor; a drawing that applies its origin and negates its axes turns them.
    const double unit = 1.0 / engine.DrawingToWorldLength(1.0);
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    const bool negate = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) == 0 &&
                        cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kReverse) != 0;
    const double sign = negate ? -1 : 1;
    x = m_window.Cursor().X() + sign * x * unit;
    y = m_window.Cursor().Y() + sign * y * unit;
}

int tInputEngine::PickPoint(const char* prompt, double& x, double& y) {
    m_typedPointRead = false;
    m_inPointInput = false;
    tPointInput& input = cadPointInput();
    tCursor& cursor = m_window.Cursor();
    if (input.depth >= 2)
        return 1;
    const int pickMode = cursor.Get16(CursorLayout::kPickMode);
    if (pickMode < 2)
        m_window.gsSetPrompt(prompt);
    if (++input.depth == 1) {
        // The band runs from the new anchor from now on.
        cadDrag(m_window, cursor.X(), cursor.Y(), 0);
        cursor.SetAnchor(cursor.X(), cursor.Y());
        cadDrag(m_window, cursor.X(), cursor.Y(), 1);
    }
    const std::int16_t oldWaiting = input.waiting;
    const std::int32_t oldHandleMode = cursor.Get32(CursorLayout::kHandleMode);
    int result = 1;
    bool gone = false;
    for (;;) {
        if (cursor.Get32(CursorLayout::kHandleMode) != 2)
            cursor.Set32(CursorLayout::kHandleMode, 0);
        input.waiting = 1;
        input.accepted = 0;
        input.endedOnMove = 0;
        input.owner = &m_window;
        m_window.ShowDoneButton(true);
        cadUpdateSnapState(m_window);
        m_pendingCommand.clear();
        m_inPointInput = true;
        // The circular spline's arc-or-line request (SPNLINEARC) made during the
        // wait ends it; one left from before does not.
        const std::int16_t& splineChange = cadSplineSwitches().changeRequested;
        const bool changeBefore = splineChange != 0;
        while (input.waiting && input.interrupted != 2 && m_window.HostWindow().m_hWnd != nullptr &&
               (changeBefore || splineChange == 0) && gCurveEntryDone != 1) {
            // The host's frame runs its commands through the queue: one about to
            // run is seen here before it is dispatched.
            CWnd* frame = cadLibrary().frame;
            if (!m_pendingCommand.empty() && frame != nullptr) {
                MSG command{};
                command.hwnd = frame->m_hWnd;
                command.message = WM_COMMAND;
                if (FilterPromptMessage(command) != 0)
                    break;
            }
            // Sleeps until the user's next input, rather than spinning for as
            // long as the user takes; the bound keeps the flags above, not all
            // set by a message, looked at. A posted quit stays for the main
            // loop while the wait goes on.
            if (!WaitAndPump(50) && !PeekAndPump())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (gCurveEntryDone == 1)
            input.accepted = 1;
        if (m_window.HostWindow().m_hWnd == nullptr) {
            // The window is gone: no prompt or button to put back, but the wait's state is.
            gone = true;
            break;
        }
        if (input.accepted || cursor.Get16(CursorLayout::kDeliverOnExit)) {
            input.pointGiven = 1;
            if (!ApplySnap()) {
                cadBeep();
                const std::string retry = std::string(prompt) + " (No snap found, Try again.)";
                m_window.gsSetPrompt(retry.c_str());
                continue;
            }
            double px = input.currentPoint[0], py = input.currentPoint[1];
            cadApplyShiftConstraint(px, py, GetKeyState(VK_SHIFT) < 0);
            const bool constrained =
                cursor.Get16(CursorLayout::kHold) != 0 || cursor.Get16(CursorLayout::kArcLock) != 0;
            if (constrained) {
                cadDrag(m_window, cursor.X(), cursor.Y(), 0);
                px = cadGet<double>(cursor.Record(), CursorLayout::kConstrainedX);
                py = cadGet<double>(cursor.Record(), CursorLayout::kConstrainedY);
            }
            cursor.SetPosition(px, py);
            if (constrained)
                cadDrag(m_window, px, py, 1);
            JumpToCursor();
        }
        x = input.currentPoint[0];
        y = input.currentPoint[1];
        // A pick mode's caller tells a cursor move from an ending key by endedOnMove.
        result = input.accepted ? 0 : pickMode != 0 ? -1 : 1;
        break;
    }
    if (input.depth > 0)
        --input.depth;
    if (!gone && result != 0 && pickMode == 0)
        m_window.ShowDoneButton(false);
    if (!gone && pickMode < 2)
        m_window.gsSetPrompt(m_window.GetStandardPrompt().c_str());
    input.waiting = oldWaiting;
    cursor.Set32(CursorLayout::kHandleMode, oldHandleMode);
    m_inPointInput = false;
    return result;
}

bool tInputEngine::ApplySnap() {
    tPointInput& input = cadPointInput();
    double x = input.currentPoint[0], y = input.currentPoint[1];
    if (cadSnapTangentPerp(m_window, x, y) == 0)
        return false;
    if (!cadApplySnapLetter(m_window, m_window.Cursor().SnapLetter(), x, y))
        return false;
    input.currentPoint[0] = x;
    input.currentPoint[1] = y;
    return true;
}

void tInputEngine::UpdateCursorShape() {
    if (cadLibrary().waitCount > 0)
        return;
    if (m_customCursor != nullptr) {
        SetCursor(m_customCursor);
        return;
    }
    SetCursor(cadCursorShape(CursorShapeName()));
}

const char* tInputEngine::CursorShapeName() {
    tCursor& cursor = m_window.Cursor();
    cursor.Set32(CursorLayout::kSnapCursor, cadSnapCursorNumber(cursor.SnapLetter()));
    if (cursor.Get32(CursorLayout::kHandleMode) == 0)
        return cadSnapCursorName(cursor.Get32(CursorLayout::kSnapCursor));
    tSelectionHook* selection = cadSelectionHook();
    const int hit = selection != nullptr ? selection->HitHandle(m_window, cursor.X(), cursor.Y()) : 0;
    if (selection != nullptr && selection->CountHandles(m_window) != 0) {
        // Node handles: over a node, on a handle, or selecting with or without a snap.
        if (hit == 1)
            return "OverNode";
        if (hit == 2)
            return "Handle";
        return cursor.Get32(CursorLayout::kSnapCursor) == 1 ? "Selnode" : "SelNodej";
    }
    switch (hit) {
        case 0:
            return cadHandleCursorName(cursor.Get32(CursorLayout::kHandleCursor));
        case 3:
            return "Rotate";
        case 4:
        case 12:
            return "NESW";
        case 5:
        case 11:
            return "LeftRigh";
        case 6:
        case 10:
            return "NWSE";
        case 7:
        case 9:
            return "UpDown";
        default:
            return "Handle";
    }
}

void tInputEngine::SetLastPoint(double x, double y) {
    m_window.ShowLastpt();
    tPointInput& input = cadPointInput();
    input.lastPoint[0] = x;
    input.lastPoint[1] = y;
    m_window.ShowLastpt();
}

void tInputEngine::JumpToCursor() {
    tPointInput& input = cadPointInput();
    tCursor& cursor = m_window.Cursor();
    input.currentPoint[0] = cursor.X();
    input.currentPoint[1] = cursor.Y();
    SetLastPoint(cursor.X(), cursor.Y());
    MoveMousePointer(cursor.X(), cursor.Y());
}

void tInputEngine::MoveMousePointer(double x, double y) {
    tViewPort* view = m_window.GetVPort();
    if (view == nullptr)
        return;
    int px = 0, py = 0;
    view->WorldToScreen(x, y, px, py);
    m_window.MoveMousePointer(px, py);
}

void tInputEngine::SetPendingCommand(const char* text) {
    m_pendingCommand = text != nullptr ? text : "";
    if (m_pendingCommand.size() > 255)
        m_pendingCommand.resize(255);
}

int tInputEngine::FilterPromptMessage(const MSG& message) {
    CWnd* frame = cadLibrary().frame;
    if (frame == nullptr || message.hwnd != frame->m_hWnd || message.message != WM_COMMAND)
        return 0;
    if (m_pendingCommand.empty() || m_pendingCommand[0] == '#')
        return 0;
    CancelInput();
    cadPointInput().interrupted = 2;
    return 1;
}

bool tInputEngine::CancelInput() {
    if (m_window.HostWindow().m_hWnd == nullptr)
        return false;
    tPointInput& input = cadPointInput();
    tCursor& cursor = m_window.Cursor();
    // Typing in the command line counts as input in progress.
    const bool active = input.waiting != 0 || cadBarInput().commandLineFocus != 0;
    cadDrag(m_window, cursor.X(), cursor.Y(), 0);
    input.waiting = 0;
    cursor.Set16(CursorLayout::kPickMode, 0);
    cursor.SetRubberOff();
    cadDragState().SetMode(kDragNone, &m_window);
    cursor.Set32(CursorLayout::kHandleMode, 1);
    cursor.Set32(CursorLayout::kHandleCursor, cursor.Get32(CursorLayout::kSnapCursor) == 1 ? 0 : 3);
    UpdateCursorShape();
    input.accepted = 0;
    input.depth = 0;
    cadBarInput() = tBarInput{};
    if (m_window.RedrawRunning())
        m_window.ShowLastpt();
    // A modal run the cancel cut short leaves the bar disabled.
    if (cadOptionBarHost().enable != nullptr)
        cadOptionBarHost().enable();
    // A text-macro line's verb ends with its input step: later prompts ask the user.
    cadMacroState().MacroLineVerb = 0;
    cadDrag(m_window, cursor.X(), cursor.Y(), 1);
    // A tablet point whose handling the cancel cut short lets the next through.
    if (tDigitiser* tablet = cadGetDigitiser())
        tablet->SetSendBusy(false);
    return active;
}

void tInputEngine::OnViewChange() {
    const tPointInput& input = cadPointInput();
    const tDragState& drag = cadDragState();
    if (input.waiting == 0 && drag.GetMode() == kDragNone)
        return;
    tCadView* owner = input.waiting != 0 ? input.owner : drag.window;
    if (owner == &m_window)
        return;
    if (owner == nullptr || !cadIsOpenView(owner)) {
        cadFreeSnapState();
        CancelInput();
    } else {
        cadFreeSnapState();
        owner->Input().CancelInput();
    }
}

int tInputEngine::Escape() {
    tPointInput& input = cadPointInput();
    const int old = input.waiting;
    input.waiting = 0;
    input.accepted = 0;
    // A modal run of the bar in the prompt area ends with its Cancel, once per break.
    const bool pressCancel = cadBarsInUse() && !m_window.GetAbortFlag();
    if (pressCancel && cadOptionBarHost().sendCancel != nullptr)
        cadOptionBarHost().sendCancel();
    m_window.SetAbortFlag(true);
    return old;
}

int tInputEngine::Done() {
    tPointInput& input = cadPointInput();
    const int old = input.waiting;
    input.waiting = 0;
    input.accepted = 0;
    return old;
}

void cadAcceptPoint() {
    tPointInput& input = cadPointInput();
    input.waiting = 0;
    input.accepted = 1;
}

int tInputEngine::EnterPoint() {
    tPointInput& input = cadPointInput();
    input.waiting = 0;
    input.accepted = 1;
    m_window.OnFuncMessage(2035, 0, 0, 0, 0);
    return 0;
}

int tInputEngine::EnterPointAt(double dx, double dy) {
    const tPointInput& input = cadPointInput();
    const double x = input.lastPoint[0] + dx, y = input.lastPoint[1] + dy;
    m_window.SetCursorPosition(x, y);
    cadPointInput().currentPoint[0] = x;
    cadPointInput().currentPoint[1] = y;
    return EnterPoint();
}

int tInputEngine::FocusResponse() {
    // The control bar answers prompts while it is in use; the status window otherwise.
    if (const tOptionBarHost& bars = cadOptionBarHost(); cadBarsInUse() && bars.focus != nullptr)
        bars.focus();
    else if (CWnd* status = CWnd::FromHandle(cadLibrary().statusWindow))
        status->SetFocus();
    return 0;
}

void tInputEngine::AddLine(double x1, double y1, double x2, double y2) {
    tCadEngine& engine = m_window.Engine();
    const std::uint8_t* defaults = engine.GetDrawingState().GetLineArcDefaults();
    std::uint8_t line[kLineLength];
    std::memcpy(line, engine.GetPrototype(kRecLine), sizeof line);
    cadPut(line, 0, kLineLength);
    cadPut(line, LineLayout::kX1, x1);
    cadPut(line, LineLayout::kY1, y1);
    cadPut(line, LineLayout::kX2, x2);
    cadPut(line, LineLayout::kY2, y2);
    cadPut(line, LineLayout::kPen, cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen));
    line[LineLayout::kLineType] =
        static_cast<std::uint8_t>(cadGet<std::int16_t>(defaults, LineArcDefaultsLayout::kLineType));
    cadPut(line, LineLayout::kWidth,
           static_cast<float>(cadGet<double>(defaults, LineArcDefaultsLayout::kWidth)));
    tRecordFlags(line).SetSelection(0);
    if (std::uint8_t* element = engine.AddRecord(line)) {
        engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
        engine.DrawElement(element);
    }
    m_window.SetDataDirty(true);
}

int tInputEngine::DrawLines(bool chained) {
    tCursor& cursor = m_window.Cursor();
    tCadEngine& engine = m_window.Engine();
    tSnapState& snaps = cadSnapState();
    const std::int16_t holdOnEntry = cursor.Get16(CursorLayout::kHold);
    char standBy = 'F';
    int added = 0;
    bool ended = false, more = false;
    while (!ended) {
        engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
        cursor.Set16(CursorLayout::kHold, 0);
        snaps.Restart();
        std::string prompt = "Enter first point of line";
        // A perpendicular snap means nothing for a first point.
        const bool perpendicular = std::toupper(static_cast<unsigned char>(cursor.SnapLetter())) == 'P';
        if (perpendicular) {
            prompt += " (Perp. Snap suspended for first click)";
            cursor.SetSnapLetter(standBy);
        }
        double x = 0, y = 0;
        const int first = GetPoint(prompt.c_str(), x, y);
        if (perpendicular) {
            standBy = cursor.SnapLetter();
            cursor.SetSnapLetter('P');
        }
        if (!PointDelivered(first))
            break;
        ended = first != 0;
        bool tangential = std::toupper(static_cast<unsigned char>(cursor.SnapLetter())) == 'T';
        cursor.SetAnchor(x, y);
        // A tangential first point has no band: its line is not known until the next pick.
        if (!tangential)
            cursor.SetRubberLine();
        cursor.Set16(CursorLayout::kHold,
                     static_cast<std::int16_t>(cursor.Get16(CursorLayout::kHold) && holdOnEntry));
        snaps.SetSecondPick();
        while (!ended) {
            std::string next = "Enter next point of line";
            if (tangential)
                next += " (First point is tangential)";
            double ex = 0, ey = 0;
            const int got = GetPoint(next.c_str(), ex, ey);
            if (!PointDelivered(got)) {
                ended = true;
                break;
            }
            ended = got != 0;
            // Each line is an undo step of its own.
            engine.BeginCommand();
            if (std::toupper(static_cast<unsigned char>(cursor.SnapLetter())) == 'T')
                tangential = true;
            else
                cadResetRubberBand(m_window);
            double fx = cursor.AnchorX(), fy = cursor.AnchorY();
            const double pickedX = ex, pickedY = ey;
            if (cadResolveTangentSnap(fx, fy, ex, ey) != 0) {
                cadWarningBox(m_window.HostWindow().m_hWnd, "Tangent or Perp Snap invalid");
                if (chained) {
                    ended = true;
                    break;
                }
                cadResetRubberBand(m_window);
                snaps.Restart();
                snaps.SetSecondPick();
                break;
            }
            // The cursor follows a corrected end unless a macro or typed-ahead text gives the points.
            if (!cadMacroState().InputPending() && (ex != pickedX || ey != pickedY)) {
                m_window.SetCursorPosition(ex, ey);
                JumpToCursor();
            }
            AddLine(fx, fy, ex, ey);
            ++added;
            snaps.Restart();
            snaps.SetSecondPick();
            tangential = false;
            cursor.SetAnchor(ex, ey);
            if (!chained)
                break;
            cursor.SetRubberLine();
            more = cadMacroState().PointFollows();
        }
    }
    // Points still to come keep the screen as it is; otherwise the figure goes.
    if (more)
        cursor.SetRubberOff();
    else
        cadResetRubberBand(m_window);
    snaps.Reset();
    cursor.Set16(CursorLayout::kHold,
                 static_cast<std::int16_t>(cursor.Get16(CursorLayout::kHold) && holdOnEntry));
    return added;
}

bool tInputEngine::PointDelivered(int result) const {
    return result == 0 || result == 4 || (result == 1 && m_typedPointRead);
}
