#pragma once
// A road as terrain strings for the template strings' tests and benchmark:
// "M_STRING" along a circular arc (vertices every 5 m of chainage, levels on
// a grade) with "L_SHOULDER" and "R_SHOULDER" hung from it at their own
// offsets and crossfalls, in the road's strings file, over a terrain of two
// planes meeting along a line (a 20 m grid of points, each square split by a
// diagonal line), with the template files the design file names.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/road_templates.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "templates/template_files.h"
#include "ground_terrain_line.h"
#include "strings/road_strings.h"
#include "template_sections_fixture.h"
#include "vazuv_fixture.h"

struct tArcRoad {
    double radius = 300;
    double spacing = 5;  // chainage between vertices
    double leftOffset = -7.5;
    double rightOffset = 7.5;
    double leftGrade = -2;  // crossfall from the parent outward, percent
    double rightGrade = -3;
    // The main string's plan point at a chainage: clockwise round the origin.
    PNT_2D_record At(double chainage) const {
        const double angle = chainage / radius;
        return {radius * std::sin(angle), radius * std::cos(angle)};
    }
    double Level(double chainage) const { return 93 + 0.027 * chainage; }
};

// Two planes meeting along x = 100, some 4 m below the road.
inline double strTplGround(double y, double x) {
    return 95 + 0.01 * x - 0.02 * y + (x < 100 ? 0 : 0.02 * (x - 100));
}

class StringTemplateTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        dbfSetSurfaceStatus(1, 3, 0);
        ASSERT_EQ(dbfStringOpenFile(RoadFile(1, "sbk").string().c_str()), 1);
        uiClearAnswers();
    }
    void TearDown() override {
        dbfSetApplyTemHook(nullptr);
        dbfRoadStringsClose();
        dbfDestroyTemplList();
        uiQueueAnswer(IDNO);  // the terrain's changes are not kept
        dbfTerrainInit(0);
        uiClearAnswers();
        VazuvTest::TearDown();
    }

    static FILE* File() { return dbfRoadStringsFile(); }

    // The terrain's grid over x from -60 to 360 and y from -100 to 360.
    void MakeTerrain() {
        constexpr double kStep = 20;
        const int columns = 22, rows = 24;
        std::vector<unsigned> refs(static_cast<std::size_t>(columns * rows));
        auto at = [&](int i, int j) -> unsigned& { return refs[static_cast<std::size_t>(i * columns + j)]; };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const double y = -100 + kStep * i, x = -60 + kStep * j;
                SURVCOORD rec{};
                std::string name = "T" + std::to_string(i * columns + j);
                dbfPackStruct(name.data(), y, x, strTplGround(y, x), 1, rec);
                ASSERT_EQ(dbfAddCoord(rec, at(i, j)), 1);
            }
        auto line = [&](unsigned a, unsigned b) {
            ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
            SURVCOORD p{}, q{};
            dbfGrabCoord(p, a);
            dbfGrabCoord(q, b);
            m_lines.push_back({{p.x, p.y, p.z}, {q.x, q.y, q.z}});
        };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                if (j + 1 < columns)
                    line(at(i, j), at(i, j + 1));
                if (i + 1 < rows)
                    line(at(i, j), at(i + 1, j));
                if (i + 1 < rows && j + 1 < columns)
                    line(at(i, j), at(i + 1, j + 1));
            }
    }

    // A template file named in the design file's index; returns its path.
    std::string TemplateFile(const std::string& name, TEMPLATE& tpl) {
        tpl.leftPaveNumber = tpl.rightPaveNumber = -1;
        const std::string path = (m_folder / (name + ".tem")).string();
        EXPECT_EQ(roadWriteTemplateFile(path.c_str(), tpl), 1);
        return path;
    }
    // A template with a compulsory part of the points given (the right side
    // mirroring the left) and batters without points of their own: fill 1 in
    // 2.5 on the left and 1 in 3 on the right, cut 1 in 1.25 and 1 in 1.75.
    std::string CompulsoryTemplate(const std::string& name, std::initializer_list<TEMPLATE_POINT> points) {
        auto tpl = tplEmptyTemplate();
        if (points.size() > 0) {
            tplSetPoints(*tpl, kLeftCompulsoryRange, points);
            tplSetPoints(*tpl, kRightCompulsoryRange, points);
        }
        const double slopes[] = {1.25, 2.5, 1.75, 3};
        const TemplateRange ranges[] = {kLeftCutRange, kLeftFillRange, kRightCutRange, kRightFillRange};
        for (int i = 0; i < 4; ++i)
            tplSetAdditions(*tpl, ranges[i], {{0, 0, slopes[i], 0, kNoAdditionMaxHeight, 0, 0, 0}});
        tpl->leftTestOffset = tpl->rightTestOffset = 1;
        return TemplateFile(name, *tpl);
    }
    static constexpr double kLeftFillSlope = 2.5;
    static constexpr double kRightFillSlope = 3;

    // The design file: the templates' index lines ("number,path,name") and
    // the SuperElevation_Template rows ("chainage,name").
    void Design(const std::vector<std::pair<std::string, std::string>>& templates,
                const std::vector<std::string>& rows) {
        std::string text = "[TemplateIndex]\n";
        for (std::size_t i = 0; i < templates.size(); ++i)
            text += std::to_string(i + 1) + "," + templates[i].second + "," + templates[i].first + "\n";
        text += "[SuperElevation_Template]\n";
        for (const std::string& row : rows)
            text += row + "\n";
        WriteDesign(1, text);
        dbfDestroyTemplList();
    }

    static void WriteString(const char* name, const char* child1, const char* child2,
                            const std::vector<CVertexEle>& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strncpy(header.name, name, sizeof header.name - 1);
        std::strncpy(header.child1, child1, sizeof header.child1 - 1);
        std::strncpy(header.child2, child2, sizeof header.child2 - 1);
        const std::uint32_t position = dbfAddStringHeader(&header, File(), "");
        ASSERT_NE(position, 0u) << name;
        UI_LIST list(dbfStringCompareFunc);
        for (const CVertexEle& v : vertices)
            list.Add(new CVertexEle(v));
        ASSERT_EQ(dbfAddStringData(position, &list, 0, File()), 1) << name;
    }

    // The main string and both shoulders, vertices at chainages 0, spacing,
    // ... (a road gives its plan points, levels, offsets and crossfalls).
    template <class Road>
    static void WriteRoad(const Road& road, int vertices) {
        std::vector<CVertexEle> main, left, right;
        for (int k = 0; k < vertices; ++k) {
            const double chainage = road.spacing * k;
            CVertexEle v;
            v.m_chainage = v.m_vertexRef = chainage;
            const PNT_2D_record p = road.At(chainage);
            v.m_x = p.x;
            v.m_y = p.y;
            v.m_z = road.Level(chainage);
            main.push_back(v);
            CVertexEle s;
            s.m_chainage = s.m_vertexRef = chainage;
            s.m_offset = static_cast<float>(road.leftOffset);
            s.m_grade = static_cast<float>(road.leftGrade);
            left.push_back(s);
            s.m_offset = static_cast<float>(road.rightOffset);
            s.m_grade = static_cast<float>(road.rightGrade);
            right.push_back(s);
        }
        WriteString("M_STRING", "L_SHOULDER", "R_SHOULDER", main);
        WriteString("L_SHOULDER", "", "", left);
        WriteString("R_SHOULDER", "", "", right);
    }

    // The strings recalculated from the main string with the template hook armed.
    static void Recalculate() {
        dbfSetApplyTemHook(RoadApplyTemplateHook);
        dbfRecalcStrings("M_STRING", 0, File(), 1, 0);
    }

    static std::vector<CVertexEle> Vertices(const char* name) {
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(name, &header, File());
        std::vector<CVertexEle> vertices;
        if (position == 0)
            return vertices;
        UI_LIST list(dbfStringCompareFunc);
        dbfGetStringData(position, &list, 0, 0, File());
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
            vertices.emplace_back(*static_cast<CVertexEle*>(e));
        return vertices;
    }
    static STR_HEADER Header(const char* name) {
        STR_HEADER header;
        EXPECT_NE(dbfGetStringHeader(name, &header, File()), 0u) << name;
        return header;
    }

    std::vector<TerrainLine> m_lines;
};
