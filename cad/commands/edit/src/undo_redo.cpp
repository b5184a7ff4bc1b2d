/*
 * Undo and redo share one routine that takes a step from one of the engine's two lists and is
 * handed the other as its counterpart, so the two commands differ only in list order and in the
 * text shown when there is nothing to restore. After a restore the rubber line, the handles and
 * the view are brought into line with the drawing. The commands are registered by name at the end.
 */
#include "cad/edit/undo_redo.h"

#include "cad/base/cad_library.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/polyline_records.h"
#include "cad/store/undo_stack.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

void ShowEmpty(const char* text) {
    CWnd* main = AfxGetMainWnd();
    MessageBox(main != nullptr ? main->GetSafeHwnd() : nullptr, text, "Message", MB_OK);
}

// Returns -1 with a message when the list is empty, before the wait cursor or any dirty flag is
// set; otherwise 0.
std::int32_t Restore(tCadEngine& engine, tUndoList& from, tUndoList& to, const char* empty) {
    if (from.IsEmpty()) {
        ShowEmpty(empty);
        return -1;
    }
    cadSetWaitCursor(true);
    tCadView* view = cadViewOf(engine);
    // No hatch perimeter is entered on a control bar here, so a restored
    // hatched object being built is closed.
    tUndoRestore result;
    cadRestoreUndoStep(engine, from, to, true, result);
    if (result.currentRestored && view != nullptr) {
        tCursor& cursor = view->Cursor();
        // A rubber line must start from the end of the restored current object, not from a point
        // the step has changed. Without an end point the anchor stays.
        double x = 0, y = 0;
        if (cursor.RubberShape() == kRubberLine &&
            cadObjectEndPoint(engine.GetVirtualDrawing().CurrentObject(), x, y) == 1)
            cursor.SetAnchor(x, y);
    }
    // The restored copies bring their marks back: count them, handles left hidden.
    cadUpdateHandles(engine, -1);
    engine.SetDataDirty(true);
    if (view != nullptr) {
        view->SetDataDirty(true);
        view->SetViewDirty();
        view->Refresh();
    }
    cadSetWaitCursor(false);
    return 0;
}

}  // namespace

std::int32_t cadUndo(tCadEngine& engine) {
    tUndoStack& stack = engine.UndoStack();
    return Restore(engine, stack.undo, stack.redo, "Undo is empty");
}

std::int32_t cadRedo(tCadEngine& engine) {
    tUndoStack& stack = engine.UndoStack();
    return Restore(engine, stack.redo, stack.undo, "Redo is empty");
}

namespace {

const tVerbRegistration kUndoVerbs{
    {"UNDO", cadUndo},
    {"REDO", cadRedo},
};

}  // namespace
