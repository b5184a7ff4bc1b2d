/*
 * Builds a four-string road family over a sloping triangulated plane, changes or displaces parts
 * of it, runs the recalculation commands and reads the stored strings back from the family's file.
 * Expected positions come from closed formulas for the plane, the bank and the edited master, so
 * nothing is compared with a stored result. Height flows down the chain from the master through
 * its chainage string and the kerb to the toe, so a wrong parent shows in the strings below it.
 * The header's master field is the mark for pending recalculation: it is seen cleared after a
 * drawn recalculation and still set when the master is not plotted.
 */
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "database/points/top_string_name.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_chainage_child.h"
#include "string_family_upkeep.h"
#include "strings_family_file.h"
#include "strings_family_update.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

// The ground: a plane rising 0.05 northwards (x) and falling 0.02 eastwards (y).
double UpkeepGround(double x, double y) {
    return 100 + 0.05 * (x - 2000) - 0.02 * (y - 1000);
}

// Horizontal run for one unit of height: 1.5 where the bank rises to the plane, 2 where it falls
// to it.
constexpr float kUpkeepCut = 1.5f, kUpkeepFill = 2.0f;

// How far east a bank leaving a point h above the plane meets it: falling
// at 1:fill (the ground falls 0.02 eastwards too) or rising at 1:cut.
double UpkeepToeEast(double h) {
    // The falling ground runs away from a falling bank, so the gap closes at only 0.5 - 0.02 per
    // metre; a rising bank closes it at 0.667 + 0.02. With h = 3.16 the toe is 3.16 / 0.48 = 6.58
    // east, with h = -0.84 it is 0.84 / 0.687 = 1.22 east.
    return h > 0 ? h / (1 / kUpkeepFill - 0.02) : -h / (1 / kUpkeepCut + 0.02);
}

struct UpkeepVertex {
    double chainage, x, y, z;
};

// Reads each named string into a vector in list order. A string without vertices gets no entry in
// the map, so callers check sizes before they index.
std::map<std::string, std::vector<UpkeepVertex>> UpkeepRead(const std::string& path,
                                                            const std::vector<std::string>& names) {
    std::map<std::string, std::vector<UpkeepVertex>> read;
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    // An ASSERT cannot be used in a function that returns a value, so a file that fails to open is
    // recorded here and an empty map returned below.
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return read;
    for (const std::string& name : names) {
        STR_HEADER header{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
        EXPECT_NE(position, 0u) << name;
        dbfGetStringData(position, &vertices, 0, 0, file);
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            read[name].push_back({v->m_chainage, v->m_x, v->m_y, v->m_z});
    }
    viewRoadClose(file);
    dbfStringsClose();
    return read;
}

// ROAD runs north along east 1030 with vertices at chainages 0, 30 and 60;
// CHG_ROAD, its chainage string, every 10; KERB hangs 3 to its right (east)
// and 0.5 below; TOE banks from KERB down or up to the plane at 1:2 and 1:1.5.
class StringFamilyUpkeep : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        unsigned refs[11][11];
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double x = 2000 + 10 * i, y = 1000 + 10 * j;
                // Point takes east before north, the reverse of UpkeepGround. The grid covers 100
                // by 100, which leaves room for the toes: the farthest expected one lies near east
                // 1042.
                refs[i][j] = Point("G" + std::to_string(i * 11 + j), y, x, UpkeepGround(x, y));
            }
        JoinGrid(refs, 11, 11);
        m_path = NewTerrainFamily("ROAD");
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST road, chg, kerb, toe;
        for (int c = 0; c <= 60; c += 10) {
            const auto vertex = [&](double y, double z) {
                auto* v = new CVertexEle;
                v->m_chainage = c;
                // North grows by one per unit of chainage, so chainage and plan distance are the
                // same number.
                v->m_x = 2020 + c;
                v->m_y = y;
                v->m_z = z;
                return v;
            };
            // The master gets 3 vertices against 7 in each of the other strings, so the heights at
            // 10, 20, 40 and 50 have to be interpolated.
            if (c % 30 == 0)
                road.Add(vertex(1030, 104));
            chg.Add(vertex(1030, 104));
            CVertexEle* k = vertex(1033, 103.5);
            k->m_code = 's';
            k->m_offset = 3;
            k->m_heightChange = -0.5f;
            // Ties the kerb vertex to the chainage string's vertex at the same chainage.
            k->m_vertexRef = c;
            kerb.Add(k);
            // Only a starting place, not yet on the plane: at chainage 0 the bank meets it at east
            // 1039.58, not 1035, so a recalculation has to move the toe.
            CVertexEle* t = vertex(1035, 103.5);
            t->m_code = 'z';
            t->m_offset = 2;  // the toeline's side: the right
            t->m_grade = kUpkeepCut;
            t->m_grade2 = kUpkeepFill;
            t->m_vertexRef = c;
            toe.Add(t);
        }
        // Each header names the next string as its child, which makes the chain ROAD, CHG_ROAD,
        // KERB, TOE; the last has none.
        Write(file, "ROAD", "CHG_ROAD", road);
        Write(file, "CHG_ROAD", "KERB", chg);
        Write(file, "KERB", "TOE", kerb);
        Write(file, "TOE", "", toe);
        viewRoadClose(file);
        dbfStringsClose();
    }
    void TearDown() override {
        terrainFamilies().strings = m_saved;
        dbfSetTopStringName("");
        TerrainCommandTest::TearDown();
    }
    void Write(FILE* file, const char* name, const char* child, UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        // Starts unmarked, so a name returned by Flagged() was marked by a command under test.
        header.master = 0;
        // The header goes in first because its position is what the vertex data is stored against.
        const std::uint32_t position = dbfAddStringHeader(&header, file, m_path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }
    // Names come back in family order, parents first, so the result can be compared directly with
    // an expected vector.
    std::vector<std::string> Flagged() {
        std::vector<std::string> flagged;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
        for (const char* name : {"ROAD", "CHG_ROAD", "KERB", "TOE"}) {
            STR_HEADER header{};
            if (dbfGetStringHeader(name, &header, file) != 0 && header.master != 0)
                flagged.emplace_back(name);
        }
        viewRoadClose(file);
        dbfStringsClose();
        return flagged;
    }
    std::map<std::string, std::vector<UpkeepVertex>> Family() {
        return UpkeepRead(m_path, {"ROAD", "CHG_ROAD", "KERB", "TOE"});
    }
    void Select(const char* name) {
        char selected[32] = "";
        if (dbfGetSelectedString(selected) == 0 || std::string(selected) != name) {
            ASSERT_EQ(dbfStringMakeSelection(m_path.c_str(), name), 1);
        }
    }
    std::string m_path;
    StringSettings m_saved;
};

