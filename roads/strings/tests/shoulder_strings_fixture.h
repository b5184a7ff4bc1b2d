#pragma once
// The road's strings file with the strings a test lays out itself, the edge
// control made on the test's design file, the shoulder build run on it, and
// the strings read back through the Database library.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "templates/template_files.h"
#include "edge_levels_fixture.h"
#include "strings/road_strings.h"
#include "strings/string_steps.h"

// A dual road of 400 m: two curves, right then left, between straights.
inline const char* const kDualElements =
    "[HorizontalElements]\n"
    "s,0.000,0.000,0.000000,0.000000,0,0\n"
    "c,100.000,200.000,0.000000,100.000000,0,1\n"
    "s,200.000,0.000,24.483488,195.885108,0,0\n"
    "c,250.000,-150.000,48.454765,239.764236,0,2\n"
    "s,350.000,0.000,64.738865,336.562487,0,0\n"
    "s,400.000,0.000,56.444058,385.869648,0,0\n";

// The left carriageway lower up to 100, higher from 100 to 300, lower
// again beyond; level at 100 and 300.
inline const char* const kDualLevels =
    "[LeftVertAlignment]\n0,100,0\n200,104,0\n400,100,0\n"
    "[RightVertAlignment]\n0,101,0\n200,103,0\n400,101,0\n";

class ShoulderStringsTest : public EdgeLevelsTest {
protected:
    struct Vertex {
        double chainage;
        double x;
        double y;
        double z;
    };
    struct Read {
        STR_HEADER header{};
        std::vector<CVertexEle> vertices;
        bool found = false;
    };

    void TearDown() override {
        dbfRoadClose();
        coreDeleteJobItem("RoadOutput", "Road1");
        EdgeLevelsTest::TearDown();
    }

    // For the next case of a table: no control, the road closed and its
    // strings gone.
    static void Fresh() {
        dbfKillCurrentClass();
        dbfRoadClose();
        char path[MAX_PATH] = "";
        dbfFileName(path, "sbk", 32, 1);
        std::remove(path);
        dbfFileName(path, "str", 32, 0);
        std::remove(path);
    }

    // The control made on the design file, the road's files open.
    CEdgeControl* Road(const std::string& design) {
        CEdgeControl* control = Made(design);
        EXPECT_NE(control, nullptr);
        EXPECT_EQ(dbfRoadOpen(), 1);
        return control;
    }

    static void PutString(const char* name, signed char code, const char* child1, const char* child2,
                          const std::vector<Vertex>& vertices, int visible = 1) {
        STR_HEADER header;
        dbfInitHeader(header);
        coreStrncpy(header.name, name, sizeof header.name);
        coreStrncpy(header.child1, child1, sizeof header.child1);
        coreStrncpy(header.child2, child2, sizeof header.child2);
        header.carried1 = static_cast<std::uint8_t>(code);
        roadShowString(name, visible != 0);
        const std::uint32_t position = dbfAddStringHeader(&header, nullptr, "");
        ASSERT_NE(position, 0u) << name;
        UI_LIST list(dbfStringCompareFunc);
        for (const Vertex& v : vertices) {
            auto* e = new CVertexEle();
            e->m_chainage = v.chainage;
            e->m_vertexRef = v.chainage;
            e->m_x = v.x;
            e->m_y = v.y;
            e->m_z = v.z;
            e->m_code = 's';
            list.Add(nullptr, e);
        }
        ASSERT_EQ(dbfAddStringData(position, &list, 0, nullptr), 1) << name;
    }

    static Read ReadString(const char* name) {
        Read read;
        const std::uint32_t position = dbfGetStringHeader(name, &read.header, nullptr);
        read.found = position != 0;
        if (!read.found)
            return read;
        UI_LIST list(dbfStringCompareFunc);
        dbfGetStringData(position, &list, 0, 0, nullptr);
        for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(false))
            read.vertices.push_back(*v);
        return read;
    }

    // A straight pivot northwards (X up) every 10 m from 0 to length at a
    // level of 100, under a hidden main string of the same vertices.
    static void SingleRoadStrings(double length = 100.0) {
        std::vector<Vertex> vertices;
        for (double c = 0; c <= length + 1e-9; c += 10)
            vertices.push_back({c, 1000.0 + c, 5000.0, 100.0});
        PutString("M_STRING", 0, "M_LPIVOT", "", vertices, 0);
        PutString("M_LPIVOT", -101, "", "", vertices);
    }

    // The shoulder build on the control's edge data.
    static void Build(CEdgeControl& control, int showPivots = 0) {
        EdgePointData first;
        control.GetControlPoint(first, 1);
        const int count = control.ControlCount();
        control.PrepareBreaks(count);
        CRoadStrings builder;
        builder.BuildShoulderStrings(*dbfGetDesFile(), control.ControlList(), control.Breaks(), count, showPivots);
    }

    // A template file of that layout with the median components given.
    std::string TemplateFile(const char* name, std::int16_t type, std::initializer_list<TEMPLATE_POINT> lower = {},
                             std::initializer_list<TEMPLATE_POINT> upper = {}) {
        auto tpl = std::make_unique<TEMPLATE>();
        tpl->type = type;
        tpl->leftPaveNumber = -1;
        tpl->rightPaveNumber = -1;
        int used = 0;
        tpl->ranges[kLowerMedianRange] = {used, static_cast<std::int32_t>(lower.size())};
        for (const TEMPLATE_POINT& p : lower)
            tpl->points[used++] = p;
        tpl->ranges[kUpperMedianRange] = {used, static_cast<std::int32_t>(upper.size())};
        for (const TEMPLATE_POINT& p : upper)
            tpl->points[used++] = p;
        const std::string path = (m_folder / (std::string(name) + ".tem")).string();
        EXPECT_EQ(roadWriteTemplateFile(path.c_str(), *tpl), 1);
        return path;
    }

    // Whether the road's plot lines show the string (one without a line is
    // shown).
    static bool Shown(const char* name) {
        char line[256] = "";
        coreGetJobDefault("StrLines_Road1", name, "1", line, sizeof line);
        return line[0] == '1';
    }

    // The plan distance between a vertex and its parent's at the same chainage.
    static double PlanDistance(const CVertexEle& a, const CVertexEle& b) {
        return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y);
    }
};
