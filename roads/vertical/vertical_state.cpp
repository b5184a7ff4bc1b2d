#include "vertical/vertical_alignment.h"

#include "database/points/database_utilities.h"

VerticalEditState& verticalState() {
    static VerticalEditState state;
    return state;
}

const char* CVerticalAlignment::SideName(int side) { return side == 1 ? "RHS" : "Single/LHS"; }

INI_LIST* CVerticalAlignment::DesignFile() const {
    return m_designFile ? dbfGetDesFile() : nullptr;
}
