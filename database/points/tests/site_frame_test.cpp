#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/layer_names.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_contour_files.h"
#include "database/points/site_primitives.h"
#include "database/points/site_road_entries.h"
#include "database/points/site_tracking.h"
#include "database/points/surfaces.h"
#include "site_frame_fixture.h"

namespace {

std::vector<std::string> g_ran;
int g_cancelAfter = -1;

template <int Id>
void Pass(int& cancel) {
    g_ran.push_back(std::to_string(Id));
    if (static_cast<int>(g_ran.size()) == g_cancelAfter)
        cancel = 1;
}

class SiteRepaintTest : public SiteFrameTest {
protected:
    void SetUp() override {
        SiteFrameTest::SetUp();
        g_ran.clear();
        g_cancelAfter = -1;
        dbfSetSitePass(SitePass::kHeightShading, Pass<0>);
        dbfSetSitePass(SitePass::kSlopeShading, Pass<1>);
        dbfSetSitePass(SitePass::kStrings, Pass<2>);
        dbfSetSitePass(SitePass::kPoints, Pass<3>);
        dbfSetSitePass(SitePass::kBanks, Pass<4>);
        dbfSetSitePass(SitePass::kLines, Pass<5>);
        dbfSetSitePass(SitePass::kStoredContours, Pass<6>);
        dbfSetSitePass(SitePass::kQuickContours, Pass<7>);
        dbfSetSitePass(SitePass::kRoads, Pass<8>);
        dbfSetSitePass(SitePass::kGrids, Pass<9>);
        dbfSetSitePass(SitePass::kBlocks, Pass<10>);
        dbfSetSitePass(SitePass::kPipeDatabases, Pass<11>);
    }
    void OpenWithSwitches(const char* switches) {
        coreSetJobDefault("Terrain", "DisplayControl", switches);
        dbfTerrainInit(1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
    }
    static void Paint(int pass) {
        _bsRECT area{100, 0, 0, 50};
        dbfRedrawSite(pass, &area);
    }
};

TEST_F(SiteRepaintTest, EachPassRunsItsFeaturesInOrderAsTheSwitchesSay) {
    const struct {
        const char* switches;
        int pass;
        std::vector<std::string> ran;
    } cases[] = {
        {"1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", 1, {"3"}},
        {"0,1,1,0,0,0,0,0,0,1,1,0,0,1,0,0,1,1", 1, {"0", "1", "2", "4", "5", "7"}},
        {"0,0,0,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0", 1, {"3"}},
        // Generated contours with no contour file: computed on the fly.
        {"0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0", 1, {"7"}},
        {"1,1,1,1,0,0,0,0,1,0,1,0,0,0,1,0,0,0,1", 0, {"8", "9", "10", "11"}},
        {"1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", 0, {}},
    };
    for (const auto& c : cases) {
        OpenWithSwitches(c.switches);
        g_ran.clear();
        Paint(c.pass);
        EXPECT_EQ(g_ran, c.ran) << c.switches << " pass " << c.pass;
        dbfTerrainInit(0);
    }
}

TEST_F(SiteRepaintTest, StoredContoursAreDrawnWhenTheFirstSurfacesFileExists) {
    coreSetJobDefault("Terrain", "DisplayContours", "0.0,3,2,2");
    std::ofstream(m_jobs / "Site.3.cnt") << "x";
    OpenWithSwitches("0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0");
    Paint(1);
    EXPECT_EQ(g_ran, std::vector<std::string>{"6"});
}

// The surfaces' files are found as a look-up of each path alone finds them:
// as spelled, in another letter case, and not when a folder takes the name.
TEST_F(SiteRepaintTest, TheSurfacesContourFilesAreThoseTheirPathsName) {
    coreSetJobDefault("Terrain", "DisplayContours", "0.0,3,2,2");
    std::ofstream(m_jobs / "Site.3.cnt") << "x";
    std::ofstream(m_jobs / "Site.4.cnt") << "x";
    std::ofstream(m_jobs / "SITE.5.CNT") << "x";
    std::filesystem::create_directory(m_jobs / "Site.6.cnt");
    std::ofstream(m_jobs / "site.17.Cnt") << "x";
    std::ofstream(m_jobs / "Site.18.cnt.bak") << "x";
    OpenWithSwitches("0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0");
    const tSiteContourFiles files = dbfSiteContourFiles();
    EXPECT_EQ(files.display, dbfContourFilePath(3));
    std::vector<std::string> alone;
    for (int s = 1; s <= kHighestSurface; ++s)
        if (s != 3 && dbfGetSurfaceStatus(static_cast<unsigned short>(s), 0x03) != 0 &&
            coreFileExist(dbfContourFilePath(s).c_str()))
            alone.push_back(dbfContourFilePath(s));
    EXPECT_EQ(files.others, alone);
    EXPECT_EQ(files.others,
              (std::vector<std::string>{dbfContourFilePath(4), dbfContourFilePath(5), dbfContourFilePath(17)}));
}

TEST_F(SiteRepaintTest, ThePlotWindowIsThePaintedAreaOrderedAndWidened) {
    OpenWithSwitches("1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    _bsRECT area{100, 0, 50, 0};
    dbfRedrawSite(1, &area);
    RRect window;
    dbfGetPlotWindow(window);
    EXPECT_DOUBLE_EQ(window.minY, -10);
    EXPECT_DOUBLE_EQ(window.maxY, 111);
    EXPECT_DOUBLE_EQ(window.minX, -5);
    EXPECT_DOUBLE_EQ(window.maxX, 55.5);
}

TEST_F(SiteRepaintTest, EscapeInTheQueueEndsThePlotAndTheRestOfItsPass) {
    OpenWithSwitches("0,1,1,0,0,0,0,0,0,1,1,0,0,1,0,0,1,1");
    // The slope pass polls while the key press waits in the queue.
    dbfSetSitePass(SitePass::kSlopeShading, [](int& cancel) {
        g_ran.push_back("1");
        for (int i = 0; i < 1000 && !cancel; ++i)
            dbfCheckEscape(cancel, 1);
    });
    m_queue.Post([this] { Cad().SetAbortFlag(true); });
    Paint(1);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"0", "1"}));
}

