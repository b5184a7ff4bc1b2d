/*
 * Builds a fresh site and two string family files for each test, and gives the helpers to drive a
 * command and look at what it left. SetUp goes from ground points to triangle lines, to the family
 * files, to one recalculation of each. A test then queues its picks with At and Typed, runs a
 * command and examines the outcome through Read, Bytes or Told. Settings, typed input and the open
 * family file are program-wide state, which TearDown puts back.
 */
#pragma once
// Two string families over a plane ground for the horizontal range edits:
// OPEN, a 5-vertex open master with an offset child OPEN_OFF 3 to its right
// and a toeline OPEN_TOE banked from that child down to the ground, and
// RING, a 6-vertex closed master with RING_OFF 2 to its right and RING_TOE
// below it. The family is recalculated once, so that it starts in step.
// Vertices are (east, north) as the view shows them; the strings hold x north
// and y east.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/top_string_name.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "strings_family_file.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace curve_fixture {

// The ground: rising 0.05 northwards and falling 0.02 eastwards.
inline double Ground(double east, double north) {
    // A plane, so heights between the grid points do not depend on which way a cell is split. The
    // open master's corner (1120, 2100) has ground at 100 + 5 - 2.4 = 102.6.
    return 100 + 0.05 * (north - 2000) - 0.02 * (east - 1000);
}

struct EastNorth {
    double east, north;
};

// The right angle: east along north 2100 to the corner at east 1120, then
// north; vertex 1 lies 10 before the corner and vertex 3 20 after it.
const std::vector<EastNorth> kOpenMaster = {
    {1060, 2100}, {1110, 2100}, {1120, 2100}, {1120, 2120}, {1120, 2160}};
// The first vertex is not repeated: the side from (1170, 2100) back to (1200, 2050) exists only
// through the closed flag. The vertices turn anticlockwise, so the right-hand side is outside the
// ring.
const std::vector<EastNorth> kRingMaster = {{1200, 2050}, {1260, 2050}, {1300, 2100},
                                            {1260, 2150}, {1200, 2150}, {1170, 2100}};

// Plain copies of the vertex fields, which stay valid after the list they were read from is
// destroyed.
struct ReadVertex {
    double chainage, x, y, z;  // x north, y east
    float offset, heightChange, grade, angle, grade2;
};
using tFamilyRead = std::map<std::string, std::vector<ReadVertex>>;

class CurveFamilies : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // Saved before any family is made, so TearDown restores the settings as they were before
        // this fixture touched them.
        m_saved = terrainFamilies().strings;
        // Points 20 apart cover east 1000 to 1320 and north 1990 to 2250, which leaves ground
        // around both masters and their offsets.
        constexpr int kAcross = 17, kUp = 14;
        std::vector<std::vector<unsigned>> refs(kUp, std::vector<unsigned>(kAcross));
        for (int i = 0; i < kUp; ++i)
            for (int j = 0; j < kAcross; ++j) {
                const double north = 1990 + 20 * i, east = 1000 + 20 * j;
                refs[i][j] = Point("G" + std::to_string(i * kAcross + j), east, north, Ground(east, north));
            }
        for (int i = 0; i < kUp; ++i)
            for (int j = 0; j < kAcross; ++j) {
                if (i + 1 < kUp)
                    Line(refs[i][j], refs[i + 1][j]);
                if (j + 1 < kAcross)
                    Line(refs[i][j], refs[i][j + 1]);
                // The diagonal splits each cell into two triangles; the bounds tests stop the last
                // row and column from linking past the grid.
                if (i + 1 < kUp && j + 1 < kAcross)
                    Line(refs[i][j], refs[i + 1][j + 1]);
            }
        m_open = MakeFamily("OPEN", kOpenMaster, 3, false);
        m_ring = MakeFamily("RING", kRingMaster, 2, true);
        Recalculate("OPEN");
        Recalculate("RING");
    }
    // The string state is cleared while the base fixture still stands, so its own teardown comes
    // last.
    void TearDown() override {
        stringsCloseFamilyFile();
        cadMacroState().TextActive = 0;
        terrainFamilies().strings = m_saved;
        dbfSetTopStringName("");
        TerrainCommandTest::TearDown();
    }

    // Takes the master's name only; any name but OPEN, even OPEN_OFF, gives the ring's file.
    std::string PathOf(const std::string& family) const { return family == "OPEN" ? m_open : m_ring; }
    static std::vector<std::string> Members(const std::string& family) {
        return {family, family + "_OFF", family + "_TOE"};
    }

    // Opens the file, copies the vertices of all three members and closes it again, so it can be
    // called between commands. A file that will not open fails the test and gives an empty map.
    tFamilyRead Read(const std::string& family) {
        tFamilyRead read;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(PathOf(family).c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        for (const std::string& name : Members(family)) {
            STR_HEADER header{};
            UI_LIST vertices(dbfStringCompareFunc);
            const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
            EXPECT_NE(position, 0u) << name;
            dbfGetStringData(position, &vertices, 0, 0, file);
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                read[name].push_back({v->m_chainage, v->m_x, v->m_y, v->m_z, v->m_offset, v->m_heightChange,
                                      v->m_grade, v->m_angle, v->m_grade2});
            vertices.Destroy();
        }
        viewRoadClose(file);
        dbfStringsClose();
        return read;
    }

    // The family recalculated from its master, as STRINGSRECALC does.
    void Recalculate(const std::string& family) {
        char selected[32] = "";
        // The selection is made only when another family, or none, is selected. If it fails,
        // ASSERT leaves this helper before the recalculation, but the calling test runs on.
        if (dbfGetSelectedString(selected) == 0 || family != selected)
            ASSERT_EQ(dbfStringMakeSelection(PathOf(family).c_str(), family.c_str()), 1);
        stringsRecalc();
    }

    // Recalculating again moves nothing by more than a micrometre.
    void ExpectInStep(const std::string& family) {
        // This rewrites the family as a side effect, so bytes to be compared must be taken
        // beforehand. Only positions and heights are compared, not grades or angles.
        const tFamilyRead before = Read(family);
        Recalculate(family);
        const tFamilyRead after = Read(family);
        for (const auto& [name, vertices] : before) {
            // Equal sizes are required first, because the loop indexes both lists with the same i.
            ASSERT_EQ(after.at(name).size(), vertices.size()) << name;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                EXPECT_NEAR(after.at(name)[i].x, vertices[i].x, 1e-6) << name << " " << i;
                EXPECT_NEAR(after.at(name)[i].y, vertices[i].y, 1e-6) << name << " " << i;
                EXPECT_NEAR(after.at(name)[i].z, vertices[i].z, 1e-6) << name << " " << i;
            }
        }
    }

    std::string Bytes(const std::string& family) {
        std::ifstream in(PathOf(family), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The answers the CAD window takes one after another: picks "[east,north]",
    // words, "[#]" Escape.
    static void Typed(const std::string& typed) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        // Typed text is taken as input only while this is set; TearDown clears it, so leftover
        // picks do not reach the next test.
        cadMacroState().TextActive = 1;
    }
    static std::string At(const EastNorth& p) {
        char text[64];
        // The trailing space lets picks be joined into one string: {1110, 2100} gives
        // "[1110.000,2100.000] ".
        std::snprintf(text, sizeof text, "[%.3f,%.3f] ", p.east, p.north);
        return text;
    }

    static std::vector<std::string> Told(const char* caption) {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.caption == caption)
                texts.push_back(record.text);
        return texts;
    }

    std::string m_open, m_ring;

