// The text import wizard's field assignment: one value a column, the
// headings it gives, when Finish may be pressed, and the layout it makes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "survey/exchange/text_import_fields.h"
#include "survey_settings_fixture.h"

namespace {

// Checks the field assignment model on its own, with no window. Its values are menu slots, 0 for
// "Ignore" and then one for each layout item, so a slot is its item plus one, while Load and
// ItemColumns go by item without the "Ignore" slot. The tests assign slots to columns counted from
// 0, ask which heading must be cleared and whether Finish is open in each import mode, and then
// turn the assignments into a layout for a delimited and a fixed file.
constexpr int kIgnore = 0, kName = 1, kY = 2, kX = 3, kHeight = 4, kSurface = 5, kLine1 = 6;

class ImportFields : public SurveySettingsTest {};

TEST_F(ImportFields, TheMenuNamesTheValuesWithTheProjectsAxisNames) {
    std::vector<std::string> names;
    for (int slot = 0; slot < kFieldSlots; ++slot)
        names.push_back(surveyImportFieldName(slot));
    const std::vector<std::string> expected{"Ignore",
                                            "Name",
                                            std::string(dbfAxisName(0)),
                                            std::string(dbfAxisName(1)),
                                            "Height",
                                            "Surface",
                                            "Line 1",
                                            "Line 2",
                                            "Line 3",
                                            "Line 4",
                                            "Line 5",
                                            "Line 6",
                                            "Line 7",
                                            "Line 8"};
    EXPECT_EQ(names, expected);
    EXPECT_NE(names[kY], names[kX]);
}

TEST_F(ImportFields, EachColumnHoldsOneValueAndIgnoreFreesIt) {
    TextImportFields fields;
    // Assign returns the column whose heading the caller has to clear, or -1 when there is none.
    EXPECT_EQ(fields.Assign(kHeight, 3), -1);
    EXPECT_EQ(fields.Heading(3), "Height");
    // The name onto the height's column takes it: the height is unassigned.
    EXPECT_EQ(fields.Assign(kName, 3), -1);
    EXPECT_EQ(fields.Column(kHeight), -1);
    EXPECT_EQ(fields.Heading(3), "Name");
    // The name moved on: the column it left is the one to clear.
    EXPECT_EQ(fields.Assign(kName, 0), 3);
    EXPECT_EQ(fields.Heading(3), "");
    EXPECT_EQ(fields.Heading(0), "Name");
    EXPECT_EQ(fields.Assign(kIgnore, 0), -1);
    EXPECT_EQ(fields.Column(kName), -1);
    EXPECT_EQ(fields.Heading(0), "");
    // Out of the list, nothing changes.
    EXPECT_EQ(fields.Assign(kY, 64), -1);
    // The slots run from 0 to 13, so 14 is one past the end. A refusal returns -1 just as a plain
    // success does, which is why the column is looked at afterwards.
    EXPECT_EQ(fields.Assign(14, 2), -1);
    EXPECT_EQ(fields.Column(kY), -1);
}

TEST_F(ImportFields, FinishWantsYAndXAndForAHeightUpdateTheHeight) {
    TextImportFields fields;
    // The list goes by layout item: name none, y in column 1, x none, height in column 3. Only x
    // is lacking for Finish.
    fields.Load({-1, 1, -1, 3});
    EXPECT_FALSE(fields.CanFinish(kImportAscii));
    fields.Assign(kX, 2);
    EXPECT_TRUE(fields.CanFinish(kImportAscii));
    EXPECT_TRUE(fields.CanFinish(kImportSerial));
    EXPECT_TRUE(fields.CanFinish(kImportHeights));
    // Column 3 held the height, so putting the name there takes the height away; y and x remain,
    // and only the height update is refused.
    fields.Assign(kName, 3);
    EXPECT_TRUE(fields.CanFinish(kImportAscii));
    EXPECT_FALSE(fields.CanFinish(kImportHeights));
    // Load replaces what was assigned.
    fields.Load(std::vector<int>(13, -1));
    EXPECT_FALSE(fields.CanFinish(kImportAscii));
    EXPECT_EQ(fields.ItemColumns(), std::vector<int>(13, -1));
}

TEST_F(ImportFields, TheLayoutTakesFieldsFromColumnsAndFixedColumnsFromTheBreaks) {
    TextImportFields fields;
    fields.Assign(kName, 0);
    fields.Assign(kY, 2);
    fields.Assign(kX, 1);
    fields.Assign(kSurface, 5);    // beyond the last column of three breaks
    fields.Assign(kLine1 + 1, 3);  // line 2
    // Starts from 40, stops from 50 and a field of 9 occur nowhere in the expected results, so a
    // kept value can be told from a new one.
    ASCII_LAYOUT loaded;
    for (int i = 0; i < kLayoutItems; ++i)
        loaded.items[static_cast<std::size_t>(i)] =
            LAYOUT_ITEM{static_cast<std::int16_t>(i + 40), static_cast<std::int16_t>(i + 50), 9};
    const std::vector<int> breaks{5, 14, 22};

    const ASCII_LAYOUT delimited = fields.Layout(loaded, false, breaks);
    const ASCII_LAYOUT fixed = fields.Layout(loaded, true, breaks);
    // A field is the column plus one, and 0 when unassigned. Y in column 2 gives field 3 and,
    // between the breaks 14 and 22, characters 15 to 22. Three breaks make columns 0 to 3, so the
    // surface in column 5 keeps field 6 but gets no characters.
    struct Case {
        int item, field, start, stop;
    } const cases[] = {
        {kLayoutName, 1, 1, 5},
        {kLayoutY, 3, 15, 22},
        {kLayoutX, 2, 6, 14},
        {kLayoutHeight, 0, 0, 0},
        {kLayoutSurface, 6, 0, 0},
        {kLayoutLine1, 0, 0, 0},
        {kLayoutLine1 + 1, 4, 23, kLayoutColumnMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto at = static_cast<std::size_t>(c.item);
        EXPECT_EQ(delimited.items[at].field, c.field);
        EXPECT_EQ(fixed.items[at].field, c.field);
        // A delimited file keeps the columns it was given.
        EXPECT_EQ(delimited.items[at].start, loaded.items[at].start);
        EXPECT_EQ(delimited.items[at].stop, loaded.items[at].stop);
        EXPECT_EQ(fixed.items[at].start, c.start);
        EXPECT_EQ(fixed.items[at].stop, c.stop);
    }
}

}  // namespace
