// The where-clause builder in its plain dialog over a real project: the
// buttons pressed, their pop-ups and value dialogs answered as a user
// would, the condition compared with the text it should be and run on the
// project, through ODBC and by the sqlite3 program, against the rows it
// should keep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "derived_theme_fixture.h"
#include "map/database/vl_table.h"
#include "map/records/sql_value_dlgs.h"
#include "map/records/sql_where_dlg.h"

namespace {

using B = CWhereBuilderDlg;

// One thing the user does in the dialog: its script steps, and the answers
// the pop-up menu and the dialogs it opens take, in order.
struct Step {
    std::string script;
    std::vector<ModalAnswer> answers;
};

// Pressing the button opens its pop-up menu, whose answer is the command number as text with IDOK.
// A step that opens further dialogs appends their answers after this one, since the queue is used
// in order.
Step Pick(int button, UINT command) {
    return {"press " + std::to_string(button), {{IDOK, std::to_string(command)}}};
}

// The attribute table's fields in their order.
Step Field(const std::string& name) {
    // A field's command is its position counted from kFirstFieldCommand, so this list has to keep
    // the table's order: "DATE" is at 3 and gives kFirstFieldCommand + 3. A name not listed would
    // give position 5, past the last field.
    const std::vector<std::string> fields = {"GG_ID", "OWNER", "ROAD NAME", "DATE", "T.F"};
    const auto at = std::find(fields.begin(), fields.end(), name) - fields.begin();
    return Pick(B::kField, B::kFirstFieldCommand + static_cast<UINT>(at));
}

Step Compare(UINT command) {
    return Pick(B::kComparison, command);
}

Step Logical(UINT command) {
    return Pick(B::kOperator, command);
}

// A value typed into its dialog; glob: the note that the value went in as GLOB.
Step Value(UINT command, const std::string& typed, bool glob = false) {
    // Indexed by the distance from kNumericValue, so the numeric, string, LIKE and IN commands
    // have to be consecutive and in this order.
    const int edits[] = {CSQLNumericEntryDlg::kValue, CSQLStringEntryDlg::kValue, CSQLLikeEntryDlg::kValue,
                         CSQLInEntryDlg::kValue};
    Step step = Pick(B::kValue, command);
    // The second answer goes to the value dialog: the text typed into its edit, then OK. With glob
    // a third one closes the message box that follows.
    step.answers.push_back({IDOK, "type " + std::to_string(edits[command - B::kNumericValue]) + " " + typed});
    if (glob)
        step.answers.push_back({IDOK, ""});
    return step;
}

// Typed where the caret is, as pasted.
Step Typed(const std::string& text) {
    return {"paste 3050 " + text, {}};
}

// Used after LIKE or IN is picked and before the value goes in; the case then presses the closing
// bracket itself, and the expected text holds just one.
Step Backspace() {
    return {"key 3050 Backspace", {}};
}

Step Bracket(bool open) {
    return {"press " + std::to_string(open ? B::kOpenBracket : B::kCloseBracket), {}};
}

class WhereBuilder : public DerivedThemeTest {
protected:
    // The dialog over Parcels run through the steps and OK'd; its WHERE text.
    std::string Built(const std::vector<Step>& steps, const std::string& filter = {}) {
        // Steps are split into one script for the builder and one flat list of answers, because
        // the nested pop-ups and dialogs take theirs from a single queue while the script runs.
        std::string script;
        std::vector<ModalAnswer> answers;
        for (const Step& step : steps) {
            script += step.script + "; ";
            answers.insert(answers.end(), step.answers.begin(), step.answers.end());
        }
        // The builder is the first modal to run, so its answer has to be queued before those of
        // the pop-ups and dialogs its script opens.
        uiQueueAnswer(IDOK, script);
        for (const ModalAnswer& answer : answers)
            uiQueueAnswer(answer.result, answer.text);
        CSQLWhereDlg dialog(mapGetDatabase()->GetThemeByName("Parcels"), nullptr);
        // Set before DoModal, as the text the dialog starts from; the same member holds the result
        // afterwards.
        dialog.m_where = filter;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return dialog.m_where;
    }
    // The keys of the rows the condition keeps, through ODBC and by sqlite3,
    // which must agree.
    std::string Kept(const std::string& where, const std::string& from = "[Parcels_Atr]") {
        // The fixed order makes the two outputs comparable as plain strings. When they differ the
        // test fails with the statement shown, and the ODBC rows are still returned for the
        // caller's own check.
        const std::string sql = "SELECT GG_ID FROM " + from + " WHERE " + where + " ORDER BY GG_ID";
        const std::string odbc = OdbcRows(sql);
        EXPECT_EQ(odbc, ProjectSqlite(sql + ";")) << sql;
        return odbc;
    }
};

struct BuilderCase {
    const char* what;
    std::vector<Step> steps;
    const char* where;
    const char* kept;  // the GG_IDs, one a line
    const char* from = "[Parcels_Atr]";
};

TEST_F(WhereBuilder, EachCaseBuildsItsTextAndKeepsItsRowsOnTheProject) {
    OpenQueryProject();
    // Picked parts bring their own leading blank, text from Typed does not, hence " OWNER" against
    // "OWNER LIKE". A LIKE value gets a closing % unless it has one or is empty: ab becomes 'ab%',
    // 'b%' stays. GLOB is case-sensitive in SQLite and uses * for %, so [a-c]% becomes
    // '[a-cA-C]*'. [T].[F] needs T in the FROM list; each parcel coming back once means one row of
    // T matches. BETWEEN 0 AND 0 keeps no row here, so rows 3 and 5 come from the IN list alone.
    const std::vector<BuilderCase> cases = {
        {"a reserved word", {Field("DATE"), Compare(B::kEquals), Value(B::kStringValue, "2020-01-01")},
         " [DATE] = '2020-01-01'", "1\n"},
        {"a name with a blank, its quote typed", {Field("ROAD NAME"), Compare(B::kEquals), Value(B::kStringValue, "'High Street")},
         " [ROAD NAME] = 'High Street'", "1\n3\n"},
        {"a dotted name as table and field", {Field("T.F"), Compare(B::kEquals), Value(B::kNumericValue, "1")},
         " [T].[F] = 1", "1\n2\n3\n4\n5\n", "[Parcels_Atr], [T]"},
        {"a string quoted by the user", {Field("OWNER"), Compare(B::kEquals), Value(B::kStringValue, "'abbot'")},
         " OWNER = 'abbot'", "1\n"},
        {"a quote inside a string", {Field("OWNER"), Compare(B::kEquals), Value(B::kStringValue, "O'Brien")},
         " OWNER = 'O''Brien'", "4\n"},
        {"an empty string", {Field("OWNER"), Compare(12975), Value(B::kStringValue, "")},
         " OWNER <> ''", "1\n2\n3\n4\n5\n"},
        {"a LIKE value given its %", {Typed("OWNER LIKE"), Value(B::kLikeValue, "ab")},
         "OWNER LIKE 'ab%'", "1\n"},
        {"a LIKE value ending in %, inside the brackets",
         {Field("OWNER"), Compare(12976), Backspace(), Value(B::kLikeValue, "'b%'"), Bracket(false)},
         " OWNER LIKE( 'b%')", "2\n"},
        {"an empty LIKE value", {Typed("OWNER NOT LIKE"), Value(B::kLikeValue, "")},
         "OWNER NOT LIKE ''", "1\n2\n3\n4\n5\n"},
        {"a LIKE range as GLOB", {Typed("OWNER LIKE"), Value(B::kLikeValue, "[a-c]%", true)},
         "OWNER GLOB '[a-cA-C]*'", "1\n2\n3\n"},
        {"a LIKE range not matched, inside the brackets",
         {Field("OWNER"), Compare(12976), Backspace(), Value(B::kLikeValue, "[^a-c]", true), Bracket(false)},
         " OWNER GLOB( '[^a-cA-C]*')", "4\n5\n"},
        {"less", {Field("GG_ID"), Compare(12971), Value(B::kNumericValue, "3")}, " GG_ID < 3", "1\n2\n"},
        {"at most", {Field("GG_ID"), Compare(12972), Value(B::kNumericValue, "3")}, " GG_ID <= 3", "1\n2\n3\n"},
        {"more", {Field("GG_ID"), Compare(12973), Value(B::kNumericValue, "3")}, " GG_ID > 3", "4\n5\n"},
        {"at least", {Field("GG_ID"), Compare(12974), Value(B::kNumericValue, "3")}, " GG_ID >= 3", "3\n4\n5\n"},
        {"between, brackets, OR and an IN list",
         {Bracket(true), Field("GG_ID"), Compare(12977), Bracket(false), Logical(12980), Field("DATE"),
          Compare(B::kIn), Backspace(), Value(B::kInValue, "'2019-03-15','2018-07-04'"), Bracket(false)},
         "( GG_ID BETWEEN 0 AND 0) OR [DATE] IN ( '2019-03-15','2018-07-04')", "3\n5\n"},
        {"AND NOT",
         {Field("GG_ID"), Compare(12973), Value(B::kNumericValue, "1"), Logical(B::kAnd), Logical(B::kNot),
          Field("ROAD NAME"), Compare(B::kEquals), Value(B::kStringValue, "Mill Lane")},
         " GG_ID > 1 AND NOT [ROAD NAME] = 'Mill Lane'", "3\n4\n"},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one answer queue; an answer left over from a failed case would otherwise
        // be taken by the next case's dialogs and fail it too.
        uiClearAnswers();
        const std::string where = Built(c.steps);
        EXPECT_EQ(where, c.where);
        EXPECT_EQ(Kept(where, c.from), c.kept);
    }
}

TEST_F(WhereBuilder, AGlobValueIsToldToTheUser) {
    OpenQueryProject();
    Built({Typed("OWNER LIKE"), Value(B::kLikeValue, "[a-c]%", true)});
    // One matching record is enough. Both kind and text are checked, so GLOB appearing in some
    // other kind of record does not count.
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || (record.kind == "MessageBox" && record.text.find("GLOB") != std::string::npos);
    EXPECT_TRUE(told);
}

TEST_F(WhereBuilder, TheFilterGivenIsExtendedAndACancelledValueInsertsNothing) {
    OpenQueryProject();
    // The cancelled dialog is given the same text as the accepted one after it, so if cancelling
    // inserted anything, 'delta' would stand twice in the condition.
    Step cancelled = Pick(B::kValue, B::kStringValue);
    cancelled.answers.push_back({IDCANCEL, "type 3052 delta"});
    const std::string where =
        Built({Logical(B::kAnd), Field("OWNER"), Compare(B::kEquals), cancelled, Value(B::kStringValue, "delta")},
              "[GG_ID] > 2");
    // The new parts go after the given filter, which keeps its own spelling: [GG_ID] stays
    // bracketed although the builder writes a picked OWNER bare.
    EXPECT_EQ(where, "[GG_ID] > 2 AND OWNER = 'delta'");
    EXPECT_EQ(Kept(where), "5\n");
}

TEST_F(WhereBuilder, TheTextFollowsTheEditEvenWhenTheDialogIsCancelled) {
    OpenQueryProject();
    // The press opens the field pop-up, answered with the field at position 1, OWNER. Since
    // m_where changes even on IDCANCEL, a caller has to look at DoModal's result before using the
    // text.
    uiQueueAnswer(IDCANCEL, "press 3045");
    uiQueueAnswer(IDOK, std::to_string(B::kFirstFieldCommand + 1));
    CSQLWhereDlg dialog(mapGetDatabase()->GetThemeByName("Parcels"), nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_where, " OWNER");
}

// A description of the given field names, as the catalogue would list them.
CVLTable TableOf(int count) {
    // Names carry their position, F0, F1 and so on, so the last name offered shows where the list
    // was cut.
    CVLTable table;
    for (int i = 0; i < count; ++i)
        table.AddField("F" + std::to_string(i), 4, 4);
    return table;
}

TEST(FieldPopup, ColumnsBreakAfterEveryTenAndOnlyTheFirstHundredAreOffered) {
    struct Case {
        int fields;
        std::vector<int> columns;  // the items of each column
    };
    // Chosen around the limits: 10 fields must not open an empty second column, 11 must put one
    // item in it, 120 must stop at ten full columns, and 0 must still leave a pop-up, with no
    // items.
    const std::vector<Case> cases = {
        {25, {10, 10, 5}}, {120, std::vector<int>(10, 10)}, {10, {10}}, {11, {10, 1}}, {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        CMenu menu;
        mapLoadBuilderMenu(menu, 118);
        const CVLTable table = TableOf(c.fields);
        const std::vector<std::string> names = mapSetFieldPopup(menu, &table, B::kFirstFieldCommand);
        ASSERT_EQ(menu.GetMenuItemCount(), 1);
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        std::vector<int> columns;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
            EXPECT_EQ(popup->GetMenuItemID(i), B::kFirstFieldCommand + static_cast<UINT>(i));
            // The first item opens a column whether or not it carries the break flag; without
            // that, back() would be called on an empty vector. With 11 fields, item 0 opens the
            // first column and the break on item 10 the second, giving {10, 1}.
            if (columns.empty() || (popup->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_MENUBARBREAK) != 0)
                columns.push_back(0);
            ++columns.back();
        }
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(names.size(), static_cast<std::size_t>(popup->GetMenuItemCount()));
        // back() needs at least one name, which the case of 0 fields does not give. For 120 fields
        // the last name has to be F99.
        if (!names.empty()) {
            EXPECT_EQ(names.back(), "F" + std::to_string(names.size() - 1));
        }
    }
}

TEST(FieldPopup, FieldsAreShownWithoutTheirQuotingCharacters) {
    CVLTable table;
    // One name in backquotes, one in brackets and one with a dot: the quoting is dropped for
    // display, while the dot belongs to the name and stays.
    for (const char* name : {"`DATE`", "[ROAD NAME]", "T.F"})
        table.AddField(name, 1, 10);
    CMenu menu;
    mapLoadBuilderMenu(menu, 122);
    mapSetFieldPopup(menu, &table, B::kFirstTableFieldCommand);
    std::string shown;
    for (int i = 0; i < 3; ++i) {
        std::string text;
        menu.GetSubMenu(0)->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        shown += text + "|";
    }
    EXPECT_EQ(shown, "DATE|ROAD NAME|T.F|");
    // Commands count by position from whichever base the caller passes, here the table-field one.
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(2), B::kFirstTableFieldCommand + 2);
}

}  // namespace