TEST_F(SiteRepaintTest, ARepaintAndACloseQueuedInsideAPlotAreServedWithoutReEnteringIt) {
    OpenWithSwitches("1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    static int depth, deepest, closedInside;
    depth = deepest = closedInside = 0;
    dbfSetSitePass(SitePass::kPoints, [](int& cancel) {
        deepest = std::max(deepest, ++depth);
        for (int i = 0; i < 20; ++i)
            dbfCheckEscape(cancel, 0);
        closedInside = dbfTerrainIsOpen() ? 0 : 1;
        --depth;
    });
    m_queue.Post([] { Paint(1); });
    m_queue.Post([] { dbfTerrainInit(0); });
    Paint(1);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(closedInside, 0);
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    int pressed = 0;
    EXPECT_EQ(Cad().CheckEscapePressed(pressed, 0), 0);
}

TEST_F(SiteRepaintTest, ARepaintInsideACommandsPointScanLeavesTheScanAsItWas) {
    OpenWithSwitches("1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    for (int i = 0; i < 40; ++i) {
        SURVCOORD rec{};
        char name[17];
        std::snprintf(name, sizeof name, "P%d", i);
        dbfPackStruct(name, 10.0 * i, 10.0 * i, 0, 1, rec);
        unsigned ref = 0;
        ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    }
    // The point pass scans the plot window, as the real one does.
    dbfSetSitePass(SitePass::kPoints, [](int&) {
        RRect window;
        dbfGetPlotWindow(window);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref)) {
        }
    });
    auto scan = [this](bool repaintInside) {
        RRect window{150, 50, 50, 150};
        std::vector<std::string> names;
        SURVCOORD rec{};
        int cancel = 0;
        for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref)) {
            names.push_back(rec.name);
            if (repaintInside && names.size() == 2)
                m_queue.Post([] {
                    _bsRECT area{300, 350, 300, 390};
                    dbfRedrawSite(1, &area);
                });
            dbfCheckEscape(cancel, 0);
        }
        return names;
    };
    const std::vector<std::string> alone = scan(false);
    EXPECT_EQ(alone.size(), 11u);
    EXPECT_EQ(scan(true), alone);
}

