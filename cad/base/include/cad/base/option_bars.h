#pragma once
// The option bars of the prompt area as the commands see them: whether the
// bars are in use, the library-wide option values the bars bind, and the
// calls that show a command's bar and put back the one shown before. The
// window layer, which owns the bar, fills in the calls.

#include <cstdint>

#include "cad/base/cad_export.h"

// The sets a command can show.
enum class tBarSet {
    Default,
    Fillet,
    Trim,
    Chamfer,
    Parallel,
    Mirror,
    Scale,
    Rotate,
    Perimeter,
    Symbol,
};

// What the commands read while their bar is shown; the values keep from one
// command to the next. Lengths are drawing units.
struct tBarOptions {
    int filletUpdateMode = 2;
    int filletTwoPoints = 0;
    double filletRadius = 0;
    int trimUpdateMode = 2;
    int trimTwoPoints = 0;
    int chamferMode = 0;  // 0 second line by a length, 1 by an angle
    double chamferFirstLength = 0;
    double chamferSecondValue = 0;
    double chamferSecondLength = 0;
    double chamferAngle = 45;
    char chamferText[40] = {};
    int parallelMode = 1;  // 0 through a point, 1 at a fixed distance
    double parallelSpacing = 5.0;
    double parallelSpacingInUse = 0.0;
    double parallelLineCount = 1.0;
    int parallelTrim = 1;
    int dottedTracking = 0;
};
CAD_EXPORT tBarOptions& cadBarOptions();
// The fillet, trim and chamfer values as a new CAD window starts them: the
// radius and the chamfer lengths given in drawing units (5 world units).
CAD_EXPORT void cadResetCornerOptions(double fiveWorldUnits);

// The calls the window layer registers once its bar is attached.
struct tOptionBarHost {
    // Shows the set; the set shown before, to give back to Restore.
    void* (*show)(tBarSet set) = nullptr;
    void (*restore)(void* previous) = nullptr;
    // Tells the shown set (codes 1127 to 1129 and the like); its answer.
    int (*notify)(int code, std::intptr_t lParam) = nullptr;
    // Runs the perimeter bar as a modal wait; 1 when a perimeter was accepted.
    int (*runPerimeter)(int tracingMode) = nullptr;
    // Ends any modal run of the bar, as Escape does.
    void (*sendCancel)() = nullptr;
    // Brings the default bar back when another set is shown.
    void (*showDefault)() = nullptr;
    // Gives the bar window the keyboard focus.
    void (*focus)() = nullptr;
    // Enables the bar window again.
    void (*enable)() = nullptr;
};
// Null calls while the bars are not in use.
CAD_EXPORT tOptionBarHost& cadOptionBarHost();
// Whether the host has handed over its prompt window.
CAD_EXPORT bool cadBarsInUse();
CAD_EXPORT void cadSetBarsInUse(bool inUse);

// 1 when the commands must ask their options by prompts: the bars are not in
// use, or a macro or typed-ahead text gives the answers; else 0.
CAD_EXPORT int cadInputPending();

// Shows a command's bar while it runs and the set shown before when it ends;
// does nothing while the options are asked by prompts.
class CAD_EXPORT tShownBar {
public:
    explicit tShownBar(tBarSet set);
    ~tShownBar();
    tShownBar(const tShownBar&) = delete;
    tShownBar& operator=(const tShownBar&) = delete;
    bool Shown() const { return m_shown; }

private:
    void* m_previous = nullptr;
    bool m_shown = false;
};

// What the prompt-area bars know of the input under way; an input cancel
// clears both.
struct tBarInput {
    int commandLineFocus = 0;  // the command line (or the bar) has the keyboard focus
    int promptResult = 0;      // the prompt bar's answer: 1 accepted, -1 cancelled
};
CAD_EXPORT tBarInput& cadBarInput();

// What a drag tells the shown bar: the two scale ratios, and the rotation's
// cosine, sine and angle in degrees (LParam points to the doubles).
inline constexpr int kBarScaling = 1127;
inline constexpr int kBarSymbolDrag = 1128;
inline constexpr int kBarRotating = 1129;

// Tells the shown bar, when there is one; 0 otherwise.
CAD_EXPORT int cadNotifyBar(int code, std::intptr_t lParam);
