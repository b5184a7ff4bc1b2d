// The legend's entries and object map: which entry an object draws with,
// the selected highlight, the class entries, switches and colour choices.

#include <gtest/gtest.h>

#include <memory>

#include "map/themes/legend.h"
#include "map/themes/legend_colours.h"
#include "map/themes/theme.h"
#include "platform/ui/modal_answers.h"
#include "theme_fixture.h"

namespace {

// A legend with the default entry and three classes of distinct colours,
// classified (or not) with objects 10, 11, 12 mapped to classes 1, 2, 3.
std::unique_ptr<CTheme> ClassifiedTheme(int type, bool active) {
    // A fixed seed gives the default entry the same drawn colours on every run. The class colours
    // below come from the hues passed in and not from the generator.
    mapSeedLegendColours(5);
    auto theme = NewTheme(type, "Survey marks");
    CLegend& legend = *theme->Legend;
    // Each call appends an entry after the default at index 0, so hues 0, 120 and 240 become
    // entries 1, 2 and 3: red, green and blue.
    legend.CreateColour(0, 1.0, 0.5);
    legend.CreateColour(120, 1.0, 0.5);
    legend.CreateColour(240, 1.0, 0.5);
    for (int i = 1; i <= 3; ++i) {
        // Sizes 10, 20, 30 and symbols 171, 172, 173 differ from class to class, so a test can
        // tell from one number which class a value came from. Object 9 + i belongs to class i.
        legend.Entries[i]->Width_Size = static_cast<float>(10 * i);
        legend.Entries[i]->SymChar = 170 + i;
        legend.ObjectEntries[9 + i] = ItemSelector{static_cast<std::uint8_t>(i), 0};
    }
    // Only this switch makes drawing use the map; with it off the classes and the mapped objects
    // are there but ignored.
    legend.AttributeActive = active ? 1 : 0;
    return theme;
}

}  // namespace

TEST(LegendModel, WhileClassificationIsOffEveryObjectDrawsWithTheDefaultEntry) {
    const auto theme = ClassifiedTheme(kRegionTheme, false);
    CLegend& legend = *theme->Legend;
    // The list mixes mapped objects with one unmapped and one negative ID, since none of them may
    // matter while classification is off.
    for (const int id : {10, 11, 12, 500, -3}) {
        EXPECT_EQ(legend.GetColourForThemeDraw(id), legend.GetDefaultColour()) << id;
    }
    // An object looked up without an entry gets one: entry 0, not selected.
    ASSERT_EQ(legend.ObjectEntries.count(500), 1u);
    // Reading with brackets would itself insert a missing object with zero values, so these two
    // checks mean something only because the count was asserted first.
    EXPECT_EQ(legend.ObjectEntries[500].Index, 0);
    EXPECT_EQ(legend.ObjectEntries[500].Selected, 0);
}

TEST(LegendModel, AClassifiedObjectDrawsWithItsClassAndAnUnmappedOneWithTheDefault) {
    const auto theme = ClassifiedTheme(kLineTheme, true);
    CLegend& legend = *theme->Legend;
    EXPECT_EQ(legend.GetColourForThemeDraw(10), legend.Entries[1].get());
    EXPECT_EQ(legend.GetColourForThemeDraw(12), legend.Entries[3].get());
    // Object 77 was not mapped, and looking it up adds it to the map with entry 0. That is the
    // fourth object counted further down.
    EXPECT_EQ(legend.GetColourForThemeDraw(77), legend.GetDefaultColour());
    // A chart legend draws every object with the default entry.
    legend.LegendType = "piechart";
    // The legend type is compared without regard to case: neither "piechart" nor "BARCHART" is
    // written as the names are elsewhere.
    EXPECT_EQ(legend.IsPieBarLegend(), 1);
    EXPECT_EQ(legend.GetColourForThemeDraw(10), legend.GetDefaultColour());
    legend.LegendType = "BARCHART";
    EXPECT_EQ(legend.IsPieBarLegend(), 1);
    // The type has to leave the chart kinds before the classes are removed. Otherwise the chart
    // rule would answer with the default entry and the last check would not reach the missing
    // class.
    legend.LegendType = "NumericUnique";
    EXPECT_EQ(legend.IsPieBarLegend(), 0);
    // Classes removed while the map still names them: the default entry, no crash.
    legend.RemoveRainbowColours();
    // Only the default entry is left, but the map still holds objects 10, 11, 12 and 77. Object 12
    // still names entry 3 of an array of one, so the lookup has to check the index before using
    // it.
    EXPECT_EQ(legend.GetColourArraySize(), 1);
    EXPECT_EQ(legend.ObjectEntries.size(), 4u);
    EXPECT_EQ(legend.GetColourForThemeDraw(12), legend.GetDefaultColour());
}