private:
    // Writes the three members with the same plan positions, those of the master. The children
    // carry only their rules, and the recalculation in SetUp moves them into place.
    std::string MakeFamily(const char* name, const std::vector<EastNorth>& master, double offset, bool ring) {
        const std::string path = NewTerrainFamily(name);
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return path;
        const std::string off = std::string(name) + "_OFF", toe = std::string(name) + "_TOE";
        UI_LIST m, o, t;
        double chainage = 0;
        for (std::size_t i = 0; i < master.size(); ++i) {
            // Chainage is the running plan length: the open master gets 0, 50, 60, 80 and 120. For
            // the ring, the closing side is not included.
            if (i > 0)
                chainage +=
                    std::hypot(master[i].east - master[i - 1].east, master[i].north - master[i - 1].north);
            const auto vertex = [&](double z) {
                auto* v = new CVertexEle;
                v->m_chainage = chainage;
                // The axes swap here: the string's x takes the north and its y the east.
                v->m_x = master[i].north;
                v->m_y = master[i].east;
                v->m_z = z;
                return v;
            };
            m.Add(vertex(102));
            CVertexEle* k = vertex(101.5);
            k->m_code = 's';
            k->m_offset = static_cast<float>(offset);
            // Matches the starting height: 102 - 0.5 = 101.5.
            k->m_heightChange = -0.5f;
            k->m_vertexRef = chainage;
            o.Add(k);
            CVertexEle* e = vertex(101.5);
            e->m_code = 'z';
            e->m_offset = 1;  // the right
            e->m_grade = 1.5f;
            e->m_grade2 = 2.0f;
            e->m_vertexRef = chainage;
            t.Add(e);
        }
        // Each header names the next member as its child, so the chain runs from master to offset
        // to toeline, where the empty name ends it.
        Write(file, path, name, off.c_str(), m);
        Write(file, path, off.c_str(), toe.c_str(), o);
        Write(file, path, toe.c_str(), "", t);
        viewRoadClose(file);
        dbfStringsClose();
        if (ring) {
            // The flag goes in after the family file is closed, through a handle of its own. The
            // mode must be r+b, since w would empty the file just written.
            FILE* f = std::fopen(path.c_str(), "r+b");
            EXPECT_NE(f, nullptr);
            if (f != nullptr) {
                dbfSetStringClosed(f, true);
                std::fclose(f);
            }
        }
        return path;
    }
    static void Write(FILE* file, const std::string& path, const char* name, const char* child,
                      UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        header.master = 0;
        // The header goes first, because its position tells where the vertices belong; 0 means it
        // was not added.
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }

    StringSettings m_saved;
};

}  // namespace curve_fixture
