#pragma once
// The small dual road of the road strings tests on disk (two curves, about
// 400 m: tests/road_strings_reference.py), its work copy opened, and the
// strings read back through the Database library.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "road_strings_reference.h"
#include "strings/road_strings.h"
#include "vazuv_fixture.h"

// A string as the Database library gives it back.
struct RoadStringRead {
    bool found = false;
    STR_HEADER header{};
    std::vector<CVertexEle> vertices;
};

class RoadStringsTest : public VazuvTest {
protected:
    static std::string SmallRoad(const std::string& left, const std::string& right, const std::string& widths,
                                 int dual = 1) {
        return "[Vazuv]\nHorStartIndex=0\n[Carriageways]\nDual=" + std::to_string(dual) +
               "\n[HorizontalAlignment]\n" + kSmallRoadPIs + "[HorizontalElements]\n" + kSmallRoadElements +
               "[LeftVertAlignment]\n" + left + "[RightVertAlignment]\n" + right + "[SuperElevation_Width]\n" +
               widths;
    }
    // Left: a crest curve of 80 at 1200; right: an unsymmetrical sag at
    // 1250 (60 long, 0.4 of it before the VPI); the left pivot 3.5 and the
    // right 4.25 off the centre line.
    static std::string DualRoad() {
        return SmallRoad("1003.2,100,0\n1200,104,80\n1405.900857,101,0\n",
                         "1003.2,99.5,0\n1250,97,-60.4\n1405.900857,100,0\n",
                         "1003.2,3.5,0,0,4.25\n1405.900857,3.5,0,0,4.25\n");
    }

    // The design written, the road's work copy opened and the builder run.
    void Rebuild(const std::string& design) {
        WriteDesign(1, design);
        ASSERT_EQ(dbfRoadOpen(), 1);
        CRoadStrings builder;
        builder.RebuildMainString(*dbfGetDesFile());
        dbfRoadClose();
    }

    // A string of the test's own, "KERB_LINE": count vertices a metre apart
    // along y = 50 at level 7, added to the open strings file.
    static void AddKerbLine(int count) {
        STR_HEADER kerb;
        dbfInitHeader(kerb);
        std::snprintf(kerb.name, sizeof kerb.name, "%s", "KERB_LINE");
        UI_LIST vertices(dbfStringCompareFunc);
        for (int i = 0; i < count; ++i) {
            auto* v = new CVertexEle;
            v->m_chainage = i;
            v->m_x = 100 + i;
            v->m_y = 50;
            v->m_z = 7;
            vertices.Add(v);
        }
        const std::uint32_t position = dbfAddStringHeader(&kerb, nullptr, dbfRoadStringsPath());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 0, nullptr), 1);
    }

    RoadStringRead Read(const char* name) {
        RoadStringRead read;
        const bool opened = dbfStringOpenFile(RoadFile(1, "sbk").c_str()) == 1;
        EXPECT_TRUE(opened);
        const std::uint32_t position = dbfGetStringHeader(name, &read.header, nullptr);
        UI_LIST list(dbfStringCompareFunc);
        if (position != 0 && dbfGetStringData(position, &list, 1, 0, nullptr) == 1) {
            read.found = true;
            for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true))
                read.vertices.push_back(*v);
        }
        dbfRoadStringsClose();
        return read;
    }
};
