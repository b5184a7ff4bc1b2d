#pragma once
// A five-section road on disk for the engine's range runs: a formation 10 m
// wide at 100.5 on the batter layer (2) over a ground (layer 1) that is flat
// at 100 (chainages 0 and 10), rises 1 in 5 to the right (20 and 30) or holds
// a ditch 1 m deep under the centre line (40); a template "Flat" whose
// batters are 1 in 2 in fill and 1 in 1.5 in cut; a report window.

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "templates/template_files.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "shell/module_values.h"
#include "template_sections_fixture.h"
#include "vazuv_fixture.h"

struct tRunPoint {
    double offset;
    double level;
    int code = 0;
};
using tRunPoints = std::vector<tRunPoint>;

inline const tRunPoints kRunFlat = {{-30, 100}, {-10, 100}, {10, 100}, {30, 100}};
inline const tRunPoints kRunSlope = {{-30, 94}, {-20, 96}, {-10, 98}, {0, 100}, {10, 102}, {20, 104}, {30, 106}};
inline const tRunPoints kRunDitch = {{-30, 100}, {-10, 100}, {-1, 100}, {0, 99}, {1, 100}, {10, 100}, {30, 100}};
inline const tRunPoints kRunFormation = {{-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}};

struct tRunStation {
    double chainage;
    const tRunPoints* ground;
};
inline const tRunStation kRunRoad[] = {
    {0, &kRunFlat}, {10, &kRunFlat}, {20, &kRunSlope}, {30, &kRunSlope}, {40, &kRunDitch}};

// A field of a record read by value.
template <typename Field>
auto tRunField(LAYBASE record, Field field) {
    return field(record);
}

// Road 1 current with its report window and the terrain open; after, the
// road and the terrain closed, their changes not kept.
class tRoadReportTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetJobDefaultInt("Global", "RoadId", 1);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        uiClearAnswers();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
    }
    void TearDown() override {
        uiClearAnswers();
        dbfKillCurrentClass();
        dbfRoadClose();
        dbfRoadSetBusyFlag(0);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        if (dbfTerrainIsOpen()) {
            uiQueueAnswer(IDNO);
            dbfTerrainInit(0);
            uiClearAnswers();
        }
        VazuvTest::TearDown();
        m_report.reset();
    }

    std::unique_ptr<COutputWnd> m_report;
};

class tRangeRunTest : public tRoadReportTest {
protected:
    void SetUp() override {
        tRoadReportTest::SetUp();
        // The run lists its sections without a dialog.
        coreSetJobDefault("Vazuv", "AutoEdit", "0,1,0,0,0,0,0,0");
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    }
    void TearDown() override {
        coreDeleteJobItem("Vazuv", "AutoEdit");
        coreDeleteJobItem("Vazuv", "AutoList");
        tRoadReportTest::TearDown();
    }

    static std::unique_ptr<XSECTION> Section(const tRunPoints& points, double chainage) {
        auto section = tEmptySection(chainage);
        for (const tRunPoint& p : points)
            dbfAddOffsetElevation(p.offset, p.level, 0, static_cast<char>(p.code), section.get());
        return section;
    }

    // The template file "Flat" and the design file with the range; each
    // section's batter record names template templateAt(chainage).
    void MakeRoad(const std::string& range, int (*templateAt)(double) = nullptr, const std::string& more = "") {
        const std::string path = (m_jobs / "Flat.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *tplFlatBatters()), 1);
        WriteDesign(1, "[Vazuv]\nRange=" + range + "\n[TemplateIndex]\n1," + path + ",Flat\n" + more);
        dbfDestroyTemplList();
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        // A road of an earlier case goes first.
        for (double at = -1e6; dbfFindChainage(at, 1) != 0 && at != kNoChainage; at = -1e6)
            ASSERT_EQ(dbfDelChainage(at), 1);
        for (const tRunStation& s : kRunRoad)
            AddStation(s.chainage, *s.ground, kRunFormation, 0, templateAt ? templateAt(s.chainage) : 1);
        dbfRoadClose();
    }
    static void AddStation(double chainage, const tRunPoints& ground, const tRunPoints& design, int skew,
                           int templateIndex) {
        ASSERT_NO_FATAL_FAILURE(tStoreChainage(chainage, 5000 + chainage, 2000, skew));
        ASSERT_EQ(dbfStoreSect(chainage, 1, Section(ground, chainage).get()), 1);
        ASSERT_EQ(dbfStoreSect(chainage, 2, Section(design, chainage).get()), 1);
        LAYBASE layer{};
        ASSERT_EQ(dbfGrabLayer(chainage, 2, &layer), 1);
        layerTemplateIndex(layer) = static_cast<std::int16_t>(templateIndex);
        ASSERT_EQ(dbfStoreLayer(chainage, 2, &layer), 1);
    }

    // An engine as the area words leave it, to run the mode without dialog.
    CAreaVolume& Engine(int mode) {
        CAreaVolume*& object = areaVolumeObject();
        if (object == nullptr)
            object = new CAreaVolume();
        dbfRoadOpen();
        areaVolEngine().mode = mode;
        AreaVolValues& v = roadModules().areaVol;
        v.baseLayer = 1;
        v.batterLayer = 2;
        v.slopes = {1.5, 2, 1.5, 2};
        v.minimumLengths = {};
        v.fromCentreLine = 1;
        return *object;
    }

    static LAYBASE Record(double chainage, short layer = 2) {
        LAYBASE record{};
        double at = chainage;
        if (dbfFindChainage(at, 1) != 0)
            dbfGrabLayer(chainage, layer, &record);
        return record;
    }
    static std::unique_ptr<XSECTION> Stored(double chainage, short layer) {
        auto section = Section({}, chainage);
        double at = chainage;
        if (dbfFindChainage(at, 1) == 0 || !dbfGrabSect(chainage, layer, section.get()))
            section->count = 0;
        return section;
    }
    static tRunPoints PointsOf(const XSECTION& s) {
        tRunPoints points;
        for (int i = 0; i < s.count; ++i)
            points.push_back({s.points[i].offset, s.points[i].elevation, s.points[i].code});
        return points;
    }
    std::vector<std::string> ReportLines() const {
        return tReportWindowLines(*m_report);
    }
    // The listed sections' chainages, in order.
    std::vector<double> ListedChainages() const {
        std::vector<double> listed;
        for (const std::string& line : ReportLines())
            if (line.rfind("  SECTION  ", 0) == 0)
                listed.push_back(std::stod(line.substr(11)));
        return listed;
    }
    static int StepDone(int step) {
        char flags[64] = "";
        coreGetJobDefault("Vazuv", "AutoList", "", flags, sizeof flags);
        return coreGetFieldInt(flags, 1, step + 1, ',') == 0 ? 1 : 0;
    }
};
