// Width, size and symbol ramps over a theme's classes, each followed by the
// classification of the theme's objects in a real project.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"
#include "theme_fixture.h"

namespace {

// A test can run several ramps over one project: the database is opened once, while each OpenRoads
// call puts a new theme in place of the last, so no class of an earlier case is left. The ramp
// calls classify the objects as well, and Widths and ObjectClasses read both results from the
// legend.
class LegendSizeRampTest : public ThemeDatabaseTest {
protected:
    // A theme "Roads" of the kind over Roads_Atr, whose objects 1 to 5 have
    // Lanes 1 to 5, with one class per lower bound.
    void OpenRoads(int type, const std::vector<std::string>& bounds) {
        // The tables may be created once per test only. The Themes row therefore keeps the type of
        // the first call; a later call with another type changes just the theme object.
        if (!m_open) {
            OpenProject(CoordTable("Roads_Crd") + ThemeRow("Roads", type, "Roads_Crd", "Roads_Atr") +
                        "CREATE TABLE Roads_Atr (GG_ID LONG, Lanes DOUBLE);"
                        "INSERT INTO Roads_Atr VALUES (1, 1), (2, 2), (3, 3), (4, 4), (5, 5);");
            m_open = true;
        }
        m_theme = NewTheme(type, "Roads");
        m_theme->KeyName = "GG_ID";
        for (const std::string& bound : bounds) {
            // CreateColour appends, so back() is the entry just made. The default entry stays at 0
            // and the first bound becomes class 1.
            Legend().CreateColour(0, 0.8, 0.5);
            Legend().Entries.back()->FieldValue = bound;
        }
    }
    CLegend& Legend() { return *m_theme->Legend; }
    std::vector<float> Widths() {
        std::vector<float> widths;
        for (std::size_t i = 1; i < Legend().Entries.size(); ++i) {
            widths.push_back(Legend().Entries[i]->Width_Size);
        }
        return widths;
    }
    // The entry of each object 1 to 5.
    std::vector<int> ObjectClasses() {
        std::vector<int> classes;
        for (int id = 1; id <= 5; ++id) {
            // The count is checked first because operator[] would add an entry for an object that
            // has none. Such an object is reported as -1.
            classes.push_back(Legend().ObjectEntries.count(id) != 0 ? Legend().ObjectEntries[id].Index : -1);
        }
        return classes;
    }

    std::unique_ptr<CTheme> m_theme;
    bool m_open = false;
};

}  // namespace

TEST_F(LegendSizeRampTest, LineWidthsFromZeroToTenRunOverSixAndOverFourClassesToOneDecimal) {
    const struct {
        std::vector<std::string> bounds;
        std::vector<float> widths;
        std::vector<int> classes;
    } cases[] = {
        {{"0", "1", "2", "3", "4", "5"}, {0, 2, 4, 6, 8, 10}, {2, 3, 4, 5, 6}},
        {{"0", "2", "3", "5"}, {0, 3.3f, 6.7f, 10}, {1, 2, 3, 3, 4}},
    };
    // Over four classes the step is 10 / 3, so 3.33 and 6.67 become 3.3 and 6.7. A value equal to
    // a bound belongs to the class starting there: with bounds 0, 2, 3 and 5, Lanes 1 falls in
    // class 1, 2 in class 2, 3 and 4 in class 3, and 5 in class 4.
    for (const auto& c : cases) {
        OpenRoads(kLineTheme, c.bounds);
        Legend().GenerateSizeRamp(0, 10, "Lanes", static_cast<int>(c.bounds.size()), 0, 10);
        EXPECT_EQ(Widths(), c.widths) << c.bounds.size();
        EXPECT_EQ(Legend().Modified, 1);
        // Then the objects were classified by the bounds.
        EXPECT_EQ(ObjectClasses(), c.classes) << c.bounds.size();
    }
}

