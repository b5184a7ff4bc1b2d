#include "cad/input/selection_hook.h"

namespace {

tSelectionHook* gSelection = nullptr;

}  // namespace

void cadSetSelectionHook(tSelectionHook* hook) {
    gSelection = hook;
}

tSelectionHook* cadSelectionHook() {
    return gSelection;
}
