// "Raw data" from named drawing objects: each object one point (its hook
// point or its box's middle) or one line (its lines and polylines joined),
// keyed by its own and its parent's names; the parent/pattern dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad_conversion_fixture.h"
#include "parent_pattern_dlg.h"
#include "platform/ui/controls.h"

namespace {

// Three steps for the parent/pattern dialog, parted by semicolons: the name goes to NAME, the box
// at 3081 is ticked so that a parent is wanted, and the parent goes to OWNER.
const std::string kNameAndOwner = "select 3079 NAME; check 3081; select 3082 OWNER";

TEST_F(CadConversionTest, NamedObjectsBecomePointsAtTheirHookPointsOrBoxMiddlesTheDrawingsOwnSkipped) {
    OpenThemes();
    // Kept for the drawing itself: parent "A" and a name of P and a digit.
    Named("A", "P3", 0, 0);
    Line(0, 0, 20, 0);
    // Same name as the skipped object but another parent, so it is kept. The next object has the
    // parent "A" but no digit after its P, so it is kept too: only both conditions together leave
    // an object out.
    Named("B", "P3", 20, 30);
    Line(20, 30, 40, 36);
    Named("A", "PX", 50, 60);
    Line(50, 60, 70, 40);
    struct Case {
        bool byHookPoint;
        std::vector<_CadPt> points;
    };
    // By hook point the objects stand where they were started. By box, the line from (20, 30) to
    // (40, 36) gives the middle (30, 33), and the one from (50, 60) to (70, 40) gives (60, 50).
    for (const Case& c : {Case{true, {{20, 30}, {50, 60}}}, Case{false, {{30, 33}, {60, 50}}}}) {
        // Emptied for each pass, since both are expected to number their objects from 1.
        ProjectSqlite("DELETE FROM Wells_Atr; DELETE FROM Wells_Crd;");
        // The empty object the import command starts before converting.
        Window().gsExecuteMacro("#STARTPAT \"_\" ");
        uiQueueAnswer(IDOK, kNameAndOwner);
        ASSERT_EQ(Raw(kWells, {.objects = true, .byHookPoint = c.byHookPoint}), 2)
            << ::testing::PrintToString(Messages());
        EXPECT_EQ(Rows("Wells_Atr", "GG_ID, NAME, OWNER"), "1|P3|B\n2|PX|A\n");
        auto objects = Objects("Wells_Crd");
        ASSERT_EQ(objects.size(), 2u);
        // Label and point coincide, so the same place is expected twice.
        ExpectPoints(objects[1], {c.points[0], c.points[0]});
        ExpectPoints(objects[2], {c.points[1], c.points[1]});
    }
}

TEST_F(CadConversionTest, NamedObjectPointsOfAFarOriginLieAtTheirHookPointsAndBoxMiddles) {
    OpenThemes();
    const double x = 5e5 + 20, y = -3e6 + 30;
    DrawingOrigin(5e5, -3e6);
    Named("B", "P3", x, y);
    Line(x, y, x + 20, y + 6);
    // Reaches 6 below the hook point while the first line reaches 6 above it. The box of both is
    // 20 wide and centred on y, so its middle is (x + 10, y); the first line alone would put it at
    // y + 3.
    Line(x + 5, y - 6, x + 8, y + 1);
    for (bool byHookPoint : {true, false}) {
        ProjectSqlite("DELETE FROM Wells_Atr; DELETE FROM Wells_Crd;");
        uiQueueAnswer(IDOK, "select 3079 NAME");
        ASSERT_EQ(Raw(kWells, {.objects = true, .byHookPoint = byHookPoint}), 1)
            << ::testing::PrintToString(Messages());
        const _CadPt at = byHookPoint ? _CadPt{x, y} : _CadPt{x + 10, y};
        ExpectPoints(Objects("Wells_Crd")[1], {at, at}, 1e-5);
    }
}

TEST_F(CadConversionTest, NamedObjectsBecomeLinesOfTheirJoinedPartsExistingNamesUpdated) {
    // Row 9 already carries the name L1. The run has to attach the first object to it and number
    // the new ones from 10.
    OpenThemes("INSERT INTO Pipes_Atr (GG_ID, LABEL) VALUES (9, 'L1');");
    Named("", "L1", 0, 0);
    Line(0, 0, 10, 0);
    Line(10, 0, 10, 7.123456);  // joined at (10, 0)
    Named("", "L2", 0, 0);
    Line(-4, -3, 4, 3);
    // The last object, a polyline and a line, with nothing after it.
    Named("", "L3", 0, 0);
    // The parts add up to 5 + 6 + 7 = 18: the slanted segment over 3 and 4, the upright one, and
    // the line joined at (103, 10).
    Polyline(0, {{100, 0}, {103, 4}, {103, 10}});
    Line(103, 10, 110, 10);
    uiQueueAnswer(IDOK, "select 3079 LABEL");
    ASSERT_EQ(Raw(kPipes, {.objects = true, .newTheme = false}), 3) << ::testing::PrintToString(Messages());
    // Lengths as summed, not rounded.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, LABEL, printf('%.9f', LENGTH) FROM Pipes_Atr ORDER BY GG_ID;"),
              "9|L1|0.000000000\n10|L2|10.000000000\n11|L3|18.000000000\n");
    auto objects = Objects("Pipes_Crd");
    ASSERT_EQ(objects.size(), 3u);
    // After the label come the joined vertices, the shared one stored once. The label is the
    // middle of the middle segment, or of the first of two: (5, 0) here, and (103, 7) for L3 with
    // its three segments. It is not the point halfway along the length.
    ExpectPoints(objects[9], {{5, 0}, {0, 0}, {10, 0}, {10, 7.123456}});
    ExpectPoints(objects[10], {{0, 0}, {-4, -3}, {4, 3}});
    ExpectPoints(objects[11], {{103, 7}, {100, 0}, {103, 4}, {103, 10}, {110, 10}});
}

