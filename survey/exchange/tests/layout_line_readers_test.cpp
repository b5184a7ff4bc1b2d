// The layout line readers on lines made here: items cut from delimited
// fields and fixed columns, numbers read without their blanks, names as the
// point database copies them, line references and older surface flags, the
// constants, and long lines read whole with each item bounded by the layout.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/points/survey_coord.h"
#include "platform/proj/projection.h"
#include "survey/conversions/lo_projection.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey_dialog_fixture.h"

namespace {

// Fields 1 to 13 in order.
ASCII_LAYOUT Fields() {
    return surveyExchangeLayout();
}

// Items one after another at the widths given, from column 1.
ASCII_LAYOUT Columns(const std::vector<int>& widths) {
    // Widths are laid edge to edge, so a width of 0 gives a stop one before its start, which the
    // readers treat as an empty item. {10, 5, 0, 0, 10} becomes 1-10, 11-15, 16-15, 16-15 and
    // 16-25. There must be no more widths than the layout has items.
    ASCII_LAYOUT layout;
    int start = 1;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        layout.items[i].start = static_cast<std::int16_t>(start);
        layout.items[i].stop = static_cast<std::int16_t>(start + widths[i] - 1);
        start += widths[i];
    }
    return layout;
}

// The reset comes first, so options set before this call are lost: a test sets its constants or
// its dmmss flag after it. The cast keeps a delimiter above 127 from turning negative where char
// is signed.
void Delimited(char delimiter) {
    surveyResetImportState();
    surveyImportState().options.delimited = true;
    surveyImportState().options.delimiter = static_cast<unsigned char>(delimiter);
}

// Relies on the reset leaving the delimited option off; nothing else here selects fixed columns.
void FixedColumns() {
    surveyResetImportState();
}

// The values stand in the order of fields 2 to 4 of a line: y, x, z.
struct PointCase {
    std::string line;
    std::string name;
    double y, x, z;
};

// Values are compared exactly, not within a tolerance, so the reader has to give the same double
// as the literal in the case.
void ExpectPoint(const SURVCOORD& rec, const PointCase& c) {
    EXPECT_EQ(std::string(rec.name), c.name);
    EXPECT_EQ(rec.y, c.y);
    EXPECT_EQ(rec.x, c.x);
    EXPECT_EQ(rec.z, c.z);
}

TEST(LayoutPointReader, DelimitedFieldsGiveTheirValuesAndMissingOnesEmptyAndZero) {
    const PointCase cases[] = {
        {"P1,100.5,-200.25,12", "P1", 100.5, -200.25, 12},
        {"A,5", "A", 5, 0, 0},
        {",,,-0.5", "", 0, 0, -0.5},
        {"  spaced name  , 1 234.5 ,-1 000,  7 ", "spaced name", 1234.5, -1000, 7},
        {"ABCDEFGHIJKLMNOPQRST,1,2,3", "ABCDEFGHIJKLMNOP", 1, 2, 3},
        {"   ABCDEFGHIJKLMNOPQRST,1,2,3", "ABCDEFGHIJKLMNOP", 1, 2, 3},
        {"words of a heading,Y,X,Height", "words of a heading", 0, 0, 0},
        {"12abc,12abc,+3.5e2,-.25", "12abc", 12, 350, -0.25},
        // What is no finite number reads as 0.
        {"N,nan,inf,1e999", "N", 0, 0, 0},
        {"", "", 0, 0, 0},
    };
    // Once is enough for the whole table, since no case changes an option.
    Delimited(',');
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.line);
        SURVCOORD rec{};
        rec.lines[3] = 99;  // cleared with the rest
        EXPECT_EQ(surveyReadLayoutPoint(Fields(), c.line, rec), 1);
        // The table may give a name in full: "words of a heading" has 18 characters and is
        // expected as its first 16, "words of a headi".
        ExpectPoint(rec, PointCase{c.line, c.name.substr(0, 16), c.y, c.x, c.z});
        EXPECT_EQ(rec.lines[3], 0u);
        EXPECT_EQ(rec.surface, 0);
    }
}

