#pragma once
// What the construction-geometry commands share about input: the tangent
// snap letter set aside, lengths typed in world units, and the offsets of
// the geometry records.

#include <string>

#include "basic_feedback.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_input.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "platform/ui/wnd.h"

inline constexpr int kGeometryLineType = 52, kGeometryCircleType = 53;

// A tangent snap has no meaning for these commands: 'T' gives way to 'F'
// for good.
inline void cadDropTangentSnap(tCadEngine& engine) {
    tCursor cursor = cadBasicCursor(engine);
    if (cursor.SnapLetter() == 'T')
        cursor.SetSnapLetter('F');
}

// 'T' gives way to 'F' while a command runs and comes back when it ends;
// the prompts say so meanwhile.
class tTangentHold {
public:
    explicit tTangentHold(tCadEngine& engine) : m_engine(engine) {
        tCursor cursor = cadBasicCursor(engine);
        m_held = cursor.SnapLetter() == 'T';
        if (m_held)
            cursor.SetSnapLetter('F');
    }
    ~tTangentHold() {
        if (m_held)
            cadBasicCursor(m_engine).SetSnapLetter('T');
    }
    tTangentHold(const tTangentHold&) = delete;
    tTangentHold& operator=(const tTangentHold&) = delete;
    std::string Prompt(const char* prompt) const {
        return m_held ? std::string(prompt) + " (Tangent Snap suspended)" : std::string(prompt);
    }

private:
    tCadEngine& m_engine;
    bool m_held = false;
};

// A length typed in world units (the value proposed and kept in world
// units), in drawing units; false when cancelled.
inline bool cadAskWorldLength(tCadEngine& engine, const char* prompt, double& kept, double& drawing) {
    const int result = engine.Commands().Prompts().AskDistanceResult(prompt, kept);
    if (result != 0 && result != 1)  // 1: a compiled macro's answer
        return false;
    drawing = engine.WorldToDrawingLength(kept);
    return true;
}

// The snap state's free-tangent mode, on while a tangent command runs.
class tFreeTangent {
public:
    tFreeTangent() { cadSnapState().SetMode(1); }
    ~tFreeTangent() { cadSnapState().SetMode(0); }
    tFreeTangent(const tFreeTangent&) = delete;
    tFreeTangent& operator=(const tFreeTangent&) = delete;
};

// The cursor moves by the correction a snap made to the point just given,
// unless a macro or typed-ahead text gives the points.
inline void cadFollowSnapCorrection(tCadEngine& engine, double dx, double dy) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr || !cadBasicInteractive() || (dx == 0 && dy == 0))
        return;
    tCursor& cursor = view->Cursor();
    view->SetCursorPosition(cursor.X() + dx, cursor.Y() + dy);
    view->Input().JumpToCursor();
}

inline void cadSnapInvalid(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    cadWarningBox(view != nullptr ? view->HostWindow().m_hWnd : nullptr, "Tangent or Perp Snap invalid");
}
