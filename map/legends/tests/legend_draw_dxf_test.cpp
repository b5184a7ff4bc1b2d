// A legend drawn into a drawing, exported as DXF and read back by an
// independent reader (ezdxf): its polylines' vertices and its texts' points
// against the hand-worked places.
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_export.h"
#include "command_output.h"
#include "legend_draw_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Checks what a legend becomes in a DXF file: the drawing is exported, a Python script prints the
// entities it finds as lines of text, and these are compared with lines built here from
// hand-worked places. Number, Points and Text have to format exactly as the script prints, since
// the comparison is by string. The order of the entities counts as well as their content.
class LegendDxf : public LegendDrawTest {
public:
    void SetUp() override {
        LegendDrawTest::SetUp();
        // This setting is not part of the fixture, so TearDown sets it to 1 again before the next
        // test.
        cadSystemSettings().EnableDwgWizard = 0;  // the export asks nothing
    }
    void TearDown() override {
        cadSystemSettings().EnableDwgWizard = 1;
        LegendDrawTest::TearDown();
    }
    std::vector<std::string> Export() {
        const std::string path = (m_folder / "legend.dxf").string();
        // The answer has to be queued before the export, which shows its message while it runs.
        // Clearing the queue afterwards keeps an unused answer from reaching a later dialog.
        uiQueueAnswer(IDOK);  // the closing message
        EXPECT_EQ(cadExportDwg(Window().Engine(), path), 0);
        uiClearAnswers();
        std::istringstream lines(
            CommandOutput("/usr/bin/python3 " TV_TEST_DATA_DIR "/read_legend_dxf.py '" + path + "'"));
        std::vector<std::string> out;
        for (std::string line; std::getline(lines, line);)
            out.push_back(line);
        return out;
    }
};

// Three decimals absorb rounding noise. A value such as -0.0001 would print as "-0.000" and differ
// from "0.000" as a string, so the sign is dropped.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return std::string(text) == "-0.000" ? "0.000" : text;
}

std::string Points(std::initializer_list<double> xy) {
    std::string out;
    for (double v : xy)
        out += (out.empty() ? "" : " ") + Number(v);
    return out;
}

// A text as the reader prints it: left aligned, hanging (v3) or standing (v1) on its point.
std::string Text(double x, double y, int valign, const std::string& text) {
    const std::string at = Points({x, y});
    return "TEXT LEGEND h0 v" + std::to_string(valign) + " " + at + " " + at + " '" + text + "'";
}

// The exporter puts hatches on a layer of its own choosing: only their boundary is compared.
std::string WithoutHatchLayer(std::string line) {
    // The count takes in the layer name and the space after it: in "HATCH L1 edges" the space is
    // at 8, so 3 characters go and "HATCH edges" remains.
    if (line.rfind("HATCH ", 0) == 0)
        line.erase(6, line.find(' ', 6) - 5);
    return line;
}

TEST_F(LegendDxf, ARegionAndALineLegendReadBackAtTheirHandWorkedPlacesInBothDirections) {
    for (const long negated : {0L, 1L}) {
        SCOPED_TRACE(negated);
        const int layer = Fresh();
        // The reader prints layer names, so the legends go on a named layer. The assertion ties
        // that name to the index layer + 1 used in both draw calls.
        ASSERT_EQ(Window().gsAddLayer("LEGEND"), layer + 1);
        SetLegendUnit(2, 0, negated);  // boxes 30 by 10, gaps 8
        const double s = negated != 0 ? -1 : 1;
        CRegionTheme parcels("Parcels", "Parcels_Crd", "Parcels_Atr");
        Classify(parcels, "Zoning", "NumericRainbow", {{"0.5", "low"}, {"12", "high"}});
        parcels.Legend->Entries[2]->HatchScreenOn = 1;
        parcels.Legend->Entries[2]->HatchName = "LINES";
        CLineTheme roads("Roads", "Roads_Crd", "Roads_Atr");
        Classify(roads, "Class", "NumericRainbow", {{"3", "three"}});
        // Both legends share this point: the first call moves it on, and the second starts where
        // it was left.
        _CadPt at{100.5, -50.25};
        parcels.Legend->DrawLegendinCadWindow(&Window(), nullptr, &at, layer + 1);
        roads.Legend->DrawLegendinCadWindow(&Window(), nullptr, &at, layer + 1);

        const double x1 = 100.5, x2 = x1 + 30 * s, label = x1 + 34 * s;
        // The corners run from the insertion side across, then away from the names; s turns both
        // directions round.
        auto box = [&](const char* kind, double top) {
            const std::string corners = Points({x1, top, x2, top, x2, top - 10 * s, x1, top - 10 * s});
            return std::string(kind) == "HATCH" ? "HATCH edges " + corners
                                                : "LWPOLYLINE LEGEND closed1 " + corners;
        };
        // Without negation these are -62.25, -80.25, -106.25 and -118.25; with it -38.25, -20.25,
        // 5.75 and 17.75.
        const double first = -50.25 - 12 * s, second = first - 18 * s;
        const double next = second - 26 * s, line = next - 12 * s;
        // Each filled or hatched polyline reads back as a HATCH followed by its LWPOLYLINE, while
        // an outline gives the LWPOLYLINE alone. The first class therefore has three entities
        // before its label and the second, with its screen hatch, five.
        const std::vector<std::string> expected = {
            Text(x1, -50.25, 3, "Zoning"),
            Text(x1, -50.25, 1, "Parcels"),
            box("HATCH", first),  // the solid fill
            box("LWPOLYLINE", first),
            box("LWPOLYLINE", first),  // the outline
            Text(label, first, 3, "0.5"),
            box("HATCH", second),
            box("LWPOLYLINE", second),
            box("HATCH", second),  // the screen hatch
            box("LWPOLYLINE", second),
            box("LWPOLYLINE", second),
            Text(label, second, 3, "12"),
            Text(x1, next, 3, "Class"),
            Text(x1, next, 1, "Roads"),
            "LWPOLYLINE LEGEND closed0 " +
                Points({x1, line - 10 * s, x1 + 18 * s, line - 5 * s, x1 + 24 * s, line - 10 * s, x2, line}),
            Text(label, line, 3, "3"),
        };
        std::vector<std::string> read;
        for (const std::string& l : Export())
            read.push_back(WithoutHatchLayer(l));
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