TEST(LayoutPointReader, ALongUtf8NameIsCutBetweenTwoCharacters) {
    // "Ä" takes two bytes: a cut at the sixteenth byte would keep half of
    // one, a name no window shows and no UTF-8 reader takes.
    const struct {
        std::string line, name;
    } cases[] = {
        {"A\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4,1,2,3", "A\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4"},
        {"\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4,1,2,3", "\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4"},
        {"AB\u20ac\u20ac\u20ac\u20ac\u20ac,1,2,3", "AB\u20ac\u20ac\u20ac\u20ac"},
        {"ABCDEFGHIJKLMNO\u00c4,1,2,3", "ABCDEFGHIJKLMNO"},
    };
    // Worked in bytes: "A" and eight "Ä" make 17, and the eighth "Ä" would fill bytes 16 and 17,
    // so 15 are kept. Nine "Ä" make 18 and are cut to exactly 16. "AB" and five three-byte "€"
    // make 17 and drop to 14, not to 16.
    Delimited(',');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SURVCOORD rec{};
        surveyReadLayoutPoint(Fields(), c.line, rec);
        EXPECT_EQ(std::string(rec.name), c.name);
        EXPECT_EQ(rec.y, 1);
        // The three readers have to cut a name alike. Only the name is compared here, as this
        // reader's y and x depend on the projection.
        surveyReadLayoutGeoPoint(Fields(), c.line, rec);
        EXPECT_EQ(std::string(rec.name), c.name);
        int marker = 0;
        surveyReadLayoutBreakPoint(Fields(), c.line, rec, marker);
        EXPECT_EQ(std::string(rec.name), c.name);
    }
}

TEST(LayoutPointReader, OtherDelimitersSplitOnlyAtTheirOwnCharacter) {
    struct Case {
        // With another delimiter a comma is plain text: in a name it becomes a blank ("A,B" gives
        // "A B"), in a number it ends the reading ("4,5" gives 4). Two delimiters in a row enclose
        // an empty field, so "S  1 2" split at blanks has y empty and x 1. The line inside the
        // point stays empty because ExpectPoint does not look at it.
        char delimiter;
        std::string line;
        PointCase point;
    } const cases[] = {
        {'\t', "T 1\t-3.5\t4,5\t\t", {"", "T 1", -3.5, 4, 0}},
        {';', "A,B;1,5;2;3", {"", "A B", 1, 2, 3}},
        {'|', "|9|8|7", {"", "", 9, 8, 7}},
        {' ', "S  1 2", {"", "S", 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Delimited(c.delimiter);
        SURVCOORD rec{};
        surveyReadLayoutPoint(Fields(), c.line, rec);
        ExpectPoint(rec, c.point);
    }
}

TEST(LayoutPointReader, FixedColumnsAreCutAtTheLineEndAndAbsentWithoutAStart) {
    FixedColumns();
    // Name 1-8, y 9-16, x 17-24, height 25-30.
    const ASCII_LAYOUT layout = Columns({8, 8, 8, 6});
    const PointCase cases[] = {
        {"STN 1,a 1 000.5 -20.25    3.5", "STN 1 a", 1000.5, -20.25, 3.5},
        {"SHORT     12", "SHORT", 12, 0, 0},
        {"P2      -1      2       0.", "P2", -1, 2, 0},
        {"", "", 0, 0, 0},
    };
    // In the first case the line ends at column 29, one short of the height's stop, and the height
    // is still 3.5. "SHORT" ends at column 12, inside y, which gives 12; x and height lie wholly
    // past the end and read as 0.
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.line);
        SURVCOORD rec{};
        surveyReadLayoutPoint(layout, c.line, rec);
        ExpectPoint(rec, c);
    }
    // Start 0 is no item whatever its stop; a stop before the start is empty.
    ASCII_LAYOUT odd = layout;
    // The line has digits in columns 9-16 and 17-24, so a reader that took start 0 as column 1, or
    // swapped a reversed pair, would give a value other than 0. The 3 in column 25 shows that the
    // items after them are still read.
    odd.items[kLayoutY] = {0, 16, 0};
    odd.items[kLayoutX] = {24, 17, 0};
    SURVCOORD rec{};
    surveyReadLayoutPoint(odd, "P3      11111111222222223", rec);
    EXPECT_EQ(rec.y, 0);
    EXPECT_EQ(rec.x, 0);
    EXPECT_EQ(rec.z, 3);
}

