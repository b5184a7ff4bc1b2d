// The quick contours of a varied TIN, painted and redrawn around edits, draw
// exactly the pieces, pens and order kept in data/quick_contours_recording.txt.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/site/site_quick_contours.h"
#include "site_points_fixture.h"
#include "site_quick_contours_repaint_fixture.h"
#include "site_varied_tin.h"

namespace {

// Turns plotted elements into text lines, so a repaint and the redraws after it can be compared
// with a stored text file entry by entry, order included.
class SiteQuickContoursRecordingTest : public tSiteVariedTinTest<SitePointsTest> {
protected:
    // Each painted element: its type, (layer and line type,) pen and ends.
    void Record(std::vector<std::string>& lines, bool withLayer) {
        // Lines are appended and never cleared here, so successive calls build one running list.
        for (const tPlotted& p : Plotted()) {
            char text[256];
            // Nine significant digits are kept, so smaller differences in an end don't count as a
            // change.
            if (withLayer)
                std::snprintf(text, sizeof text, "%d %s %d %d %.9g %.9g %.9g %.9g", p.type, p.layer.c_str(), p.pen,
                              p.lineType, p.x1, p.y1, p.x2, p.y2);
            else
                std::snprintf(text, sizeof text, "%d %d %.9g %.9g %.9g %.9g", p.type, p.pen, p.x1, p.y1, p.x2, p.y2);
            lines.push_back(text);
        }
    }
};

TEST_F(SiteQuickContoursRecordingTest, ARepaintAndRadialRedrawsDrawTheRecordedPiecesInTheirOrder) {
    MakeTin();
    // The recording fits one TIN only; another line count stops the test before anything is
    // compared.
    ASSERT_EQ(m_tin.lines.size(), 206u);
    // Interval 0.5, emphasis every 5 in pen 2.
    coreSetJobDefault("Plan", "Contour",
                      SiteQuickContoursRepaintTest::ContourSetting("0.5", "5", "9", "2").c_str());
    coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2");
    coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    std::vector<std::string> drawn;
    StartPlotting();
    _bsRECT area{-5, 25, -5, 25};
    dbfRedrawSite(1, &area);
    Record(drawn, true);
    // Erasing and drawing around three lines.
    for (int k : {10, 20, 40}) {
        // Plotting starts afresh for each line, otherwise Record would add the earlier pieces
        // again.
        StartPlotting();
        const int n = tSiteVariedTin::kSide;
        dbfRadialCont(m_tin.At(k / n, k % n), m_tin.At(k / n + 1, k % n), k % 2);
        // This marker is part of the recording too, and stays even when a redraw plots nothing.
        drawn.push_back("radial " + std::to_string(k));
        Record(drawn, false);
    }
    std::ifstream in(TV_SOURCE_DIR "/database/site/tests/data/quick_contours_recording.txt");
    ASSERT_TRUE(in) << "recording missing";
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    // Must stop the test on a mismatch, since the loop below indexes recorded by the size of
    // drawn.
    ASSERT_EQ(drawn.size(), recorded.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i], recorded[i]) << "line " << i + 1;
}

}  // namespace
