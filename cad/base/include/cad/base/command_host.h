#pragma once
// What command dispatch asks of the window that shows an engine: its input
// step and hooked input function, its redraw loop, its standard prompt, the
// floating Done button. An engine without a window uses the defaults, which
// have no input step, function or redraw running; only an engine shown in a
// window gets automatic backups after its verbs.

#include "cad/base/cad_export.h"

class CAD_EXPORT tCommandHost {
public:
    virtual ~tCommandHost() = default;
    // Cancels the current input step; true when one was active.
    virtual bool CancelInput() { return false; }
    // True while an input function is hooked and not suspended.
    virtual bool GetFunctionActive() { return false; }
    virtual void SuspendFunc() {}
    virtual void EndFunc() {}
    virtual void ResumeFunc() {}
    // True while the full redraw loop runs.
    virtual bool RedrawRunning() { return false; }
    virtual const char* StandardPrompt() { return ""; }
    // While off, the prompts shown are not recorded as the standard prompt
    // (a "#" verb runs inside another command); the previous setting.
    virtual bool SetRecordPrompts(bool /*on*/) { return true; }
    virtual void HideDoneButton() {}
    // Draws (true) or erases (false) the cursor cross at the cursor position;
    // nothing when it is already so.
    virtual void ShowCursorCross(bool /*show*/) {}
    // True while a library runs an interruptible loop (a key press breaks it).
    virtual bool LoopFlag() { return false; }
    virtual void SetLoopFlag(bool /*on*/) {}
    // Ends the break the window was asked for (Escape, or a menu command
    // abandoning the one that ran): a new command starts without it.
    virtual void ClearBreak() {}
    // The layer box follows the layer table again (after a text macro).
    virtual void UpdateLayerCombo() {}
};
