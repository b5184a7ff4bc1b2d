#pragma once
// The further templates in force at a chainage, from the design file's
// superelevation template rows: "chainage,main,further 1,...,further 9".

#include <array>
#include <string>

#include "earthworks/template_application.h"

class INI_LIST;

inline constexpr int kChainageTemplateNameChars = 20;

struct ChainageTemplates {
    // Slot 0 stays empty: the main template is the section's own.
    std::array<std::string, kTemplateListSize> names;
    // The first row whose chainage cannot be read (from 1, as the section
    // walk counts them), 0 when none; such a row is passed over.
    int damagedRow = 0;
    std::string damagedText;
};

// The row in force is the one before the first whose chainage lies beyond
// the given one; a chainage before the first row or at or beyond the last
// has none, and neither has a missing file or section. Names are cut to 20
// characters; a missing field is an empty name.
ChainageTemplates roadChainageTemplates(INI_LIST* designFile, double chainage);
