// The clash dialog with the findings of a sewer against an old water main
// network, and the drawing of both services with the clash markers, saved
// as PNGs (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "clashes_dlg_fixture.h"

namespace {

// A sewer falling along a street in four links, and water mains across it
// at several depths.
std::vector<Row> StreetSewer() {
    std::vector<Row> rows;
    for (int n = 0; n <= 4; ++n) {
        const double y = 5000 + 60.0 * n, x = -3000 + 12.0 * n;
        Row row{{"NODE", "MH" + std::to_string(n + 1)},
                {"Y_COORD", std::to_string(y)},
                {"X_COORD", std::to_string(x)},
                {"INLEVEL", std::to_string(20 - 0.5 * n)},
                {"OUTLEVEL", std::to_string(19.55 - 0.5 * n)},
                {"SIZE1", "200"},
                {"L_TYPE", "PVC"}};
        // The fifth row gets no NEXT_NODE, so five nodes make four links and the sewer ends at
        // MH5.
        if (n < 4)
            row["NEXT_NODE"] = "MH" + std::to_string(n + 2);
        rows.push_back(row);
    }
    return rows;
}

// The middle of each main moves 27 along y, from 5015 to 5231, within the sewer's 5000 to 5240.
// The n % 3 term makes the levels climb within a group of three and drop before the next: 19.2,
// 19.25, 19.3, then 18.6. Sizes alternate between 250 and 150.
std::vector<PipeDbRecord> WaterMains() {
    std::vector<PipeDbRecord> pipes;
    for (int n = 0; n < 9; ++n) {
        const double y = 5015 + 27.0 * n, level = 19.2 - 0.2 * n + (n % 3) * 0.25;
        pipes.push_back(ClashPipe(("WM" + std::to_string(n + 1)).c_str(), y - 8, -3040, y + 8, -2960, level,
                                  level - 0.05, n % 2 ? 150 : 250, 0));
    }
    return pipes;
}

// Each inner vector must hold four numbers, first point then second, as nothing checks its length.
// The header carries the layer and pen and is set again before each line's coordinates; gsAddPrim
// comes last, once the primitive is complete.
void Lines(CCadWindow& cad, const char* layerName, long pen, const std::vector<std::vector<double>>& lines) {
    const short layer = static_cast<short>(cad.gsAddLayer(layerName));
    for (const std::vector<double>& line : lines) {
        cad.gsSetPrimHeader(3, 0, 0, layer, pen, 1, 0.0f, 0, 0);
        cad.gsSetLine(line[0], line[1], line[2], line[3]);
        cad.gsAddPrim();
    }
}

}  // namespace

TEST_F(ClashesDlgTest, PicturesOfTheFindingsAndTheirMarkers) {
    const std::vector<Row> sewer = StreetSewer();
    const std::vector<PipeDbRecord> mains = WaterMains();
    ListPipeDatabases({{"Old Water Mains", Table("mains", mains)}});
    OpenSewer(sewer);
    Open();
    Check("Sewer", "Old Water Mains", "0.3");
    // Stops before a picture is saved when the check gave too few findings to show.
    ASSERT_GE(Rows().size(), 4u);
    KeepPicture(*m_dialog, "pipe_clashes_dialog.png", 8000);

    std::vector<std::vector<double>> sewerLines, mainLines;
    for (std::size_t n = 0; n + 1 < sewer.size(); ++n)
        sewerLines.push_back({std::stod(sewer[n].at("Y_COORD")), std::stod(sewer[n].at("X_COORD")),
                              std::stod(sewer[n + 1].at("Y_COORD")), std::stod(sewer[n + 1].at("X_COORD"))});
    for (const PipeDbRecord& pipe : mains)
        mainLines.push_back({pipe.y1, pipe.x1, pipe.y2, pipe.x2});
    Lines(Cad(), "SEWER", 3, sewerLines);
    Lines(Cad(), "WATER", 5, mainLines);
    // CheckDlgButton sets the tick without notifying the dialog, so the press has to follow.
    m_dialog->CheckDlgButton(CClashesDlg::kMarkerBox, BST_CHECKED);
    Press(CClashesDlg::kMarkerBox);
    Press(IDOK);
    Cad().MoveWindow(0, 0, 900, 640);
    // The zoom follows the resize so that it fits the drawing to the window's final size.
    Cad().gsZoomAll();
    KeepPicture(Cad(), "pipe_clash_markers.png", 8000);
}
