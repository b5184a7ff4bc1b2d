#pragma once
// A project's road as the road words find it: "Site.tvp" with road 1 made
// of the chainages given and the sections each test stores on them; the
// report window's lines read back, and the road put away after the test.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

class RoadProjectTest : public ProjectTest {
protected:
    void TearDown() override {
        uiClearAnswers();
        dbfKillCurrentClass();
        uiClearAnswers();
        ProjectTest::TearDown();
    }
    // Opens the project on road 1 with the range given, a chainage record
    // at each of chainages and storeSections(chainage) storing its sections.
    template <class StoreSections>
    void OpenSiteWithRoad(const std::string& range, std::initializer_list<double> chainages,
                          StoreSections&& storeSections) {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Vazuv]\nRange=" + range + "\n"));
        dbfRoadInit(1, 1);
        uiClearAnswers();
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double c : chainages) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.x = 1000 + c;
            record.y = 5000;
            dbfStoreChg(at, &record);
            storeSections(c);
        }
        dbfRoadClose();
    }
    // A section of uncoded points at (offset, level).
    static XSECTION Section(double c, const std::vector<std::pair<double, double>>& points) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        for (const auto& [offset, level] : points)
            s.points[s.count++] = {offset, level, 0.0, 0};
        return s;
    }
    std::vector<std::string> Report() {
        std::vector<std::string> lines;
        const COutputWnd& report = *Frame().OutputBar().GetOutputWnd(0);
        for (int i = 0; i < report.GetLineCount(); ++i)
            lines.push_back(report.GetLine(i));
        return lines;
    }
    // The word run through the command engine, its dialogs answered OK with
    // the steps given (a second dialog's only when given) and the report's
    // destinations OK; the report's lines.
    std::vector<std::string> RunAnswered(const char* word, const char* first, const char* second) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, first);
        if (second != nullptr)
            uiQueueAnswer(IDOK, second);
        uiQueueAnswer(IDOK);  // the report's destinations
        Frame().Engine().ExecuteLine(word, nullptr);
        return Report();
    }
};
