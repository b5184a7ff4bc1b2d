// Makes the sample template the template editor's file dialogs start at,
// "Examples/RoadTemplates/Single6.tem" under the shared data folder given as
// the argument, through the editor's own writer: a single carriageway of two
// 3.0 m lanes at -2 %, a 1.5 m shoulder each side, cut and fill batters by
// height, and two pavement layers between the shoulder break points.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "templates/template_files.h"

namespace {

void Fill(TEMPLATE& t) {
    std::memset(&t, 0, sizeof t);
    t.type = kTemplateSingle;
    t.leftCentreWidth = t.rightCentreWidth = 3.0;
    t.leftCrossfall = t.rightCrossfall = -2.0;
    t.leftTestOffset = t.rightTestOffset = 1.0;
    t.leftPaveNumber = t.rightPaveNumber = -1;
    // The shoulders, one compulsory point each.
    t.ranges[kLeftCompulsoryRange] = {0, 1};
    t.ranges[kRightCompulsoryRange] = {1, 1};
    t.points[0] = {1.5, -0.06, 0};
    t.points[1] = {1.5, -0.06, 0};
    // Cut: a drain, then the batter 1:2 up to 3 m and 1:1.5 above; fill
    // 1:3 up to 3 m and 1:2 above. A row without heights goes before the
    // condition whose row follows it.
    const TEMPLATE_ADDITION drain = {0.5, -0.3, 0, 0, 0, 0, 0, 0};
    const TEMPLATE_ADDITION cutLow = {0.5, 0.3, 2.0, 0, 3, 0, 0, 0};
    const TEMPLATE_ADDITION cutHigh = {0.5, 0.3, 1.5, 3, 999, 0, 0, 0};
    const TEMPLATE_ADDITION fillLow = {0, 0, 3.0, 0, 3, 0, 0, 0};
    const TEMPLATE_ADDITION fillHigh = {0, 0, 2.0, 3, 999, 0, 0, 0};
    const TEMPLATE_ADDITION rows[] = {drain,   cutLow,   drain, cutHigh,  // left cut
                                      fillLow, fillHigh,                  // left fill
                                      drain,   cutLow,   drain, cutHigh,  // right cut
                                      fillLow, fillHigh};                 // right fill
    for (int i = 0; i < 12; ++i)
        t.additions[i] = rows[i];
    t.ranges[kLeftCutRange] = {0, 4};
    t.ranges[kLeftFillRange] = {4, 2};
    t.ranges[kRightCutRange] = {6, 4};
    t.ranges[kRightFillRange] = {10, 2};
    t.ranges[kLeftLayerworksRange] = {0, 2};
    t.layers[0] = {0.0, 0.0, -100, 100, 0.04, "Asphalt surfacing"};
    t.layers[1] = {0.3, 0.3, -103, 103, 0.15, "G2 base"};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_template_sample <shared data folder>\n");
        return 2;
    }
    const std::filesystem::path path = std::filesystem::path(argv[1]) / "Examples" / "RoadTemplates" / "Single6.tem";
    std::filesystem::create_directories(path.parent_path());
    auto t = std::make_unique<TEMPLATE>();
    Fill(*t);
    if (roadWriteTemplateFile(path.string().c_str(), *t) == 0) {
        std::perror(path.string().c_str());
        return 1;
    }
    return 0;
}