// The master's heights as edited: 104 at 0, 106.5 at 30, 103 at 60, graded
// by plan distance (here the chainage) between them.
double EditedMasterHeight(double chainage) {
    // Both branches give 106.5 at 30. At 20 the height is 104 + 2.5 * 20 / 30 = 105.67, at 40 it
    // is 106.5 - 3.5 * 10 / 30 = 105.33.
    return chainage <= 30 ? 104 + 2.5 * chainage / 30 : 106.5 - 3.5 * (chainage - 30) / 30;
}

TEST_F(StringFamilyUpkeep, AfterAHeightEditOfTheMasterTheWholeFamilyFollows) {
    ASSERT_TRUE(stringsUpdateString(m_path.c_str(), "ROAD", UnopenedFamily::Quiet,
                                    [](const STR_HEADER&, UI_LIST& vertices) {
                                        // Indexes count from zero over the master's own three
                                        // vertices, so 1 and 2 are chainages 30 and 60.
                                        static_cast<CVertexEle*>(vertices.Get(1))->m_z = 106.5;
                                        static_cast<CVertexEle*>(vertices.Get(2))->m_z = 103;
                                        return true;
                                    }));
    // The redraw placed the chainage string at the master's vertices only.
    auto family = Family();
    ASSERT_EQ(family["CHG_ROAD"].size(), 7u);
    EXPECT_DOUBLE_EQ(family["CHG_ROAD"][3].z, 106.5);
    // The edited master passes chainage 10 at 104.83; the old 104 shows that this vertex still
    // waits for the sync below.
    EXPECT_DOUBLE_EQ(family["CHG_ROAD"][1].z, 104) << "between them as it was";

    // The kerb hangs from the chainage string, so the interpolated heights must be in place there
    // before the kerb and toe are checked against them.
    stringsSyncChainageChild(m_path.c_str(), "ROAD");
    Select("KERB");
    stringsRecalc();
    EXPECT_TRUE(Flagged().empty()) << "the redraw recalculated the family";

    family = Family();
    ASSERT_EQ(family["CHG_ROAD"].size(), 7u);
    ASSERT_EQ(family["KERB"].size(), 7u);
    ASSERT_EQ(family["TOE"].size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const double c = 10 * i, x = 2020 + c, z = EditedMasterHeight(c);
        const UpkeepVertex& chg = family["CHG_ROAD"][i];
        EXPECT_NEAR(chg.x, x, 1e-9);
        EXPECT_NEAR(chg.y, 1030, 1e-9);
        EXPECT_NEAR(chg.z, z, 1e-9);
        const UpkeepVertex& kerb = family["KERB"][i];
        EXPECT_NEAR(kerb.x, x, 1e-6);
        EXPECT_NEAR(kerb.y, 1033, 1e-6);
        EXPECT_NEAR(kerb.z, z - 0.5, 1e-6);
        // The bank: from the kerb down (or up) to the plane.
        const double h = z - 0.5 - UpkeepGround(x, 1033);
        // Both bank directions occur: up to chainage 50 the kerb is above the plane, while at 60
        // it is at 102.5 against ground at 103.34, so h = -0.84 and the bank rises.
        const UpkeepVertex& toe = family["TOE"][i];
        EXPECT_NEAR(toe.x, x, 1e-3);
        EXPECT_NEAR(toe.y, 1033 + UpkeepToeEast(h), 1e-3);
        EXPECT_NEAR(toe.z, UpkeepGround(toe.x, toe.y), 1e-3);
    }
}

