#pragma once
// The road list on a project with its terrain open, real road files written
// into the project's folder, and the road closed again after each test.

#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "road_work_images.h"
#include "vazuv_fixture.h"

class RoadListTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        uiClearAnswers();
    }
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the road's changes are not kept
        dbfRoadInit(0, 1);
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
        VazuvTest::TearDown();
    }

    // Road n's three files, told apart by the road and by tag.
    void WriteRoadFiles(int road, const std::string& tag, bool strings = true) {
        Write(RoadFile(road, "sec"), SectionFileImage(0, 100.0 * road));
        if (strings)
            Write(RoadFile(road, "str"), StringsFileImage(0, tag + " strings"));
        Write(RoadFile(road, "des"), "[Vazuv]\nRange=0," + std::to_string(road) + "00\n; " + tag + "\n");
    }
    bool Exists(int road, const std::string& extension) const {
        return std::filesystem::exists(RoadFile(road, extension));
    }
    static std::string Job(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "<none>", value, sizeof value);
        return value;
    }
    // The message boxes and dialogs shown, as "caption: text".
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            shown.push_back(record.caption + ": " + record.text);
        return shown;
    }
};
