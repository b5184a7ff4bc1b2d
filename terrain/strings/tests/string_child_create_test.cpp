/*
 * Drives the commands that make and delete child strings through scripted dialogs and clicks, then
 * reads the family file back to see what was stored. A test builds a family, queues the dialog
 * answers and types the side clicks ahead before it calls the command, which takes both as it
 * runs. The dialog offers the selected string as parent, so the selection decides where the child
 * goes. When that is the master, the dialog first makes its chainage string, and the child hangs
 * from that.
 */
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_child_create.h"
#include "string_offsets.h"
#include "strings_family_file.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

// A vertex of a string as written: chainage, x north, y east, height.
struct ChildTestVertex {
    double chainage, x, y, z;
};

// North 40 from (2100, 1100), then east 40, rising 1 at each vertex.
const std::vector<ChildTestVertex> kChildTestParent = {
    {0, 2100, 1100, 100}, {40, 2140, 1100, 101}, {80, 2140, 1140, 102}};

// Clicks beside the first leg: east of it is the right side.
constexpr double kRightEast = 1120, kLeftEast = 1080, kBesideNorth = 2110;

class ChildStrings : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // The commands and some tests write into these shared settings, so the fixture keeps a
        // copy and puts it back.
        m_saved = terrainFamilies().strings;
    }
    void TearDown() override {
        // Some tests end with clicks no command has taken; left in place, they could be read by
        // the next command that asks for a point.
        cadMacroState().SetTypedAhead("");
        cadMacroState().TextActive = 0;
        terrainFamilies().strings = m_saved;
        TerrainCommandTest::TearDown();
    }

    static std::string JobValue(const char* section, const char* key) {
        char value[300] = "";
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }

    // A new family whose master has these vertices, selected so that the
    // child dialog offers it first.
    static std::string Family(const char* master, const std::vector<ChildTestVertex>& vertices = kChildTestParent) {
        const std::string path = NewTerrainFamily(master);
        Put(path, master, "", vertices);
        Choose(path, master);
        return path;
    }
    // The string the child dialog offers first (selecting the selected
    // string again would clear the selection).
    static void Choose(const std::string& path, const char* name) {
        char selected[32] = "";
        // Both name and path are compared, because families in different files share names such as
        // EDGE. A result of 0 means that nothing is selected.
        if (dbfGetSelectedString(selected) == 0 || std::strcmp(selected, name) != 0 ||
            JobValue("TerrainStrings", "Selected") != path) {
            EXPECT_EQ(dbfStringMakeSelection(path.c_str(), name), 1);
        }
    }
    // Writes one string with its link to a child, which need not exist yet. Tests also call it for
    // a name Family has already written, to give the master a child; later lookups then find the
    // new link. An empty vertex list is allowed and makes a string without data. A failed ASSERT
    // here ends only this helper, not the test that called it.
    static void Put(const std::string& path, const char* name, const char* child,
                    const std::vector<ChildTestVertex>& vertices) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        STR_HEADER header;
        dbfInitHeader(header);
        std::snprintf(header.name, sizeof header.name, "%s", name);
        std::snprintf(header.child1, sizeof header.child1, "%s", child);
        header.master = 0;  // as recalculated: a redraw leaves the file as it is
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        UI_LIST list(dbfStringCompareFunc);
        for (const ChildTestVertex& v : vertices) {
            auto* vertex = new CVertexEle;
            vertex->m_chainage = v.chainage;
            vertex->m_x = v.x;
            vertex->m_y = v.y;
            vertex->m_z = v.z;
            list.Add(vertex);
        }
        EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
        viewRoadClose(file);
        dbfStringsClose();
    }
    // The string's header (zeroed when it is missing) and its vertices.
    static STR_HEADER Head(const std::string& path, const char* name, UI_LIST* vertices = nullptr) {
        // Opens and closes the file on each call, so it sees what the last command stored. A
        // missing string gives an empty name, which is how the tests check for a deletion. The
        // list is not emptied here, so each caller passes a new one.
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        STR_HEADER header{};
        const std::uint32_t position = file != nullptr ? dbfGetStringHeader(name, &header, file) : 0;
        if (position == 0)
            header = STR_HEADER{};
        else if (vertices != nullptr)
            dbfGetStringData(position, vertices, 0, 0, file);
        viewRoadClose(file);
        dbfStringsClose();
        return header;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The points the CAD window gets when the command asks, "[#]" Escape.
    static void Clicks(const std::string& typed) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        cadMacroState().TextActive = 1;
    }
    static std::string At(double east, double north) {
        char text[64];
        // East comes first here, the other way round from the vertices, where x is north. The
        // space at the end lets several clicks be joined into one text.
        std::snprintf(text, sizeof text, "[%.3f,%.3f] ", east, north);
        return text;
    }
    static bool Told(const std::string& caption, const std::string& text) {
        for (const ModalRecord& box : Boxes(caption))
            if (box.text == text)
                return true;
        return false;
    }

    StringSettings m_saved;
};