TEST_F(StringFamilyUpkeep, RecalculationBringsTheFamilyBackIntoStepAndAgainChangesNothing) {
    // Out of step: the kerb and the toe left where the family no longer puts them.
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    for (const char* name : {"KERB", "TOE"}) {
        STR_HEADER header{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        dbfGetStringData(position, &vertices, 0, 0, file);
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
            // Only the position is spoilt. Offset, height change, grades and parent chainage stay
            // as they were, and from these the place can be worked out again.
            v->m_y += 7;
            v->m_z -= 4;
        }
        dbfAddStringData(position, &vertices, 0, file);
    }
    viewRoadClose(file);
    dbfStringsClose();

    // The last string of the chain is selected although the kerb is wrong too, so the
    // recalculation must reach back above the selected string.
    Select("TOE");
    stringsRecalc();
    const auto once = Family();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const double x = 2020 + 10 * i;
        EXPECT_NEAR(once.at("KERB")[i].y, 1033, 1e-6);
        EXPECT_NEAR(once.at("KERB")[i].z, 103.5, 1e-6);
        const double h = 103.5 - UpkeepGround(x, 1033);
        EXPECT_NEAR(once.at("TOE")[i].y, 1033 + UpkeepToeEast(h), 1e-3);
    }
    stringsRecalc();
    const auto twice = Family();
    for (const auto& [name, vertices] : once) {
        ASSERT_EQ(twice.at(name).size(), vertices.size()) << name;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // Compared exactly, without a tolerance: a second run from settled strings must not
            // drift even in the last digit.
            EXPECT_EQ(twice.at(name)[i].x, vertices[i].x) << name << i;
            EXPECT_EQ(twice.at(name)[i].y, vertices[i].y) << name << i;
            EXPECT_EQ(twice.at(name)[i].z, vertices[i].z) << name << i;
        }
    }
}

TEST_F(StringFamilyUpkeep, RecalculatingAChildMarksItsMasterAndEscapeChangesNothing) {
    // Not drawn, so the flag stays to be seen.
    coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
    for (const char* child : {"CHG_ROAD", "KERB", "TOE", "ROAD"}) {
        SCOPED_TRACE(child);
        Select(child);
        // Emptied on each pass, so the name checked below was set by this recalculation and not
        // left from the one before.
        dbfSetTopStringName("");
        EXPECT_EQ(stringsRecalcFamily(), 1);
        EXPECT_EQ(Flagged(), std::vector<std::string>{"ROAD"});
        EXPECT_STREQ(dbfTopStringName(), "KERB") << "the toeline's parent banks again";
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
        STR_HEADER header{};
        dbfGetStringHeader("ROAD", &header, file);
        // Takes the mark off again by hand, since no redraw does it here; otherwise the next pass
        // would find ROAD marked whatever the command did.
        header.master = 0;
        dbfAddStringHeader(&header, file, m_path.c_str());
        viewRoadClose(file);
        dbfStringsClose();
    }
    EXPECT_EQ(stringsFamilyFile(), nullptr);

    // With no selection the command has to ask for a string, and the typed-ahead escape answers
    // that prompt.
    dbfStringClearSelection();
    const auto before = Family();
    ASSERT_TRUE(cadMacroState().SetTypedAhead("[#]"));
    cadMacroState().TextActive = 1;
    EXPECT_EQ(stringsRecalcFamily(), 0);
    cadMacroState().TextActive = 0;
    EXPECT_TRUE(Flagged().empty());
    const auto after = Family();
    for (const auto& [name, vertices] : before)
        for (std::size_t i = 0; i < vertices.size(); ++i)
            EXPECT_EQ(after.at(name)[i].z, vertices[i].z) << name << i;
}

}  // namespace
