/*
 * Keeps the option bars' shared settings, input and host callbacks, each as one static object made
 * on first use. Bars work through the callbacks in the host, and a callback left null is skipped.
 * A tShownBar shows a bar set for the length of a scope and puts the previous one back at its end.
 */
#include "cad/base/option_bars.h"

#include "cad/base/macro_state.h"

namespace {

bool& InUse() {
    static bool inUse = false;
    return inUse;
}

}  // namespace

tBarOptions& cadBarOptions() {
    static tBarOptions options;
    return options;
}

// Lengths and the radius start from the caller's size instead of the defaults in tBarOptions;
// options not named here keep their values.
void cadResetCornerOptions(double fiveWorldUnits) {
    tBarOptions& o = cadBarOptions();
    const tBarOptions start;
    o.filletUpdateMode = start.filletUpdateMode;
    o.filletTwoPoints = start.filletTwoPoints;
    o.filletRadius = fiveWorldUnits;
    o.trimUpdateMode = start.trimUpdateMode;
    o.trimTwoPoints = start.trimTwoPoints;
    o.chamferMode = start.chamferMode;
    o.chamferFirstLength = fiveWorldUnits;
    o.chamferSecondValue = fiveWorldUnits;
    o.chamferSecondLength = fiveWorldUnits;
    o.chamferAngle = start.chamferAngle;
    o.chamferText[0] = '\0';
}

tOptionBarHost& cadOptionBarHost() {
    static tOptionBarHost host;
    return host;
}

bool cadBarsInUse() {
    return InUse();
}

void cadSetBarsInUse(bool inUse) {
    InUse() = inUse;
}

int cadInputPending() {
    // Bars that are not in use count as pending input, which keeps tShownBar from showing
    // anything.
    if (!InUse())
        return 1;
    return cadMacroState().InputPending() ? 1 : 0;
}

tShownBar::tShownBar(tBarSet set) {
    tOptionBarHost& host = cadOptionBarHost();
    if (cadInputPending() != 0 || host.show == nullptr)
        return;
    m_previous = host.show(set);
    m_shown = true;
}

tShownBar::~tShownBar() {
    tOptionBarHost& host = cadOptionBarHost();
    // A bar that was not shown has no previous set to restore.
    if (m_shown && host.restore != nullptr)
        host.restore(m_previous);
}

int cadNotifyBar(int code, std::intptr_t lParam) {
    tOptionBarHost& host = cadOptionBarHost();
    return host.notify != nullptr ? host.notify(code, lParam) : 0;
}

tBarInput& cadBarInput() {
    static tBarInput input;
    return input;
}
