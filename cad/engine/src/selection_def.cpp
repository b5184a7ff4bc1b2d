#include "cad/engine/selection_def.h"

void tSelectionDef::Reset() {
    m_values.fill(0);
    for (int v = kAllKinds; v <= kAllText; ++v)
        m_values[static_cast<std::size_t>(v)] = 1;
    m_values[kAllProperties] = 1;
    m_values[kHatchAndNonHatch] = 1;
    m_fragment.clear();
}
