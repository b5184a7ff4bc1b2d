/*
 * Resets the selection filter and keeps its text fragment in upper case, cut to kMaxFragment.
 */
#include "cad/engine/selection_def.h"

#include <cctype>

void tSelectionDef::Reset() {
    m_values.fill(0);
    // Relies on the values from kAllKinds to kAllText being consecutive.
    for (int v = kAllKinds; v <= kAllText; ++v)
        m_values[static_cast<std::size_t>(v)] = 1;
    m_values[kAllProperties] = 1;
    m_values[kHatchAndNonHatch] = 1;
    m_fragment.clear();
}

void tSelectionDef::SetFragment(const std::string& text) {
    m_fragment = text.substr(0, kMaxFragment);
    // toupper needs a non-negative value, hence the unsigned char.
    for (char& c : m_fragment)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