TEST(LayoutPointReader, ALongLineIsOnePointWithItsItemsBoundedByTheLayout) {
    // Values past column 255 are read where the layout puts them; the name
    // stays within 16 characters.
    const std::string padding(280, ' ');
    FixedColumns();
    ASCII_LAYOUT fixed;
    fixed.items[kLayoutName] = {1, 30, 0};
    fixed.items[kLayoutY] = {250, 262, 0};
    fixed.items[kLayoutX] = {290, kLayoutColumnMax, 0};
    // 30 letters and 219 blanks fill columns 1-249, so the 13 characters of "      1234.25" fall
    // on 250-262, the y item. 27 more blanks end at 289, and "-77.5" begins at 290, where x
    // starts.
    std::string line =
        std::string(30, 'N') + std::string(219, ' ') + "      1234.25" + std::string(27, ' ') + "-77.5 ";
    SURVCOORD rec{};
    surveyReadLayoutPoint(fixed, line, rec);
    EXPECT_EQ(std::string(rec.name), std::string(16, 'N'));
    EXPECT_EQ(rec.y, 1234.25);
    EXPECT_EQ(rec.x, -77.5);

    Delimited(',');
    // The y field is 281 characters long with its digit last. This reader takes it whole, unlike
    // the break point reader, which looks at 40 characters of an item.
    surveyReadLayoutPoint(Fields(), "LONG," + padding + "5," + padding + "6,7", rec);
    EXPECT_EQ(std::string(rec.name), "LONG");
    EXPECT_EQ(rec.y, 5);
    EXPECT_EQ(rec.x, 6);
    EXPECT_EQ(rec.z, 7);
}

TEST(LayoutPointReader, LineReferencesTakeTheirSizeAndANegativeOneMarksABreakLine) {
    Delimited(',');
    SURVCOORD rec{};
    surveyReadLayoutPoint(Fields(), "P,1,2,3,4,7,-12,0,,x,2147483647,-2147483647,99999999999", rec);
    EXPECT_EQ(rec.surface, 4);
    // Fields 6 to 13 fill slots 0 to 7. An empty field, a word and a number too large for the slot
    // each leave 0, and a negative number leaves its size.
    const std::uint32_t lines[kOwnLines] = {7, 12, 0, 0, 0, 2147483647u, 2147483647u, 0};
    for (int i = 0; i < kOwnLines; ++i)
        EXPECT_EQ(rec.lines[i], lines[i]) << i;
    // Bit i belongs to slot i: -12 in slot 1 sets 0x02 and -2147483647 in slot 6 sets 0x40.
    EXPECT_EQ(rec.features, 0x02 | 0x40);
    EXPECT_TRUE(surveyImportState().lineReferences);

    // The reset clears lineReferences, which the first line had set, so the second line shows that
    // references of 0 do not set it again. The record is reused on purpose: its old feature bits
    // must go.
    Delimited(',');
    surveyReadLayoutPoint(Fields(), "Q,1,2,3,1,0,0", rec);
    EXPECT_FALSE(surveyImportState().lineReferences);
    EXPECT_EQ(rec.features, 0);
}

// A flag moves up eight bits, 0x40 to 0x4000 and 0x80 to 0x8000, when the name has a lower-case
// "bz" after at least one other character. So 67 under "Abz1" becomes 3 with 0x4000, but stays 67
// under "AB1", "bz" and "XBZ1". With both flags set just 0x40 moves. The large word 2113 keeps its
// 0x40 even under "Xbz".
TEST(LayoutPointReader, OlderSurfaceWordsHaveTheirFlagsMoved) {
    struct Case {
        const char* name;
        int word;
        std::uint16_t surface;
    } const cases[] = {
        {"Abz1", 64 + 3, 3 | 0x4000},
        {"AB1", 64 + 3, 67},
        {"Xbz", 128 + 5, 5 | 0x8000},
        {"Xbz", 0xC0 + 3, 0x80 | 3 | 0x4000},  // 0x40 first, 0x80 left
        {"Xbz", 20, 20},
        {"Xbz", 21, 21},
        {"Xbz", 2048, 2048},
        {"Xbz", 2049 + 64, 2049 + 64},
        {"bz", 64 + 3, 67},
        {"XBZ1", 64 + 3, 67},
    };
    Delimited(',');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.word));
        SURVCOORD rec{};
        surveyReadLayoutPoint(Fields(), std::string(c.name) + ",1,1,1," + std::to_string(c.word), rec);
        EXPECT_EQ(rec.surface, c.surface);
    }
}

