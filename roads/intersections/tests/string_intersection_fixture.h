#pragma once
// Two roads of the test's own for the string intersections: a main road
// whose shoulders run straight along y (chainage = y), and a side road that
// leaves its left shoulder at an angle, its shoulders 4 either side of its
// centre line. Plan points are (y, x): y across, x up.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/road/road_opening.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "intersection_fixture.h"

struct tVertex {
    double chainage;
    double y;
    double x;
    double z;
    char code = 's';
};

struct tString {
    const char* name;
    std::vector<tVertex> vertices;
    const char* child = "";
};

class StringIntersectionTest : public IntersectionTest {
protected:
    static constexpr int kMainRoad = 2;
    static constexpr int kSideRoad = 1;
    static constexpr double kHalfWidth = 4.0;

    void SetUp() override {
        IntersectionTest::SetUp();
        coreSetJobDefaultInt("Global", "RoadId", kSideRoad);
        uiClearAnswers();
    }

    // The vertices as a list in chainage order.
    static UI_LIST VertexList(const std::vector<tVertex>& vertices) {
        UI_LIST list(dbfStringCompareFunc);
        for (const tVertex& v : vertices) {
            auto* e = new CVertexEle;
            e->m_chainage = v.chainage;
            e->m_y = v.y;
            e->m_x = v.x;
            e->m_z = v.z;
            e->m_code = v.code;
            list.Add(e);
        }
        return list;
    }

    // A strings file made afresh at path with the strings.
    static void WriteStrings(const std::filesystem::path& path, const std::vector<tString>& strings) {
        std::filesystem::remove(path);
        ASSERT_EQ(dbfStringOpenFile(path.c_str()), 1);
        for (const tString& s : strings) {
            STR_HEADER header;
            dbfInitHeader(header);
            coreStrncpy(header.name, s.name, sizeof header.name);
            coreStrncpy(header.child1, s.child, sizeof header.child1);
            const std::uint32_t position = dbfAddStringHeader(&header, nullptr, dbfRoadStringsPath());
            ASSERT_NE(position, 0u) << s.name;
            UI_LIST list = VertexList(s.vertices);
            ASSERT_EQ(dbfAddStringData(position, &list, 0, nullptr), 1) << s.name;
        }
        dbfRoadStringsClose();
    }

    static std::vector<CVertexEle> ReadStrings(const std::filesystem::path& path, const char* name) {
        std::vector<CVertexEle> read;
        EXPECT_EQ(dbfStringOpenFile(path.c_str()), 1);
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(name, &header, nullptr);
        UI_LIST list(dbfStringCompareFunc);
        if (position != 0)
            dbfGetStringData(position, &list, 0, 0, nullptr);
        for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true))
            read.push_back(*v);
        dbfRoadStringsClose();
        return read;
    }

    // A straight line of vertices every step from (y0, x0) along the bearing,
    // its chainage from chainage0, its level rising by grade percent.
    static std::vector<tVertex> Line(double y0, double x0, double bearing, double length, double step,
                                     double chainage0 = 0.0, double z0 = 100.0, double grade = 0.0) {
        std::vector<tVertex> vertices;
        for (double s = 0.0; s <= length + 1e-9; s += step)
            vertices.push_back({chainage0 + s, y0 + s * std::sin(bearing), x0 + s * std::cos(bearing),
                                z0 + s * grade / 100.0});
        return vertices;
    }

    // The main road from y = 0 to 300 along x = 0, its shoulders at x = 5
    // (left) and x = -5, vertices every 10, the left shoulder rising 1 %;
    // each shoulder with a kerb below it, where its gaps are recorded.
    static std::vector<tString> MainRoad() {
        constexpr double east = std::numbers::pi / 2;
        return {{"L_SHOULDER", Line(0, 5, east, 300, 10, 0, 100, 1.0), "L_KERB"},
                {"R_SHOULDER", Line(0, -5, east, 300, 10, 0, 100, 0.0), "R_KERB"},
                {"L_KERB", Line(0, 6, east, 300, 10, 0, 100, 1.0)},
                {"R_KERB", Line(0, -6, east, 300, 10, 0, 100, 0.0)}};
    }

    // The side road leaving the main road's left shoulder at y = atY at the
    // bearing (0: straight up, square to the main road), length long,
    // vertices every step, falling 2 % from the main road. Its shoulders
    // start gap short of the main road's left shoulder (x = 5); its pivot
    // "M_LPIVOT" is the last string.
    static std::vector<tString> SideRoad(double atY, double bearing, double step = 10.0,
                                         double length = 200.0, double gap = 0.0) {
        const double along = gap / std::cos(bearing);
        const double dy = along * std::sin(bearing);
        const double ly = atY - kHalfWidth / std::cos(bearing) + dy;
        const double ry = atY + kHalfWidth / std::cos(bearing) + dy;
        return {{"L_SHOULDER", Line(ly, 5 + gap, bearing, length, step, 0, 99, -2.0)},
                {"R_SHOULDER", Line(ry, 5 + gap, bearing, length, step, 0, 99, -2.0)},
                {"M_LPIVOT", Line(atY + dy, 5 + gap, bearing, length, step, 0, 99.1, -2.0)}};
    }

    // The side road run backwards: its end at the main road.
    static std::vector<tString> Reversed(std::vector<tString> strings) {
        for (tString& s : strings) {
            const double length = s.vertices.back().chainage;
            for (tVertex& v : s.vertices)
                v.chainage = length - v.chainage;
        }
        // The end joins from the other side: left and right swap.
        std::swap(strings[0].name, strings[1].name);
        return strings;
    }

    std::filesystem::path Strings(int road) const { return RoadFile(road, "str"); }

    // The main road and its design file, the side road's strings and design
    // file, the side road opened as the current road.
    void Roads(const std::vector<tString>& side, const std::string& design) {
        WriteDesign(kMainRoad, "[Vazuv]\nRange=0,300\n");
        WriteStrings(Strings(kMainRoad), MainRoad());
        WriteStrings(Strings(kSideRoad), side);
        WriteDesign(kSideRoad, design);
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        uiClearAnswers();
    }
    // The side road's string as its work copy holds it.
    std::vector<CVertexEle> Shoulder(const char* name) const {
        return ReadStrings(RoadFile(kSideRoad, "sbk"), name);
    }
    // The main road's gap of that key, empty when there is none.
    std::string Gap(const char* key) const {
        INI_LIST design(RoadFile(kMainRoad, "des").c_str());
        char value[128] = "";
        design.GetString("InterGaps", key, "", value, sizeof value);
        return value;
    }
};
