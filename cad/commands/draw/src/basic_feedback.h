#pragma once
// What the basic element commands share about input: the cursor record of
// the engine, the rubber band of its window, the tangent-snap letter held
// back for a first click, and whether the user (not a macro) gives the points.

#include <cstdint>
#include <string>

#include "cad/input/cursor.h"

class tCadEngine;

// The cursor record of the engine (its window's cursor when it has one).
tCursor cadBasicCursor(tCadEngine& engine);
// True while neither a macro nor typed-ahead text answers the prompts.
bool cadBasicInteractive();
// True while the undo step a command opens is recorded (interactive, or the
// macro-undo switch on).
bool cadBasicUndoRecorded();
// The band takes a shape anchored at (ax, ay); on a window the old figure is
// erased and the new one drawn while the user gives the points.
void cadBasicSetBand(tCadEngine& engine, std::int16_t shape, double ax, double ay);
void cadBasicEraseBand(tCadEngine& engine);
// The current view draws on the current layer.
void cadBasicDrawOnCurrentLayer(tCadEngine& engine);

// The tangent snap means nothing for a centre or a first point on a circle:
// while the letter is 'T' the prompt says so and the click is free.
class tTangentSuspension {
public:
    tTangentSuspension(tCadEngine& engine, const char* suffix) : m_engine(engine), m_suffix(suffix) {}
    // Before a first click: a 'T' in force gives way to the letter kept from
    // the last first click ('F' at first) and the prompt takes the suffix.
    void Suspend();
    std::string Prompt(const char* prompt) const;
    // After the first click: the letter in force is kept and 'T' comes back.
    void Resume();
    // 'T' again at the end of a command that suspended it.
    void RestoreTangent();
    bool Suspended() const { return m_suspended; }

private:
    tCadEngine& m_engine;
    const char* m_suffix;
    bool m_suspended = false;
    char m_kept = 'F';
};
