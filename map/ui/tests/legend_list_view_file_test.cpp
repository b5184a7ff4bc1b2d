// The draw order a drag in the legend list window gives, kept in the theme
// view file as the project closes and read back as it opens again.
#include <gtest/gtest.h>

#include <sstream>

#include "legend_list_fixture.h"
#include "registry_fixture.h"

namespace {

class LegendListViewFile : public RegistryTest {
protected:
    static CLegendListWnd& List() {
        auto* list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (UI_ELEMENT* e = List().GetRows()->First(); e != nullptr; e = e->Next())
            names.push_back(static_cast<CThemeWidgets*>(e)->Theme->Name);
        return names;
    }
    // The file's first two columns, row by row after its header.
    std::vector<std::string> ViewRows() const {
        std::istringstream file(UserText(ViewFile()));
        std::string line;
        std::getline(file, line);
        std::vector<std::string> rows;
        while (std::getline(file, line)) {
            const auto second = line.find(',', line.find(',') + 1);
            rows.push_back(line.substr(0, second));
        }
        return rows;
    }
};

TEST_F(LegendListViewFile, TheDraggedDrawOrderIsKeptInTheViewFileAndComesBack) {
    OpenProject(Registered("Parcels", 2) + Registered("Roads", 1) + Registered("Wells", 0));
    Database().LoadThemes();
    Database().UpdateLegendDisplay();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Parcels", "Roads", "Wells"}));

    // Rows of 60 pixels from y 5: Wells to the top, then Parcels after Roads.
    SendDrag(List(), {70, 150}, {70, 2});
    SendDrag(List(), {70, 90}, {70, 150});
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Wells", "Roads", "Parcels"}));

    Reopen();
    EXPECT_EQ(ViewRows(), (std::vector<std::string>{"0,Wells", "1,Roads", "2,Parcels"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Wells", "Roads", "Parcels"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    Database().UpdateLegendDisplay();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Wells", "Roads", "Parcels"}));
}

}  // namespace
