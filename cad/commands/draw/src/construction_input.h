#pragma once
// What the construction-geometry commands share about input: the tangent
// snap letter set aside, lengths typed in world units, and the offsets of
// the geometry records.

#include <string>

#include "basic_feedback.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"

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