// One way to set the child's offset and what it must give at the three parent vertices. editB is
// 10426 where the second value is an elevation and 10319 in the other types used here.
struct ChildOffsetCase {
    const char* what;
    const char* type;      // as the dialog lists it
    const char* entryA;    // as typed: a grade as x of 1:x
    int editB;             // the edit that holds value B for the type
    const char* entryB;
    double offset[3];      // unsigned: the side gives the sign
    double heightChange[3];
};

// Where the recalculation puts a child vertex at the signed offset: square
// to the parent at its ends, on the corner's bisector (lengthened by root 2).
PNT_2D_record ChildPlanAt(int index, double offset) {
    // On the right, 5 puts the corner vertex at (2135, 1105), which is 5 from both legs but 5 *
    // root 2 from the corner. At the last vertex the parent heads east, so right is south and x
    // goes down.
    switch (index) {
    case 0:
        return {2100, 1100 + offset};
    case 1:
        return {2140 - offset, 1100 + offset};
    default:
        return {2140 - offset, 1140};
    }
}

TEST_F(ChildStrings, EachOperationMakesTheChildOnTheSideClicked) {
    // With grade 50 and 5 across, the rise is 5 / 50 = 0.1; with 25 and 0.5 up, the offset is 0.5
    // * 25 = 12.5. To elevation 103 the parent heights 100, 101 and 102 leave 3, 2 and 1, so 1:10
    // needs 30, 20 and 10. There the elevation decides up or down and the grade's sign has no
    // effect; with a horizontal or vertical offset a negative grade turns the height change
    // downward.
    const ChildOffsetCase cases[] = {
        {"grade, horizontal offset", "Grade, Hor Offset", "50", 10319, "5", {5, 5, 5}, {0.1, 0.1, 0.1}},
        {"no grade, horizontal offset", "Grade, Hor Offset", "0", 10319, "5", {5, 5, 5}, {0, 0, 0}},
        {"grade, vertical offset", "Grade, Ver Offset", "25", 10319, "0.5", {12.5, 12.5, 12.5}, {0.5, 0.5, 0.5}},
        {"falling grade, vertical offset", "Grade, Ver Offset", "-25", 10319, "0.5", {12.5, 12.5, 12.5},
         {-0.5, -0.5, -0.5}},
        {"grade 0: over the parent, only higher", "Grade, Ver Offset", "0", 10319, "0.5", {0, 0, 0},
         {0.5, 0.5, 0.5}},
        {"vertical, horizontal offset", "Ver Offset, Hor Offset", "-0.3", 10319, "4", {4, 4, 4},
         {-0.3, -0.3, -0.3}},
        {"horizontal offset, elevation", "Hor Offset, Elevation", "6", 10426, "102", {6, 6, 6}, {2, 1, 0}},
        {"grade to an elevation", "Grade, Elevation", "10", 10426, "103", {30, 20, 10}, {3, 2, 1}},
        {"elevation at the parent's height: no offset", "Grade, Elevation", "10", 10426, "101", {10, 0, 10},
         {1, 0, -1}},
        {"falling grade keeps the elevation", "Grade, Elevation", "-10", 10426, "103", {30, 20, 10}, {3, 2, 1}},
        {"falling grade down to an elevation", "Grade, Elevation", "-10", 10426, "99", {10, 20, 30}, {-1, -2, -3}},
        {"falling grade, horizontal offset", "Grade, Hor Offset", "-20", 10319, "5", {5, 5, 5}, {-0.25, -0.25, -0.25}},
        {"negative horizontal offset: the other side", "Hor Offset, Elevation", "-6", 10426, "99", {-6, -6, -6},
         {-1, -2, -3}},
    };
    int made = 0;
    for (const ChildOffsetCase& c : cases) {
        for (const int side : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
            // A new family for each of the 26 runs, so no child or chainage string from an earlier
            // run is in the way.
            const std::string master = "R" + std::to_string(++made);
            const std::string path = Family(master.c_str());
            uiClearAnswers();
            // The entries follow the order operation, value A, value B, interval of the chainage
            // string, child's name. Interval 0 adds no vertices, which is why the child has just
            // the parent's three.
            uiQueueAnswer(IDOK, std::string("select 10414 ") + c.type + "; type 10313 " + c.entryA + "; type " +
                                    std::to_string(c.editB) + " " + c.entryB + "; type 1091 0; type 10318 EDGE");
            // North 2110 lies beside the first leg, which runs from 2100 to 2140, so east or west
            // of it decides the side.
            Clicks(At(side > 0 ? kRightEast : kLeftEast, kBesideNorth));
            // By the time this returns the family has been redrawn, so final places can be checked
            // at once; after stringsCreateChild a test has to refresh the view first.
            stringsBanks();
            // The parent is the family's chainage string, made by the dialog.
            const std::string parent = "CHG_" + master;
            EXPECT_STREQ(Head(path, master.c_str()).child1, parent.c_str());
            const STR_HEADER parentHead = Head(path, parent.c_str());
            EXPECT_STREQ(parentHead.child1, "EDGE");
            EXPECT_STREQ(parentHead.child2, "");
            EXPECT_EQ(parentHead.master, 0) << "the redraw has recalculated the family";
            UI_LIST child(dbfStringCompareFunc);
            const STR_HEADER childHead = Head(path, "EDGE", &child);
            EXPECT_EQ(childHead.selected, 1);
            EXPECT_STREQ(childHead.child1, "");
            ASSERT_EQ(child.Count(), 3);
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                const auto* v = static_cast<const CVertexEle*>(child.Get(i));
                // The click gives the sign. The case with -6 is turned to the other side, so a
                // click on the left puts that child 6 to the right.
                const double offset = side * c.offset[i];
                const PNT_2D_record plan = ChildPlanAt(i, offset);
                EXPECT_NEAR(v->m_x, plan.x, 1e-3);
                EXPECT_NEAR(v->m_y, plan.y, 1e-3);
                EXPECT_NEAR(v->m_offset, offset, 1e-3);
                EXPECT_NEAR(v->m_heightChange, c.heightChange[i], 1e-3);
                EXPECT_NEAR(v->m_z, kChildTestParent[i].z + c.heightChange[i], 1e-3);
                EXPECT_EQ(v->m_grade, 0.0f) << "an offset vertex has no grade";
                EXPECT_EQ(v->m_grade2, kNotSet) << "the fresh fill slope is kept";
                EXPECT_EQ(v->m_code, 's');
                EXPECT_DOUBLE_EQ(v->m_chainage, kChildTestParent[i].chainage);
                EXPECT_DOUBLE_EQ(v->m_vertexRef, kChildTestParent[i].chainage);
            }
            char selected[32] = "";
            EXPECT_EQ(dbfGetSelectedString(selected), 1);
            EXPECT_STREQ(selected, "EDGE");
            EXPECT_EQ(terrainFamilies().strings.side, side);
        }
    }
}

