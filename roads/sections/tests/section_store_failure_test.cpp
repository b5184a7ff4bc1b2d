// The section wizard's commands on a road whose store layer cannot take a
// new section (the disk full past the work file's size): the chainage that
// failed is told once, in the listing and in an error box, and the walk
// ends there, keeping what was stored before it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/section_file.h"
#include "file_size_limit.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "roads/road_section_wizard.h"
#include "section_road_fixture.h"
#include "sections/section_wizard.h"

namespace {

struct tStorePoint {
    double offset;
    double level;
};

XSECTION StoreFailureSection(double chainage, const std::vector<tStorePoint>& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = chainage;
    for (const tStorePoint& p : points)
        s.points[s.count++] = {p.offset, p.level, 0.0, 0};
    return s;
}

std::string StoreFailureText(const XSECTION& s) {
    std::string text;
    char one[64];
    for (int i = 0; i < s.count; ++i) {
        std::snprintf(one, sizeof one, "(%g,%g)", s.points[i].offset, s.points[i].elevation);
        text += one;
    }
    return text;
}

constexpr double kStoreFailureChainages[] = {0, 40, 100};
const std::vector<tStorePoint> kStoreFailureProcess = {{-12, 98},  {-6, 99.5}, {-3, 100},
                                                       {0, 100.2}, {4, 99.9},  {11, 98.4}};
// Layer 3 holds a section at 0 alone: storing there again rewrites its
// records in place, while 40 and 100 would need new ones.
const std::vector<tStorePoint> kLayerThreeAtZero = {{-10, 90}, {-5, 90}, {5, 90}, {10, 90}};
constexpr short kFailingLayer = 3;

}  // namespace

class SectionStoreFailure : public tSectionRoadTest {
protected:
    // The road made anew with the wizard's settings: whole range 0 to 100,
    // layer 1 processed, layer 3 stored to.
    void MakeStoreFailureRoad() {
        std::vector<tSectionRoadStation> stations;
        for (double c : kStoreFailureChainages)
            stations.push_back({c, StoreFailureSection(c, kStoreFailureProcess), StoreFailureSection(c, {})});
        ASSERT_NO_FATAL_FAILURE(MakeSectionRoad(stations));
        ASSERT_EQ(dbfRoadOpen(), 1);
        XSECTION atZero = StoreFailureSection(0, kLayerThreeAtZero);
        ASSERT_EQ(dbfStoreSect(0, kFailingLayer, &atZero), 1);
        dbfRoadClose();
        coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", kFailingLayer);
        dbfSetRoadDefault("Vazuv", "Range", "0,100");
        m_report->Clear();
        uiClearAnswers();
    }

    // The road's work file, which the walk writes its sections to.
    static off_t WorkFileSize() {
        char path[1024] = "";
        dbfFileName(path, "rbk", 32, 1);
        struct stat about {};
        EXPECT_EQ(::stat(path, &about), 0) << path;
        return about.st_size;
    }
    static std::vector<std::string> LayerThree() {
        std::vector<std::string> sections;
        EXPECT_EQ(dbfRoadOpen(), 1);
        for (double c : kStoreFailureChainages) {
            double at = c;
            dbfFindChainage(at, 1);
            XSECTION s{};
            s.capacity = kSectionCapacity;
            dbfGrabSect(at, kFailingLayer, &s);
            sections.push_back(StoreFailureText(s));
        }
        dbfRoadClose();
        return sections;
    }
};

TEST_F(SectionStoreFailure, TheFirstChainageNotStoredIsToldOnceAndEndsTheWalk) {
    const std::string told = "Section at chainage 40.000 could not be stored to Layer 3";
    const struct {
        const char* name;
        void (*command)();
        // The interpolation page's settings; none for removal.
        const char* interpolateAt;
        std::vector<tStorePoint> storedAtZero;
    } cases[] = {
        {"point removal", &roadSectionRemovePoints, nullptr, {{-12, 98}, {-6, 99.5}, {4, 99.9}, {11, 98.4}}},
        {"elevation interpolation",
         &roadSectionElevationInterpolate,
         "3.500,-6.000,",
         {{-10, 90}, {-6, 99.5}, {-5, 90}, {3.5, 99.9375}, {5, 90}, {10, 90}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeStoreFailureRoad());
        coreSetJobDefault("Vazuv", "Process", "-4,1,-1,1");
        if (c.interpolateAt != nullptr) {
            coreSetJobDefault("Vazuv", "InterpOff", c.interpolateAt);
            coreSetJobDefaultInt("Vazuv", "InterpLayer", 0);
        }
        // Next on the process page, Finish on the details page.
        uiQueueAnswer(ID_WIZFINISH, "press 12324");
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        {
            const FileSizeLimit full(static_cast<rlim_t>(WorkFileSize()));
            c.command();
        }
        EXPECT_EQ(Boxes(), (std::vector<std::string>{
                               "Error: Error writing to file",
                               "Error: " + told + "\nThe remaining chainages are not processed"}));
        // Listed at 0 and at 40, where the failure follows the pair; 100 is
        // never reached.
        const std::vector<std::string> report = Report();
        EXPECT_EQ(StationLines(),
                  (std::vector<std::string>{"  Station :- 0.000     ", "  Station :- 40.000    "}));
        const auto failure = std::find(report.begin(), report.end(), "  " + told);
        ASSERT_NE(failure, report.end());
        EXPECT_EQ(std::count(report.begin(), report.end(), "  " + told), 1);
        EXPECT_EQ(std::vector<std::string>(failure + 1, report.end()), std::vector<std::string>{""});
        EXPECT_EQ(LayerThree(), (std::vector<std::string>{
                                    StoreFailureText(StoreFailureSection(0, c.storedAtZero)), "", ""}));
        // The road is free for the next command.
        uiClearAnswers();
        m_report->Clear();
        uiQueueAnswer(IDCANCEL);
        roadSectionRemovePoints();
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Section Wizard");
    }
}
