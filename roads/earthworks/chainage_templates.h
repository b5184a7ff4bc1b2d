#pragma once
// The further templates in force at a chainage, from the design file's
// superelevation template rows: "chainage,main,further 1,...,further 9".

#include <array>
#include <string>
#include <vector>

#include "earthworks/template_application.h"

class INI_LIST;

inline constexpr int kChainageTemplateNameChars = 20;

using ChainageTemplateNames = std::array<std::string, kTemplateListSize>;

struct ChainageTemplateRow {
    double chainage = 0;
    // Slot 0 stays empty: the main template is the section's own. Names
    // are cut to 20 characters; a missing field is an empty name.
    ChainageTemplateNames names;
};

struct ChainageTemplateRows {
    std::vector<ChainageTemplateRow> rows;  // in the file's order
    // The first row whose chainage cannot be read (from 1, as the section
    // walk counts them), 0 when none; such a row is passed over.
    int damagedRow = 0;
    std::string damagedText;
};

// The section's readable rows; none for a missing file or section.
ChainageTemplateRows roadReadChainageTemplateRows(INI_LIST* designFile);
// The row in force is the one before the first whose chainage lies beyond
// the given one; a chainage before the first row or at or beyond the last
// has none.
ChainageTemplateNames roadChainageTemplatesAt(const ChainageTemplateRows& rows, double chainage);