// A close asked for inside a repaint is done when the repaint leaves, by
// which time the project that asked may have ended.
TEST_F(SiteRepaintTest, AClosePutOffUntilTheRepaintLeavesSavesTheDatabaseItOpened) {
    OpenWithSwitches("1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    SURVCOORD rec{};
    char name[17] = "Kept";
    dbfPackStruct(name, 10, 20, 30, 1, rec);
    unsigned ref = 0;
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    dbfSetSitePass(SitePass::kPoints, [](int& cancel) {
        for (int i = 0; i < 20; ++i)
            dbfCheckEscape(cancel, 0);
    });
    const std::string other = (m_folder / "Other.tvp").string();
    m_queue.Post([&other] {
        dbfTerrainInit(0);
        coreSetJobDefault("Global", "Quorvale", other.c_str());
    });
    uiQueueAnswer(IDYES);
    Paint(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    EXPECT_TRUE(std::filesystem::exists(m_jobs / "Site.dtm"));
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.tlk"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Other.dtm"));
}

TEST_F(SiteFrameTest, LayerTemplatesTakeTheFieldsValues) {
    LAYERFIELD table[3] = {{"NUMBER", 1, 12, "None"}, {"TYPE", 0, 0, "None"}, {}};
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Road{NUMBER}{TYPE}", "Road12None"}, {"A{X}B", "AB"}, {"A{B", "A"}, {"Srf{number}", "Srf12"},
        {"{TYPE}-{NUMBER}", "None-12"},
    };
    for (const auto& c : cases) {
        char text[kLayerNameLength + 1];
        std::strcpy(text, c.in);
        dbfExpandLayerName(text, table);
        EXPECT_STREQ(text, c.out) << c.in;
    }
    char untouched[] = "A{TYPE}";
    dbfExpandLayerName(untouched, nullptr);
    EXPECT_STREQ(untouched, "A{TYPE}");
}

