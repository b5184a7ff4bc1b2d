#pragma once
// A road whose horizontal elements come from its PIs, computed and stored
// as the alignment stores them, opened in the edge editor with its sheets,
// and a report window for the slaving's warnings.

#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "edge_control_fixture.h"
#include "edges/edge_sheet.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/road_elements.h"
#include "output/output_wnd.h"
#include "platform/ui/win_app.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

class SlavedRoadTest : public EdgeControlTest {
protected:
    // The sheet holds rows already, as a road's edges do before slaving.
    static constexpr const char* kSlavedCriteria =
        "[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2,-2\n[SuperElevation_Grade]\n0,-2,-2,0,0\n2000,-2,-"
        "2,0,0\n";

    void SetUp() override {
        EdgeControlTest::SetUp();
        initSpreadAPI(m_frame.get());
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetDefaultInt("Report", "Warn", 0);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
    }
    void TearDown() override {
        tCloseEditorUnsaved();
        coreSetDefault("Report", "Warn", nullptr);
        coreSetDefault("Vazuv", "Horizontal", nullptr);
        initSpreadAPI(nullptr);
        EdgeControlTest::TearDown();
        m_report.reset();
    }

    // The road of the PI rows ("name,radius,in,out,y,x,number,offset"; the
    // start's radius its chainage) with the design sections given, its
    // elements computed from the PIs, opened in the edge editor; the
    // criteria the curve dialog loads set as it would set them.
    CEdgeControl* PiRoad(const std::string& pis, const std::string& design = kSlavedCriteria) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Carriageways]\nDual=0\n[Vazuv]\nHorStartIndex=0\n" + design +
                           "[HorizontalAlignment]\n" + pis);
        coreSetDefault("Vazuv", "Horizontal", "0");
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        if (!alignment)
            return nullptr;
        horState().rowsRead = alignment->ReadAlignment();
        alignment->WriteElementsFromPIs();
        dbfKillCurrentClass();
        uiClearAnswers();
        CEdgeControl* control = CEdgeControl::Create(1);
        if (!control || !control->Spread())
            return nullptr;
        // The other sheets' defaults want a coordinated road, which this
        // one is not: told once as the editor opens.
        uiClearAnswers();
        EdgeEditState& state = edgeState();
        state.gdm = 1.0;
        state.minRunoff = 40.0;
        state.compoundCurveLength = 105.0;
        state.brokenBackTangent = 500.0;
        return control;
    }
    static std::vector<HorElement*> Curves(CEdgeControl& control) {
        std::vector<HorElement*> curves;
        for (auto* e = static_cast<HorElement*>(control.HorizontalElements().First()); e;
             e = static_cast<HorElement*>(e->Next()))
            if (e->type == 'c')
                curves.push_back(e);
        return curves;
    }
    // The curve's superelevation as the curve dialog leaves it.
    static void SetSuper(HorElement& curve, double rate, double length, double runout, double share) {
        curve.superelevation = rate;
        curve.developmentIn = curve.runOffOut = length;
        curve.runOutIn = curve.runOutOut = runout;
        curve.developmentBeforeCurve = curve.runOffAfterCurve = share;
        if (auto* next = static_cast<HorElement*>(curve.Next()))
            curve.endChainage = next->startChainage;
        curve.edited = 1;
    }
    // The Crossfalls sheet's filled rows, each as its cells' texts.
    static std::vector<std::vector<std::string>> CrossfallTexts(CSpreadFrame& sheet) {
        sheet.Sheet(kEdgeCrossfallSheet, 0);
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r <= sheet.LastFilledRow(); ++r) {
            std::vector<std::string> row;
            for (int c = 1; c <= 5; ++c)
                row.push_back(sheet.TextRC(r, c));
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> ReportLines() const { return tReportWindowLines(*m_report); }

    std::unique_ptr<COutputWnd> m_report;
};
