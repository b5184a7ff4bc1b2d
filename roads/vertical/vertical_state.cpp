#include "vertical/vertical_alignment.h"

#include "database/points/database_utilities.h"
#include "shell/module_values.h"

VerticalEditState& verticalState() {
    static VerticalEditState state;
    return state;
}

bool verticalChanged() {
    return verticalState().changed != 0 || roadModules().vertical.changed != 0;
}

void verticalClearChanged() {
    verticalState().changed = 0;
    roadModules().vertical.changed = 0;
}

const char* CVerticalAlignment::SideName(int side) { return side == 1 ? "RHS" : "Single/LHS"; }

INI_LIST* CVerticalAlignment::DesignFile() const {
    return m_designFile ? dbfGetDesFile() : nullptr;
}
