#include "vertical/vertical_alignment.h"

VerticalEditState& verticalState() {
    static VerticalEditState state;
    return state;
}

const char* CVerticalAlignment::SideName(int side) { return side == 1 ? "RHS" : "Single/LHS"; }
