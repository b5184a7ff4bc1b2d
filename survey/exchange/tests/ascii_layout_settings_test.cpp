// The layout keys read as the commands receive them (short lists, empty
// fields, numbers out of their dialogs' ranges) and written as the dialogs
// store them, then read back unchanged.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/convert_format_settings.h"
#include "survey/exchange/settings_list.h"
#include "survey_settings_fixture.h"

namespace {

// The tests share the settings that MakeDefaults lays down, so each one sets its own text before
// it reads or writes a key. Most write through one function and check the stored text with Key
// before reading it back, so a mistake made alike in writer and reader still shows.
class LayoutSettings : public SurveySettingsTest {
protected:
    // Returns the raw stored text. A key that was not written comes back as "absent", which no
    // settings list here looks like. The buffer must hold the longest list tested, 64 breaks in
    // 258 characters.
    static std::string Key(const char* section, const char* key) {
        char text[1024];
        coreGetDefault(section, key, "absent", text, sizeof text);
        return text;
    }
};

// Returns the options by value, so that it and ExportOptions fit the same read slot of the case
// table.
ASCII_OPTIONS ImportOptions() {
    ASCII_OPTIONS o;
    surveyReadImportOptions(o);
    return o;
}

ASCII_OPTIONS ExportOptions() {
    ASCII_OPTIONS o;
    surveyReadExportOptions(o);
    return o;
}

// One row: the settings text to lay down, the reader to run on it and the whole structure
// expected. The text also serves as the trace of a failing row.
struct OptionsCase {
    const char* defaults;
    std::function<ASCII_OPTIONS()> read;
    ASCII_OPTIONS expected;
};

// The parameters follow the structure, not the stored order. Import keeps delimiter, skip count,
// y, x, z under Setting and has no decimals; export keeps decimals, y, x, z and has neither
// delimiter nor skip count. Rows give 0 for what their side does not store.
ASCII_OPTIONS Options(bool delimited, bool filter, bool constants, bool skipLines, bool add, int delimiter,
                      int skipCount, int decimals, double y = 0, double x = 0, double z = 0) {
    ASCII_OPTIONS o;
    o.delimited = delimited;
    o.filter = filter;
    o.constants = constants;
    o.skipLines = skipLines;
    o.add = add;
    o.delimiter = delimiter;
    o.skipCount = skipCount;
    o.decimals = decimals;
    o.constantY = y;
    o.constantX = x;
    o.constantZ = z;
    return o;
}

// Each number is judged alone, so a bad one takes its default while its neighbours stand. The
// limits themselves are accepted: delimiter 256 and skip count 100 are kept, 257 and 101 are not;
// 16 decimals pass and 17 become 3. 4294967296 is 2 to the 32nd, which would wrap to a valid 0 in
// 32 bits, so the expected 3 shows that the range is checked before any narrowing.
TEST_F(LayoutSettings, OptionsTakeTheDefaultsOfMissingNumbersAndZeroForEmptyFields) {
    const OptionsCase cases[] = {
        {"", ImportOptions, Options(true, false, false, false, true, 44, 0, 0)},
        // Filter from an empty field, constants and add missing.
        {"[SurveyImport]\nSwitch=1,,0\n", ImportOptions, Options(true, false, false, false, true, 44, 0, 0)},
        {"[SurveyImport]\nSwitch=0\n", ImportOptions, Options(false, false, false, false, true, 44, 0, 0)},
        // The third field is never read.
        {"[SurveyImport]\nSwitch=1,1,1,1,1,0\nSetting=9,7,1.5\n", ImportOptions,
         Options(true, true, true, true, false, 9, 7, 0, 1.5)},
        {"[SurveyImport]\nSetting=,,,-2.25,0.125\n", ImportOptions,
         Options(true, false, false, false, true, 0, 0, 0, 0, -2.25, 0.125)},
        // Out of the dialogs' ranges: the defaults.
        {"[SurveyImport]\nSetting=257,101,10000000.5,-100000000.5,-10000.5\n", ImportOptions,
         Options(true, false, false, false, true, 44, 0, 0)},
        {"[SurveyImport]\nSetting=-1,-1,nan,inf,99999999999999999999\n", ImportOptions,
         Options(true, false, false, false, true, 44, 0, 0)},
        {"[SurveyImport]\nSetting=256,100,-10000000,100000000,10000\n", ImportOptions,
         Options(true, false, false, false, true, 256, 100, 0, -1e7, 1e8, 1e4)},
        // Export: add defaults to off, decimals to 3.
        {"[SurveyExport]\nSwitch=0\n", ExportOptions, Options(false, false, false, false, false, 0, 0, 3)},
        {"", ExportOptions, Options(true, false, false, false, false, 0, 0, 3)},
        {"[SurveyExport]\nSwitch=1,1,0,1,1\nSetting=16,0.5,-0.25\n", ExportOptions,
         Options(true, true, true, false, true, 0, 0, 16, 0.5, -0.25)},
        {"[SurveyExport]\nSetting=17\n", ExportOptions, Options(true, false, false, false, false, 0, 0, 3)},
        {"[SurveyExport]\nSetting=4294967296\n", ExportOptions,
         Options(true, false, false, false, false, 0, 0, 3)},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.defaults);
        // The defaults must be replaced before the reader runs, or the row would see the previous
        // row's keys.
        MakeDefaults(c.defaults);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(LayoutSettings, AnEmptyFieldIsZeroAndAMissingOneTheDefault) {
    MakeDefaults("[SurveyImport]\nFields=A,,3\n");
    // Fields are counted from 1. The fallback 7 lies inside the range -10 to 10 and differs from
    // every number in the line, so it can only come from the missing fourth field, and the 0 only
    // from the empty second one.
    const SettingsList list("SurveyImport", "Fields");
    EXPECT_EQ(list.Integer(2, 7, -10, 10), 0);
    EXPECT_EQ(list.Integer(3, 7, -10, 10), 3);
    EXPECT_EQ(list.Integer(4, 7, -10, 10), 7);
    // The same line cut as a delimited point line is.
    char text[32];
    coreGetField("A,,3", "default", text, sizeof text, 2, ',');
    EXPECT_STREQ(text, "");
    coreGetField("A,,3", "default", text, sizeof text, 4, ',');
    EXPECT_STREQ(text, "default");
}

TEST_F(LayoutSettings, ANewInstallationsLayoutsAreTheThirteenFieldsAndTheFixedColumns) {
    MakeDefaults("");
    ASCII_LAYOUT layout;
    surveyReadLayoutFields(layout, "SurveyImport", "Fields");
    surveyReadLayoutColumns(layout, "SurveyImport", "Columns");
    // Start and stop column of each item, both inclusive, with one column left between neighbours:
    // the first item ends at 16 and the second starts at 18.
    const int columns[kLayoutItems][2] = {{1, 16},  {18, 27}, {29, 40},  {42, 50}, {52, 56},
                                          {58, 62}, {64, 68}, {70, 74},  {76, 80}, {82, 86},
                                          {88, 92}, {94, 98}, {100, 104}};
    for (int i = 0; i < kLayoutItems; ++i) {
        SCOPED_TRACE(i);
        const LAYOUT_ITEM& item = layout.items[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.field, i + 1);
        EXPECT_EQ(item.start, columns[i][0]);
        EXPECT_EQ(item.stop, columns[i][1]);
    }
}

// Columns are stored as start and stop pairs, so one item can mix a stored number with a default.
// 300 is refused as the third item's start, which falls back to 29, and its missing stop gives 40.
// In Fields the empty second entry gives 0, while 257 and -1 give the items' own numbers 3 and 4.
TEST_F(LayoutSettings, ShortAndOutOfRangeLayoutListsKeepTheirDefaults) {
    MakeDefaults("[SurveyImport]\nFields=4,,257,-1\nColumns=0,40,,5,300\n");
    ASCII_LAYOUT layout;
    surveyReadLayoutFields(layout, "SurveyImport", "Fields");
    surveyReadLayoutColumns(layout, "SurveyImport", "Columns");
    EXPECT_EQ(layout.items[0], (LAYOUT_ITEM{0, 40, 4}));
    EXPECT_EQ(layout.items[1], (LAYOUT_ITEM{0, 5, 0}));
    EXPECT_EQ(layout.items[2], (LAYOUT_ITEM{29, 40, 3}));
    EXPECT_EQ(layout.items[3], (LAYOUT_ITEM{42, 50, 4}));
    EXPECT_EQ(layout.items[12], (LAYOUT_ITEM{100, 104, 13}));
}

TEST_F(LayoutSettings, AnItemNotInTheLineStaysOutThroughASaveAndLoad) {
    MakeDefaults("");
    ASCII_LAYOUT layout = surveyDefaultLayoutColumns();
    // Only the start is zeroed here. The stop of 56 must come back as it was, since the writer
    // stores both numbers without tidying a half-empty pair.
    layout.items[kLayoutSurface] = {0, 56, 0};
    layout.items[kLayoutLine1 + 7] = {0, 0, 0};
    // Columns and field numbers live under separate keys, so a layout is whole again only after
    // both have been written and both read.
    surveyWriteLayoutColumns(layout, "SurveyImport", "Fixed");
    surveyWriteLayoutFields(layout, "SurveyImport", "Delimited");
    ASCII_LAYOUT back;
    surveyReadLayoutColumns(back, "SurveyImport", "Fixed");
    surveyReadLayoutFields(back, "SurveyImport", "Delimited");
    EXPECT_EQ(back, layout);
    EXPECT_EQ(Key("SurveyImport", "Fixed"),
              "1,16,18,27,29,40,42,50,0,56,58,62,64,68,70,74,76,80,82,86,88,92,94,98,0,0");
}

TEST_F(LayoutSettings, SixtyFourBreaksSurviveASaveAndLoad) {
    MakeDefaults("");
    std::vector<int> breaks;
    // The breaks run down from 255 to 192, so the list also shows that the order given is kept and
    // not sorted. All have three digits: with the count, 2 + 64 x 4 = 258 characters.
    for (int column = 255; column > 255 - kColumnBreaksMax; --column)
        breaks.push_back(column);
    surveyWriteColumnBreaks(breaks);
    // Longer than the 255 characters a fixed buffer would read.
    EXPECT_GT(Key("SurveyImport", "ColumnBreaks").size(), 255u);
    // The count comes first, ahead of the breaks themselves.
    EXPECT_EQ(Key("SurveyImport", "ColumnBreaks").substr(0, 11), "64,255,254,");
    EXPECT_EQ(surveyReadColumnBreaks(), breaks);
}

// The stored count and the list are both 70 long, so it is the limit that ends the reading at 64,
// not the end of the text.
TEST_F(LayoutSettings, ACountOverSixtyFourTakesTheFirstSixtyFourBreaks) {
    std::string value = "70";
    for (int column = 1; column <= 70; ++column)
        value += "," + std::to_string(column);
    MakeDefaults("[SurveyImport]\nColumnBreaks=" + value + "\n");
    std::vector<int> first;
    for (int column = 1; column <= kColumnBreaksMax; ++column)
        first.push_back(column);
    EXPECT_EQ(surveyReadColumnBreaks(), first);
}

// The count says how many entries are looked at, not how many are kept. In "4,0,256,-3,9" three of
// the four are outside 1 to 255 and only 9 is left; in "3,12,12,4" the second 12 uses up a place
// and 4 is still the third entry. A count larger than the list ends with the list.
TEST_F(LayoutSettings, BreaksBeyondTheCountOutOfRangeOrTwiceArePassedOver) {
    const struct {
        const char* value;
        std::vector<int> breaks;
    } cases[] = {
        {"", {}},          {"0,5,6", {}},         {"2,5,6,7", {5, 6}},
        {"3,5,6", {5, 6}}, {"4,0,256,-3,9", {9}}, {"3,12,12,4", {12, 4}},
        // A count over 64 takes the first 64; a count out of numbers none.
        {"65,1,2", {1, 2}},
        {"-1,5,6", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MakeDefaults(std::string("[GeoImport]\nColumnBreaks=") + c.value + "\n");
        EXPECT_EQ(surveyReadColumnBreaks("GeoImport"), c.breaks);
        // The same breaks must not show up under the section read when none is named.
        EXPECT_TRUE(surveyReadColumnBreaks().empty());
    }
}

TEST_F(LayoutSettings, ColumnFieldsOutsideTheListAreNotAssigned) {
    MakeDefaults("[SurveyImport]\nColumnFields=3,,-1,63,64,-2\n");
    // The result has the length asked for, whatever the line holds. An empty entry is 0, a valid
    // item, whereas 64, -2 and the seven missing entries all become -1, not assigned.
    EXPECT_EQ(surveyReadColumnFields(kLayoutItems),
              (std::vector<int>{3, 0, -1, 63, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    const std::vector<int> assigned{12, -1, 0, 1, 2};
    surveyWriteColumnFields(assigned, "BreakImport");
    EXPECT_EQ(Key("BreakImport", "ColumnFields"), "12,-1,0,1,2");
    EXPECT_EQ(surveyReadColumnFields(5, "BreakImport"), assigned);
}

// The text is 1 + 128 x 4 = 513 characters long. A read that stopped at 511 would cut the last
// entry from 100 to 1, which the check of source 128 would catch.
TEST_F(LayoutSettings, TheSurfaceMapIsReadWholeAndKeepsOnlySurfacesOfTheDatabase) {
    std::string value = "0";
    for (int source = 1; source <= 128; ++source)
        value += source == 5 ? ",129" : source == 128 ? ",100" : ",1" + std::to_string(source % 10) + "7";
    ASSERT_GT(value.size(), 511u);
    MakeDefaults("[SurveyImport]\nSurface=" + value + "\n");
    const std::array<std::uint16_t, 129> map = surveyReadSurfaceMap();
    // 0 is no surface, so source 0 goes to 1. Sources 5 and 9, given 129 and 197, go to their own
    // numbers because the highest surface is 128.
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[1], 117);
    EXPECT_EQ(map[5], 5);
    EXPECT_EQ(map[9], 9);  // 197
    EXPECT_EQ(map[10], 107);
    EXPECT_EQ(map[128], 100);
    MakeDefaults("[SurveyImport]\nSurface=4,,3\n");
    const std::array<std::uint16_t, 129> shortMap = surveyReadSurfaceMap();
    EXPECT_EQ(shortMap[0], 4);
    // The empty entry reads as 0, which is no surface either, so source 1 keeps its own number
    // just as a missing entry does.
    EXPECT_EQ(shortMap[1], 1);
    EXPECT_EQ(shortMap[2], 3);
    EXPECT_EQ(shortMap[3], 3);
    EXPECT_EQ(shortMap[128], 128);
}

TEST_F(LayoutSettings, OptionsWrittenAreTheDialogsTextsAndReadBackTheSame) {
    MakeDefaults("");
    // The constants have at most three decimals, the number written, so the comparison after
    // reading back can be exact.
    ASCII_OPTIONS import = Options(false, true, true, true, false, 59, 12, 0, 1234.5, -2.25, 0.125);
    surveyWriteImportOptions(import);
    EXPECT_EQ(Key("SurveyImport", "Switch"), "0,1,0,1,1,0");
    EXPECT_EQ(Key("SurveyImport", "Setting"), "59,12,1234.500,-2.250,0.125");
    EXPECT_EQ(ImportOptions(), import);

    // The 7 decimals are a setting of the exported points; the constants are still written with
    // three.
    ASCII_OPTIONS exported = Options(false, true, true, false, true, 0, 0, 7, -9.5, 8.75, -0.5);
    surveyWriteExportOptions(exported);
    EXPECT_EQ(Key("SurveyExport", "Switch"), "0,1,0,1,1");
    EXPECT_EQ(Key("SurveyExport", "Setting"), "7,-9.500,8.750,-0.500");
    EXPECT_EQ(ExportOptions(), exported);

    // A wizard of its own section with its own default.
    MakeDefaults("");
    ASCII_OPTIONS fixed;
    surveyReadImportOptions(fixed, "BreakImport", false);
    EXPECT_FALSE(fixed.delimited);
    surveyWriteImportOptions(import, "BreakImport");
    ASCII_OPTIONS back;
    surveyReadImportOptions(back, "BreakImport", false);
    EXPECT_EQ(back, import);
    EXPECT_EQ(Key("SurveyImport", "Switch"), "absent");
}

TEST_F(LayoutSettings, EveryLayoutNumberSurvivesASaveAndLoad) {
    MakeDefaults("");
    ASCII_LAYOUT layout;
    // Every number stays within 0 to 256 and the three of an item differ, so swapped members or
    // shifted items would fail. Item 1, for example, is 243, 253, 255. The casts are needed
    // because braces do not allow an int to narrow.
    for (int i = 0; i < kLayoutItems; ++i)
        layout.items[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(250 - 7 * i),
                                                     static_cast<std::int16_t>(256 - 3 * i),
                                                     static_cast<std::int16_t>(i % 2 ? 256 - i : i)};
    surveyWriteLayoutFields(layout, "SurveyImport", "Delimited");
    surveyWriteLayoutColumns(layout, "SurveyImport", "Fixed");
    ASCII_LAYOUT back;
    surveyReadLayoutFields(back, "SurveyImport", "Delimited");
    surveyReadLayoutColumns(back, "SurveyImport", "Fixed");
    for (int i = 0; i < kLayoutItems; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.items[static_cast<std::size_t>(i)], layout.items[static_cast<std::size_t>(i)]);
    }
}

TEST_F(LayoutSettings, EachConversionSideKeepsItsOwnKeys) {
    MakeDefaults("");
    // Both sides are read before anything is stored, so these are the built-in defaults: ten-item
    // columns five wide, 1 to 5, 6 to 10 and so on, with fields in order.
    for (const int side : {kConvertSource, kConvertDestination}) {
        SCOPED_TRACE(side);
        ConvertSide read;
        surveyReadConvertSide(side, read);
        surveyReadConvertFixed(side, read.format);
        surveyReadConvertDelim(side, read.format);
        EXPECT_FALSE(read.itemSwitch);
        EXPECT_EQ(read.item, 1);
        EXPECT_EQ(read.format.delimiter, 44);
        for (int i = 1; i <= kConvertItems; ++i) {
            EXPECT_EQ(read.format.start[static_cast<std::size_t>(i - 1)], 5 * i - 4);
            EXPECT_EQ(read.format.stop[static_cast<std::size_t>(i - 1)], 5 * i);
            EXPECT_EQ(read.format.field[static_cast<std::size_t>(i - 1)], i);
        }
    }
    ConvertSide source;
    source.itemSwitch = true;
    source.item = 7;
    source.format.delimiter = 9;
    // Zeros, the limit 256 and a start of 40 with a stop of 0 are included on purpose: the numbers
    // are stored as they stand, without a check that a stop follows its start.
    source.format.start = {1, 0, 30, 40, 50, 60, 70, 80, 90, 256};
    source.format.stop = {12, 5, 39, 0, 55, 61, 99, 80, 100, 256};
    source.format.field = {3, 2, 1, 0, 10, 9, 8, 7, 6, 256};
    ConvertSide destination;
    destination.item = 10;
    destination.format.delimiter = 59;
    destination.format.start = {5, 4, 3, 2, 1, 0, 7, 8, 9, 10};
    destination.format.stop = {6, 6, 6, 6, 6, 6, 7, 8, 9, 10};
    destination.format.field = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Both sides are written before either is read back, so a key shared between them would return
    // the destination's numbers for the source. Here format is the whole side, and its inner
    // format goes to the column and field writers.
    for (const auto& [side, format] :
         {std::pair{kConvertSource, source}, {kConvertDestination, destination}}) {
        surveyWriteConvertSide(side, format);
        surveyWriteConvertFixed(side, format.format);
        surveyWriteConvertDelim(side, format.format);
    }
    EXPECT_EQ(Key("Tools", "Source"), "1,7,9");
    EXPECT_EQ(Key("Tools", "DelimDest"), "10,9,8,7,6,5,4,3,2,1");
    // Starts and stops are interleaved item by item, though the structure holds them in two
    // arrays.
    EXPECT_EQ(Key("Tools", "FixedSrce"), "1,12,0,5,30,39,40,0,50,55,60,61,70,99,80,80,90,100,256,256");
    for (const auto& [side, format] :
         {std::pair{kConvertSource, source}, {kConvertDestination, destination}}) {
        SCOPED_TRACE(side);
        ConvertSide back;
        surveyReadConvertSide(side, back);
        surveyReadConvertFixed(side, back.format);
        surveyReadConvertDelim(side, back.format);
        EXPECT_EQ(back, format);
    }
}

// Any number but 0 turns the switch on, hence true from 2. Of the fixed columns, 257 falls back to
// 1, the empty stop is 0 and -4 falls back to 5 x 2 - 4 = 6.
TEST_F(LayoutSettings, ConversionNumbersOutOfTheDialogsRangeTakeTheirDefaults) {
    MakeDefaults("[Tools]\nSource=2,-1,257\nFixedDest=257,,-4\nDelimSrce=,300\n");
    ConvertSide source;
    surveyReadConvertSide(kConvertSource, source);
    surveyReadConvertDelim(kConvertSource, source.format);
    EXPECT_TRUE(source.itemSwitch);
    EXPECT_EQ(source.item, 1);
    EXPECT_EQ(source.format.delimiter, 44);
    EXPECT_EQ(source.format.field[0], 0);
    EXPECT_EQ(source.format.field[1], 2);
    CONVERT_FORMAT destination;
    surveyReadConvertFixed(kConvertDestination, destination);
    EXPECT_EQ(destination.start[0], 1);
    EXPECT_EQ(destination.stop[0], 0);
    EXPECT_EQ(destination.start[1], 6);
}

// Needs no fixture, since the exchange layout is fixed and takes nothing from the settings. Start
// and stop are 0 because the items are found by field number.
TEST(ExchangeLayout, ItemsFollowTheNameInFieldsOneToThirteenByCommas) {
    const ASCII_LAYOUT layout = surveyExchangeLayout();
    for (int i = 0; i < kLayoutItems; ++i)
        EXPECT_EQ(layout.items[static_cast<std::size_t>(i)],
                  (LAYOUT_ITEM{0, 0, static_cast<std::int16_t>(i + 1)}));
    // Every option the exchange format dictates starts out different: delimited off, filter and
    // constants on, delimiter 9. Skipping, add, decimals and the constants' values must pass
    // through unchanged.
    ASCII_OPTIONS options = Options(false, true, true, true, true, 9, 3, 5, 1, 2, 3);
    surveyUseExchangeOptions(options);
    EXPECT_EQ(options, Options(true, false, false, true, true, ',', 3, 5, 1, 2, 3));
}

}  // namespace
