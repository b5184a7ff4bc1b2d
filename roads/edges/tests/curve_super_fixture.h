#pragma once
// The curve dialog's road: the edge control made on a design file with the
// criteria, crossfalls and lane widths each test gives, its horizontal
// elements built from a short table, and a report window for the warnings.

#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "edge_control_fixture.h"
#include "horizontal/road_elements.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/super_rate.h"

// A horizontal element as a test lists it.
struct CurveTestElement {
    char type;
    double start;
    double radius = 0.0;
    short number = 0;
};

class CurveSuperTest : public EdgeControlTest {
protected:
    using Element = CurveTestElement;

    void SetUp() override {
        EdgeControlTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetDefaultInt("Report", "Warn", 0);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
    }
    void TearDown() override {
        roadDesignSpeed() = 0;
        coreSetDefault("RoadSDesign", "Speed80", nullptr);
        coreSetDefault("Report", "Warn", nullptr);
        EdgeControlTest::TearDown();
        m_report.reset();
    }

    // The edge control on the design file, the design criteria in use at
    // speed (none at 0) with the row given for 80 km/h, the TRH format.
    CEdgeControl* Road(const std::string& design, int speed, const char* row80, int trh) {
        coreSetJobDefaultInt("RoadVDesign", "Design", speed != 0 ? 1 : 0);
        coreSetJobDefaultInt("RoadVDesign", "Speed", speed);
        coreSetDefault("RoadSDesign", "Speed80", row80);
        roadDesignSpeed() = speed;
        CEdgeControl* control = Made(design);
        roadModules().edge.trhFormat = trh;
        return control;
    }
    // Elements in order, each curve ending where the next element starts.
    static void Fill(UI_LIST& list, const std::vector<Element>& elements) {
        list.Destroy();
        for (const Element& e : elements) {
            auto* element = new HorElement;
            element->type = e.type;
            element->startChainage = e.start;
            element->radius = e.radius;
            element->number = e.number;
            list.Add(static_cast<UI_ELEMENT*>(nullptr), element);
        }
        for (auto* e = static_cast<HorElement*>(list.First()); e; e = static_cast<HorElement*>(e->Next()))
            e->endChainage = e->Next() ? static_cast<HorElement*>(e->Next())->startChainage : e->startChainage;
    }
    static HorElement& At(UI_LIST& list, int index) { return *static_cast<HorElement*>(list.Get(index)); }

    std::vector<std::string> ReportLines() const { return tReportWindowLines(*m_report); }

    std::unique_ptr<COutputWnd> m_report;
};