TEST_F(LegendSizeRampTest, SymbolsFrom168To182OverFiveClassesRoundHalvesUpWithANewFontEach) {
    OpenRoads(kPointTheme, {"1", "2", "3", "4", "5"});
    CLegend& legend = Legend();
    // A font shared with another entry is left to its owner.
    CFont* shared = legend.Entries[1]->pSymFont = legend.Entries[0]->pSymFont;
    legend.Entries[1]->SymFontShared = 1;
    legend.SymbolFontName = "Webdings";
    legend.GenerateSymbolRamp(legend.SymbolFontName, 168, 182, "Lanes", 5, 0, 10);
    // The step is 14 / 4 = 3.5, so the second and fourth classes fall on 171.5 and 178.5 and go up
    // to 172 and 179.
    const int chars[] = {168, 172, 175, 179, 182};
    for (int i = 1; i <= 5; ++i) {
        const CLegendSettings& entry = *legend.Entries[i];
        EXPECT_EQ(entry.SymChar, chars[i - 1]) << i;
        ASSERT_NE(entry.pSymFont, nullptr);
        EXPECT_EQ(entry.SymFontShared, 0);
        std::string face;
        BYTE charset = 0;
        entry.GetSymFontNameAndCharset(face, charset);
        EXPECT_EQ(face, "Webdings") << i;
        LOGFONT font;
        ASSERT_NE(entry.pSymFont->GetLogFont(&font), 0);
    }
    EXPECT_NE(legend.Entries[1]->pSymFont, shared);
    EXPECT_EQ(legend.Entries[0]->pSymFont, shared);
    EXPECT_EQ(ObjectClasses(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(LegendSizeRampTest, APointThemesWidthAndSymbolRampTakesTheLegendsRampSettings) {
    OpenRoads(kPointTheme, {"1", "3", "5"});
    CLegend& legend = Legend();
    // Both ranges run downwards, and the middle of three classes gets the mean of the ends: 105
    // for the size and 175 for the symbol.
    legend.SizeRampStart = 140;
    legend.SizeRampEnd = 70;
    legend.SymbolRampStart = 182;
    legend.SymbolRampEnd = 168;
    legend.GenerateWidthAndSymbolRamp("Lanes", 3, 0, 10);
    EXPECT_EQ(Widths(), (std::vector<float>{140, 105, 70}));
    EXPECT_EQ(legend.Entries[1]->SymChar, 182);
    EXPECT_EQ(legend.Entries[2]->SymChar, 175);
    EXPECT_EQ(legend.Entries[3]->SymChar, 168);
    EXPECT_EQ(ObjectClasses(), (std::vector<int>{1, 1, 2, 2, 3}));
}

TEST_F(LegendSizeRampTest, OneClassKeepsItsLookButTheObjectsAreStillClassified) {
    // Objects 1 and 2 lie below the single bound of 3 and still go to class 1, as values under the
    // lowest bound belong to the first class.
    OpenRoads(kPointTheme, {"3"});
    CLegend& legend = Legend();
    const float width = legend.Entries[1]->Width_Size;
    const int symbol = legend.Entries[1]->SymChar;
    legend.GenerateWidthAndSymbolRamp("Lanes", 1, 0, 10);
    EXPECT_EQ(legend.Entries[1]->Width_Size, width);
    EXPECT_EQ(legend.Entries[1]->SymChar, symbol);
    EXPECT_EQ(legend.Entries[1]->pSymFont, nullptr);
    EXPECT_EQ(legend.Modified, 1);
    EXPECT_EQ(ObjectClasses(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(LegendSizeRampTest, TheLongColourRampRecoloursThenClassifies) {
    OpenRoads(kRegionTheme, {"1", "4"});
    CLegend& legend = Legend();
    // This overload takes the field and the class count after the colours and goes on to classify.
    // Two classes get exactly the two ends, and with bounds 1 and 4 the objects 1 to 3 fall in the
    // first class.
    legend.GenerateColourRamp(RGB(255, 0, 0), RGB(0, 0, 255), 0, 0, RGB(5, 5, 5), "Lanes", 2, 0, 10);
    EXPECT_EQ(legend.Entries[1]->BrushColor, RGB(255, 0, 0));
    EXPECT_EQ(legend.Entries[2]->BrushColor, RGB(0, 0, 255));
    EXPECT_EQ(legend.Entries[2]->PenColor, RGB(5, 5, 5));
    EXPECT_EQ(ObjectClasses(), (std::vector<int>{1, 1, 1, 2, 2}));
}


TEST_F(LegendSizeRampTest, HalvesRoundAwayFromZeroAndUpWhicheverWayTheRangeRuns) {
    // Every class whose exact value is a half, though t = 5 / 6 or 1 / 4
    // puts the sum a hair below it in binary (3 x 1/6 = 0.4999...).
    const struct {
        double first;
        double last;
        std::vector<float> widths;
    } sizes[] = {
        {0, 0.3, {0, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f}},
        {0, -0.3, {0, -0.1f, -0.1f, -0.2f, -0.2f, -0.3f, -0.3f}},
        {3, 0.3, {3, 2.6f, 2.1f, 1.7f, 1.2f, 0.8f, 0.3f}},
        {-3, -0.3, {-3, -2.6f, -2.1f, -1.7f, -1.2f, -0.8f, -0.3f}},
        {0.3, 0.1, {0.3f, 0.3f, 0.2f, 0.2f, 0.1f}},
    };
    // From 3 to 0.3 over seven classes the step is -0.45: 2.55, 1.65 and 0.75 are the halves and
    // become 2.6, 1.7 and 0.8. Below zero the same sizes come out with the sign turned, so -2.55
    // becomes -2.6.
    for (const auto& c : sizes) {
        // All bounds are the same here, since this test looks at the sizes and not at the classes
        // of the objects.
        OpenRoads(kLineTheme, std::vector<std::string>(c.widths.size(), "1"));
        Legend().GenerateSizeRamp(c.first, c.last, "Lanes", static_cast<int>(c.widths.size()), 0, 10);
        EXPECT_EQ(Widths(), c.widths) << c.first << " to " << c.last;
    }
    const struct {
        int first;
        int last;
        std::vector<int> chars;
    } symbols[] = {
        {0, 3, {0, 1, 1, 2, 2, 3, 3}},
        {3, 0, {3, 3, 2, 2, 1, 1, 0}},
        {255, 0, {255, 213, 170, 128, 85, 43, 0}},
    };
    // From 255 to 0 the step is -42.5, so 212.5, 127.5 and 42.5 become 213, 128 and 43: a half
    // goes up although the range falls. Each list has seven entries, which the class count passed
    // below must match.
    for (const auto& c : symbols) {
        OpenRoads(kPointTheme, std::vector<std::string>(c.chars.size(), "1"));
        Legend().GenerateSymbolRamp(Legend().SymbolFontName, c.first, c.last, "Lanes", 7, 0, 10);
        std::vector<int> chars;
        for (std::size_t i = 1; i < Legend().Entries.size(); ++i) {
            chars.push_back(Legend().Entries[i]->SymChar);
        }
        EXPECT_EQ(chars, c.chars) << c.first << " to " << c.last;
    }
}
