#pragma once
// A region theme "Roads" over a real project database (attribute table
// Roads_Atr with the numeric field CLASS), its legend classified by hand,
// for the range table stores.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"
#include "theme_fixture.h"

// The first lines of a range table file and of a table of range tables.
inline const std::string kRangeTableHeader =
    "FieldValue,BrushColor,BrushFillOn,PenColor,PenDrawOn,Width_Size,Linetype,SymChar,SymFontName,HatchName,"
    "HatchColor,HatchScale,HatchScreenOn,HatchPlotOn,PrettyClass\n";
inline const std::string kRangeTableListHeader = "RangeTableName,FieldName,Type,RangeDescription\n";

class LegendStorageTest : public ThemeDatabaseTest {
protected:
    void SetUp() override {
        ThemeDatabaseTest::SetUp();
        OpenProject(ThemeRow("Roads", kRegionTheme, "Roads_Crd", "Roads_Atr") + CoordTable("Roads_Crd") +
                    "CREATE TABLE Roads_Atr (GG_ID LONG, CLASS DOUBLE);"
                    "INSERT INTO Roads_Atr VALUES (1, 5), (2, 15), (3, 25), (4, NULL);");
        m_theme = NewTheme(kRegionTheme, "Roads");
        m_theme->KeyName = "GG_ID";
    }

    CLegend& Legend() { return *m_theme->Legend; }

    // The legend named "My Classes", classified by CLASS into classes of
    // these values, each entry's members unlike every other's and unlike
    // the defaults.
    void Classify(CLegend& legend, const std::vector<std::string>& values) {
        legend.RemoveRainbowColours();
        legend.RangeDescription = "My Classes";
        legend.RangeTableName = "MyClasses";
        legend.FieldName = "CLASS";
        legend.LegendType = "NumericRainbow";
        legend.AttributeActive = 1;
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto* entry = new CLegendSettings;
            const int n = static_cast<int>(i);
            entry->FieldValue = values[i];
            entry->PrettyClass = values[i] + " and up";
            entry->BrushColor = 0x102030 + n;
            entry->BrushFillOn = n % 2;
            entry->PenColor = 0x405060 + n;
            entry->PenDrawOn = 1 - n % 2;
            entry->Width_Size = 2.5f + n;
            entry->Linetype = 3 + n;
            entry->SymChar = 170 + n;
            if (n == 0) {
                entry->pSymFont = new CFont;
                entry->pSymFont->CreatePointFont(120, "Wingdings");
            }
            entry->HatchName = "ANSI3" + std::to_string(n);
            entry->HatchColor = 5 + n;
            entry->HatchScale = 0.25f * static_cast<float>(n + 1);
            entry->HatchScreenOn = 1 - n % 2;
            entry->HatchPlotOn = n % 2;
            legend.AddLegendSetting(entry);
        }
    }

    std::string ThemesListName() const {
        return ProjectSqlite("SELECT TableOfRangeTables FROM Themes WHERE Name = 'Roads';");
    }

    std::unique_ptr<CTheme> m_theme;
};

// Every stored member of two class entries alike.
inline void ExpectSameEntry(const CLegendSettings& a, const CLegendSettings& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.FieldValue, b.FieldValue);
    EXPECT_EQ(a.BrushColor, b.BrushColor);
    EXPECT_EQ(a.BrushFillOn, b.BrushFillOn);
    EXPECT_EQ(a.PenColor, b.PenColor);
    EXPECT_EQ(a.PenDrawOn, b.PenDrawOn);
    EXPECT_EQ(a.Width_Size, b.Width_Size);
    EXPECT_EQ(a.Linetype, b.Linetype);
    EXPECT_EQ(a.SymChar, b.SymChar);
    std::string fontA, fontB;
    BYTE charset = 0;
    a.GetSymFontNameAndCharset(fontA, charset);
    b.GetSymFontNameAndCharset(fontB, charset);
    EXPECT_EQ(fontA, fontB);
    EXPECT_EQ(a.HatchName, b.HatchName);
    EXPECT_EQ(a.HatchColor, b.HatchColor);
    EXPECT_EQ(a.HatchScale, b.HatchScale);
    EXPECT_EQ(a.HatchScreenOn, b.HatchScreenOn);
    EXPECT_EQ(a.HatchPlotOn, b.HatchPlotOn);
    EXPECT_EQ(a.PrettyClass, b.PrettyClass);
}