TEST(LayoutPointReader, TheConstantsApplyOnlyWithTheirOption) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        Delimited(',');
        ASCII_OPTIONS& o = surveyImportState().options;
        // The constants are filled in on both passes, so the option alone decides whether they
        // count. The values are binary fractions such as 1.5 and 0.5, whose sums are exact and can
        // be compared with EXPECT_EQ.
        o.constants = on;
        o.add = true;
        o.constantY = 1000;
        o.constantX = -50;
        o.constantZ = 0.5;
        SURVCOORD rec{};
        surveyReadLayoutPoint(Fields(), "C,1.5,2.5,-3", rec);
        EXPECT_EQ(rec.y, on ? 1001.5 : 1.5);
        EXPECT_EQ(rec.x, on ? -47.5 : 2.5);
        EXPECT_EQ(rec.z, on ? -2.5 : -3);
    }
}

// A heading, a blank line or a line of zeros is no point, and the constants
// added do not make it one: it stays the zero record the import passes over.
TEST(LayoutPointReader, AddedConstantsLeaveALineWithoutValuesTheZeroRecord) {
    for (const std::string line : {"Name,Y,X,Height", "", "Z,0,0,0", ",,,"}) {
        SCOPED_TRACE(line);
        Delimited(',');
        ASCII_OPTIONS& o = surveyImportState().options;
        o.constants = true;
        o.add = true;
        o.constantY = 1000;
        o.constantX = -50;
        o.constantZ = 0.5;
        SURVCOORD rec{};
        surveyReadLayoutPoint(Fields(), line, rec);
        // A name does not save a record from being a zero record: "Z,0,0,0" still counts as one.
        // Had the constants been added, it would hold 1000, -50 and 0.5 and be imported as a
        // point.
        EXPECT_TRUE(surveyIsZeroRecord(rec));
        int marker = 0;
        surveyReadLayoutBreakPoint(Fields(), line, rec, marker);
        EXPECT_TRUE(surveyIsZeroRecord(rec));
    }
    // A point with a single value is a point, and takes all three constants.
    SURVCOORD rec{};
    // The options are still those of the loop's last pass; a call to Delimited here would drop the
    // constants.
    surveyReadLayoutPoint(Fields(), "P,0,0,2", rec);
    EXPECT_EQ(rec.y, 1000);
    EXPECT_EQ(rec.x, -50);
    EXPECT_EQ(rec.z, 2.5);
}