TEST(LegendModel, ASelectedObjectDrawsWithTheHighlightAdjustedByTheThemesKind) {
    {
        const auto points = ClassifiedTheme(kPointTheme, true);
        CLegend& legend = *points->Legend;
        // Selection is a flag beside the class index, not a class of its own. Object 11 is in
        // class 2, so the highlight should take over size 20 and symbol 172.
        legend.ObjectEntries[11].Selected = 1;
        // The class entry owns this font and frees it. The highlight only borrows the pointer, and
        // SymFontShared = 1 records that it must not free it too.
        legend.Entries[2]->pSymFont = new CFont;
        legend.Entries[2]->pSymFont->CreatePointFont(120, "Symbol");
        // What comes back is the legend's one Highlight entry, refilled from the object's class.
        // Its values hold only until the next selected object is looked up, so a caller has to use
        // them before that.
        CLegendSettings* drawn = legend.GetColourForThemeDraw(11);
        ASSERT_EQ(drawn, &legend.Highlight);
        EXPECT_EQ(drawn->PenColor, RGB(255, 255, 0));
        EXPECT_EQ(drawn->Width_Size, 20);
        EXPECT_EQ(drawn->SymChar, 172);
        EXPECT_EQ(drawn->pSymFont, legend.Entries[2]->pSymFont);
        EXPECT_EQ(drawn->SymFontShared, 1);
        // The selection keeps the class; clearing it draws the class again.
        EXPECT_EQ(legend.ObjectEntries[11].Index, 2);
        legend.ObjectEntries[11].Selected = 0;
        EXPECT_EQ(legend.GetColourForThemeDraw(11), legend.Entries[2].get());
    }
    {
        const auto lines = ClassifiedTheme(kLineTheme, true);
        CLegend& legend = *lines->Legend;
        legend.ObjectEntries[12].Selected = 1;
        // A line's highlight keeps the width of the class, 30 for object 12 in class 3, and
        // changes only the colour to yellow, so a selected line does not become thinner or
        // thicker.
        const CLegendSettings* drawn = legend.GetColourForThemeDraw(12);
        ASSERT_EQ(drawn, &legend.Highlight);
        EXPECT_EQ(drawn->PenColor, RGB(255, 255, 0));
        EXPECT_EQ(drawn->Width_Size, 30);
    }
    {
        const auto regions = ClassifiedTheme(kRegionTheme, true);
        CLegend& legend = *regions->Legend;
        legend.ObjectEntries[10].Selected = 1;
        const CLegendSettings* drawn = legend.GetColourForThemeDraw(10);
        ASSERT_EQ(drawn, &legend.Highlight);
        // For a region the colour field and the pen object differ: PenColor becomes (180, 180,
        // 100) while the pen keeps the (200, 200, 100) it was made with. Which of the two a caller
        // reads decides the outline it gets.
        EXPECT_EQ(drawn->PenColor, RGB(180, 180, 100));
        EXPECT_EQ(drawn->BrushColor, RGB(255, 255, 0));
        // Its own pen and brush stay as made.
        EXPECT_EQ(drawn->pPen->Description().lopnColor, RGB(200, 200, 100));
        EXPECT_EQ(drawn->pBrush->Description().lbColor, RGB(255, 255, 0));
    }
}

