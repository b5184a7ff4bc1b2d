// The window's switches as the gs API reads and sets them.

#include <cstdio>
#include <utility>

#include "cad/base/all_paths.h"
#include "cad/engine/element_adding.h"
#include "cad/base/drag_state.h"
#include "cad/base/system_settings.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"

namespace {

constexpr const char* kSettingsSection = "SETTINGS";
constexpr const char* kDoneButtonKey = "PopUpDoneButton";

}  // namespace

bool CCadWindow::gsSetCanRedraw(bool on) {
    // The old state is returned, so a caller can switch redrawing off and later restore what was
    // there. Unlike the paper border switch, this does not mark the view dirty.
    return std::exchange(m_renderer->CanRedraw, on);
}

bool CCadWindow::gsGetCanRedraw() const {
    return m_renderer->CanRedraw;
}

bool CCadWindow::gsSetShowPaperBorder(bool on) {
    const bool previous = m_renderer->GetShowPaperBorder();
    m_renderer->SetShowPaperBorder(on);
    // The view is marked dirty even if the setting did not change.
    m_viewDirty = true;
    return previous;
}

bool CCadWindow::gsGetShowPaperBorder() const {
    return m_renderer->GetShowPaperBorder();
}

bool CCadWindow::gsSetDrawBitmapsFirst(bool on) {
    const bool previous = m_renderer->GetDrawBitmapsFirst();
    m_renderer->SetDrawBitmapsFirst(on);
    m_viewDirty = true;
    return previous;
}

bool CCadWindow::gsGetDrawBitmapsFirst() const {
    return m_renderer->GetDrawBitmapsFirst();
}

bool CCadWindow::gsSetNotifyPrimPaint(bool on) {
    // Each element is read into the prim buffer as the list calls read it.
    if (on && !m_renderer->PrimPaintNotice)
        m_renderer->PrimPaintNotice = [this](const std::uint8_t* element, int layer) {
            LoadElement(element, layer);
        };
    return std::exchange(m_renderer->NotifyPrimPaint, on);
}

bool CCadWindow::gsGetNotifyPrimPaint() const {
    return m_renderer->NotifyPrimPaint;
}

bool CCadWindow::gsSetPaintPrim(bool on) {
    return std::exchange(m_renderer->PaintPrim, on);
}

bool CCadWindow::gsGetPaintPrim() const {
    return m_renderer->PaintPrim;
}

bool CCadWindow::gsSetShowHandles(bool on) {
    // The member changes first, then the macro tells the engine; its result is not passed to the
    // caller.
    const bool previous = std::exchange(m_showHandles, on);
    char line[32];
    std::snprintf(line, sizeof line, "#USEHANDLES %d", on ? 1 : 0);
    gsExecuteMacro(line);
    return previous;
}

bool CCadWindow::gsSetShowScrollBars(bool on) {
    // The switch is stored in the drawing's view defaults as a 16-bit number, not in the window.
    // It is read before it is overwritten, and the viewport is then told to show or hide the bars.
    std::uint8_t* view = engine->GetDrawingState().GetViewDefaults();
    const bool previous = cadGet<std::int16_t>(view, kViewScrollBars) != 0;
    cadPut<std::int16_t>(view, kViewScrollBars, on ? 1 : 0);
    engine->GetViewPort().UpdateScrollBars(on);
    return previous;
}

bool CCadWindow::gsGetShowScrollBars() const {
    return cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewScrollBars) != 0;
}

bool CCadWindow::gsSetShowDoneButton(bool on) {
    // The old state comes from the same settings entry that is written next, so it must be read
    // first.
    const bool previous = gsGetShowDoneButton();
    if (INI_LIST* settings = GetAllPaths()->Settings())
        settings->SetInt(kSettingsSection, kDoneButtonKey, on ? 1 : 0);
    // The system settings write it back when saved.
    cadSystemSettings().PopUpDoneButton = on ? 1 : 0;
    return previous;
}

bool CCadWindow::gsGetShowDoneButton() const {
    // A missing settings list or a missing key counts as off.
    INI_LIST* settings = GetAllPaths()->Settings();
    // Only 1 pops the button up.
    return settings != nullptr && settings->GetInt(kSettingsSection, kDoneButtonKey, 0) == 1;
}

long CCadWindow::gsSetGisIDMode(long mode) {
    // The mode is held with the element ids, not in this window, and is narrowed to 32 bits.
    return std::exchange(cadElementIds().gisMode, static_cast<std::int32_t>(mode));
}

long CCadWindow::gsGetGisIDMode() const {
    return cadElementIds().gisMode;
}

int CCadWindow::gsGetDragType() const {
    return cadDragState().mode;
}

bool CCadWindow::gsIsPrinting() const {
    // With no current device context the answer is false.
    return m_currentDC != nullptr && m_currentDC->IsPrinter();
}
