// One object's selected flag flipped, and every flag inverted, in the
// theme's object table: each object's class stays.

#include <gtest/gtest.h>

#include "map/themes/legend.h"
#include "selection_fixture.h"
#include "selection_flips.h"

namespace {

using SelectionFlips = SelectionTest;

std::string FlipEntries(const CTheme& theme) {
    std::string text;
    for (const int id : {1, 2, 7, 8}) {
        const auto found = theme.Legend->ObjectEntries.find(id);
        text += std::to_string(id) + (found == theme.Legend->ObjectEntries.end()
                                          ? ":none "
                                          : ":" + std::to_string(found->second.Index) + "/" +
                                                std::to_string(found->second.Selected) + " ");
    }
    return text;
}

TEST_F(SelectionFlips, FlipsKeepTheClassAndInvertingLeavesUnseenObjectsUnselected) {
    OpenParcels("GG_ID INTEGER", "INSERT INTO Parcels_Atr VALUES (1);");
    auto& entries = Parcels().Legend->ObjectEntries;
    entries.clear();
    entries[1] = ItemSelector{2, 1};
    entries[2] = ItemSelector{3, 0};
    mapFlipObjectSelected(Parcels(), 1);
    mapFlipObjectSelected(Parcels(), 7);  // not met before: in, unselected, then flipped
    EXPECT_EQ(FlipEntries(Parcels()), "1:2/0 2:3/0 7:0/1 8:none ");
    mapInvertSelection(Parcels());
    EXPECT_EQ(FlipEntries(Parcels()), "1:2/1 2:3/1 7:0/0 8:none ");
}

}  // namespace
