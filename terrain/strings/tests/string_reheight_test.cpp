/*
 * Gives the vertices of a stored string new heights, through the command, its worker or the vertex
 * routine alone, and reads the file again to see what was kept. Family writes the master ROAD with
 * its child, Reheight queues the answers and runs the command or worker, and Read fetches the
 * header and vertices afterwards. The new heights come from the dialog's fixed value, from the
 * plane under surface 1, or from each vertex's own height. The settings are shared through
 * terrainFamilies, and the fixture puts them back after each test.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/points/surfaces.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_offsets.h"
#include "string_reheight.h"
#include "string_reheight_fixture.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

// A master running north inside the plane's square (x north, y east).
constexpr double kMasterPlan[3][2] = {{2120, 1150}, {2140, 1150}, {2160, 1170}};
// Some 30 below the plane, which is at 101.8 over the first vertex, so an old height cannot pass
// for one taken from the surface.
constexpr double kMasterHeights[3] = {70, 71, 72};

// The helpers open the family file, do one thing and close it again, so what a test sees has been
// through the file.
class StringReheight : public StringReheightTest {
protected:
    // Makes a new list on each call, which the caller must delete. The chainages are true plan
    // distances: 0, 20 and 20 + 28.28 = 48.28.
    static UI_LIST* MasterVertices() {
        auto* list = new UI_LIST(dbfStringCompareFunc);
        double chainage = 0;
        for (int i = 0; i < 3; ++i) {
            auto* v = new CVertexEle;
            if (i > 0)
                chainage += std::hypot(kMasterPlan[i][0] - kMasterPlan[i - 1][0],
                                       kMasterPlan[i][1] - kMasterPlan[i - 1][1]);
            v->m_chainage = chainage;
            v->m_x = kMasterPlan[i][0];
            v->m_y = kMasterPlan[i][1];
            v->m_z = kMasterHeights[i];
            list->Add(v);
        }
        return list;
    }
    // ROAD and, when named, a child of it: an offset string 5 to the right
    // 0.25 below it, made as the child command makes it and recalculated, or
    // a chainage string on the master's vertices with a stale height change.
    static std::string Family(const char* child = "") {
        const std::string path = NewTerrainFamily("ROAD");
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        UI_LIST* master = MasterVertices();
        Write(file, path, "ROAD", child, *master);
        // The child is chosen by its name: KERB makes the offset string, a name starting with CHG_
        // the chainage string, and the empty default leaves ROAD without a child.
        if (std::strcmp(child, "KERB") == 0) {
            // The offsets are handed over through the shared settings, so they must be set before
            // stringsSetChildOffsets runs for the first vertex.
            StringSettings& s = terrainFamilies().strings;
            s.childOperation = kChildVerHorOffset;
            s.firstChildValue = -0.25;
            s.secondChildValue = 5;
            s.side = 1;
            UI_LIST made(dbfStringCompareFunc);
            for (auto* p = static_cast<CVertexEle*>(master->First()); p != nullptr; p = p->Next(false)) {
                auto* v = new CVertexEle;
                stringsSetChildOffsets(p, v);
                made.Add(v);
            }
            Write(file, path, "KERB", "", made);
            // Runs once both strings are in the file, as the kerb's heights follow from its
            // parent's: 70 - 0.25 = 69.75 at the first vertex.
            dbfRecalcStrings("ROAD", 0, file, 0, 0);
        } else if (std::strncmp(child, "CHG_", 4) == 0) {
            // A second copy of the master's vertices, because these get a height change that
            // ROAD's own must not have.
            UI_LIST* chainage = MasterVertices();
            for (auto* v = static_cast<CVertexEle*>(chainage->First()); v != nullptr; v = v->Next(false))
                v->m_heightChange = 0.3f;
            Write(file, path, child, "", *chainage);
            delete chainage;
        }
        delete master;
        viewRoadClose(file);
        dbfStringsClose();
        return path;
    }
    // Fills the caller's list and returns the header. If the name is not found, the list is left
    // as it came and the header is all zero.
    static STR_HEADER Read(const std::string& path, const char* name, UI_LIST& vertices) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        STR_HEADER header{};
        const std::uint32_t position = file != nullptr ? dbfGetStringHeader(name, &header, file) : 0;
        if (position != 0)
            dbfGetStringData(position, &vertices, 0, 0, file);
        viewRoadClose(file);
        dbfStringsClose();
        return header;
    }
    static void Recalculate(const std::string& path) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        dbfRecalcStrings("ROAD", 0, file, 0, 0);
        viewRoadClose(file);
        dbfStringsClose();
    }
    // STRINGSREHEIGHT on the string with the define dialog's answer; or its
    // worker alone, whose recalculation flag the command's redraw would
    // take away again.
    static void Reheight(const std::string& path, const char* name, const std::string& script,
                         int answer = IDOK, bool workerOnly = false) {
        // The selection has to stand before the command starts, since the first question is
        // whether to go on with it. The two answers are queued in the order they are asked for.
        EXPECT_EQ(dbfStringMakeSelection(path.c_str(), name), 1);
        uiQueueAnswer(IDYES);  // go on with the selected string
        uiQueueAnswer(answer, script);
        if (workerOnly)
            EXPECT_EQ(stringsReheightString(), answer == IDOK ? 1 : 0);
        else
            stringsReheight();
    }
    // The dialog's list is answered by the surface's name, which is looked up here and not written
    // out.
    static std::string OnSurface(unsigned short s) {
        return std::string("select 10308 ") + dbfSurfaceName(s);
    }
};

// The constant is added to a surface height but not to a fixed one: the first vertex comes to
// 101.8 + 0.5 = 102.3 in one row and to plain 12.5 in the other, though both type 0.5.
TEST_F(StringReheight, AFixedHeightOrTheSurfaceWithTheConstantGivesEachVertexItsHeight) {
    const struct {
        const char* what;
        std::string script;
        bool surface;  // else 12.5
    } cases[] = {
        {"surface", "check 10306; type 10368 0.5; type 10309 100; " + OnSurface(1), true},
        {"fixed", "check 10305; type 10307 12.5; type 10368 0.5", false},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.what);
        const std::string path = Family();
        // The worker alone, so that the mark for recalculation is still in the header when it is
        // read.
        Reheight(path, "ROAD", check.script, IDOK, true);
        UI_LIST vertices(dbfStringCompareFunc);
        const STR_HEADER header = Read(path, "ROAD", vertices);
        ASSERT_EQ(vertices.Count(), 3);
        int i = 0;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false), ++i) {
            // The plan table holds north first and ReheightPlane takes east first, hence index 1
            // before index 0.
            const double expected =
                check.surface ? ReheightPlane(kMasterPlan[i][1], kMasterPlan[i][0]) + 0.5 : 12.5;
            EXPECT_NEAR(v->m_z, expected, 1e-9) << i;
            EXPECT_EQ(v->m_heightChange, 0.0f);
        }
        EXPECT_EQ(header.master, 1) << "marked for recalculation";
        // The constant typed in the dialog is kept in the settings even when the fixed height made
        // no use of it.
        EXPECT_EQ(terrainFamilies().strings.constant, 0.5);
    }
}

// An offset string stores its height as a change from its parent, so a new height lasts only if
// the change is brought into line with it.
TEST_F(StringReheight, AnOffsetStringKeepsItsParentAndItsNewHeightsThroughTheRecalculation) {
    const std::string path = Family("KERB");
    UI_LIST before(dbfStringCompareFunc);
    Read(path, "KERB", before);
    ASSERT_EQ(before.Count(), 3);
    EXPECT_NEAR(static_cast<CVertexEle*>(before.First())->m_z, kMasterHeights[0] - 0.25, 1e-6);

    Reheight(path, "KERB", "check 10305; type 10307 12.5", IDOK, true);
    UI_LIST master(dbfStringCompareFunc), kerb(dbfStringCompareFunc);
    const STR_HEADER road = Read(path, "ROAD", master);
    Read(path, "KERB", kerb);
    EXPECT_EQ(road.master, 1) << "the parent is marked";
    int i = 0;
    // The parent is marked but not moved: its heights are still 70, 71 and 72.
    for (auto* v = static_cast<CVertexEle*>(master.First()); v != nullptr; v = v->Next(false), ++i)
        EXPECT_EQ(v->m_z, kMasterHeights[i]);
    i = 0;
    for (auto* v = static_cast<CVertexEle*>(kerb.First()); v != nullptr; v = v->Next(false), ++i) {
        EXPECT_EQ(v->m_z, 12.5);
        // At the first vertex the change is 12.5 - 70 = -57.5, no longer the -0.25 it was made
        // with.
        EXPECT_NEAR(v->m_heightChange, 12.5 - kMasterHeights[i], 1e-5);
    }

    // The real proof: the heights are worked out again from the parent, and 70 - 57.5 must come
    // back to 12.5.
    Recalculate(path);
    UI_LIST again(dbfStringCompareFunc);
    Read(path, "KERB", again);
    ASSERT_EQ(again.Count(), 3);
    for (auto* v = static_cast<CVertexEle*>(again.First()); v != nullptr; v = v->Next(false))
        EXPECT_NEAR(v->m_z, 12.5, 1e-5);
}

TEST_F(StringReheight, AMastersChainageStringFollowsWithoutAHeightChange) {
    const std::string path = Family("CHG_ROAD");
    // Runs the whole command this time, since it is its recalculation that carries the new heights
    // on to the chainage string.
    Reheight(path, "ROAD", "check 10306; type 10368 0.5; type 10309 100; " + OnSurface(1));
    UI_LIST chainage(dbfStringCompareFunc);
    Read(path, "CHG_ROAD", chainage);
    ASSERT_EQ(chainage.Count(), 3);
    int i = 0;
    for (auto* v = static_cast<CVertexEle*>(chainage.First()); v != nullptr; v = v->Next(false), ++i) {
        EXPECT_NEAR(v->m_z, ReheightPlane(kMasterPlan[i][1], kMasterPlan[i][0]) + 0.5, 1e-9);
        // The change of 0.3 the string was written with must be gone; left in place, it would put
        // the heights 0.3 off the master's.
        EXPECT_EQ(v->m_heightChange, 0.0f);
    }
}

// Reheight itself checks that the worker returns 0 on Cancel; here the file must show the old
// heights and a header without the mark.
TEST_F(StringReheight, ACancelledDialogLeavesTheStringAsItWas) {
    const std::string path = Family();
    Reheight(path, "ROAD", "check 10305; type 10307 12.5", IDCANCEL, true);
    UI_LIST vertices(dbfStringCompareFunc);
    const STR_HEADER header = Read(path, "ROAD", vertices);
    int i = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false), ++i)
        EXPECT_EQ(v->m_z, kMasterHeights[i]);
    EXPECT_EQ(header.master, 0);
}

TEST_F(StringReheight, TheVerticesAloneAnswerTheFirstChildAndPutTheCursorOnThePickedVertex) {
    const std::string path = Family("KERB");
    StringSettings& s = terrainFamilies().strings;
    // No dialog runs in this test, so the mode and the constant are put straight into the
    // settings.
    s.heightMode = 3;  // own height plus the constant
    s.constant = 2;
    // Opened for update, which keeps the contents; the file stays open over all three calls and is
    // closed before Read opens it again.
    FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    dbfResetStringFile(file, path.c_str());
    // The return value names the string's first child, which lets a caller go on down the family.
    // KERB has none and NONE does not exist, and both give an empty name.
    EXPECT_EQ(stringsReheightVertices("ROAD", file, 2), "KERB");
    EXPECT_EQ(stringsReheightVertices("KERB", file, 0), "");
    EXPECT_EQ(stringsReheightVertices("NONE", file, 0), "");
    std::fclose(file);
    dbfStringsClose();
    double y = 0, x = 0;
    m_cad->gsGetCurrCoord(&y, &x);
    // Read after all three calls: the cursor is still on vertex 2 of ROAD, so the two later calls
    // with 0 have not moved it.
    EXPECT_EQ(y, kMasterPlan[2][1]);
    EXPECT_EQ(x, kMasterPlan[2][0]);
    UI_LIST master(dbfStringCompareFunc);
    Read(path, "ROAD", master);
    // The last vertex had 72, so with the constant of 2 it must now be 74.
    EXPECT_EQ(static_cast<CVertexEle*>(master.Last())->m_z, kMasterHeights[2] + 2);
}

}  // namespace
