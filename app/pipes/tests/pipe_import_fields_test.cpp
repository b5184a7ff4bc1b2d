/*
 * Checks how lines of text become the ten field values of a pipe, and how the import's settings
 * are kept between runs. SetLines supplies the lines, a delimiter or a list of breaks cuts them
 * into columns, AssignKind ties a kind to a column, and RowText gives the resulting text, with
 * constants applied if asked. Lines count from 1 and columns from 0; kinds run from 1 to 10, with
 * 0 meaning that a column is ignored. The settings tests store text under PipeImport in the
 * defaults and read it back, damaged values included.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database_fixture.h"
#include "pipes/pipe_import_fields.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr const char* kPipeLine = "P1,100.5,200.25,10,101.5,201,9.5,PVC,300,0";

// Kinds 1 to 10 on list columns 0 to 9.
PipeImportFields InOrderFields(std::vector<std::string> lines) {
    PipeImportFields fields;
    fields.SetLines(std::move(lines));
    // The loop starts at 1 and stops below kPipeImportKinds because that constant counts kind 0
    // too. Kind 8, for example, lands on column 7, where kPipeLine has PVC.
    for (int kind = 1; kind < kPipeImportKinds; ++kind)
        fields.AssignKind(kind, kind - 1);
    return fields;
}

std::vector<std::string> RowTexts(const PipeImportFields& fields, int line) {
    std::vector<std::string> row;
    for (int kind = 1; kind < kPipeImportKinds; ++kind)
        row.push_back(fields.RowText(kind, line));
    return row;
}

std::string FieldOf(const PipeImportFields& fields, int line, int column) {
    std::string field;
    // A column past the end leaves the text empty, and column -1 gives the whole line.
    fields.GetField(field, line, column);
    return field;
}

}  // namespace

using PipeImportSettingsTest = DatabaseTest;

TEST(PipeImportFields, ADelimitedLineFillsOneRowAsWritten) {
    const PipeImportFields fields = InOrderFields({kPipeLine});
    EXPECT_EQ(RowTexts(fields, 1), (std::vector<std::string>{"P1", "100.5", "200.25", "10", "101.5", "201",
                                                             "9.5", "PVC", "300", "0"}));
    std::string text;
    double number = -1;
    ASSERT_EQ(fields.GetValue(text, number, 3, 1), 1);
    EXPECT_EQ(text, "200.25");
    EXPECT_DOUBLE_EQ(number, 200.25);
    // The number still holds 200.25 from the call before, so the 0.0 below shows that GetValue
    // resets it for a text kind.
    EXPECT_EQ(fields.GetValue(text, number, 1, 1), 1);
    EXPECT_EQ(text, "P1");
    EXPECT_EQ(number, 0.0);  // a name has no number
    EXPECT_EQ(fields.GetValue(text, number, 3, 2), 0);  // no line 2
    EXPECT_EQ(text, "");
}

TEST(PipeImportFields, ConstantsAddOrMultiplyTheCoordinatesAndLevels) {
    struct Case {
        bool add;
        std::array<double, 3> constants;
        std::vector<std::string> row;
    };
    // The first constant acts on kinds 2 and 5, the second on 3 and 6, the third on 4 and 7. Once
    // constants apply, these six are rewritten with six decimals even where nothing is added, so
    // 200.25 becomes 200.250000. A zero factor really multiplies: with {2, 0, 0}, 100.5 gives 201
    // and 200.25 gives 0.
    const Case cases[] = {
        {true, {1000, 0, 0},
         {"P1", "1100.500000", "200.250000", "10.000000", "1101.500000", "201.000000", "9.500000", "PVC", "300",
          "0"}},
        {false, {2, 0, 0},
         {"P1", "201.000000", "0.000000", "0.000000", "203.000000", "0.000000", "0.000000", "PVC", "300", "0"}},
        {true, {0, -50, 0.25},
         {"P1", "100.500000", "150.250000", "10.250000", "101.500000", "151.000000", "9.750000", "PVC", "300",
          "0"}},
    };
    for (const Case& c : cases) {
        PipeImportFields fields = InOrderFields({kPipeLine});
        fields.settings.applyConstants = true;
        fields.settings.add = c.add;
        fields.settings.constants = c.constants;
        EXPECT_EQ(RowTexts(fields, 1), c.row) << (c.add ? "add " : "multiply ") << c.constants[0];
    }
}

TEST(PipeImportFields, UnassignedKindsAndWordsWhereNumbersGo) {
    PipeImportFields fields;
    fields.SetLines({"", "x,,3e999"});
    fields.AssignKind(1, 0);
    fields.AssignKind(2, 1);
    fields.AssignKind(3, 2);
    EXPECT_EQ(FieldOf(fields, 2, -1), "x,,3e999");
    EXPECT_EQ(RowTexts(fields, 2), (std::vector<std::string>{"x", "", "3e999", "0", "0", "0", "0", "", "0", "0"}));
    fields.settings.applyConstants = true;
    fields.settings.add = true;
    fields.settings.constants = {5, 7, 0};
    // An empty field and one too large for a number both count as 0.
    EXPECT_EQ(fields.RowText(2, 2), "5.000000");
    EXPECT_EQ(fields.RowText(3, 2), "7.000000");
}

TEST(PipeImportFields, DelimitersSplitEveryTimeWithoutTrimming) {
    struct Case {
        int delimiter;
        std::string line;
        std::vector<std::string> columns;
    };
    // The last expected entry of each case lies one past the line's final column and must read as
    // empty. In the tab case the trailing tab opens an empty fourth column, and the fifth entry is
    // the one beyond it.
    const Case cases[] = {
        {44, "a, b ,,c", {"a", " b ", "", "c", ""}},
        {9, "1\t\t3\t", {"1", "", "3", "", ""}},
        {59, "x;y", {"x", "y", ""}},
        {44, "", {"", ""}},
    };
    for (const Case& c : cases) {
        PipeImportFields fields;
        fields.SetLines({c.line});
        fields.settings.delimiter = c.delimiter;
        for (int column = 0; column < static_cast<int>(c.columns.size()); ++column)
            EXPECT_EQ(FieldOf(fields, 1, column), c.columns[column]) << c.delimiter << " column " << column;
    }
}

TEST(PipeImportFields, FixedColumnsRunFromBreakToBreakInTheOrderAdded) {
    const std::string line = "MH12 1000.25 2000.75 12.5 PVC";  // 29 characters
    PipeImportFields fields;
    fields.SetLines({line, "short"});
    fields.settings.delimited = false;
    ASSERT_EQ(fields.GetLongestLine(), 29);
    EXPECT_EQ(FieldOf(fields, 1, 0), "");  // no break yet, no column
    // The first break added closes the last column; each later one starts a column that runs to
    // the break added after it, or to the first break if none follows. With {41, 5, 12}, column 1
    // is 5 to 11 and column 2 is 12 to 40. Unlike delimited fields, these lose their outer blanks:
    // position 12 is a blank, yet the text starts at 2000.75.
    ASSERT_EQ(fields.AddColumn(41), 1);
    EXPECT_EQ(FieldOf(fields, 1, 0), line);
    ASSERT_EQ(fields.AddColumn(5), 1);
    ASSERT_EQ(fields.AddColumn(12), 1);
    EXPECT_EQ(fields.AddColumn(12), 0);  // a break already
    EXPECT_EQ(fields.Breaks(), (std::vector<int>{41, 5, 12}));
    EXPECT_EQ(FieldOf(fields, 1, 0), "MH12");      // 0-4
    EXPECT_EQ(FieldOf(fields, 1, 1), "1000.25");  // 5-11
    EXPECT_EQ(FieldOf(fields, 1, 2), "2000.75 12.5 PVC");  // 12-40
    EXPECT_EQ(FieldOf(fields, 1, 3), "");
    EXPECT_EQ(FieldOf(fields, 2, 1), "");  // the line ends before the column
    // A break left of one added before it: that column ends before it starts.
    ASSERT_EQ(fields.AddColumn(8), 1);
    EXPECT_EQ(FieldOf(fields, 1, 2), "");  // 12 up to 8
    EXPECT_EQ(FieldOf(fields, 1, 3), "0.25 2000.75 12.5 PVC");  // 8-40
    // The result is an index into Breaks(), where 12 stands third, and not a character position.
    EXPECT_EQ(fields.FindColumn(12), 2);
    ASSERT_EQ(fields.RemoveColumn(12), 1);
    EXPECT_EQ(fields.RemoveColumn(12), 0);
    EXPECT_EQ(fields.Breaks(), (std::vector<int>{41, 5, 8}));
    EXPECT_EQ(fields.FindColumn(12), -1);
}

TEST(PipeImportFields, TheSixtyFifthBreakIsRefusedWithAMessage) {
    PipeImportFields fields;
    uiClearAnswers();
    for (int position = 1; position <= kPipeImportMaxBreaks; ++position)
        ASSERT_EQ(fields.AddColumn(position), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(fields.AddColumn(100), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Exceeded maximum column count");
    EXPECT_EQ(fields.Breaks().size(), static_cast<std::size_t>(kPipeImportMaxBreaks));
    uiClearAnswers();
}

TEST(PipeImportFields, AKindMovedToAnotherColumnLeavesTheFirst) {
    PipeImportFields fields;
    // AssignKind returns the column the kind has left, or -1 if it had none. It doesn't report a
    // kind that was pushed off the target column, which is why giving column 3 to kind 8 returns
    // -1 below although kind 1 loses it.
    EXPECT_EQ(fields.AssignKind(1, 1), -1);
    EXPECT_EQ(fields.KindOnColumn(1), 1);
    // Name from column 1 to column 3: column 1's heading is to be emptied.
    EXPECT_EQ(fields.AssignKind(1, 3), 1);
    EXPECT_EQ(fields.KindOnColumn(1), 0);
    EXPECT_EQ(fields.KindOnColumn(3), 1);
    // A second kind on column 3 takes it from the first.
    EXPECT_EQ(fields.AssignKind(8, 3), -1);
    EXPECT_EQ(fields.KindColumn(1), -1);
    EXPECT_EQ(fields.KindOnColumn(3), 8);
    // Ignore on the column frees it.
    fields.AssignKind(0, 3);
    EXPECT_EQ(fields.KindOnColumn(3), 0);
    EXPECT_EQ(fields.KindColumn(8), -1);
}

TEST(PipeImportFields, PreviewAndDamagedLines) {
    PipeImportFields fields;
    fields.SetLines(std::vector<std::string>(30, "x"));
    EXPECT_EQ(fields.GetPreviewLineCount(), kPipeImportPreviewLines);
    fields.SetLines({"a", "b"});
    EXPECT_EQ(fields.GetPreviewLineCount(), 2);

    struct Case {
        std::string bytes;
        int damaged;
    };
    // The result is the number of the first line that holds a zero byte or is too long, or 0 if
    // there is none. The explicit length 7 keeps the zero byte in the string. In the last case a
    // line of exactly the longest length passes, because the lone CR ends it before z.
    const Case cases[] = {
        {"a\r\nb\n\nc", 0},
        {std::string("a\n\nb\0c\n", 7), 3},  // blank lines count
        {"a\r\n" + std::string(kPipeImportLongestLine + 1, 'x'), 2},
        {std::string(kPipeImportLongestLine, 'x') + "\rz", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pipeImportDamagedLine(c.bytes), c.damaged);
}

TEST_F(PipeImportSettingsTest, SettingsReadFieldByFieldWithinTheirRanges) {
    PipeImportSettings s = pipeImportReadSettings();
    EXPECT_TRUE(s.delimited);
    EXPECT_FALSE(s.applyConstants || s.saveSettings || s.add);
    EXPECT_EQ(s.delimiter, 44);
    EXPECT_TRUE(pipeImportReadBreaks().empty());

    s.delimited = false;
    s.keptFirst = 7;
    s.keptSecond = -3;
    s.applyConstants = s.saveSettings = s.add = true;
    s.delimiter = 9;
    // The constants are stored with three decimals, so these values, which need no more, come back
    // exactly equal.
    s.constants = {1000.5, -2.25, 0.125};
    pipeImportWriteSettings(s);
    char text[128];
    coreGetDefault("PipeImport", "Setting", "", text, sizeof text);
    EXPECT_STREQ(text, "9,0,1000.500,-2.250,0.125");
    const PipeImportSettings back = pipeImportReadSettings();
    EXPECT_FALSE(back.delimited);
    EXPECT_EQ(back.keptFirst, 7);
    EXPECT_EQ(back.keptSecond, -3);
    EXPECT_TRUE(back.applyConstants && back.saveSettings && back.add);
    EXPECT_EQ(back.delimiter, 9);
    EXPECT_EQ(back.constants, s.constants);

    // Damaged values take their defaults.
    coreSetDefault("PipeImport", "Setting", "300,0,nan,inf,1e999");
    // 300 and -1 lie outside the delimiter's range and give the comma, 44. NaN, infinity and
    // 1e999, which is too large for a double, each give 0.
    const PipeImportSettings damaged = pipeImportReadSettings();
    EXPECT_EQ(damaged.delimiter, 44);
    EXPECT_EQ(damaged.constants, (std::array<double, 3>{0, 0, 0}));
    coreSetDefault("PipeImport", "Setting", "-1");
    EXPECT_EQ(pipeImportReadSettings().delimiter, 44);
}

TEST_F(PipeImportSettingsTest, ColumnBreaksAndFieldsAreBounded) {
    struct Case {
        std::string stored;
        std::vector<int> breaks;
    };
    std::string many = "100";
    std::vector<int> first64;
    for (int i = 1; i <= 100; ++i) {
        many += "," + std::to_string(i);
        if (i <= kPipeImportMaxBreaks)
            first64.push_back(i);
    }
    // The first number is the count and the positions follow it. A negative count or one too large
    // for an int gives no breaks, and a count above the positions present takes just those that
    // are there.
    const Case cases[] = {
        {"3,41,5,12", {41, 5, 12}},
        {"5,41,5", {41, 5}},                       // fewer positions than counted
        {"3,41,-5,999999", {41}},                  // out of range
        {"-2,4", {}},
        {"2147483647999,1", {}},
        {many, first64},                           // at most 64
    };
    for (const Case& c : cases) {
        coreSetDefault("PipeImport", "ColumnBreaks", c.stored.c_str());
        EXPECT_EQ(pipeImportReadBreaks(), c.breaks) << c.stored;
    }

    std::array<int, kPipeImportKinds> kinds;
    kinds.fill(-1);
    kinds[1] = 0;
    kinds[4] = 63;
    kinds[10] = 2;
    pipeImportWriteKindColumns(kinds, true);
    char text[128];
    coreGetDefault("PipeImport", "ColumnFields", "", text, sizeof text);
    // Kinds 1 to 10 are written in order, each followed by a comma, with -1 for a kind without a
    // column. Entry 0 of the array isn't stored.
    EXPECT_STREQ(text, "0,-1,-1,63,-1,-1,-1,-1,-1,2,");
    EXPECT_EQ(pipeImportReadKindColumns(), kinds);
    // Columns go up to 63, so 64, -2 and x all read as -1. The 3 in fourth place still belongs to
    // kind 4, and the kinds missing from the text stay at -1.
    coreSetDefault("PipeImport", "ColumnFields", "64,-2,x,3");
    std::array<int, kPipeImportKinds> bounded;
    bounded.fill(-1);
    bounded[4] = 3;
    EXPECT_EQ(pipeImportReadKindColumns(), bounded);
    pipeImportWriteKindColumns(kinds, false);
    // The fallback "unset" tells an entry stored empty from one that doesn't exist.
    coreGetDefault("PipeImport", "ColumnFields", "unset", text, sizeof text);
    EXPECT_STREQ(text, "");
}

// A line A=B is the single field A: the import sees each line's key.
TEST_F(PipeImportSettingsTest, LinesAreTheFilesKeysWithTheLastLineUnended) {
    const std::filesystem::path file = m_folder / "pipes.csv";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the list reads it. Binary mode keeps the CR LF pairs as written.
    std::ofstream(file, std::ios::binary) << "P1,1,2\r\n\r\nP2=x,3\r\nP3,5,6";
    INI_LIST list(file.string().c_str(), "=");
    EXPECT_EQ(pipeImportLines(list), (std::vector<std::string>{"P1,1,2", "P2", "P3,5,6"}));
}
