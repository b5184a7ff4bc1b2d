// GISTHEMEVLKTRANSFORM over a real project on the Cape datum's Lo 29 system:
// the themes' new Lo coordinates against PROJ's cs2cs (Cape to WGS 84 by
// EPSG:1128, then Hartebeesthoek94 / Lo29), rows and themes the
// transformation does not serve left as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "map/analysis/theme_transform.h"
#include "theme_transform_fixture.h"

namespace {

const MapProjectFiles::Keys kCapeLo29 = {
    {"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "49"}, {"PrimeMeridian", "29"}};

class VlkTransform : public ThemeTransformTest {
protected:
    // Map units are the Lo system's y (west) and x (south). Stands in
    // Gauteng; a border line from 22.4 degrees south, inside the operation's
    // area, to 21.7, beyond it; a theme near Bulawayo, where only a ballpark
    // serves.
    void OpenThemes() {
        Open(ThemeTables("Stands") + ThemeTables("Border") + ThemeTables("North") +
                 Object("Stands", 1, 100123.678, 2876983.267,
                        {100100.5, 2876900.25, 100200.75, 2877000.5, 100150.0, 2877100.0}) +
                 Object("Stands", 2, -35987.12, 2905430.5,
                        {-36000.0, 2905400.0, -35900.25, 2905500.75, -36100.5, 2905600.0}) +
                 Object("Stands", 3, 57211.905, 2846712.338, {57211.905, 2846712.338}) +
                 Object("Border", 1, -15000.25, 2478000.5, {-15000.25, 2478000.5, 0.0, 2400000.0}) +
                 Object("North", 1, 10000.0, 2200000.0, {10000.0, 2200000.0, -10000.0, 2220000.0}),
             {{"Stands", 2}, {"Border", 1}, {"North", 0}});
        for (const char* theme : {"Stands", "Border", "North"})
            m_before[theme] = Rows(theme);
    }

    // cs2cs over the rows' points (latitude, longitude), through each pair
    // of systems in turn: per row its last pair of values.
    std::vector<std::pair<double, double>> Cs2cs(
        const std::vector<tRow>& rows, const std::vector<std::pair<std::string, std::string>>& steps) {
        const std::string input = m_folder.string() + "/cs2cs_input.txt";
        {
            std::ofstream in(input);
            in.precision(17);
            for (const tRow& row : rows)
                in << row.latitude << " " << row.longitude << "\n";
        }
        std::string command =
            "cs2cs -f %.12f " + steps[0].first + " " + steps[0].second + " < '" + input + "'";
        for (std::size_t i = 1; i < steps.size(); ++i)
            command += " | cs2cs -f %.12f " + steps[i].first + " " + steps[i].second;
        std::istringstream text(CommandOutput(command));
        std::vector<std::pair<double, double>> points;
        for (std::string line; std::getline(text, line);) {
            std::pair<double, double> p;
            if (std::istringstream(line) >> p.first >> p.second)
                points.push_back(p);
        }
        return points;
    }
    // The rows' points on the Cape datum's Lo 29 system (y, x), as PROJ has them.
    std::vector<std::pair<double, double>> CapeLo29(const std::vector<tRow>& rows) {
        return Cs2cs(rows, {{"EPSG:4222", "EPSG:22289"}});
    }

    void ExpectUnchanged(const std::string& theme) {
        const std::vector<tRow> after = Rows(theme);
        ASSERT_EQ(after.size(), m_before[theme].size()) << theme;
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].longitude, m_before[theme][i].longitude) << theme << " row " << i;
            EXPECT_EQ(after[i].latitude, m_before[theme][i].latitude) << theme << " row " << i;
        }
    }

    std::map<std::string, std::vector<tRow>> m_before;
};

}  // namespace

TEST_F(VlkTransform, EveryRowOfAServedThemeTakesItsWgs84LoCoordinatesAsCs2csGivesThem) {
    Settings(kCapeLo29);
    OpenThemes();
    // What cs2cs makes of the stored points: Cape to WGS 84, then the Lo 29
    // system on it (WGS 84 and Hartebeesthoek94 are one here).
    const std::vector<std::pair<double, double>> expected =
        Cs2cs(m_before["Stands"], {{"EPSG:4222", "EPSG:4326"}, {"EPSG:4148", "EPSG:2053"}});
    ASSERT_EQ(expected.size(), m_before["Stands"].size());
    Choose({"Stands", "Border", "North"});
    Run(mapThemeVLKTransform);
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());

    // Each stored point, read on the project's own system, stands where
    // WGS 84 puts it: the grid moved by some 3 m, to the millimetre.
    const std::vector<std::pair<double, double>> moved = CapeLo29(Rows("Stands"));
    ASSERT_EQ(moved.size(), expected.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_NEAR(moved[i].first, expected[i].first, 0.001) << i;
        EXPECT_NEAR(moved[i].second, expected[i].second, 0.001) << i;
    }
    const std::vector<std::pair<double, double>> before = CapeLo29(m_before["Stands"]);
    EXPECT_GT(std::hypot(moved[0].first - before[0].first, moved[0].second - before[0].second), 1.0);

    // The border's rows inside the operation's area move, its row beyond stays.
    const std::vector<tRow> border = Rows("Border");
    ASSERT_EQ(border.size(), 3u);
    const std::vector<std::pair<double, double>> borderExpected =
        Cs2cs(m_before["Border"], {{"EPSG:4222", "EPSG:4326"}, {"EPSG:4148", "EPSG:2053"}});
    const std::vector<std::pair<double, double>> borderMoved = CapeLo29(border);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_NEAR(borderMoved[i].first, borderExpected[i].first, 0.001) << i;
        EXPECT_NEAR(borderMoved[i].second, borderExpected[i].second, 0.001) << i;
    }
    EXPECT_EQ(border[2].longitude, m_before["Border"][2].longitude);
    EXPECT_EQ(border[2].latitude, m_before["Border"][2].latitude);
    // Only a ballpark serves the north: passed over without a word.
    ExpectUnchanged("North");
}

TEST_F(VlkTransform, WithoutAProjectionToMoveFromTheTransformCannotBeSetUpAndNothingMoves) {
    Settings({{"Hemisphere", "0"}, {"Projection", "-1"}, {"Datum", "49"}, {"PrimeMeridian", "29"}});
    OpenThemes();
    Choose({"Stands"});
    Run(mapThemeVLKTransform);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: Unable to initialise the transform"});
    ExpectUnchanged("Stands");
}

TEST_F(VlkTransform, OnWgs84AlreadyThePointsKeepTheirPlaces) {
    Settings({{"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "186"}, {"PrimeMeridian", "29"}});
    OpenThemes();
    Choose({"Stands"});
    Run(mapThemeVLKTransform);
    EXPECT_TRUE(Boxes().empty());
    const std::vector<tRow> after = Rows("Stands");
    ASSERT_EQ(after.size(), m_before["Stands"].size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto [x, y] = Map(after[i]);
        const auto [x0, y0] = Map(m_before["Stands"][i]);
        EXPECT_NEAR(x, x0, 1e-6) << i;
        EXPECT_NEAR(y, y0, 1e-6) << i;
    }
}
