/*
 * Keeps one active and one fallback selection hook as plain pointers; while the active one is
 * null, callers get the fallback.
 */
#include "cad/input/selection_hook.h"

namespace {

tSelectionHook* gSelection = nullptr;
tSelectionHook* gDefaultSelection = nullptr;

}  // namespace

void cadSetSelectionHook(tSelectionHook* hook) {
    gSelection = hook;
}

tSelectionHook* cadSelectionHook() {
    return gSelection != nullptr ? gSelection : gDefaultSelection;
}

void cadSetDefaultSelectionHook(tSelectionHook* hook) {
    gDefaultSelection = hook;
}
