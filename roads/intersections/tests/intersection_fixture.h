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

    // A T-intersection of the main road's arc and a side road square to it,
    // each point with its own values so that a field read into another
    // shows.
    static void FillLayout(CRoadIntersection& ri) {
        const LAYOUTPOINT points[kLayoutPoints] = {
            {"ML", 1070.711, 2029.289, 51.5, 3.5, 3.6, -2.0, -2.5},
            {"MR", 1129.289, 2029.289, 52.5, 3.7, 3.8, -3.0, -3.5},
            {"IP1", 100.0, 200.0, 50.0, 3.7, 3.7, -2.0, -2.0},
            {"SR", 1100.0, 1950.0, 48.25, 4.1, 4.2, 2.0, 2.5},
        };
        for (int n = 0; n < kLayoutPoints; ++n)
            ri.layout[n] = points[n];
        ri.leftCurve = {15.0, 0.0, 10.0, 2.0, 0.0, 10.0, 12.5, -1.5, kPortionCurve, kPortionTaper, 15.0};
        ri.rightCurve = {0.0, 8.0, 9.0, 1.25, 20.0, 0.0, 11.0, -0.75, kPortionTaper, kPortionCurve, 18.0};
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
