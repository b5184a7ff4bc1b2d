// The fly-through plays the fly path file's frames with the frame delay.
#include <gtest/gtest.h>

#include <chrono>

#include "view_wnd_fixture.h"

namespace {

std::vector<ViewWndFrame> ViewFlyFrames(int count) {
    std::vector<ViewWndFrame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back({{2000.0 + 10 * i, 1050, 1020}, {2010.0 + 10 * i, 1050, 1015}, 20.0 * i});
    return frames;
}

double ViewFlySeconds(CViewWnd& view, double frameDelay, bool played = true) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(view.StartFly(frameDelay), played);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST_F(ViewWndTest, FrameDelayOfNothingStillHoldsEachFrameTenMilliseconds) {
    SetParameters(1000, 2000, 1000, 100, 100, 40);
    WriteFlyFile(ViewFlyFrames(6));
    ASSERT_TRUE(CreateView());
    EXPECT_GE(ViewFlySeconds(*m_view, 0), 6 * 0.010);
    EXPECT_GE(ViewFlySeconds(*m_view, 0.05), 6 * 0.050);
    EXPECT_FALSE(m_view->IsFlying());
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ViewWndTest, StopDuringTheFlightEndsItAtTheFrameBeingHeld) {
    SetParameters(1000, 2000, 1000, 100, 100, 40);
    WriteFlyFile(ViewFlyFrames(100));
    m_viewParams.showChainage = 1;
    ASSERT_TRUE(CreateView());
    // The View page's Stop button, as a message the frame wait lets run.
    bool flyingWhenStopped = false;
    int labelPixels = -1;
    m_host.onTimer = [&] {
        flyingWhenStopped = m_view->IsFlying();
        // The frame held shows "Chg 0.0" in white at the bottom left.
        const std::vector<unsigned char> pixels = FramePixels();
        labelPixels = 0;
        for (int y = m_frameHeight * 3 / 4; y < m_frameHeight; ++y)
            for (int x = 0; x < m_frameWidth / 2; ++x)
                labelPixels += PixelAt(pixels, x, y) == RGB(255, 255, 255) ? 1 : 0;
        m_view->StopFly();
        m_host.KillTimer(1);
    };
    m_host.SetTimer(1, 50);
    // A hundred frames of half a second each, stopped after the first.
    EXPECT_LT(ViewFlySeconds(*m_view, 0.5), 5.0);
    EXPECT_TRUE(flyingWhenStopped);
    EXPECT_GT(labelPixels, 20);
    EXPECT_FALSE(m_view->IsFlying());
    // The normal camera and no label once the flight is over.
    const std::vector<unsigned char> after = FramePixels();
    int whiteAfter = 0;
    for (int y = m_frameHeight * 3 / 4; y < m_frameHeight; ++y)
        for (int x = 0; x < m_frameWidth / 2; ++x)
            whiteAfter += PixelAt(after, x, y) == RGB(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(whiteAfter, 0);
}

TEST_F(ViewWndTest, FlightWithoutAFlyPathFileIsReportedAndNotPlayed) {
    SetParameters(1000, 2000, 1000, 100, 100, 40);
    ASSERT_TRUE(CreateView());
    uiClearAnswers();
    ViewFlySeconds(*m_view, 0, false);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Error opening :- " + ProjectFile("fly"));
}

TEST_F(ViewWndTest, DamagedFlyPathFileIsPlayedUpToTheDamage) {
    SetParameters(1000, 2000, 1000, 100, 100, 40);
    WriteFlyFile(ViewFlyFrames(3));
    std::filesystem::resize_file(ProjectFile("fly"), 56 * 2 + 30);
    ASSERT_TRUE(CreateView());
    uiClearAnswers();
    ViewFlySeconds(*m_view, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "The fly path file " + ProjectFile("fly") + " is damaged at byte 112");
}
