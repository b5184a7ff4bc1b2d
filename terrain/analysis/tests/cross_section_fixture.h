#pragma once
// Ground cross sections of a road over a small terrain model whose ground is
// known exactly: a grid of points joined into triangles whose heights lie on
// a plane, or on a ridge along a grid line (each triangle on one flank). The
// road is written to its section file before the command opens it; after
// the run its sections are saved and read back from the road's file.

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "polygon_command_fixture.h"
#include "site_roads_fixture.h"
#include "terrain/cross_sections.h"
#include "terrain_families.h"

using tCrossGround = std::function<double(double y, double x)>;
using tCrossSections = std::map<double, std::vector<SECTMEM>>;

class CrossSectionTest : public PolygonCommandTest {
protected:
    // The grid's extent: 50 m squares from (1100, 2000) to (1350, 2250).
    static constexpr double kLowY = 1100, kLowX = 2000, kStep = 50;
    static constexpr int kSide = 6;

    static double Plane(double y, double x) { return 100 + 0.05 * (y - 1000) - 0.02 * (x - 2000); }
    // Its crest along y = 1200, falling 1 in 5 to one side and 1 in 10 to the other.
    static double Ridge(double y, double x) {
        return 120 - (y < 1200 ? 0.2 * (1200 - y) : 0.1 * (y - 1200)) + 0.01 * (x - 2000);
    }

    // The name filter switch outlives a run as the library keeps it: each
    // test starts with it off, as the library does.
    void SetUp() override {
        PolygonCommandTest::SetUp();
        terrainFamilies().crossSectionSettings.applyNameFilter = 0;
    }
    void TearDown() override {
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        dbfRoadSetSkewFlags(0, 0);
        PolygonCommandTest::TearDown();
    }

    // The grid's points and lines on the surface: along both axes and one
    // diagonal.
    void MakeGround(const tCrossGround& ground, unsigned short surface = 1) {
        unsigned refs[kSide][kSide];
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j) {
                const double y = kLowY + kStep * i, x = kLowX + kStep * j;
                refs[i][j] = Point("G" + std::to_string(surface) + "_" + std::to_string(i * kSide + j), y, x,
                                   ground(y, x), surface);
            }
        JoinGrid(refs, kSide, kSide);
    }

    // Road 1 as the chainages given, in place of what its file held.
    static void Road(const std::vector<tRoadChainage>& chainages) {
        std::filesystem::remove(RoadSectionPath(1));
        WriteRoad(1, chainages);
    }
    // A straight road along x at y, a chainage every step from x.
    static std::vector<tRoadChainage> Straight(double y, double x, int count, double step) {
        return StraightRoad(x, y, step, 0, count, step);
    }

    // The settings the run takes without its dialog.
    static void Stored(double start, double stop, const char* offsets = "20.000,20.000", int surface = 1) {
        char range[64];
        std::snprintf(range, sizeof range, "%.3lf,%.3lf", start, stop);
        dbfSetRoadDefault("Vazuv", "Range", range);
        if (offsets != nullptr)
            coreSetJobDefault("Section", "Offsets", offsets);
        else
            coreDeleteJobItem("Section", "Offsets");
        coreSetJobDefaultInt("Terrain", "StoreSurf", kLayer);
        coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
        coreSetJobDefaultInt("Vazuv", "Display", 0);
    }
    // The extraction as road design runs it, unattended.
    static int Extract() {
        uiClearAnswers();
        return terrainCrossExtract();
    }

    // Saves the road (Yes to its question), then reads every switched-on
    // chainage of its section file and the layer's section there.
    tCrossSections Saved(short layer = kLayer) {
        uiQueueAnswer(IDYES);
        dbfRoadInit(0, 1);
        SECHEAD header{};
        FILE* file = viewRoadOpenFile(RoadSectionPath(1).c_str(), header);
        tCrossSections sections;
        if (file == nullptr) {
            ADD_FAILURE() << "the road's section file does not open";
            return sections;
        }
        double chainage = -1e9;
        for (unsigned r = viewFindChainage(chainage, 0, file, header); r != 0;
             r = viewNextChainage(chainage, 0, file, header)) {
            XSECTION section{};
            std::vector<SECTMEM>& points = sections[dbfRoundChg(chainage)];
            if (viewGrabSect(chainage, layer, &section, file, header) == 0)
                continue;
            points.assign(section.points, section.points + section.count);
            EXPECT_NEAR(section.chainage, chainage, 0.001);
            for (const SECTMEM& p : points) {
                EXPECT_TRUE(p.identifier >= 0 && p.identifier <= 100 &&
                            p.identifier == std::floor(p.identifier))
                    << p.identifier;
                EXPECT_EQ(p.code, 0);
            }
        }
        std::fclose(file);
        return sections;
    }

    // Every point within 1 mm of the ground at its place along the section
    // line through (y, x) whose positive offsets run along (dy, dx).
    static void ExpectOnGround(const std::vector<SECTMEM>& points, const tCrossGround& ground, double y,
                               double x, double dy, double dx) {
        for (const SECTMEM& p : points)
            EXPECT_NEAR(p.elevation, ground(y + p.offset * dy, x + p.offset * dx), 0.001)
                << "offset " << p.offset;
    }
    // The sections as the report listed them, each line as the saved
    // points print.
    std::map<double, std::vector<std::string>> Listed() const {
        std::map<double, std::vector<std::string>> listed;
        std::vector<std::string>* current = nullptr;
        for (const std::string& line : ReportLines()) {
            if (line.rfind("  Chainage", 0) == 0)
                current = &listed[dbfRoundChg(std::stod(line.substr(10, 12)))];
            else if (line.empty())
                current = nullptr;
            else if (current != nullptr)
                current->push_back(line);
        }
        return listed;
    }
    static std::vector<std::string> Printed(const std::vector<SECTMEM>& points) {
        std::vector<std::string> lines;
        for (const SECTMEM& p : points) {
            char line[64];
            std::snprintf(line, sizeof line, "  %10.3lf%10.3lf", p.offset, p.elevation);
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<double> Offsets(const std::vector<SECTMEM>& points) {
        std::vector<double> offsets;
        for (const SECTMEM& p : points)
            offsets.push_back(std::round(p.offset * 1e6) / 1e6);
        return offsets;
    }
    static std::vector<double> Chainages(const tCrossSections& sections, bool withPoints = true) {
        std::vector<double> chainages;
        for (const auto& [chainage, points] : sections)
            if (!withPoints || !points.empty())
                chainages.push_back(chainage);
        return chainages;
    }

    static constexpr short kLayer = 3;
};
