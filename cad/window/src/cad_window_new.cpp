// A CAD window cleared to a new drawing.
#include "cad/base/cad_library.h"
#include "cad/file/drawing_clear.h"
#include "cad/input/cursor.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/cad_window.h"

// Replaces the window's drawing with an empty one in place: ClearToNewDrawing may ask about
// saving, resets the state, then makes this view current and redraws it. A handler registered
// during static initialisation lets engine-level commands take the same path without the question.
void CCadWindow::ResetState() {
    ForgetDrawingPointers();
    engine->DeleteDrawingObjects();
    engine->CreateDrawingObjects();
    m_cursor = std::make_unique<tCursor>(engine->GetPrototype(kRecCursor));
    m_cursor->Reset();
    m_initialised = false;
    engine->SetDataDirty(false);
    m_viewDirty = true;
}

int CCadWindow::ClearToNewDrawing(bool ask) {
    // A non-zero result from the prompt returns here, before anything has been reset.
    if (ask && SavePromptOnClosing(false) != 0)
        return -1;
    ResetState();
    cadSetCurrentView(this);
    cadPut<std::int16_t>(engine->GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kSymbol, 0);
    SetupPlot();
    OnInitialUpdate();
    Refresh();
    return 0;
}

namespace {

// The commands that clear a drawing clear its window.
const bool clearerRegistered = [] {
    cadSetDrawingClearer([](tCadEngine& engine) {
        auto* window = dynamic_cast<CCadWindow*>(cadViewOf(engine));
        if (window == nullptr)
            return false;
        window->ClearToNewDrawing(false);
        return true;
    });
    return true;
}();

}  // namespace
