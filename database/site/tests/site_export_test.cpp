#include "database/site/site_export.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_polylines.h"
#include "platform/proj/projection.h"
#include "site_dxf_readers.h"

namespace {

// The chains the stand-in contour feature writes: survey (x north, y east).
const PNT_2D_record kInside[] = {{-40, -120}, {60, 30}, {100, 150}};
const PNT_2D_record kOutside[] = {{400, 500}, {420, 560}};
// Leaves the view past x 150 and comes back: one polyline with a chord.
const PNT_2D_record kReentering[] = {{0, 0}, {100, 10}, {300, 20}, {320, 30}, {120, 40}, {50, 50}};

std::vector<std::string> g_order;

void WriteChains(int& cancel, tSiteDxfWriter& out) {
    g_order.push_back("contours");
    const std::string layer = dbfSiteDxfLayer("Contours");
    for (const auto& chain : {std::vector<PNT_2D_record>(std::begin(kInside), std::end(kInside)),
                              std::vector<PNT_2D_record>(std::begin(kOutside), std::end(kOutside)),
                              std::vector<PNT_2D_record>(std::begin(kReentering), std::end(kReentering))})
        if (dbfExportPolyline(3, 2, static_cast<int>(chain.size()), chain.data(), 12.5, 1, layer.c_str(),
                              out))
            cancel = 1;
}

class SiteExport : public SiteDxfReadTest {
public:
    void SetUp() override {
        SiteDxfReadTest::SetUp();
        m_old = dbfSetSiteExportFeature(SiteExportFeature::kQuickContours, WriteChains);
        g_order.clear();
    }
    void TearDown() override {
        dbfSetSiteExportFeature(SiteExportFeature::kQuickContours, m_old);
        SiteDxfReadTest::TearDown();
    }
    static void Switches(const char* fields) {
        coreSetJobDefault("Terrain", "DisplayControl", fields);
        dbfGetDisplaySettings();
    }
    static void Hemisphere(int value) {
        coreSetJobDefaultInt("Global", "Hemisphere", value);
        projInitGlobalConstants();
    }

private:
    tSiteExportFeature m_old = nullptr;
};

// (x, y, z) of survey point p as a reader sees it.
std::string Reading(const PNT_2D_record& p, double z, int sign) {
    const double s = sign ? -1.0 : 1.0;
    char text[96];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f", s * p.y, s * p.x, z);
    return text;
}

std::string Polyline(const char* layer, const std::vector<PNT_2D_record>& points, int sign) {
    std::string line = std::string("polyline ") + layer + " DASHED 3";
    for (const auto& p : points)
        line += " " + Reading(p, 12.5, sign);
    return line;
}

TEST_F(SiteExport, ContoursOfTheTerrainReadBackAsWrittenWithTheSignFlagOffAndOn) {
    Switches("0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    coreSetDefaultInt("DXF Export", "LayerCount", 2);
    coreSetDefault("DXF Export", "Layer1", "TERRAIN");
    coreSetDefault("DXF Export", "Layer2", "OTHER");
    struct Case {
        int compatible;
        int hemisphere;
        int sign;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{1, 0, 1}}) {
        SCOPED_TRACE(c.compatible * 10 + c.hemisphere);
        coreSetJobDefaultInt("DXF Export", "AutoCADCompatible", c.compatible);
        Hemisphere(c.hemisphere);
        EXPECT_EQ(dbfSiteExportSign(), c.sign);
        WriteDxf([](FILE* f) { dbfSiteExport(0, f); });

        const std::string text = DxfText();
        std::size_t bare = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            bare += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        EXPECT_EQ(bare, 0u);
        EXPECT_EQ(text.find("  8\r\n\r\n"), std::string::npos);  // no empty layer

        // The chain outside the view writes nothing; the one that leaves and
        // comes back skips the vertex whose segments are both outside.
        const std::vector<std::string> expected = {
            "errors 0", Polyline("TERRAIN", {std::begin(kInside), std::end(kInside)}, c.sign),
            Polyline("TERRAIN",
                     {kReentering[0], kReentering[1], kReentering[2], kReentering[4], kReentering[5]},
                     c.sign)};
        EXPECT_EQ(EzdxfReading(), expected);
        EXPECT_EQ(OgrFeatureCount(), 2);
    }
}

TEST_F(SiteExport, ALayerKeyDefaultsToTheFirstOfTheListElseToLayerZero) {
    EXPECT_EQ(dbfSiteDxfLayer("Contours"), "0");
    coreSetDefaultInt("DXF Export", "LayerCount", 1);
    coreSetDefault("DXF Export", "Layer1", "SITE");
    EXPECT_EQ(dbfSiteDxfLayer("Contours"), "SITE");
    coreSetJobDefault("DXF Export", "Contours", "CONT");
    EXPECT_EQ(dbfSiteDxfLayer("Contours"), "CONT");
    EXPECT_EQ(dbfSiteDxfLayer("Points"), "SITE");
}

void Record(const char* name) {
    g_order.push_back(name);
}

void Cancelling(int& cancel, tSiteDxfWriter&) {
    g_order.push_back("cancel");
    cancel = 1;
}

TEST_F(SiteExport, FeaturesRunInOrderByTheirSwitchesUntilOneIsCancelled) {
    const tSiteExportFeature writers[] = {[](int&, tSiteDxfWriter&) { Record("slopes"); },
                                          [](int&, tSiteDxfWriter&) { Record("heightshade"); },
                                          [](int&, tSiteDxfWriter&) { Record("points"); },
                                          [](int&, tSiteDxfWriter&) { Record("banks"); },
                                          [](int&, tSiteDxfWriter&) { Record("lines"); },
                                          [](int&, tSiteDxfWriter&) { Record("stored"); },
                                          nullptr,
                                          [](int&, tSiteDxfWriter&) { Record("roads"); }};
    std::vector<tSiteExportFeature> old;
    for (int i = 0; i < 8; ++i)
        if (i != 6)
            old.push_back(dbfSetSiteExportFeature(static_cast<SiteExportFeature>(i), writers[i]));
    auto exported = [&] {
        g_order.clear();
        WriteDxf([](FILE* f) { dbfSiteExport(0, f); });
        return g_order;
    };
    using Names = std::vector<std::string>;
    // All on, generated contours without a contour file: the computed ones.
    Switches("1,1,1,1,0,1,1,1,0,1,1,0,0,1,1,0,1,1,1");
    EXPECT_EQ(exported(), (Names{"slopes", "heightshade", "points", "banks", "lines", "contours", "roads"}));
    // Another surface's file: the first surface's contours computed, then the files.
    char other[MAX_PATH] = {};
    dbfFileName(other, "2.cnt", 2, 0);
    std::ofstream(other) << "";
    EXPECT_EQ(exported(),
              (Names{"slopes", "heightshade", "points", "banks", "lines", "contours", "stored", "roads"}));
    // With the first contour surface's file the stored contours alone.
    char path[MAX_PATH] = {};
    dbfFileName(path, "1.cnt", 2, 0);
    std::ofstream(path) << "";
    EXPECT_EQ(exported(), (Names{"slopes", "heightshade", "points", "banks", "lines", "stored", "roads"}));
    // Names on with points off export no points.
    Switches("0,0,0,1,0,1,1,0,0,0,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(exported(), (Names{"roads"}));
    // A cancelled feature ends the export.
    dbfSetSiteExportFeature(SiteExportFeature::kPoints, Cancelling);
    Switches("1,1,0,1,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(exported(), (Names{"cancel"}));
    // Asked to skip, or without a terrain, nothing runs.
    g_order.clear();
    WriteDxf([](FILE* f) { dbfSiteExport(1, f); });
    EXPECT_TRUE(g_order.empty());
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    EXPECT_EQ(exported(), Names{});
    int i = 0;
    for (int slot = 0; slot < 8; ++slot)
        if (slot != 6)
            dbfSetSiteExportFeature(static_cast<SiteExportFeature>(slot), old[i++]);
    dbfTerrainInit(1);
}

}  // namespace
