// A terrace over an undulating ground with its volume samples drawn (fill
// and cut pens) and its "Terrace Volume" report, saved as PNGs (also into
// $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "terrace_volume_fixture.h"

namespace {

class TerraceVolumeScreenshot : public TerraceVolumeTest {};

TEST_F(TerraceVolumeScreenshot, ATerraceWithItsSamplesAndItsReport) {
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, RECT{0, 0, 720, 800}, nullptr, 0));
    ASSERT_TRUE(
        m_report.Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 700, 780}, &parent, 100));
    parent.ShowWindow(SW_SHOW);

    Ground(
        1000, 2000, 60, 10, [](double a, double b) { return 100 + 1.5 * std::sin(a / 17) + 0.04 * b; },
        Rising);
    // An L-shaped pad level with the ground's mean: cut on one side, fill on the other.
    Terrace({{975, 1975, 100},
             {975, 2025, 100},
             {1000, 2025, 100},
             {1000, 2000, 100},
             {1025, 2000, 100},
             {1025, 1975, 100}});
    m_cad->MoveWindow(0, 0, 900, 640);
    View(955, 1960, 1045, 2040);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    Settings(1, 1, 100, 0.1, "L pad");
    ASSERT_EQ(Compute(), 1);
    EXPECT_GT(Volume().cutVolume, 0);
    EXPECT_GT(Volume().fillVolume, 0);
    KeepPicture(*m_cad, "terrace_volume_samples.png", 4000);

    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    ASSERT_GT(ReportLines().size(), 30u);
    EXPECT_EQ(ReportLines()[0], "  Terrace Volume");
    KeepPicture(m_report, "terrace_volume_report.png", 5000);
    m_report.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
