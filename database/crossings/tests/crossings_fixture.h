#pragma once
// A project for the crossing-pipe finder: sewer, storm and erf tables made
// through the network layer, water pipes and the water route through a
// link-record hook the test registers, pipe databases of the project, road
// files and road pipe designs written as the road library writes them.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/link_records.h"
#include "database/network/network_table_erf.h"
#include "database/network/pipe_db.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "link_record_fixture.h"

class CrossingsTest : public LinkRecordTest {
public:
    void SetUp() override {
        LinkRecordTest::SetUp();
        WaterPipes().clear();
        WaterRoute().clear();
        dbfFlowmereSetDataHook(&WaterHook);
    }
    void TearDown() override {
        dbfFlowmereSetDataHook(nullptr);
        dbfErfConCloseFile(false);
        LinkRecordTest::TearDown();
    }

protected:
    // The pipes the water library gives the searches, and its long section.
    static std::vector<LinkRecord>& WaterPipes() {
        static std::vector<LinkRecord> pipes;
        return pipes;
    }
    static std::vector<LinkRecord>& WaterRoute() {
        static std::vector<LinkRecord> route;
        return route;
    }
    static LinkRecord WaterPipe(const char* node, const char* next, double y1, double x1, double y2,
                                double x2, double level1, double level2, int outside = 160) {
        LinkRecord r;
        std::strcpy(r.node, node);
        std::strcpy(r.nextNode, next);
        std::snprintf(r.linkName, sizeof r.linkName, "%s-%s", node, next);
        r.startY = y1, r.startX = x1, r.endY = y2, r.endX = x2;
        r.inletLevel = level1, r.outletLevel = level2;
        r.size1 = 150, r.size3 = outside;
        r.number = 1;
        std::strcpy(r.linkType, "HDPE");
        r.length = std::hypot(y2 - y1, x2 - x1);
        return r;
    }

    // A sewer (storm) link row: its node at (y, x) with its levels and size.
    static Row LinkRow(const char* node, const char* next, int link, double y, double x, double in,
                       double out, int size = 160, const char* type = "PVC", int branch = 1) {
        char number[8], branchNumber[8];
        std::snprintf(number, sizeof number, "%04d", link);
        std::snprintf(branchNumber, sizeof branchNumber, "%04d", branch);
        return {{"NODE", node},
                {"NEXT_NODE", next},
                {"SUBNET", "0001"},
                {"BRANCH", branchNumber},
                {"LINKNO", number},
                {"Y_COORD", std::to_string(y)},
                {"X_COORD", std::to_string(x)},
                {"INLEVEL", std::to_string(in)},
                {"OUTLEVEL", std::to_string(out)},
                {"SIZE1", std::to_string(size)},
                {"L_TYPE", type},
                {"NO", "1"},
                {"LENGTH", std::to_string(0)}};
    }

    // The project's road file of these [HorizontalElements] lines, loaded.
    std::unique_ptr<INI_LIST> RoadFile(const std::vector<std::string>& lines, const std::string& extra = "",
                                       int road = 1) {
        std::string text = "[Global]\nVersion=6\n[HorizontalElements]\n";
        for (const std::string& line : lines)
            text += line + "\n";
        const std::string path = DesignPath(road);
        WriteText(path, text + extra);
        return std::make_unique<INI_LIST>(path.c_str());
    }
    static std::string DesignPath(int road) {
        char name[16], path[MAX_PATH];
        std::snprintf(name, sizeof name, "%d", road);
        dbfFileName(path, name, 512, 0);
        return path;
    }

    // Pipe database n of the project, its pipes given by field.
    void PipeDatabase(int n, const char* name, const std::vector<Row>& rows) {
        const std::string path = (m_jobs / (std::string(name) + ".dbf")).string();
        std::filesystem::remove(path);
        WriteTable(path, FieldsOf(kPipeDbFields), rows);
        char key[16];
        std::snprintf(key, sizeof key, "Line%d", n);
        coreSetJobDefault("PipeDatabase", key, (std::string(name) + "," + path).c_str());
    }

    static std::vector<CrossEle*> Crossings(const UI_LIST& list) {
        std::vector<CrossEle*> crossings;
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
            crossings.push_back(static_cast<CrossEle*>(e));
        return crossings;
    }

private:
    static bool WaterHook(void*, LinkRecord& record, bool first, char* text, char*) {
        const bool route = text != nullptr && std::strcmp(text, "LongSection") == 0;
        static std::size_t at[2];
        std::size_t& next = at[route ? 1 : 0];
        const std::vector<LinkRecord>& records = route ? WaterRoute() : WaterPipes();
        if (first)
            next = 0;
        if (next >= records.size())
            return false;
        record = records[next++];
        return true;
    }
};