TEST(LegendModel, ClassEntriesFillForRegionsAndChartsAndLineOtherwise) {
    const auto region = NewTheme(kRegionTheme, "Lots");
    // Hue 120 at full saturation and half lightness is pure green. On a region it becomes the
    // fill, and the outline is 255 minus each channel, which gives magenta.
    region->Legend->CreateColour(120, 1.0, 0.5);
    const CLegendSettings& filled = *region->Legend->Entries[1];
    EXPECT_EQ(filled.BrushColor, RGB(0, 255, 0));
    EXPECT_EQ(filled.PenColor, RGB(255, 0, 255));
    ASSERT_NE(filled.pBrush, nullptr);
    EXPECT_EQ(filled.pPen->Description().lopnColor, RGB(255, 0, 255));

    const auto point = NewTheme(kPointTheme, "Wells");
    point->Legend->CreateColour(240, 1.0, 0.5);
    const CLegendSettings& symbol = *point->Legend->Entries[1];
    // On a point theme the same call puts the colour in the pen, leaves the brush colour white and
    // makes no brush, so code that draws a class entry has to allow for a null pBrush.
    EXPECT_EQ(symbol.PenColor, RGB(0, 0, 255));
    EXPECT_EQ(symbol.BrushColor, 0xFFFFFFu);
    EXPECT_EQ(symbol.pBrush, nullptr);
    EXPECT_EQ(symbol.Width_Size, 70);
    EXPECT_EQ(symbol.Initialised, 1);

    const auto line = NewTheme(kLineTheme, "Roads");
    // The chart type must be set before the class is created, because CreateColour decides then
    // between fill and line. With it a line theme gets a red fill and a cyan outline.
    line->Legend->LegendType = "PieChart";
    line->Legend->CreateColour(0, 1.0, 0.5);
    EXPECT_EQ(line->Legend->Entries[1]->BrushColor, RGB(255, 0, 0));
    EXPECT_EQ(line->Legend->Entries[1]->PenColor, RGB(0, 255, 255));
    EXPECT_EQ(line->Legend->Entries[1]->Width_Size, 0);

    const int before = region->Legend->GetColourArraySize();
    // The new entry is handed over as a raw pointer and not deleted here; the legend takes it into
    // its array and frees it.
    region->Legend->AddLegendSetting(new CLegendSettings);
    EXPECT_EQ(region->Legend->GetColourArraySize(), before + 1);
}

TEST(LegendModel, RemovingTheClassesOfAnUnclassifiedLegendChangesNothing) {
    const auto line = NewTheme(kLineTheme, "Roads");
    // The address is kept to show that the default entry is left in place, not replaced by an
    // equal one, so pointers to it stay valid.
    const CLegendSettings* entry = line->Legend->GetDefaultColour();
    line->Legend->RemoveRainbowColours();
    ASSERT_EQ(line->Legend->GetColourArraySize(), 1);
    EXPECT_EQ(line->Legend->GetDefaultColour(), entry);
}

