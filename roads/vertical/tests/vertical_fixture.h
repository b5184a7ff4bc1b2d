#pragma once
// The vertical alignment made on a design file each test writes, the road's
// sections made in its section file, a report window for the listings; the
// alignment released after each test without saving.

#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"
#include "vazuv_fixture.h"
#include "vertical/vertical_alignment.h"

class VerticalTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        initSpreadAPI(m_frame.get());
        coreSetDefault("Report", "MaxLines", "100000");
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        verticalState() = VerticalEditState{};
        uiClearAnswers();
    }
    void TearDown() override {
        // No save question is to stay unanswered.
        tCloseEditorUnsaved();
        dbfRoadClose();
        dbfRoadSetBusyFlag(0);
        dbfRoadSetWizardFlag(-1);
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        coreSetDefault("Vazuv", "Vertical", nullptr);
        coreSetDefault("Vazuv", "MaxVerCurve", nullptr);
        coreSetDefault("Vazuv", "WizardPrompt", nullptr);
        initSpreadAPI(nullptr);
        VazuvTest::TearDown();
        m_report.reset();
    }

    // The alignment made on the design file (load 1: shown in its sheet).
    CVerticalAlignment* Made(const std::string& design, int load = 0) {
        WriteDesign(1, design);
        dbfLoadChgEquations();
        return CVerticalAlignment::Create(load);
    }
    // The road's section file holding the chainages, each section's layer
    // 128 holding the points given (offset, level) when any; left closed.
    static void MakeSections(const std::vector<double>& chainages,
                             const std::vector<std::pair<double, double>>& points = {}) {
        // The road opened first: its work files are what the run changes.
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const double chainage : chainages) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(chainage, &record), 0u) << chainage;
            if (points.empty())
                continue;
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->chainage = chainage;
            for (const auto& [offset, level] : points)
                ASSERT_EQ(dbfAddOffsetElevation(offset, level, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(chainage, 128, section.get()), 1);
        }
        dbfRoadClose();
    }
    // Layer 128 at the chainage as (offset, level) pairs; the road opened
    // for the look and closed again.
    static std::vector<std::pair<double, double>> LevelPoints(double chainage) {
        std::vector<std::pair<double, double>> points;
        if (!dbfRoadOpen())
            return points;
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        section->count = 0;
        double found = chainage;
        if (dbfFindChainage(found, 1) != 0 && found == dbfRoundChg(chainage) && dbfGrabSect(chainage, 128, section.get()))
            for (int i = 0; i < section->count; ++i)
                points.emplace_back(section->points[i].offset, section->points[i].elevation);
        dbfRoadClose();
        return points;
    }
    std::vector<std::string> ReportLines() const {
        return tReportWindowLines(*m_report);
    }
    static int MessagesShown(const std::string& text) {
        int shown = 0;
        for (const ModalRecord& record : uiModalRecords())
            shown += record.text.find(text) != std::string::npos;
        return shown;
    }
    static std::string DesignText() {
        return "[DesignCriteria]\nVertCurveCircular=0\n";
    }

    std::unique_ptr<COutputWnd> m_report;
};
