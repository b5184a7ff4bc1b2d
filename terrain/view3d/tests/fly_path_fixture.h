#pragma once
// The fly-through path run on a triangulated site: a tilted plane of points
// every 20 m (survey y 1000 to 1200 across, x 2000 to 2200 up) as the base
// surface, a northern project unless a test says otherwise, a road's section
// file written with chainages at given plan points, and the fly path file
// read back frame by frame.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/section_file.h"
#include "platform/proj/projection.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "fly_file.h"
#include "fly_path.h"

// A chainage of a test road: its plan point (survey x up, y across) and
// whether it is switched off.
struct FlyRoadChainage {
    double chainage;
    double x, y;
    bool off = false;
};

class FlyPathTest : public TerrainCommandTest {
protected:
    static constexpr double kSiteY = 1000, kSiteX = 2000, kSiteSide = 200, kSpacing = 20;
    static constexpr double kEyeHeight = 10;

    static double Plane(double x, double y) { return 100 + 0.02 * (y - kSiteY) - 0.03 * (x - kSiteX); }
    static double Flat(double, double) { return 100; }
    static bool OnSite(double x, double y) {
        return x > kSiteX && x < kSiteX + kSiteSide && y > kSiteY && y < kSiteY + kSiteSide;
    }

    void SetUp() override {
        TerrainCommandTest::SetUp();
        Hemisphere(1);
        UserSnap(0);
        View3DSettings& s = terrainFamilies().view3D;
        s = {};
        s.mode = 1;
        s.eyeHeight = kEyeHeight;
        s.viewRadius = 20;
        s.speed = 2;
        s.acceleration = 0.1;
        terrainFamilies().surface.escape = 0;
    }
    void TearDown() override {
        terrainFlyPathList().reset();
        TerrainCommandTest::TearDown();
    }

    static void Hemisphere(int northern) {
        coreSetJobDefaultInt("Global", "Hemisphere", northern);
        projInitGlobalConstants();
    }

    // The ground's points on surface 1, triangulated.
    void Site(double (*ground)(double x, double y) = Plane) {
        const int steps = static_cast<int>(kSiteSide / kSpacing);
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const double y = kSiteY + i * kSpacing, x = kSiteX + j * kSpacing;
                Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, ground(x, y), 1);
            }
        Triangulate();
    }

    std::filesystem::path SectionFile(int road) const {
        return m_jobs / ("Site." + std::to_string(road) + ".sec");
    }
    // Road n's section file holding the chainages.
    void Road(int road, const std::vector<FlyRoadChainage>& chainages) {
        ASSERT_EQ(dbfRoadOpenFile(SectionFile(road).c_str()), 1);
        for (const FlyRoadChainage& c : chainages) {
            CHGBASE record{};
            const unsigned number = dbfInsertChainage(c.chainage, &record);
            ASSERT_NE(number, 0u);
            record.x = c.x;
            record.y = c.y;
            record.switchedOff = c.off ? 1 : 0;
            ASSERT_EQ(dbfStoreChg(number, &record), 1);
        }
        dbfRoadSectionsClose();
    }

    std::filesystem::path FlyFile() const { return m_jobs / "Site.fly"; }
    // The frames of the fly path file; empty when there is none.
    std::vector<FlyFrame> Frames() const {
        std::vector<FlyFrame> frames;
        std::FILE* file = std::fopen(FlyFile().c_str(), "rb");
        if (file == nullptr)
            return frames;
        FlyFrame frame;
        long offset = 0;
        while (terrainReadFlyFrame(file, frame, offset) == FlyFileRead::kFrame)
            frames.push_back(frame);
        std::fclose(file);
        return frames;
    }

    // The route from road n, written.
    static void FlyRoad(int road) {
        View3DSettings& s = terrainFamilies().view3D;
        s.pathFromRoad = 1;
        s.roadNumber = road;
        terrain3DPathBegin();
    }
    // The clicked route's hook installed, as the command leaves it.
    static void StartPicking() {
        terrainFamilies().view3D.pathFromRoad = 0;
        terrain3DPathBegin();
    }
};
