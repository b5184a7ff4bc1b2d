/*
 * Gives the layer fields' captions and tool tips in one compile-time table, indexed by field
 * number, for the dialogs that offer those fields.
 */
#pragma once
// The layer fields as the layer field and transfer dialogs name them, in
// field order, with the tool tip each option shows.

#include <array>

#include "index/index_record_fields.h"

struct LayerFieldText {
    const char* caption;
    const char* tip;
};

// The order is part of the meaning: the index becomes the button's offset and the field number
// kept in the settings. Entry 5, for example, is button 1177 + 5 = 1182 in the layer field dialog.
// An entry too many would not compile, but one too few would leave null texts at the end.
inline constexpr std::array<LayerFieldText, kLayerFields> kLayerFieldTexts{{
    {"Area indicator", "Select this option to alter the Area indicator flag (see VUROR Ereverare)"},
    {"Template number", "Select this option to alter the template number"},
    {"User code", "Select this option to alter the user code"},
    {"Batter flag", "Select this option to alter the batter flag (1 or 0)"},
    {"Left cut slope", "Select this option to alter the Left cut slope"},
    {"Left fill slope", "Select this option to alter the Left fill slope"},
    {"Right cut slope", "Select this option to alter the Right cut slope"},
    {"Right fill slope", "Select this option to alter the Right fill slope"},
    {"Min. left cut offset", "Select this option to alter the Minimum left cut offset"},
    {"Min. left fill offset", "Select this option to alter the Minimum left fill offset"},
    {"Min. right cut offset", "Select this option to alter the Minimum right cut offset"},
    {"Min. right fill offset", "Select this option to alter the Minimum right fill offset"},
}};
