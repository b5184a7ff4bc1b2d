#pragma once
// The edge control with its Crossfalls sheet for the curves' superelevation
// rows: a road whose horizontal elements and their superelevation each
// test lists, the design speed in use or not, a report window for the
// warnings, and the sheet's rows read back.

#include <memory>
#include <string>
#include <vector>

#include "edge_sheet_fixture.h"
#include "horizontal/road_elements.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

// A horizontal element as a test lists it; a curve with its
// superelevation.
struct SuperTestElement {
    char type;
    double start;
    double radius = 0.0;
    short number = 0;
    double rate = 0.0;
    double in = 0.0;
    double out = 0.0;
    double runoutIn = 0.0;
    double runoutOut = 0.0;
    double before = 50.0;
    double after = 50.0;
};

// A Crossfalls row as a test expects it.
struct SuperTestRow {
    double chainage, left, right;
    int curve;
};

class SuperRowsTest : public EdgeSheetTest {
protected:
    static constexpr const char* kSuperDesign =
        "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2,-2\n";

    void SetUp() override {
        EdgeSheetTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetDefaultInt("Report", "Warn", 0);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
    }
    void TearDown() override {
        coreSetDefault("Report", "Warn", nullptr);
        EdgeSheetTest::TearDown();
        m_report.reset();
    }

    // The control on the design file with a sheet of rows rows, the design
    // speed in use or not, the criteria the curve dialog would have loaded.
    CEdgeControl* SuperRoad(bool designSpeed, int rows = 200, const std::string& design = kSuperDesign) {
        CEdgeControl* control = WithSheets(design, false, rows);
        EdgeEditState& state = edgeState();
        state.designSpeedOn = designSpeed ? 1 : 0;
        state.gdm = 1.0;
        state.minRunoff = 40.0;
        state.compoundCurveLength = 105.0;
        state.brokenBackTangent = 500.0;
        roadModules().edge.maxRows = rows;
        return control;
    }
    // The elements in order, each ending where the next starts, the curves
    // marked for their rows to be written; the alignment's ends noted.
    void Elements(const std::vector<SuperTestElement>& elements) {
        UI_LIST& list = m_control->HorizontalElements();
        list.Destroy();
        for (const SuperTestElement& e : elements) {
            auto* element = new HorElement;
            element->type = e.type;
            element->startChainage = e.start;
            element->radius = e.radius;
            element->number = e.number;
            element->superelevation = e.rate;
            element->developmentIn = e.in;
            element->runOffOut = e.out;
            element->runOutIn = e.runoutIn;
            element->runOutOut = e.runoutOut;
            element->developmentBeforeCurve = e.before;
            element->runOffAfterCurve = e.after;
            // As the curve dialog leaves every curve it worked out.
            element->edited = e.type == 'c' ? 1 : 0;
            list.Add(static_cast<UI_ELEMENT*>(nullptr), element);
        }
        for (auto* e = static_cast<HorElement*>(list.First()); e; e = static_cast<HorElement*>(e->Next()))
            e->endChainage =
                e->Next() ? static_cast<HorElement*>(e->Next())->startChainage : e->startChainage;
        m_control->NoteAlignmentEnds();
    }
    HorElement& Element(int index) {
        return *static_cast<HorElement*>(m_control->HorizontalElements().Get(index));
    }

    // The Crossfalls rows 1..count as numbers.
    std::vector<SuperTestRow> SuperRows(int count) {
        m_sheet->Sheet(1, 0);
        std::vector<SuperTestRow> rows;
        for (int r = 1; r <= count; ++r)
            rows.push_back({m_sheet->NumberRC(r, 1), m_sheet->NumberRC(r, 2), m_sheet->NumberRC(r, 3),
                            static_cast<int>(m_sheet->NumberRC(r, 5))});
        return rows;
    }
    static void ExpectSuperRows(const std::vector<SuperTestRow>& rows,
                                const std::vector<SuperTestRow>& expected) {
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_NEAR(rows[i].chainage, expected[i].chainage, 1e-9);
            EXPECT_NEAR(rows[i].left, expected[i].left, 1e-9);
            EXPECT_NEAR(rows[i].right, expected[i].right, 1e-9);
            EXPECT_EQ(rows[i].curve, expected[i].curve);
        }
    }
    int FilledRows() {
        m_sheet->Sheet(1, 0);
        return m_sheet->LastFilledRow();
    }
    std::vector<std::string> ReportLines() const { return tReportWindowLines(*m_report); }

    std::unique_ptr<COutputWnd> m_report;
};