TEST(LegendModel, SwitchesOfOneEntryOrOfAllMarkTheLegendModified) {
    const auto theme = ClassifiedTheme(kRegionTheme, true);
    CLegend& legend = *theme->Legend;
    // A toggle flips the present state, so fill goes from 1 to 0 and a second call brings it back.
    // Index 0, the default entry, can be toggled like any class.
    legend.ToggleDrawFill(2);
    EXPECT_EQ(legend.Entries[2]->BrushFillOn, 0);
    EXPECT_EQ(legend.Modified, 1);
    legend.ToggleDrawFill(2);
    EXPECT_EQ(legend.Entries[2]->BrushFillOn, 1);
    legend.ToggleDrawLine(1);
    legend.ToggleDrawScrHatch(3);
    legend.ToggleDrawPltHatch(0);
    EXPECT_EQ(legend.Entries[1]->PenDrawOn, 0);
    EXPECT_EQ(legend.Entries[3]->HatchScreenOn, 1);
    EXPECT_EQ(legend.Entries[0]->HatchPlotOn, 1);
    // An index without an entry is refused, not written past the array.
    legend.Modified = 0;
    // The legend has four entries, 0 to 3, so 4 is the first index past the end and -1 the first
    // before the start. A refused call must not mark the legend modified either.
    legend.ToggleDrawFill(4);
    legend.ToggleDrawLine(-1);
    EXPECT_EQ(legend.Modified, 0);

    // These set the given value instead of flipping it, so entries that already differ end up
    // alike. The default entry is included, as the loop below shows.
    legend.SetAllDrawFills(0);
    legend.SetAllDrawLines(0);
    legend.SetAllDrawScrHatch(1);
    legend.SetAllDrawPltHatch(1);
    EXPECT_EQ(legend.Modified, 1);
    for (const auto& entry : legend.Entries) {
        EXPECT_EQ(entry->BrushFillOn, 0);
        EXPECT_EQ(entry->PenDrawOn, 0);
        EXPECT_EQ(entry->HatchScreenOn, 1);
        EXPECT_EQ(entry->HatchPlotOn, 1);
    }
}

