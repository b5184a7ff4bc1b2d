#pragma once
// Two string families over a plane: LANE, an open master of five vertices
// running north, and RING, a closed master of six round a hexagon, each with
// an offset child and a toeline child below it; and on request ROAD, a
// master with its chainage string. The vertex commands' tests pick their
// vertices in the CAD window and read the families back.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/ui_list.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

// The ground: a plane rising 0.05 northwards (x) and falling 0.02 eastwards (y).
inline double VertexEditGround(double x, double y) {
    return 100 + 0.05 * (x - 2000) - 0.02 * (y - 1000);
}

constexpr float kVertexEditCut = 1.5f, kVertexEditFill = 2.0f;

// LANE: north along east 1030 at chainages 0..40; its kerb 3 to the right
// (east) and 0.5 below.
constexpr double kLaneHeights[5] = {104, 104.5, 105, 104.2, 103.8};
inline double LaneNorth(double chainage) {
    return 2020 + chainage;
}

// RING: vertex k at 60k degrees from east round (north 2070, east 1070),
// radius 15, so every side is 15 long; its kerb 2 off it.
constexpr double kRingNorth = 2070, kRingEast = 1070, kRingRadius = 15;
constexpr double kRingHeights[6] = {104, 104.4, 104.8, 105.2, 104.6, 104.2};

struct EditedVertex {
    double chainage, x, y, z;
    float offset, heightChange, grade, grade2;
    double parentChainage;
    char code;
};
using EditedFamily = std::map<std::string, std::vector<EditedVertex>>;

class StringVertexEditTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        unsigned refs[11][11];
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double x = 2000 + 10 * i, y = 1000 + 10 * j;
                refs[i][j] = Point("G" + std::to_string(i * 11 + j), y, x, VertexEditGround(x, y));
            }
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                if (i < 10)
                    Line(refs[i][j], refs[i + 1][j]);
                if (j < 10)
                    Line(refs[i][j], refs[i][j + 1]);
                if (i < 10 && j < 10)
                    Line(refs[i][j], refs[i + 1][j + 1]);
            }
        m_lane = NewTerrainFamily("LANE");
        std::vector<Master> lane;
        for (int k = 0; k < 5; ++k)
            lane.push_back({10.0 * k, LaneNorth(10 * k), 1030, kLaneHeights[k]});
        WriteFamily(m_lane, {"LANE", "LANE_KERB", "LANE_TOE"}, lane, 3);
        m_ring = NewTerrainFamily("RING");
        std::vector<Master> ring;
        for (int k = 0; k < 6; ++k) {
            const double a = k * 60 * 3.14159265358979323846 / 180;
            ring.push_back({15.0 * k, kRingNorth + kRingRadius * std::sin(a),
                            kRingEast + kRingRadius * std::cos(a), kRingHeights[k]});
        }
        WriteFamily(m_ring, {"RING", "RING_KERB", "RING_TOE"}, ring, 2);
        FILE* file = std::fopen(m_ring.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfSetStringClosed(file, true);
        std::fclose(file);
        // Recalculated once, so that each string stands where its family puts it.
        Recalculate(m_lane, "LANE");
        Recalculate(m_ring, "RING");
    }
    void TearDown() override {
        cadMacroState().TextActive = 0;
        terrainFamilies().strings = m_saved;
        TerrainCommandTest::TearDown();
    }

    struct Master {
        double chainage, x, y, z;
    };

    // The master, its kerb (offset string, side to the right by offset)
    // and its toeline, each the first child of the one before.
    void WriteFamily(const std::string& path, const std::vector<std::string>& names,
                     const std::vector<Master>& master, float offset) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST top, kerb, toe;
        for (const Master& m : master) {
            auto* v = new CVertexEle;
            v->m_chainage = m.chainage;
            v->m_x = m.x;
            v->m_y = m.y;
            v->m_z = m.z;
            top.Add(v);
            auto* k = new CVertexEle(v);
            k->m_code = 's';
            k->m_offset = offset;
            k->m_heightChange = -0.5f;
            k->m_vertexRef = m.chainage;
            kerb.Add(k);
            auto* t = new CVertexEle(v);
            t->m_code = 'z';
            t->m_offset = 2;
            t->m_grade = kVertexEditCut;
            t->m_grade2 = kVertexEditFill;
            t->m_vertexRef = m.chainage;
            toe.Add(t);
        }
        // Flagged, so that the first redraw places the children.
        WriteString(file, path, names[0].c_str(), names[1].c_str(), top, 1);
        WriteString(file, path, names[1].c_str(), names[2].c_str(), kerb);
        WriteString(file, path, names[2].c_str(), "", toe);
        viewRoadClose(file);
        dbfStringsClose();
    }

    // ROAD north along east 1060 with vertices at 0, 30 and 60 but the middle
    // one 6 east of it, all 104 high; CHG_ROAD every 10 along it.
    void AddRoad() {
        m_road = NewTerrainFamily("ROAD");
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_road.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST road, chg;
        for (int c = 0; c <= 60; c += 10) {
            const double east = c <= 30 ? 1060 + 0.2 * c : 1066 - 0.2 * (c - 30);
            auto* v = new CVertexEle;
            v->m_chainage = c;
            v->m_x = 2020 + c;
            v->m_y = east;
            // Between the master's vertices the chainage string stands a
            // little above their grade, so that a regrading shows.
            v->m_z = c % 30 == 0 ? 104 : 104.3;
            if (c % 30 == 0)
                road.Add(new CVertexEle(v));
            chg.Add(v);
        }
        WriteString(file, m_road, "ROAD", "CHG_ROAD", road);
        WriteString(file, m_road, "CHG_ROAD", "", chg);
        viewRoadClose(file);
        dbfStringsClose();
    }

    static void WriteString(FILE* file, const std::string& path, const char* name, const char* child,
                            UI_LIST& vertices, std::uint8_t flag = 0) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
        header.master = flag;
        dbfGetStringHeader(name, &header, file);
        header.master = flag;
        dbfAddStringHeader(&header, file, path.c_str());
    }

    void Redraw() {
        m_cad->gsSetViewDirty(true);
        m_cad->gsRefresh();
    }

    static EditedFamily ReadFamily(const std::string& path, const std::vector<std::string>& names) {
        EditedFamily read;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        for (const std::string& name : names) {
            STR_HEADER header{};
            UI_LIST vertices(dbfStringCompareFunc);
            const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
            EXPECT_NE(position, 0u) << name;
            dbfGetStringData(position, &vertices, 0, 0, file);
            auto& list = read[name];
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                if (v->m_active != 0)
                    list.push_back({v->m_chainage, v->m_x, v->m_y, v->m_z, v->m_offset, v->m_heightChange,
                                    v->m_grade, v->m_grade2, v->m_vertexRef, v->m_code});
        }
        viewRoadClose(file);
        dbfStringsClose();
        return read;
    }
    EditedFamily Lane() const { return ReadFamily(m_lane, {"LANE", "LANE_KERB", "LANE_TOE"}); }
    EditedFamily Ring() const { return ReadFamily(m_ring, {"RING", "RING_KERB", "RING_TOE"}); }
    EditedFamily Road() const { return ReadFamily(m_road, {"ROAD", "CHG_ROAD"}); }

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The names of the strings flagged for recalculation.
    static std::vector<std::string> Flagged(const std::string& path, const std::vector<std::string>& names) {
        std::vector<std::string> flagged;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        for (const std::string& name : names) {
            STR_HEADER header{};
            if (dbfGetStringHeader(name.c_str(), &header, file) != 0 && header.master != 0)
                flagged.push_back(name);
        }
        viewRoadClose(file);
        dbfStringsClose();
        return flagged;
    }

    // STRINGSRECALC on the family's master.
    static void Recalculate(const std::string& path, const char* master) {
        char selected[32] = "";
        if (dbfGetSelectedString(selected) == 0 || std::string(selected) != master)
            ASSERT_EQ(dbfStringMakeSelection(path.c_str(), master), 1);
        stringsRecalc();
    }

    // The family recalculated again from its master changes nothing.
    void ExpectSettled(const std::string& path, const char* master, const std::vector<std::string>& names) {
        const EditedFamily before = ReadFamily(path, names);
        Recalculate(path, master);
        EXPECT_TRUE(Flagged(path, names).empty());
        const EditedFamily after = ReadFamily(path, names);
        for (const auto& [name, vertices] : before) {
            ASSERT_EQ(after.at(name).size(), vertices.size()) << name;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                EXPECT_NEAR(after.at(name)[i].x, vertices[i].x, 1e-6) << name << i;
                EXPECT_NEAR(after.at(name)[i].y, vertices[i].y, 1e-6) << name << i;
                EXPECT_NEAR(after.at(name)[i].z, vertices[i].z, 1e-6) << name << i;
                EXPECT_EQ(after.at(name)[i].chainage, vertices[i].chainage) << name << i;
            }
        }
    }

    // The picks the CAD window gets one after another, at world points
    // (east, north); Escape ends them.
    static void Picks(const std::vector<std::pair<double, double>>& points, bool escape = true) {
        std::string typed;
        for (const auto& [east, north] : points) {
            char text[64];
            std::snprintf(text, sizeof text, "[%.3f,%.3f] ", east, north);
            typed += text;
        }
        if (escape)
            typed += "[#]";
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        cadMacroState().TextActive = 1;
    }
    // A pick beside the vertex of the family read.
    static std::pair<double, double> Near(const EditedVertex& v) { return {v.y + 0.3, v.x - 0.2}; }

    std::string m_lane, m_ring, m_road;
    StringSettings m_saved;
};
