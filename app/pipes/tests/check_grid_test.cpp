/*
 * Drives the three check grids by filling rows, sending right clicks with a menu answer queued
 * beforehand, and reading back what changed. Show commands are judged by the CAD window's zoom and
 * by circles caught in a second window. Long section commands are judged by the job defaults they
 * leave behind. Rows hold the vertical value one column before the horizontal one, so expected
 * centres look swapped against the row lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "check_grid_fixture.h"
#include "core/defaults.h"

namespace {

using ClashGridTest = CheckGridTest<CClashFormatGrid>;
using CoverGridTest = CheckGridTest<CCoverFormatGrid>;
using UpdateGridTest = CheckGridTest<CUpdateGrid>;

// The fallback text tells a key that was never written from one that holds "0,0".
std::string JobDefault(const char* section, const char* key) {
    char value[128] = "";
    coreGetJobDefault(section, key, "<absent>", value, sizeof value);
    return value;
}

// The view's extent in world coordinates.
struct ViewOf {
    double x1, y1, x2, y2;
    // The extent is read once, on construction, so an object made before an action keeps the old
    // view for comparison.
    explicit ViewOf(CCadWindow& cad) { cad.gsGetZoomRect(&x1, &y1, &x2, &y2); }
    double CentreH() const { return (x1 + x2) / 2; }
    double CentreV() const { return (y1 + y2) / 2; }
    double Width() const { return std::fabs(x2 - x1); }
};

}  // namespace

// A click on the heading still moves the current cell to row 0 but opens no menu, so no modal
// record appears.
TEST_F(ClashGridTest, HeadingClickOpensNoMenuARowClickOffersBothCommands) {
    Row(1, {0, 0, 0.3, 2000, 1000});
    Row(2, {0, 0, -0.1, 2100, 1100});
    RightClick(0, 3, "");
    int row = 0, col = 0;
    m_grid.GetCurrentCell(row, col);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 3);
    EXPECT_TRUE(uiModalRecords().empty());

    RightClick(2, 3, "");
    m_grid.GetCurrentCell(row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().back().text, "Show Clash,Long Section");
    // The current cell keeps the clicked column, 3, while the active cell goes to column 1 of the
    // same row.
    m_grid.GetActiveCell(row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 1);
}

TEST_F(ClashGridTest, ShowClashZoomsToTheRowThenShowsFourCirclesInTheOwnersPen) {
    Row(1, {0, 0, 0.3, 2000, 1000});
    Row(2, {0, 0, -0.1, -2100.5, 1100.25});
    // Copying has to start before the click, because only what is shown from then on reaches the
    // second window.
    CCadWindow& shown = CopyShown();
    RightClick(2, 2, std::to_string(CCheckGrid::kShowCommand));
    EXPECT_EQ(m_owner.asked, 1);
    const ViewOf view(Cad());
    // Column 5 is the horizontal value, column 4 the vertical one.
    EXPECT_NEAR(view.CentreH(), 1100.25, 1e-6);
    EXPECT_NEAR(view.CentreV(), -2100.5, 1e-6);
    EXPECT_NEAR(view.Width(), 50 * 400.0 / 300, 1);  // the 50 m square in a view 4 by 3
    double h = 0, v = 0;
    Cad().gsGetCurrCoord(&h, &v);
    EXPECT_NEAR(h, 1100.25, 1e-6);
    EXPECT_NEAR(v, -2100.5, 1e-6);
    const std::vector<DrawnCircle> circles = CirclesOf(shown, -1);
    ASSERT_EQ(circles.size(), 4u);
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_NEAR(circles[i].h, 1100.25, 1e-6);
        EXPECT_NEAR(circles[i].v, -2100.5, 1e-6);
        // The radii are 2, 4, 6 and 8 around one centre, in the order they were drawn.
        EXPECT_NEAR(circles[i].radius, 2.0 * (i + 1), 1e-6);
        EXPECT_EQ(circles[i].pen, 5);
    }
    // Nothing of it is stored in the drawing itself.
    EXPECT_TRUE(CirclesOf(Cad(), -1).empty());
}

TEST_F(ClashGridTest, NoRowOrABusyCheckShowsNothing) {
    Row(1, {0, 0, 0.3, 2000, 1000});
    const ViewOf before(Cad());
    CCadWindow& shown = CopyShown();
    // With no row chosen yet the owner is still asked for its pen, but nothing is drawn.
    m_grid.ShowMarker();
    EXPECT_EQ(m_owner.asked, 1);
    RightClick(1, 1, "");
    // Row 1 is chosen by now, so only the busy flag can stop the two calls. They stop before the
    // pen is asked for, and the count stays at 1.
    m_grid.SetBusy(true);
    m_grid.ShowMarker();
    m_grid.ShowLongSection();
    EXPECT_EQ(m_owner.asked, 1);
    EXPECT_TRUE(CirclesOf(shown, -1).empty());
    EXPECT_EQ(ViewOf(Cad()).CentreH(), before.CentreH());
    EXPECT_EQ(JobDefault("LongSection", "VertAlignFlag"), "<absent>");
}

TEST_F(ClashGridTest, LongSectionShowsTheCrossingPipesOfTheSecondService) {
    // A pipe database is matched by the name before the comma, and its number doubles with each
    // line: Line1 gives 16 and Line3 gives 64. Case matters, so "old mains" finds nothing and
    // yields "0,0". "Road" follows a non-zero case, which shows that the zero is really written.
    coreSetJobDefault("PipeDatabase", "Line1", "Gas,/jobs/gas.dbf");
    coreSetJobDefault("PipeDatabase", "Line2", "Fibre,/jobs/fibre.dbf");
    coreSetJobDefault("PipeDatabase", "Line3", "Old Mains,/jobs/mains.dbf");
    const struct {
        const char* second;
        const char* crossing;
    } cases[] = {
        {"Sewer", "1,0"},
        {"Storm", "2,0"},
        {"Water", "4,0"},
        {"Pipe", "8,0"},
        {"Gas", "16,0"},
        {"Old Mains", "64,0"},
        {"Erf Connections", "16777216,0"},
        {"Road", "0,0"},
        {"old mains", "0,0"},
    };
    for (const auto& c : cases) {
        // Reset on each pass, so that "1,0" afterwards can only come from this call.
        coreSetJobDefault("LongSection", "VertAlignFlag", "0,0");
        m_grid.SetServices("Sewer", c.second);
        m_grid.ShowLongSection();
        EXPECT_EQ(JobDefault("LongSection", "CrossingPipes"), c.crossing) << c.second;
        EXPECT_EQ(JobDefault("LongSection", "VertAlignFlag"), "1,0");
        EXPECT_FALSE(m_grid.LongSectionFlag());
    }
}

TEST_F(ClashGridTest, ServiceTextsKeepFortyCharacters) {
    const std::string longName(45, 'N');
    m_grid.SetServices(longName.c_str(), "Storm");
    EXPECT_EQ(m_grid.FirstService(), std::string(40, 'N'));
    EXPECT_EQ(m_grid.SecondService(), "Storm");
}

// Column 5 is the distance along the link from A (7, 6) towards B (9, 8).
TEST_F(CoverGridTest, LinkFindingLiesAlongTheLinkAndTheZoomCoversBothEndsWithAMargin) {
    // A to B is 30 across and 40 up, 50 long, so 25 along is the midpoint (115, 220) from either
    // end. A distance of 0 or 1e-13 gives A itself, and 10 along the last link, which is 10 long,
    // gives B.
    const struct {
        double along, ah, av, bh, bv;
        double h, v;
    } cases[] = {
        {0, 100, 200, 130, 240, 100, 200},  {1e-13, 100, 200, 130, 240, 100, 200},
        {25, 100, 200, 130, 240, 115, 220}, {25, 130, 240, 100, 200, 115, 220},
        {10, -50, 10, -60, 10, -60, 10},
    };
    for (const auto& c : cases) {
        // Each end goes in vertical first: A in columns 6 and 7, B in columns 8 and 9.
        Row(1, {0, 0, 0, 0, c.along, c.av, c.ah, c.bv, c.bh});
        const std::vector<CheckMarker> markers = m_grid.MarkerPoints();
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_NEAR(markers[0].horizontal, c.h, 1e-9) << c.along << " from " << c.ah;
        EXPECT_NEAR(markers[0].vertical, c.v, 1e-9) << c.along << " from " << c.ah;
    }
    // A falls down to the left of B: the window reaches 25 beyond each end across and 10 along.
    Row(1, {0, 0, 0, 0, 5, 240, 130, 200, 100});
    // Across, 100 to 130 with 25 on both sides makes 80; along, 200 to 240 with 10 on both sides
    // makes 60. That is 4 by 3 like the view, so the width stays 80. The centre is the middle of
    // the link, not the finding 5 along it.
    RightClick(1, 1, std::to_string(CCheckGrid::kShowCommand));
    const ViewOf view(Cad());
    EXPECT_NEAR(view.CentreH(), 115, 1e-6);
    EXPECT_NEAR(view.CentreV(), 220, 1e-6);
    EXPECT_NEAR(view.Width(), 80, 1);
}

TEST_F(CoverGridTest, LongSectionStartsWithMinimumCoverShown) {
    Row(1, {0, 0, 0, 0, 5, 240, 130, 200, 100});
    RightClick(1, 1, std::to_string(CCheckGrid::kLongSectionCommand));
    EXPECT_EQ(JobDefault("MinCover", "MCBox"), "1");
    EXPECT_EQ(uiModalRecords().back().text, "Show Link,Long Section");
}

TEST_F(UpdateGridTest, NodeShownAtColumnsSevenAndSix) {
    Row(1, {0, 0, 0, 0, 0, -300.5, 400.25});
    CCadWindow& shown = CopyShown();
    RightClick(1, 1, std::to_string(CCheckGrid::kShowCommand));
    EXPECT_EQ(uiModalRecords().back().text, "Show Node,Long Section");
    const ViewOf view(Cad());
    EXPECT_NEAR(view.CentreH(), 400.25, 1e-6);
    EXPECT_NEAR(view.CentreV(), -300.5, 1e-6);
    // The view is 50 wide here, where the clash grid's 50 m square needs about 66.7.
    EXPECT_NEAR(view.Width(), 50, 1);
    ASSERT_EQ(CirclesOf(shown, -1).size(), 4u);
    EXPECT_NEAR(CirclesOf(shown, -1)[0].h, 400.25, 1e-6);
}

TEST_F(UpdateGridTest, LongSectionAsksForErfConnectionsOnlyInPlaceOfNoCrossingPipes) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"0,0", "16777216,0"}, {"2,0", "2,0"}, {"0,1", "0,1"}, {nullptr, "<absent>"}};
    for (const auto& c : cases) {
        // Clearing the section keeps one case's value out of the next, which matters for the last
        // case, where CrossingPipes must be absent and stay so. Only exactly "0,0" is replaced;
        // "0,1" is kept.
        coreDeleteJobSection("LongSection");
        if (c.before != nullptr)
            coreSetJobDefault("LongSection", "CrossingPipes", c.before);
        m_grid.ShowLongSection();
        EXPECT_EQ(JobDefault("LongSection", "CrossingPipes"), c.after) << (c.before ? c.before : "absent");
        EXPECT_EQ(JobDefault("LongSection", "VertAlignFlag"), "1,0");
    }
}