TEST_F(ChildStrings, AChildIsLinkedUnderItsParentWhichIsMarkedForRecalculation) {
    const std::string path = Family("ROAD");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 0; type 10318 EDGE");
    Clicks(At(kRightEast, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    // Until the family is recalculated the child lies on its parent.
    UI_LIST child(dbfStringCompareFunc);
    const STR_HEADER edge = Head(path, "EDGE", &child);
    EXPECT_EQ(edge.master, 0);
    ASSERT_EQ(child.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* v = static_cast<const CVertexEle*>(child.Get(i));
        EXPECT_DOUBLE_EQ(v->m_x, kChildTestParent[i].x) << i;
        EXPECT_FLOAT_EQ(v->m_offset, 3.0f) << i;
    }
    EXPECT_EQ(Head(path, "CHG_ROAD").master, 1);
    EXPECT_EQ(JobValue("StrLines_ROAD", "EDGE").substr(0, 2), "1,") << "drawn with the family";
    EXPECT_EQ(JobValue("TerrainStrings", "Selected"), path);

    // A child of the child: no chainage string, the child becomes the parent.
    Choose(path, "EDGE");
    // No name and no interval are typed: the name offered is T_ before the parent's, and a parent
    // that is not the master needs no chainage string.
    uiQueueAnswer(IDOK, "select 10414 Ver Offset, Hor Offset; type 10313 -1; type 10319 2");
    Clicks(At(kRightEast + 10, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    const STR_HEADER parent = Head(path, "EDGE");
    EXPECT_STREQ(parent.child1, "T_EDGE");
    EXPECT_EQ(parent.master, 1);
    EXPECT_STREQ(Head(path, "CHG_ROAD").child1, "EDGE");
    UI_LIST grandchild(dbfStringCompareFunc);
    EXPECT_EQ(Head(path, "T_EDGE", &grandchild).selected, 1);
    EXPECT_EQ(Head(path, "EDGE").selected, 0) << "the selection moved on";
    EXPECT_EQ(grandchild.Count(), 3);
    EXPECT_FALSE(JobValue("StrLines_ROAD", "T_EDGE").empty());
}

TEST_F(ChildStrings, AnExistingChildIsOverwrittenOnlyWhenTheUserAgrees) {
    const std::string path = Family("ROAD");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 0; type 10318 EDGE");
    Clicks(At(kRightEast, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    Choose(path, "EDGE");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 2");
    Clicks(At(kRightEast + 10, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    const std::string before = Bytes(path);

    // Made again from the chainage string, named like the string below it.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        // No comes first: it must leave the chain as it is for the second pass, where yes deletes
        // it. The parent is chosen again in each pass, so both start from the same selection.
        Choose(path, "CHG_ROAD");
        uiClearAnswers();
        // T_EDGE is taken by a string below the one being replaced. It is allowed because that
        // string goes as well, unlike a name that stays in the family.
        uiQueueAnswer(IDOK, "type 10313 0; type 10319 6; type 10318 T_EDGE");
        uiQueueAnswer(answer);
        Clicks(At(kLeftEast, kBesideNorth));
        EXPECT_EQ(stringsCreateChild(), answer == IDYES ? 1 : 0);
        EXPECT_TRUE(Told("Overwrite child", "String CHG_ROAD already has a child string. Continuing will cause "
                                            "that\nstring and it's children to be overwritten. Continue?"));
    }
    EXPECT_TRUE(Bytes(path) != before);
    EXPECT_EQ(Head(path, "EDGE").name[0], '\0') << "deleted with all below it";
    EXPECT_STREQ(Head(path, "CHG_ROAD").child1, "T_EDGE");
    UI_LIST child(dbfStringCompareFunc);
    const STR_HEADER made = Head(path, "T_EDGE", &child);
    EXPECT_STREQ(made.child1, "");
    ASSERT_EQ(child.Count(), 3);
    EXPECT_FLOAT_EQ(static_cast<const CVertexEle*>(child.First())->m_offset, -6.0f);
}

TEST_F(ChildStrings, TheDeclinedQuestionLeavesTheFamilyFileAsItWas) {
    const std::string path = Family("ROAD");
    Put(path, "ROAD", "KERB", kChildTestParent);
    Put(path, "KERB", "", kChildTestParent);
    const std::string before = Bytes(path);
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 6; type 10318 NEW");
    // No click is typed ahead: the question comes before the side is asked, so No ends the command
    // without one.
    uiQueueAnswer(IDNO);
    EXPECT_EQ(stringsCreateChild(), 0);
    EXPECT_TRUE(Bytes(path) == before) << "the family file changed";
}

TEST_F(ChildStrings, AnUnknownOperationOrATakenNameIsRefusedBeforeAnythingIsWritten) {
    const std::string path = Family("ROAD");
    Put(path, "ROAD", "KERB", kChildTestParent);
    Put(path, "KERB", "LIP", kChildTestParent);
    Put(path, "LIP", "", kChildTestParent);
    const struct {
        const char* what;
        int operation;
        const char* child;
        const char* caption;
        const char* message;
    } cases[] = {
        {"operation past the last", 6, "NEW", "Error", "Error - undefined offset calculation type"},
        {"operation before the first", -1, "NEW", "Error", "Error - undefined offset calculation type"},
        {"the master's name", 0, "ROAD", "Illegal name", "ROAD is already a string of this family."},
        {"the parent's name", 0, "KERB", "Illegal name", "Parent and child strings can't have the same name."},
    };
    const std::string before = Bytes(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // These settings are filled by hand and stringsMakeChild is called without the dialog, so
        // the operation can be set outside its range of 0 to 5.
        StringSettings& s = terrainFamilies().strings;
        std::snprintf(s.name, sizeof s.name, "KERB");
        std::snprintf(s.childName, sizeof s.childName, "%s", c.child);
        s.familySlot = 1;
        s.childOperation = c.operation;
        s.secondChildValue = 2;
        s.chainage = 4;
        s.chainageStringMade = false;
        uiClearAnswers();
        Clicks(At(kRightEast, kBesideNorth));
        EXPECT_EQ(stringsMakeChild(), 0);
        EXPECT_TRUE(Bytes(path) == before) << "the family file changed";
        // One box only: KERB already has the child LIP, so the overwrite question would be a
        // second one if these checks did not come first.
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, c.caption);
        EXPECT_EQ(uiModalRecords()[0].text, c.message);
        EXPECT_TRUE(cadMacroState().TypedAheadLeft()) << "no side asked";
    }
}

TEST_F(ChildStrings, AChildNamedLikeTheChainageStringMadeForItIsRefused) {
    const std::string path = Family("PAD");
    // The string chosen is the master, but the child will hang from CHG_PAD, the chainage string
    // the dialog makes, so the name clashes only with a string made during the command. The second
    // answer closes the message.
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 0; type 10318 CHG_PAD");
    uiQueueAnswer(IDOK);
    Clicks(At(kRightEast, kBesideNorth));
    EXPECT_EQ(stringsCreateChild(), 0);
    EXPECT_TRUE(Told("Illegal name", "Parent and child strings can't have the same name."));
    UI_LIST copy(dbfStringCompareFunc);
    // The chainage string stays after this refusal, with its three vertices and no child; Escape
    // at the side, tested next, removes it.
    const STR_HEADER chainage = Head(path, "CHG_PAD", &copy);
    EXPECT_STREQ(chainage.child1, "");
    ASSERT_EQ(copy.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<const CVertexEle*>(copy.Get(i))->m_offset, 0.0f) << "still the master's copy";
}

TEST_F(ChildStrings, EscapeAtTheSideTakesAwayOnlyTheChainageStringJustMade) {
    const std::string made = Family("NEW");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 5; type 10318 EDGE");
    // Escape instead of a click: by then the dialog has made CHG_NEW and linked it to the master,
    // and both string and link must go.
    Clicks("[#]");
    EXPECT_EQ(stringsCreateChild(), 0);
    EXPECT_EQ(Head(made, "CHG_NEW").name[0], '\0');
    EXPECT_STREQ(Head(made, "NEW").child1, "");

    // A chainage string that was there before the command stays.
    const std::string kept = Family("OLD");
    Put(kept, "OLD", "CHG_OLD", kChildTestParent);
    Put(kept, "CHG_OLD", "", kChildTestParent);
    Choose(kept, "CHG_OLD");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 10318 EDGE");
    Clicks("[#]");
    EXPECT_EQ(stringsCreateChild(), 0);
    EXPECT_STREQ(Head(kept, "CHG_OLD").name, "CHG_OLD");
    EXPECT_STREQ(Head(kept, "OLD").child1, "CHG_OLD");
}

TEST_F(ChildStrings, AClickOnTheStringIsRefusedAndTheSideAskedAgain) {
    const std::string path = Family("ROAD");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 0; type 10318 EDGE");
    uiQueueAnswer(IDOK);
    // The first click, at east 1100, is right on the first leg and has no side; the second, at
    // 1080, is to the left, hence -3.
    Clicks(At(1100, kBesideNorth) + At(kLeftEast, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    const std::vector<ModalRecord> invalid = Boxes("Invalid");
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0].text, "Invalid - Indicate alongside an edge of the string.");
    EXPECT_EQ(invalid[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    UI_LIST child(dbfStringCompareFunc);
    Head(path, "EDGE", &child);
    ASSERT_EQ(child.Count(), 3);
    EXPECT_FLOAT_EQ(static_cast<const CVertexEle*>(child.First())->m_offset, -3.0f);
}

TEST_F(ChildStrings, TheCommandEndsWithoutAFamilyFileOrParentVertices) {
    const std::string path = Family("ROAD");
    Put(path, "BARE", "", {});
    const std::string gone = Family("GONE");
    // Only the file is removed; the family keeps slot 2, behind ROAD in slot 1, so the command has
    // a path to look for and finds nothing there.
    std::remove(gone.c_str());
    const struct {
        const char* what;
        int slot;
        const char* parent;
        const char* caption;
        std::string message;
    } cases[] = {
        {"free slot", 9, "ROAD", nullptr, ""},
        {"family file missing", 2, "GONE", "File does not exist", "The string file " + gone + " does not exist."},
        {"parent without vertices", 1, "BARE", "No data found", "No data found in strings file for string BARE."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringSettings& s = terrainFamilies().strings;
        std::snprintf(s.name, sizeof s.name, "%s", c.parent);
        std::snprintf(s.childName, sizeof s.childName, "EDGE");
        s.familySlot = c.slot;
        s.childOperation = 0;
        uiClearAnswers();
        EXPECT_EQ(stringsMakeChild(), 0);
        // A slot without a family ends the command in silence; the other two cases must each show
        // one error box.
        if (c.caption == nullptr) {
            EXPECT_TRUE(uiModalRecords().empty());
            continue;
        }
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, c.caption);
        EXPECT_EQ(uiModalRecords()[0].text, c.message);
        EXPECT_EQ(uiModalRecords()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    }
    EXPECT_STREQ(Head(path, "BARE").child1, "");
}

TEST_F(ChildStrings, TheChainageStringIsCoordinatedAtTheIntervalBeforeTheChildIsMade) {
    // 10 long and rising 1, so an interval of 3 gives 0, 3, 6 and 9, and the end at 10 is kept
    // after a shorter last step. Heights follow the slope, for example 100.3 at 3.
    const std::string path = Family("ROAD", {{0, 2100, 1100, 100}, {10, 2110, 1100, 101}});
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 3; type 10318 EDGE");
    // 2105 and not the usual 2110, which is level with the end of this short leg.
    Clicks(At(kRightEast, 2105));
    ASSERT_EQ(stringsCreateChild(), 1);
    UI_LIST parent(dbfStringCompareFunc), child(dbfStringCompareFunc);
    Head(path, "CHG_ROAD", &parent);
    Head(path, "EDGE", &child);
    const double chainages[] = {0, 3, 6, 9, 10};
    ASSERT_EQ(parent.Count(), 5);
    ASSERT_EQ(child.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto* p = static_cast<const CVertexEle*>(parent.Get(i));
        EXPECT_DOUBLE_EQ(p->m_chainage, chainages[i]) << i;
        EXPECT_NEAR(p->m_x, 2100 + chainages[i], 1e-9) << i;
        EXPECT_NEAR(p->m_z, 100 + chainages[i] / 10, 1e-9) << i;
        EXPECT_DOUBLE_EQ(static_cast<const CVertexEle*>(child.Get(i))->m_vertexRef, chainages[i]) << i;
    }
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    EXPECT_FLOAT_EQ(dbfGetStringCrdInterval(file), 3.0f);
    viewRoadClose(file);
}

TEST_F(ChildStrings, AClosedChainageStringWrapsAndItsMasterEndsWhereItNowEnds) {
    // A square of side 20 whose chainages are only numbered 0 to 3. The chainage string measures
    // the true length round it, 80, and at interval 10 gets 8 vertices, 0 to 70; there is none at
    // 80, because that is the first one again.
    const std::string path =
        Family("RING", {{0, 2100, 1100, 10}, {1, 2120, 1100, 10}, {2, 2120, 1120, 10}, {3, 2100, 1120, 10}});
    FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    dbfSetStringClosed(file, true);
    std::fclose(file);
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 2; type 1091 10; type 10318 EDGE");
    Clicks(At(1090, 2110));
    ASSERT_EQ(stringsCreateChild(), 1);
    UI_LIST parent(dbfStringCompareFunc), master(dbfStringCompareFunc), child(dbfStringCompareFunc);
    Head(path, "CHG_RING", &parent);
    Head(path, "RING", &master);
    Head(path, "EDGE", &child);
    ASSERT_EQ(parent.Count(), 8);
    EXPECT_EQ(child.Count(), 8);
    const auto* last = static_cast<const CVertexEle*>(parent.Last());
    // The fourth side starts at chainage 60 in (2100, 1120) and heads back west to the first
    // vertex, so 70 is half way along it, at y 1110.
    EXPECT_DOUBLE_EQ(last->m_chainage, 70);
    EXPECT_NEAR(last->m_x, 2100, 1e-9) << "on the closing edge";
    EXPECT_NEAR(last->m_y, 1110, 1e-9);
    // The master gets a fifth vertex at the same place, so that both strings end at chainage 70.
    ASSERT_EQ(master.Count(), 5);
    const auto* end = static_cast<const CVertexEle*>(master.Last());
    EXPECT_DOUBLE_EQ(end->m_chainage, 70);
    EXPECT_NEAR(end->m_x, 2100, 1e-9);
    EXPECT_NEAR(end->m_y, 1110, 1e-9);
}

TEST_F(ChildStrings, ThreeGenerationsStackTheirOffsetsAndDeletingTheMiddleTakesOnlyWhatHangsFromIt) {
    const std::string path = Family("ROAD");
    // A second family, to show that deleting touches only the first. Making it moves the
    // selection, so ROAD is chosen again.
    Family("OTHER");
    Choose(path, "ROAD");
    // EDGE 3 right of the chainage string, T_EDGE 2 right of EDGE, T_T_EDGE 1 right of T_EDGE.
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 3; type 1091 0; type 10318 EDGE");
    Clicks(At(kRightEast, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    Choose(path, "EDGE");
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 2");
    Clicks(At(kRightEast + 10, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    Choose(path, "T_EDGE");
    uiQueueAnswer(IDOK, "select 10414 Ver Offset, Hor Offset; type 10313 -0.5; type 10319 1");
    Clicks(At(kRightEast + 20, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    // The redraw derives the family.
    m_cad->gsSetViewDirty(true);
    // stringsCreateChild does not redraw by itself, so the places checked below need this refresh.
    m_cad->gsRefresh();
    UI_LIST grandchild(dbfStringCompareFunc);
    EXPECT_STREQ(Head(path, "T_T_EDGE", &grandchild).name, "T_T_EDGE");
    ASSERT_EQ(grandchild.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* v = static_cast<const CVertexEle*>(grandchild.Get(i));
        // 3 + 2 + 1 = 6 from the chainage string: each child is placed from its own parent, and at
        // the corner the sum is (2134, 1106). The first two have no grade, so only the last one's
        // -0.5 shows in the height.
        const PNT_2D_record plan = ChildPlanAt(i, 6);
        EXPECT_NEAR(v->m_x, plan.x, 1e-3);
        EXPECT_NEAR(v->m_y, plan.y, 1e-3);
        EXPECT_NEAR(v->m_z, kChildTestParent[i].z - 0.5, 1e-3);
    }

    // T_EDGE goes with T_T_EDGE below it; EDGE, the chainage string, the
    // master and the other family stay.
    Choose(path, "T_EDGE");
    uiQueueAnswer(IDCANCEL, "press 10324");
    uiQueueAnswer(IDYES);
    stringsDelete();
    EXPECT_EQ(Head(path, "T_EDGE").name[0], '\0');
    EXPECT_EQ(Head(path, "T_T_EDGE").name[0], '\0');
    EXPECT_STREQ(Head(path, "EDGE").child1, "") << "no link to a deleted string";
    EXPECT_STREQ(Head(path, "CHG_ROAD").child1, "EDGE");
    EXPECT_STREQ(Head(path, "ROAD").child1, "CHG_ROAD");
    EXPECT_EQ(JobValue("StrLines_ROAD", "T_EDGE"), "");
    EXPECT_FALSE(JobValue("StrLines_ROAD", "EDGE").empty());
    EXPECT_EQ(JobValue("TerrainStrings", "StrName1"), "ROAD");
    EXPECT_EQ(JobValue("TerrainStrings", "StrName2"), "OTHER");
    // The deleted string was the selected one, so the selection has to move to one that still
    // exists.
    char selected[32] = "";
    EXPECT_EQ(dbfGetSelectedString(selected), 1);
    EXPECT_STREQ(selected, "EDGE") << "the chain's last string";

    // The freed name may be taken again below EDGE.
    uiQueueAnswer(IDOK, "type 10313 0; type 10319 4; type 10318 T_T_EDGE");
    // EDGE is already the selected string since the deletion, so it is offered as parent without
    // another Choose.
    Clicks(At(kRightEast + 10, kBesideNorth));
    ASSERT_EQ(stringsCreateChild(), 1);
    EXPECT_STREQ(Head(path, "EDGE").child1, "T_T_EDGE");
}

}  // namespace