TEST_F(CadConversionTest, NewNamedObjectsCarryTheirUnroundedLength) {
    OpenThemes();
    Named("", "L1", 0, 0);
    Line(0, 0, 10, 0);
    Line(10, 0, 10, 7.123456);
    uiQueueAnswer(IDOK, "select 3079 LABEL");
    ASSERT_EQ(Raw(kPipes, {.objects = true}), 1);
    // 10 + 7.123456, printed to nine decimals so that a rounded value such as 17.12 would show.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, LABEL, printf('%.9f', LENGTH) FROM Pipes_Atr;"),
              "1|L1|17.123456000\n");
}

// Runs the dialog on its own over a table of the test project, without a conversion behind it.
class ParentPatternDlgTest : public CadConversionTest {
protected:
    // Looks the table up in the project that is open, so OpenThemes has to come first and the name
    // has to be one of its tables.
    CVLTable& Table(const char* name) {
        CVLTable* table = nullptr;
        mapGetDatabase()->GetTableByName(name, &table);
        return *table;
    }
};

TEST_F(ParentPatternDlgTest, OffersTheFieldsAfterTheKeyAndHandsBackTheirPositions) {
    OpenThemes();
    CParentPatternDlg dialog(&Table("Wells_Atr"), &m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    auto* pattern = static_cast<CComboBox*>(dialog.GetDlgItem(CParentPatternDlg::kPatternField));
    std::vector<std::string> offered(static_cast<std::size_t>(pattern->GetCount()));
    for (int i = 0; i < pattern->GetCount(); ++i)
        pattern->GetLBText(i, offered[static_cast<std::size_t>(i)]);
    EXPECT_EQ(offered, (std::vector<std::string>{"NAME", "NUM", "OWNER", "TX_HEIGHT", "TX_LINEF", "TX_ANGLE",
                                                 "TX_PEN", "TX_LORG"}));
    // The lists leave out the key GG_ID, so entry 0 is NAME and entry 1 is NUM. The parent list
    // already has a choice but stays disabled until a parent is asked for.
    EXPECT_EQ(pattern->GetCurSel(), 0);
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(CParentPatternDlg::kParentField))->GetCurSel(), 1);
    EXPECT_FALSE(dialog.GetDlgItem(CParentPatternDlg::kParentField)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(CParentPatternDlg::kWithParent)->IsWindowEnabled());
    dialog.DestroyWindow();

    CParentPatternDlg chosen(&Table("Wells_Atr"), &m_frame);
    uiQueueAnswer(IDOK, kNameAndOwner);
    ASSERT_EQ(chosen.DoModal(), IDOK);
    EXPECT_TRUE(chosen.m_withParent);
    EXPECT_EQ(chosen.m_patternField, 1);
    // Positions count the table's fields with the key as 0: GG_ID 0, NAME 1, NUM 2, OWNER 3. They
    // are thus one more than the position in the list.
    EXPECT_EQ(chosen.m_parentField, 3);
    EXPECT_EQ(chosen.m_patternFieldName, "`NAME`");
    EXPECT_EQ(chosen.m_parentFieldName, "OWNER");
}

TEST_F(ParentPatternDlgTest, OkIsRefusedWithoutFieldsOrWithOneFieldTwice) {
    OpenThemes("CREATE TABLE Bare_Atr (GG_ID LONG);");
    struct Case {
        const char* table;
        std::string script;
        const char* message;
    };
    // The first table has nothing beside its key to choose. In the second case the parent is asked
    // for but the text selected is no field, and in the third both lists end on OWNER.
    const Case cases[] = {
        {"Bare_Atr", "wait 1", "You MUST select a field for the pattern name"},
        {"Wells_Atr", "check 3081; select 3082 nothing", "You MUST select a field for the parent name"},
        {"Wells_Atr", "select 3079 OWNER; check 3081; select 3082 OWNER",
         "You CANNOT select the same field for both pattern and parent names"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CParentPatternDlg dialog(&Table(c.table), &m_frame);
        // The refused OK leaves the dialog open, after the message, for the Cancel.
        uiQueueAnswer(IDOK, c.script);
        // Answers the message box. The order of the three answers matters: OK to the dialog, OK to
        // its message, then Cancel to the dialog that is still open.
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.script;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.script;
        // A refused OK must not hand back a choice, even in the cases where a pattern field was
        // selected.
        EXPECT_EQ(dialog.m_patternField, -1);
    }
}

TEST_F(ParentPatternDlgTest, ATableOfOneFieldBesideTheKeyOffersNoParentField) {
    OpenThemes("CREATE TABLE Pair_Atr (GG_ID LONG, NAME CHAR(8));");
    CParentPatternDlg dialog(&Table("Pair_Atr"), &m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    // With NAME alone beside the key a parent could only repeat the pattern field, so it cannot be
    // asked for.
    EXPECT_FALSE(dialog.GetDlgItem(CParentPatternDlg::kWithParent)->IsWindowEnabled());
    dialog.DestroyWindow();
    CParentPatternDlg chosen(&Table("Pair_Atr"), &m_frame);
    // No script is needed: the dialog opens with the first field selected, which OK accepts.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(chosen.DoModal(), IDOK);
    EXPECT_FALSE(chosen.m_withParent);
    EXPECT_EQ(chosen.m_patternField, 1);
    // -1 stands for no parent field.
    EXPECT_EQ(chosen.m_parentField, -1);
}

}  // namespace
