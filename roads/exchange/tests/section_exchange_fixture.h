#pragma once
// The section exchange's world: a road of three chainages (0, 50 and 100)
// with sections on layers 1 and 2, the report window the commands list
// into, files written in the project's folder, the commands run with their
// file and dialogs answered ahead, and the sections a layer holds read back.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/section_file.h"
#include "roads/road_section_exchange.h"
#include "section_road_fixture.h"

// A section's point as the tests compare it: the section file keeps
// offsets and elevations as floats.
struct tPoint {
    double offset;
    double elevation;
    double value;
    bool operator==(const tPoint& o) const {
        return static_cast<float>(offset) == static_cast<float>(o.offset) &&
               static_cast<float>(elevation) == static_cast<float>(o.elevation) && value == o.value;
    }
};

inline std::ostream& operator<<(std::ostream& out, const tPoint& p) {
    return out << "(" << p.offset << ", " << p.elevation << ", " << p.value << ")";
}

class tSectionExchangeTest : public tSectionRoadTest {
protected:
    void SetUp() override {
        tSectionRoadTest::SetUp();
        for (const char* key : {"Delimiter", "Fields", "Fixed", "Counter", "Constant"})
            coreDeleteItem("RoadImport", key);
        coreDeleteItem("RoadExport", "Constant");
        coreDeleteJobItem("Vazuv", "BaseSurf");
        const XSECTION ground = GroundSection({{-10, 90}, {0, 91}, {10, 90}});
        MakeSectionRoad({{0, ground, ground}, {50, ground, ground}, {100, ground, ground}});
    }

    // A text file of the project's folder.
    std::string File(const std::string& name, const std::string& text) const {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The command run on the file: the layout dialog answered with its
    // script, the range dialog with its own; both OK.
    static void Run(void (*command)(), const std::string& path, const std::string& layout,
                    const std::string& range) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, path);
        uiQueueAnswer(IDOK, layout);
        uiQueueAnswer(IDOK, range);
        command();
    }
    // Every section the layer holds, by chainage.
    static std::map<double, std::vector<tPoint>> LayerSections(short layer) {
        std::map<double, std::vector<tPoint>> sections;
        EXPECT_EQ(dbfRoadOpen(), 1);
        double chainage = -2147483647.0;
        for (unsigned r = dbfFindChainage(chainage, 1); r != 0 && chainage != kNoChainage;
             r = dbfNextChainage(chainage, 1)) {
            XSECTION s{};
            s.capacity = kSectionCapacity;
            if (dbfGrabSect(chainage, layer, &s) == 0)
                continue;
            std::vector<tPoint>& points = sections[chainage];
            for (int i = 0; i < s.count; ++i)
                points.push_back({s.points[i].offset, s.points[i].elevation, s.points[i].identifier});
        }
        dbfRoadClose();
        return sections;
    }
    // The report's lines from the heading on.
    std::vector<std::string> ReportFrom(const std::string& heading) const {
        std::vector<std::string> lines = Report();
        std::size_t i = 0;
        while (i < lines.size() && lines[i] != heading)
            ++i;
        return {lines.begin() + static_cast<long>(i), lines.end()};
    }
    static XSECTION GroundSection(std::initializer_list<std::pair<double, double>> points) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        for (const auto& [offset, level] : points)
            s.points[s.count++] = {offset, level, 0, 0};
        return s;
    }
};
