#pragma once
// The area/volume and layer dialogs on the Vazuv fixture: the settings they
// keep deleted after each test, the module values they show, and a road on
// disk whose batter layer records hold chosen states.

#include <memory>
#include <string>
#include <vector>

#include "alignment_dialog_fixture.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "shell/module_values.h"

class AreaVolumeDialogTest : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        m_saved = roadModules();
        roadModules().areaVol = {};
        roadModules().volume = {};
        roadModules().solidify = {};
        WriteDesign(1, "[Vazuv]\nRange=0,0\n");
    }
    void TearDown() override {
        for (const char* key : {"BaseSurf", "WorkSurf", "ApplyBaseSurf", "ApplyWorkSurf", "AutoSolidify",
                                "Template", "Volume", "VolBaseSurf", "VolWorkSurf"})
            coreDeleteJobItem("Vazuv", key);
        for (const char* key : {"Batter", "Slopes", "MinOffs", "Water", "Optimize", "Reserve"})
            coreDeleteJobItem("Areas", key);
        if (dbfRoadIsOpen())
            dbfRoadClose();
        roadModules() = m_saved;
        roadState().toolTips = 1;
        AlignmentDialogTest::TearDown();
    }
    static AreaVolValues& A() { return roadModules().areaVol; }
    static VolumeValues& Volume() { return roadModules().volume; }
    // The captions of the dialogs shown, in order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> captions;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "Dialog")
                captions.push_back(r.caption);
        return captions;
    }
    static std::vector<std::string> Asked() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    // The road open with a section on layer 2 at each chainage, its record
    // in the state given.
    static void RoadWithStates(const std::vector<std::pair<double, int>>& stations) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const auto& [chainage, state] : stations) {
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->count = 0;
            section->chainage = chainage;
            ASSERT_EQ(dbfAddOffsetElevation(-5, 100, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfAddOffsetElevation(5, 100, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(chainage, 2, section.get()), 1);
            SetState(chainage, state);
        }
    }
    static void SetState(double chainage, int state) {
        double at = chainage;
        ASSERT_NE(dbfFindChainage(at, 1), 0u);
        LAYBASE record{};
        ASSERT_EQ(dbfGrabLayer(chainage, 2, &record), 1);
        record.areaIndicator = static_cast<std::int16_t>(state);
        ASSERT_EQ(dbfStoreLayer(chainage, 2, &record), 1);
    }

private:
    RoadModuleValues m_saved;
};
