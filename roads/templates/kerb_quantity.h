#pragma once
// A kerb quantity as a listing sums it (one per quantity line of a kerb,
// line 0, the total length, included), and a kerb found by its name among
// the road's kerb libraries.

#include <string>

#include "core/ui_list.h"

class CKerbQuantity : public UI_ELEMENT {
public:
    // line: "type,formula,description,factor" as a kerb library stores it;
    // the formula serves the kerb editor only and is not kept.
    CKerbQuantity(int kerbIndex, const std::string& line);

    int m_kerbIndex;
    double m_total = 0;  // length times factor, summed by the listing
    double m_factor;
    int m_type;  // 0 volume, 1 area, 2 linear
    std::string m_description;
};

// The kerb index of the first kerb of exactly that name, the libraries
// walked in their order, each from its base while names are read (at most
// 100); 0 when none.
int roadFindKerbByName(UI_LIST* groups, const std::string& name);
