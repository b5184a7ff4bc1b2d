#pragma once
// What the solidify tests share: a road on disk made from a template written
// for it and its chainages' ground and batter sections, the layers the
// command reads and its settings kept in the project and cleared after, the
// command run with its dialogs answered, and the layers read back.

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "range_run_fixture.h"
#include "roads/road_solidify.h"

// A template layer between two edge codes, its description its name.
inline TEMPLATE_LAYER tSolidifyLayer(int leftCode, int rightCode, double depth, const char* name, double shift = 0) {
    TEMPLATE_LAYER layer{};
    layer.leftCode = leftCode;
    layer.rightCode = rightCode;
    layer.depth = depth;
    layer.leftShift = shift;
    layer.rightShift = shift;
    std::snprintf(layer.description, sizeof layer.description, "%s", name);
    return layer;
}

// A dual template of two layers a side, base 0.2 and subbase 0.3 deep, each
// side's from its edge to the centre line.
inline std::unique_ptr<TEMPLATE> tSolidifyDualTemplate() {
    auto tpl = tplEmptyTemplate(kTemplateDual);
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    tpl->layers[0] = tSolidifyLayer(-100, 0, 0.2, "Base L");
    tpl->layers[1] = tSolidifyLayer(-100, 0, 0.3, "Sub L");
    tpl->layers[2] = tSolidifyLayer(0, 100, 0.2, "Base R");
    tpl->layers[3] = tSolidifyLayer(0, 100, 0.3, "Sub R");
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    tpl->ranges[kRightLayerworksRange] = {2, 2};
    return tpl;
}

// One chainage of the road: its ground (layer 1) and batter (layer 2)
// sections, the batter record naming the template.
struct tSolidifyStation {
    double chainage;
    const tRunPoints* ground;
    const tRunPoints* batter;
    int templateIndex = 1;
};

// The ground as base layer 1, the batters as work layer 2, the report on
// the screen without the print manager asking.
class tSolidifyTest : public tRangeRunTest {
protected:
    void SetUp() override {
        tRangeRunTest::SetUp();
        coreSetDefault("Report", "Warn", "0");
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
    }
    void TearDown() override {
        for (const char* key : {"BaseSurf", "WorkSurf", "ApplyBaseSurf", "ApplyWorkSurf", "AutoSolidify"})
            coreDeleteJobItem("Vazuv", key);
        for (const char* key : {"StartLayer", "Option", "RInter", "LInter"})
            coreDeleteJobItem("Freeze", key);
        tRangeRunTest::TearDown();
    }

    // Road 1 over 0 to 20 with the template written as its template 1 and
    // the design file's further sections; a road of an earlier case goes.
    void MakeSolidifyRoad(const TEMPLATE& tpl, const std::string& more,
                          const std::vector<tSolidifyStation>& stations) {
        const std::string path = (m_jobs / "Sol.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), tpl), 1);
        WriteDesign(1, "[Vazuv]\nRange=0,20\n[TemplateIndex]\n1," + path + ",Sol\n" + more);
        dbfDestroyTemplList();
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double at = -1e6; dbfFindChainage(at, 1) != 0 && at != kNoChainage; at = -1e6)
            ASSERT_EQ(dbfDelChainage(at), 1);
        for (const tSolidifyStation& s : stations)
            AddStation(s.chainage, *s.ground, *s.batter, 0, s.templateIndex);
        dbfRoadClose();
    }
    static void Settings(int option, int startLayer = 3, int left = 0, int right = 0) {
        coreSetJobDefaultInt("Freeze", "Option", option);
        coreSetJobDefaultInt("Freeze", "StartLayer", startLayer);
        coreSetJobDefaultInt("Freeze", "LInter", left);
        coreSetJobDefaultInt("Freeze", "RInter", right);
    }
    // The command with its dialog answered OK, the answers after it queued.
    static void RunCommand(std::initializer_list<int> after = {}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the settings
        uiQueueAnswer(IDOK);  // the report's destinations
        for (int answer : after)
            uiQueueAnswer(answer);
        roadSolidifyLayerworks();
    }
    static tRunPoints Layer(double chainage, short layer) {
        dbfRoadOpen();
        const tRunPoints points = PointsOf(*Stored(chainage, layer));
        dbfRoadClose();
        return points;
    }
    // The rows of the design file's layer names.
    static std::vector<std::string> NameRows() {
        std::vector<std::string> rows;
        INI_LIST* design = dbfGetDesFile();
        bool inside = false;
        for (int i = 0; design != nullptr && i < design->Count(); ++i) {
            const std::string text = design->Get(i)->Text();
            if (!text.empty() && text.front() == '[')
                inside = text == "[RoadLayerNames]";
            else if (inside && !text.empty())
                rows.push_back(text);
        }
        return rows;
    }
    int TimesListed(const std::string& line) const {
        int times = 0;
        for (const std::string& l : ReportLines())
            times += l == line ? 1 : 0;
        return times;
    }
    bool Listed(const std::string& line) const {
        return TimesListed(line) > 0;
    }
};