TEST(LayoutPointReader, AValueTheConstantsTakeBeyondTheNumbersReadsAs0) {
    // Multiplied within the dialogs' limits, or added, a value near the
    // largest number overflows; the others stay as the constants make them.
    struct Case {
        // True adds the constant, false multiplies by it. 1e302 times 1e7 is 1e309, past the
        // largest double, so that value reads as 0 while -2.5 beside it becomes -2.5e7. Adding 1e7
        // to the largest double does not overflow: the sum rounds back to the same number.
        bool add;
        double constant;
        std::string line;
        double y, x, z;
    } const cases[] = {
        {false, 1e7, "P,1e302,-2.5,-1e305", 0, -2.5e7, 0},
        {false, -1e7, "P,-1e302,3,-4", 0, -3e7, 4e7},
        {false, 0, "P,1e308,1,1", 0, 0, 0},
        {true, 1e7, "P,1.7976931348623157e308,1,-1", 1.7976931348623157e308, 1e7 + 1, 1e7 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Delimited(',');
        ASCII_OPTIONS& o = surveyImportState().options;
        o.constants = true;
        o.add = c.add;
        o.constantY = o.constantX = o.constantZ = c.constant;
        SURVCOORD rec{};
        surveyReadLayoutPoint(Fields(), c.line, rec);
        EXPECT_EQ(rec.y, c.y);
        EXPECT_EQ(rec.x, c.x);
        EXPECT_EQ(rec.z, c.z);
        int marker = 0;
        surveyReadLayoutBreakPoint(Fields(), c.line, rec, marker);
        EXPECT_EQ(rec.y, c.y);
        EXPECT_EQ(rec.z, c.z);
    }
}

TEST(LayoutBreakPointReader, ItemsAreCutTo40CharactersAndTheMarkerIsItem5) {
    const std::string blanks38(38, ' ');
    struct Case {
        // For "B2" the 40 characters kept are 38 blanks and "12", so y is 12 and not 1234.
        bool delimited;
        std::string line;
        std::string name;
        double y;
        int marker;
    } const cases[] = {
        {true, "B1,10,20,30, 1 2", "B1", 10, 12},
        {true, "B2," + blanks38 + "1234,20,30,-3", "B2", 12, -3},
        {true, "B3,5", "B3", 5, 0},
        {false, "B4        10         1 2", "B4", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.delimited)
            Delimited(',');
        else
            FixedColumns();
        // Y alone has a factor other than 1, so the doubled y shows the constants at work while
        // the marker must come through unscaled.
        surveyImportState().options.constants = true;
        surveyImportState().options.add = false;
        surveyImportState().options.constantY = 2;
        surveyImportState().options.constantX = 1;
        surveyImportState().options.constantZ = 1;
        // The fixed layout puts the marker in columns 16-25. There "1 2" reads as 1, the blank
        // ending the number, whereas the delimited " 1 2" closes up to 12.
        const ASCII_LAYOUT layout = c.delimited ? Fields() : Columns({10, 5, 0, 0, 10});
        SURVCOORD rec{};
        // Surface and marker start with values no case expects, so a reader that left either
        // untouched would fail. Item 5 must go to the marker and leave the surface 0.
        rec.surface = 9;
        int marker = 99;
        EXPECT_EQ(surveyReadLayoutBreakPoint(layout, c.line, rec, marker), 1);
        EXPECT_EQ(std::string(rec.name), c.name);
        EXPECT_EQ(rec.y, 2 * c.y);
        EXPECT_EQ(marker, c.marker);
        EXPECT_EQ(rec.surface, 0);
    }
}

class LayoutGeoPointReader : public tSurveyDialogTest {};

TEST_F(LayoutGeoPointReader, DmmssAnglesAreTurnedIntoDegreesBeforeTheProjection) {
    const int lo = projGetLO();
    struct Case {
        bool dmmss;
        std::string line;
        // Decimal degrees worked by hand: 30.1530 is 30 + 15/60 + 30/3600.
        double latitude, longitude;
    } const cases[] = {
        {true, "G1,29.0745,-30.1530,12.5", -(30 + 15 / 60.0 + 30 / 3600.0), 29 + 7 / 60.0 + 45 / 3600.0},
        {true, "G2,-28.3000,26.0006,0", 26 + 6 / 3600.0, -(28 + 30 / 60.0)},
        {false, "G3,29.125, -30.5 ,1", -30.5, 29.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Delimited(',');
        surveyImportState().dmmss = c.dmmss;
        SURVCOORD rec{};
        EXPECT_EQ(surveyReadLayoutGeoPoint(Fields(), c.line, rec), 1);
        double y = 0, x = 0;
        surveyLatLongToProjectLO(c.latitude, c.longitude, lo, y, x);
        // A tolerance is needed because the reader may work out the degrees in other steps than
        // the sums in the table, with a different last digit.
        EXPECT_NEAR(rec.y, y, 1e-6);
        EXPECT_NEAR(rec.x, x, 1e-6);
    }
    // The constants follow the projection.
    Delimited(',');
    ASCII_OPTIONS& o = surveyImportState().options;
    o.constants = true;
    o.add = true;
    o.constantY = 100;
    o.constantX = -200;
    o.constantZ = 3;
    SURVCOORD rec{};
    // Constants added before the projection would shift the angles by 100 and -200 degrees; added
    // after it they shift the projected y and x by those amounts. The height is not projected and
    // is simply 1 + 3.
    surveyReadLayoutGeoPoint(Fields(), "G4,29.125,-30.5,1", rec);
    double y = 0, x = 0;
    surveyLatLongToProjectLO(-30.5, 29.125, lo, y, x);
    // Without a projection too the degrees are projected, not passed through.
    ASSERT_EQ(projGetProjectionNumber(), -1);
    // A latitude of 30.5 degrees lies more than 3000 km from the equator, so x passes this bound
    // as a projected distance and could not as the bare -30.5.
    EXPECT_GT(std::fabs(x), 3e6);
    EXPECT_NEAR(rec.y, y + 100, 1e-6);
    EXPECT_NEAR(rec.x, x - 200, 1e-6);
    EXPECT_EQ(rec.z, 4);
}

}  // namespace