TEST_F(SiteFrameTest, ALongExpansionIsCutToTheLayerNamesLength) {
    LAYERFIELD table[2] = {{"T", 0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"}, {}};
    // Guard bytes after the buffer show any write beyond it.
    struct {
        char text[kLayerNameLength + 1];
        char guard[160];
    } buffer;
    std::memset(buffer.guard, '#', sizeof buffer.guard);
    std::strcpy(buffer.text, "{T}{T}{T}{T}{T}{T}{T}{T}{T}{T}");
    dbfExpandLayerName(buffer.text, table);
    EXPECT_EQ(std::string(buffer.text), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0ABCDE"));
    EXPECT_EQ(std::string(buffer.guard, sizeof buffer.guard), std::string(sizeof buffer.guard, '#'));
}

TEST_F(SiteFrameTest, TheSitesCurrentLayerNamesWhatIsDrawnNext) {
    EXPECT_STREQ(dbfSetSiteLayer("Road{NUMBER}{TYPE}", 3, "Curves"), "Road3Curves");
    EXPECT_STREQ(dbfSiteCurrentLayer(), "Road3Curves");
}

TEST_F(SiteFrameTest, ACrossMovedTwiceToOnePointLeavesOneCrossAndEndingItLeavesNone) {
    std::vector<std::string> calls = CallsWhile([] {
        dbfStartTrack({10, 20});
        dbfShowTrack({10, 20});
        dbfShowTrack({10, 20});
    });
    EXPECT_EQ(Visible(calls).size(), 2u);
    const std::vector<std::string> ended = CallsWhile([] { dbfEndTrack(); });
    calls.insert(calls.end(), ended.begin(), ended.end());
    EXPECT_TRUE(Visible(calls).empty());
}

TEST_F(SiteFrameTest, ACrossKeptThroughARepaintIsMovedAndEndedWithoutATrace) {
    dbfTerrainInit(1);
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    dbfStartTrack({10, 20});
    // The repaint starts from a clean picture: what it draws is all there is.
    std::vector<std::string> calls = CallsWhile([] {
        _bsRECT area{0, 100, 0, 100};
        dbfRedrawSite(0, &area);
    });
    EXPECT_EQ(Visible(calls).size(), 2u) << "the cross after the repaint";
    const std::vector<std::string> moved = CallsWhile([] { dbfShowTrack({30, 40}); });
    calls.insert(calls.end(), moved.begin(), moved.end());
    EXPECT_EQ(Visible(calls).size(), 2u) << "only the moved cross";
    const std::vector<std::string> ended = CallsWhile([] { dbfEndTrack(); });
    calls.insert(calls.end(), ended.begin(), ended.end());
    EXPECT_TRUE(Visible(calls).empty());
}

TEST_F(SiteFrameTest, ASectionLineMovedLeavesOnlyTheNewLineAndEndingItLeavesNone) {
    const std::vector<std::string> start = CallsWhile([] { dbfStartSection({0, 0}, {10, 10}); });
    std::vector<std::string> calls = start;
    const std::vector<std::string> moved = CallsWhile([] { dbfShowSection({0, 0}, {20, 5}); });
    calls.insert(calls.end(), moved.begin(), moved.end());
    EXPECT_EQ(Visible(start).size(), 1u);
    EXPECT_EQ(Visible(calls).size(), 1u);
    EXPECT_NE(Visible(calls), Visible(start)) << "the first line is gone";
    const std::vector<std::string> ended = CallsWhile([] { dbfEndSection(); });
    std::vector<std::string> all = calls;
    all.insert(all.end(), ended.begin(), ended.end());
    EXPECT_TRUE(Visible(all).empty());
}

TEST_F(SiteFrameTest, PrimitivesAreDrawnOnTheCadWindowInItsCoordinates) {
    RRect view;
    dbfGetZoomRect(view);
    const double h = (view.minY + view.maxY) / 2, v = (view.minX + view.maxX) / 2;
    const auto calls = CallsWhile([&] { dbfDisplayLine(h, v, view.maxY, v, 1, 1); });
    ASSERT_EQ(Visible(calls).size(), 1u);
    // Horizontal from the middle to the right edge of the view.
    const std::string segment = *Visible(calls).begin();
    EXPECT_NE(segment.find("(200,"), std::string::npos) << segment;
}

}  // namespace

namespace {

TEST_F(SiteFrameTest, EachRoadSlotTakesItsEntryFromTheProject) {
    coreSetJobDefault("Terrain", "ShowRoad2", "0,1,Lane{NUMBER}");
    coreSetJobDefault("Terrain", "ShowRoad3", "1,0,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    coreSetJobDefault("Terrain", "ShowRoad100", "0");
    dbfGetDisplaySettings();
    const struct {
        int road;
        int shown;
        const char* layer;
    } cases[] = {
        {1, 1, "Road{NUMBER}{TYPE}"},
        {2, 0, "Lane{NUMBER}"},
        {3, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
        {100, 0, "Road{NUMBER}{TYPE}"},
        {0, 0, ""},
        {101, 0, ""},
    };
    for (const auto& c : cases) {
        char layer[kLayerNameLength + 1];
        dbfRoadLayerTemplate(c.road, layer);
        EXPECT_EQ(dbfRoadShown(c.road), c.shown) << c.road;
        EXPECT_STREQ(layer, c.layer) << c.road;
    }
    // With the road group not marked for reloading the entries stay.
    coreSetJobDefault("Terrain", "Updated", "1,0,1,1,1,1");
    coreSetJobDefault("Terrain", "ShowRoad2", "1,1,Other");
    dbfGetDisplaySettings();
    EXPECT_EQ(dbfRoadShown(2), 0);
}

}  // namespace

namespace {

TEST_F(SiteFrameTest, ThePerimeterPenFollowsTheProgramDefaultsAtEachSettingsLoad) {
    coreSetDefaultInt("Terrain", "PerimPen", 0x107);
    dbfGetDisplaySettings();
    EXPECT_EQ(dbfPerimPen(), 7);
}

}  // namespace