TEST(LegendModel, TheColourChooserChangesAFillOnlyWhereTheThemeFills) {
    // Queued answers and dialog records are shared by the whole process, so they are cleared at
    // the start and again at the end. An answer left over would be taken by the next dialog of
    // another test.
    uiClearAnswers();
    const auto lines = ClassifiedTheme(kLineTheme, true);
    // Classification is on and the entry exists, so the refusal comes from the theme's kind alone.
    // It has to come before any dialog is shown, or the user would choose a colour that goes
    // nowhere.
    EXPECT_EQ(lines->Legend->ChangeFillColour(1, nullptr), 0);
    EXPECT_TRUE(uiModalRecords().empty()) << "no chooser for a line theme's fill";

    const auto regions = ClassifiedTheme(kRegionTheme, true);
    CLegend& legend = *regions->Legend;
    // The queued answer plays the user pressing OK with this colour. It is written red, green,
    // blue, the reverse of the byte order in a COLORREF's hexadecimal form, so the checks build
    // their value with RGB.
    uiQueueAnswer(IDOK, "#102030");
    ASSERT_EQ(legend.ChangeFillColour(2, nullptr), 1);
    EXPECT_EQ(legend.Entries[2]->BrushColor, RGB(0x10, 0x20, 0x30));
    // The brush object has to be remade along with the colour field; drawing with a stale brush
    // would still show the old fill.
    EXPECT_EQ(legend.Entries[2]->pBrush->Description().lbColor, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(legend.Modified, 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "ColorDialog");

    legend.Modified = 0;
    const COLORREF before = legend.Entries[1]->BrushColor;
    // Cancelling returns 0 and leaves both the colour and Modified alone, so nothing is taken for
    // a change to be saved.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(legend.ChangeFillColour(1, nullptr), 0);
    EXPECT_EQ(legend.Entries[1]->BrushColor, before);
    EXPECT_EQ(legend.Modified, 0);

    // A chart legend of a line theme fills while classified.
    lines->Legend->LegendType = "BarChart";
    uiQueueAnswer(IDOK, "#000080");
    // These classes were created as line classes; the type was changed only afterwards. The choice
    // to fill is therefore made from the legend's type at the time of the call.
    EXPECT_EQ(lines->Legend->ChangeFillColour(3, nullptr), 1);
    EXPECT_EQ(lines->Legend->Entries[3]->BrushColor, RGB(0, 0, 0x80));

    uiQueueAnswer(IDOK, "#ff8000");
    // The line colour has no such condition on the theme's kind, and the default entry can be
    // changed too. Index 9 has no entry and is refused with 0.
    ASSERT_EQ(lines->Legend->ChangeLineColour(0, nullptr), 1);
    EXPECT_EQ(lines->Legend->Entries[0]->PenColor, RGB(0xff, 0x80, 0));
    EXPECT_EQ(lines->Legend->Entries[0]->pPen->Description().lopnColor, RGB(0xff, 0x80, 0));
    EXPECT_EQ(lines->Legend->ChangeLineColour(9, nullptr), 0);
    uiClearAnswers();
}

TEST(LegendModel, RampEndsComeFromTheFirstAndLastClass) {
    const auto regions = ClassifiedTheme(kRegionTheme, true);
    CLegend& legend = *regions->Legend;
    // The default entry is skipped: the start comes from entry 1 and the end from the last entry,
    // here the red and blue fills. Entry 1 has a cyan outline, the exact complement of its red
    // fill, so the outline is recorded as an inverse one.
    legend.GetStartEndColours();
    EXPECT_EQ(legend.RampStartColour, RGB(255, 0, 0));
    EXPECT_EQ(legend.RampEndColour, RGB(0, 0, 255));
    EXPECT_EQ(legend.RampOutlineInverse, 1);
    // (1, 2, 3) is not the complement of red, so the outline now counts as a fixed colour and is
    // itself kept for the ramp.
    legend.Entries[1]->PenColor = RGB(1, 2, 3);
    legend.GetStartEndColours();
    EXPECT_EQ(legend.RampOutlineInverse, 0);
    EXPECT_EQ(legend.RampOutlineColour, RGB(1, 2, 3));

    const auto points = ClassifiedTheme(kPointTheme, true);
    CLegend& symbols = *points->Legend;
    symbols.Entries[1]->pSymFont = new CFont;
    symbols.Entries[1]->pSymFont->CreatePointFont(120, "Webdings");
    symbols.GetStartEndColours();
    // For points the ramp colours come from the pen, as their classes have no fill. Sizes 10 to 30
    // and symbols 171 to 173 come from the same two entries, and the font name from the first.
    EXPECT_EQ(symbols.RampStartColour, RGB(255, 0, 0));
    EXPECT_EQ(symbols.RampEndColour, RGB(0, 0, 255));
    EXPECT_EQ(symbols.SizeRampStart, 10);
    EXPECT_EQ(symbols.SizeRampEnd, 30);
    EXPECT_EQ(symbols.SymbolFontName, "Webdings");
    EXPECT_EQ(symbols.SymbolRampStart, 171);
    EXPECT_EQ(symbols.SymbolRampEnd, 173);

    // Without a class nothing changes.
    const auto line = NewTheme(kLineTheme, "Roads");
    // With only the default entry there is no first or last class to read, so the ramp chosen when
    // the legend was made must survive the call.
    const COLORREF start = line->Legend->RampStartColour;
    line->Legend->GetStartEndColours();
    EXPECT_EQ(line->Legend->RampStartColour, start);
}

TEST(LegendModel, TheObjectMapIsSizedForTheThemesAttributeRowsAndKeepsItsEntries) {
    const auto theme = ClassifiedTheme(kLineTheme, true);
    CLegend& legend = *theme->Legend;
    theme->NumAttribRows = 5000;
    legend.InitLegendTableIndexArray();
    // The number of buckets is only a lower limit, since the map may round it up. Sizing it
    // beforehand saves rehashing while objects are added.
    EXPECT_GE(legend.ObjectEntries.bucket_count(), 5363u);
    EXPECT_EQ(legend.ObjectEntries[12].Index, 3);
    // A damaged row count sizes it as for none.
    theme->NumAttribRows = 2000000;
    // The call also writes to the theme: the rejected row count is reset to 0, so code that reads
    // it afterwards sees none. The mapped objects are kept here too.
    legend.InitLegendTableIndexArray();
    EXPECT_EQ(theme->NumAttribRows, 0);
    EXPECT_EQ(legend.GetColourForThemeDraw(11), legend.Entries[2].get());
    // Starts at 1 so that the 0 written for an object without text can be told from a value left
    // untouched.
    int found = 1;
    EXPECT_EQ(legend.GetTextForThemeDraw(11, found), "");
    EXPECT_EQ(found, 0);
    EXPECT_EQ(legend.GetTextWidth(), 1.0);
}
