// Status texts, progress, the legend bar and small services of a CAD window.
#include <cstdio>
#include <fstream>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/input/lock_status.h"
#include "cad/input/object_marks.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_file.h"
#include "cad/window/bar_controls.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"

// Links a CAD window to the frame, bars and dialogs around it. Calls that need the frame test for
// it first, so a window running without one skips the message or the progress display. Settings
// such as the scroll bars live in the drawing's view defaults and are read from there each time,
// while the pen and layer lists are refreshed by message or through the bar controls.
void CCadWindow::gsSetProgress(int done, int total, const char* title) {
    if (cadLibrary().frame == nullptr)
        return;
    // A call with 0 of 0 restarts the step timer and is still passed on. Otherwise 40 of 100 is
    // dropped unless a step is due, while 100 of 100 is passed on regardless.
    if (done == 0 && total == 0) {
        m_progressSteps.Restart();
    } else {
        // The last step always shows: the run ends on it.
        if (done < total && !m_progressSteps.Due())
            return;
        m_progressSteps.Passed();
    }
    cadSetProgress(done, total, title);
}

void CCadWindow::gsShowLegendBar(int show) {
    CWnd* frame = cadLibrary().frame;
    PeekAndPump();
    if (frame != nullptr && frame->m_hWnd != nullptr)
        frame->SendMessage(kCadLegendBarMessage, static_cast<WPARAM>(show), 0);
}

void CCadWindow::gsSetHoldStdPrompt(bool hold) {
    cadLibrary().holdHelpText = hold;
}

void CCadWindow::gsWorldToCad(double x, double y, double* cx, double* cy) {
    // The conversion overwrites x and y in place, so from here on they hold drawing coordinates.
    // Either output pointer may be null when only one value is wanted.
    engine->WorldToDrawing(x, y);
    if (cx != nullptr)
        *cx = x;
    if (cy != nullptr)
        *cy = y;
}

short CCadWindow::gsIsSurveyDrawing(const char* fileName) {
    if (fileName == nullptr)
        return -1;
    std::ifstream file(fileName, std::ios::binary);
    std::uint8_t header[kDrgHeaderLength];
    if (!file || !file.read(reinterpret_cast<char*>(header), sizeof header))
        return -1;
    // One header byte decides: 1 gives 0, and every other value gives 1. The earlier returns of -1
    // cover a null name, a file that cannot be opened and one shorter than the header.
    return header[DrgLayout::kCoordSystem] != 1 ? 1 : 0;
}

void CCadWindow::UpdatePenCombo() {
    if (OutputKind != 0 || cadMacroState().InputPending())
        return;
    if (cadControlBarsInUse()) {
        if (gControl* lineTypes = cadBarControl(tBarControl::LineTypeCombo))
            lineTypes->Refresh();
        cadControlBar().RefreshValues();
    }
    CWnd* frame = cadLibrary().frame;
    if (frame != nullptr && frame->m_hWnd != nullptr)
        frame->SendMessage(kCadPenListMessage, 0, 0);
}

void CCadWindow::SetViewChangeStuff() {
    cadSetCurrentView(this);
    m_input->OnViewChange();
    UpdateLayerCombo();
    UpdatePenCombo();
    cadShowLockStatus(*engine);
}

void CCadWindow::ColorBoxUpdate() {
    if (m_dc) {
        // This has to be found out before the assignment below destroys the old tDC. Afterwards
        // m_currentDC would point at freed memory, and the renderer would go on drawing through
        // it.
        const bool current = m_currentDC == m_dc.get();
        m_dc = std::make_unique<tDC>(&m_backDC, &engine->GetLayerTable(), cadStandardColours.selectionPen);
        if (current) {
            m_currentDC = m_dc.get();
            m_renderer->SetDC(m_currentDC);
        }
        m_viewDirty = true;
    }
    UpdatePenCombo();
}

void CCadWindow::clearwin() {
    if (m_hWnd == nullptr)
        return;
    CClientDC dc(this);
    OnEraseBkgnd(&dc);
}

bool CCadWindow::PointInScrollBar(CPoint point, bool) const {
    if (cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewScrollBars) == 0)
        return false;
    RECT client;
    GetClientRect(&client);
    return point.x > client.right || point.y > client.bottom;
}

std::int32_t cadScrollBarsOnCommand(tDrawingDocument& engine) {
    std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    // A page step of zero or less becomes 20 before the question is asked, so it stays changed
    // even when the question is cancelled.
    if (cadGet<std::int16_t>(view, CCadWindow::kViewPageStep) <= 0)
        cadPut<std::int16_t>(view, CCadWindow::kViewPageStep, 20);
    const std::int16_t previous = cadGet<std::int16_t>(view, CCadWindow::kViewScrollBars);
    std::int16_t on = previous;
    if (engine.Prompts().AskShort("Scroll bars on?", on) == 0)
        cadPut<std::int16_t>(view, CCadWindow::kViewScrollBars, on != 0 ? 1 : 0);
    // Runs after a cancelled question too, and then applies the stored setting again. The caller
    // gets the setting from before the command, not the new one.
    engine.GetViewPort().UpdateScrollBars(cadGet<std::int16_t>(view, CCadWindow::kViewScrollBars) != 0);
    return previous;
}

void cadDisplayMarker(double x, double y, std::int32_t pen, int size, CCadWindow* window) {
    if (window != nullptr)
        cadDrawViewMarker(*window, x, y, pen, size);
}

std::int32_t cadDebugShowClipCommand(tDrawingDocument& engine) {
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr || window->m_hWnd == nullptr)
        return 0;
    CClientDC dc(window);
    RECT clip;
    if (dc.GetClipBox(&clip) == NULLREGION)
        window->GetClientRect(&clip);
    RECT client;
    window->GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.FillSolidRect(&client, RGB(0, 0, 0));
    return 0;
}

std::string CCadWindow::gsAngToMinSec(double degrees, int secondsStep) {
    return cadFormatAngle(Engine(), degrees, secondsStep, false);
}
