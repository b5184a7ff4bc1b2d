#pragma once
// The Vazuv library started on a project with a terrain database open, as
// the intersection commands need, and an intersection of hand-made values.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "intersection_samples.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"

class IntersectionTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        uiClearAnswers();
    }
    void TearDown() override {
        // An intersection the test left changed goes without its save offer.
        Module().dataChanged = 0;
        CloseRoadIntersection();
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
        VazuvTest::TearDown();
        m_report.reset();
    }

    static IntersectionValues& Module() { return roadModules().intersection; }

    // The sample T-intersection's layout and curves.
    static void FillLayout(CRoadIntersection& ri) {
        for (int n = 0; n < kLayoutPoints; ++n)
            ri.layout[n] = kSampleLayoutPoints[n];
        ri.leftCurve = kSampleLeftCurve;
        ri.rightCurve = kSampleRightCurve;
    }

    // The current intersection, made as a command makes it, with the
    // values above and a valid layout.
    CRoadIntersection& MadeIntersection() {
        CRoadIntersection& ri = makeCurrentIntersection();
        FillLayout(ri);
        Module().layoutValid = 1;
        return ri;
    }

    std::string IntPath(const char* name) const { return (m_jobs / name).string(); }

    bool ReportHolds(const std::string& line) const {
        const std::vector<std::string> lines = tReportWindowLines(*m_report);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::unique_ptr<COutputWnd> m_report;
};
