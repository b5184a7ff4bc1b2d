// Layer deduction on its own: two six-point surfaces, one with a fill batter
// on the left and a cut batter on the right and one the other way round, by
// offsets and by point location codes, against sections worked out by hand;
// the snipped ends also against GEOS's crossing of the layer's end segment
// with the batter. Then its page in a wizard sheet over the frame: what it
// shows from the project's settings, the fields each mode enables, its
// buttons, what Finish writes back and a value out of range keeping the page.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_section_wizard.h"
#include "section_road_fixture.h"
#include "sections/layer_deduct.h"
#include "sections/layer_deduct_dlg.h"
#include "sections/section_number_text.h"
#include "sections/section_wizard.h"
#include "sections/section_wizard_dlg.h"

namespace {

struct tLayerPt {
    double offset;
    double level;
    double value = 0;
    int code = 0;
};
using tLayerPts = std::vector<tLayerPt>;

XSECTION LayerSection(const tLayerPts& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = 120;
    for (const tLayerPt& p : points) {
        s.points[s.count] = {p.offset, p.level, p.value, static_cast<signed char>(p.code)};
        ++s.count;
    }
    return s;
}

void ExpectLayer(const XSECTION& got, const tLayerPts& want, double tolerance = 1e-9) {
    ASSERT_EQ(got.count, static_cast<int>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_NEAR(got.points[i].offset, want[i].offset, tolerance);
        EXPECT_NEAR(got.points[i].elevation, want[i].level, tolerance);
        EXPECT_DOUBLE_EQ(got.points[i].identifier, want[i].value);
        EXPECT_EQ(got.points[i].code, want[i].code);
    }
}

// Fill batter on the left (rising inwards), cut batter on the right.
const tLayerPts kFillLeft = {{-9, 98.0, 1, -101}, {-6, 99.5, 2, -100}, {-2, 99.9, 3, 0},
                             {1, 100.0, 4, 0},    {5, 99.8, 5, 100},   {7, 101.0, 6, 101}};
// Cut batter on the left (falling inwards), fill batter on the right.
const tLayerPts kCutLeft = {{-8, 101.2, 1, -101}, {-5, 100.0, 2, -100}, {-1, 100.4, 3, 0},
                            {2, 100.3, 4, 0},     {4, 100.1, 5, 100},   {10, 97.1, 6, 101}};

struct tLayerCase {
    const char* name;
    const tLayerPts* surface;
    LayerDeductSettings settings;
    bool byCodes;
    double left, right;  // the cutoff offsets, or the codes
    tLayerPts want;
    double leftCrossfall, rightCrossfall;
};

LayerDeductSettings Settings(double xl, double xr, double extL, double extR, bool fill, bool cut) {
    LayerDeductSettings s;
    s.leftCrossfallOffset = xl;
    s.rightCrossfallOffset = xr;
    s.leftExtension = extL;
    s.rightExtension = extR;
    s.snipFill = fill;
    s.snipCut = cut;
    return s;
}

const std::vector<tLayerCase>& LayerCases() {
    static const std::vector<tLayerCase> cases = {
        {"defaults, cutoffs -5 and 5", &kFillLeft, LayerDeductSettings{}, false, -5, 5,
         {{-5, 99.4}, {-2, 99.7, 3}, {1, 99.8, 4}, {5, 99.6}}, 0.1, -0.05},
        {"cutoffs -6.5 and 4", &kFillLeft, Settings(-3, 3, 0, 0, false, false), false, -6.5, 4,
         {{-6.5, 99.25}, {-2, 99.7, 3}, {1, 99.8, 4}, {4, 99.65}}, 0.1, -0.05},
        {"codes with extensions", &kFillLeft, Settings(-3, 3, 1.5, 2, false, false), true, -100, 100,
         {{-7.5, 99.15}, {-2, 99.7, 3}, {1, 99.8, 4}, {7, 99.5}}, 0.1, -0.05},
        {"points at the crossfall offsets left out", &kFillLeft, Settings(-6, 5, 0, 0, false, false), false, -7,
         6, {{-7, 97.2}, {-2, 99.7, 3}, {1, 99.8, 4}, {6, 99.55}}, 0.5, -0.05},
        {"fill snip onto the left batter", &kFillLeft, Settings(-3, 3, 0, 0, true, false), true, -101, 101,
         {{-6.5, 99.25}, {-2, 99.7, 3}, {1, 99.8, 4}, {7, 99.5}}, 0.1, -0.05},
        {"fill snip missing the batter keeps the cutoff", &kFillLeft, Settings(-3, 3, 0, 0, true, false), false,
         -5, 5, {{-5, 99.4}, {-2, 99.7, 3}, {1, 99.8, 4}, {5, 99.6}}, 0.1, -0.05},
        {"both snips, fill left and cut right", &kFillLeft, Settings(-3, 3, 0, 0, true, true), true, -101, 101,
         {{-6.5, 99.25}, {-2, 99.7, 3}, {1, 99.8, 4}, {4.9995, 99.6}}, 0.1, -0.05},
        {"cut snip alone leaves the fill side", &kCutLeft, Settings(-3, 3, 0, 0, false, true), true, -101, 101,
         {{-4.9995, 99.8}, {-1, 100.2, 3}, {2, 100.1, 4}, {10, 99.3}}, 0.1, -0.1},
        {"both snips, cut left and fill right", &kCutLeft, Settings(-3, 3, 0, 0, true, true), true, -101, 101,
         {{-4.9995, 99.8}, {-1, 100.2, 3}, {2, 100.1, 4}, {4.5, 99.85}}, 0.1, -0.1},
        {"a deeper layer", &kCutLeft, [] {
             LayerDeductSettings s;
             s.depth = 0.45;
             return s;
         }(), false, -4, 6, {{-4, 99.65}, {-1, 99.95, 3}, {2, 99.85, 4}, {6, 99.45}}, 0.1, -0.1},
    };
    return cases;
}

TEST(LayerDeduct, TableOfSections) {
    for (const tLayerCase& c : LayerCases()) {
        SCOPED_TRACE(c.name);
        const XSECTION surface = LayerSection(*c.surface);
        double cl = c.left, cr = c.right;
        if (c.byCodes) {
            ASSERT_TRUE(LayerCutoffsByCodes(surface, static_cast<int>(c.left), static_cast<int>(c.right),
                                            c.settings, cl, cr));
        }
        LayerCrossfalls crossfalls;
        XSECTION result{};
        EXPECT_TRUE(DeductLayer(surface, c.settings, cl, cr, crossfalls, result));
        ExpectLayer(result, c.want);
        EXPECT_NEAR(crossfalls.left, c.leftCrossfall, 1e-12);
        EXPECT_NEAR(crossfalls.right, c.rightCrossfall, 1e-12);
        EXPECT_EQ(result.chainage, 120);
    }
}

TEST(LayerDeduct, CodesThatDoNotFit) {
    const XSECTION surface = LayerSection(kFillLeft);
    const LayerDeductSettings settings;
    double cl = 11, cr = 12;
    EXPECT_FALSE(LayerCutoffsByCodes(surface, -104, 100, settings, cl, cr));
    EXPECT_FALSE(LayerCutoffsByCodes(surface, 100, -100, settings, cl, cr));
    EXPECT_EQ(cl, 11);
    EXPECT_EQ(cr, 12);
}

// No surface point strictly between the crossfall offsets: nothing is made,
// though the crossfalls are still measured for the chainages after.
TEST(LayerDeduct, NoPointBetweenTheCrossfallOffsets) {
    const XSECTION surface = LayerSection(kFillLeft);
    LayerCrossfalls crossfalls{0.3, 0.4};
    XSECTION result = LayerSection({{0, 1}, {1, 2}});
    EXPECT_FALSE(DeductLayer(surface, Settings(-2, 1, 0, 0, true, true), -5, 5, crossfalls, result));
    EXPECT_EQ(result.count, 0);
    EXPECT_NEAR(crossfalls.left, 0.1, 1e-12);
    EXPECT_NEAR(crossfalls.right, 0.1 / 3, 1e-12);

    const XSECTION empty = LayerSection({});
    EXPECT_FALSE(DeductLayer(empty, LayerDeductSettings{}, -5, 5, crossfalls, result));
    EXPECT_NEAR(crossfalls.left, 0.1, 1e-12);
}

// A surface without a segment across a crossfall offset keeps the crossfall
// of the chainage before; a single kept point takes no snip.
TEST(LayerDeduct, CrossfallCarriedFromTheChainageBefore) {
    const XSECTION narrow = LayerSection({{-2, 100}, {0, 100.2}, {2, 100}});
    LayerCrossfalls crossfalls{0.07, -0.03};
    XSECTION result{};
    ASSERT_TRUE(DeductLayer(narrow, LayerDeductSettings{}, -5, 5, crossfalls, result));
    ExpectLayer(result, {{-5, 99.59}, {-2, 99.8}, {0, 100.0}, {2, 99.8}, {5, 99.71}});
    EXPECT_EQ(crossfalls.left, 0.07);
    EXPECT_EQ(crossfalls.right, -0.03);

    const XSECTION single = LayerSection({{0.5, 50}});
    ASSERT_TRUE(DeductLayer(single, Settings(-3, 3, 0, 0, true, true), -1, 2, crossfalls, result));
    ExpectLayer(result, {{-1, 49.8 - 1.5 * 0.07}, {0.5, 49.8}, {2, 49.8 + 1.5 * -0.03}});
}

// A cut both sides, the right crossfall offset past the batter's foot at 6:
// the end segment from the kept foot (6, 99.8) to the cutoff meets the foot's
// vertical at its own start, so the end comes in to 5.9995, before the foot;
// the left end stops at -5.9995 on the end segment's level there.
TEST(LayerDeduct, ACutSnipBeforeTheLastKeptPointKeepsOffsetOrder) {
    const XSECTION surface = LayerSection({{-10, 102, 1, -101}, {-6, 100, 2, -100}, {0, 100.2, 3, 0},
                                           {6, 100, 4, 100}, {10, 102, 5, 101}});
    LayerCrossfalls crossfalls;
    XSECTION result{};
    ASSERT_TRUE(DeductLayer(surface, Settings(-3, 7, 0, 0, false, true), -8, 8, crossfalls, result));
    ExpectLayer(result, {{-5.9995, 99.8}, {0, 100.0, 3}, {5.9995, 99.8}, {6, 99.8, 4, 100}});
    EXPECT_NEAR(crossfalls.left, 0.2 / 6, 1e-12);
    EXPECT_NEAR(crossfalls.right, 0.5, 1e-12);
}

// A full surface inside the crossfall offsets: one capacity message, the
// left end refused and the right end not tried.
TEST(LayerDeduct, FullSectionTakesNoEnds) {
    uiClearAnswers();
    tLayerPts points;
    for (int i = 0; i < kSectionCapacity; ++i)
        points.push_back({-2.5 + i * 0.025, 100 + (i % 7) * 0.01});
    const XSECTION surface = LayerSection(points);
    LayerCrossfalls crossfalls;
    XSECTION result{};
    ASSERT_TRUE(DeductLayer(surface, LayerDeductSettings{}, -5, 5, crossfalls, result));
    EXPECT_EQ(result.count, kSectionCapacity);
    EXPECT_NEAR(result.points[0].offset, -2.5, 1e-12);
    EXPECT_NEAR(result.points[kSectionCapacity - 1].offset, -2.5 + 199 * 0.025, 1e-12);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
    uiClearAnswers();
}

// GEOS: where the segment a-b meets the segment c-d, or false.
bool GeosCrossing(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                  double& x, double& y) {
    GEOSContextHandle_t h = GEOS_init_r();
    auto segment = [h](double x0, double y0, double x1, double y1) {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, 2, 2);
        GEOSCoordSeq_setXY_r(h, seq, 0, x0, y0);
        GEOSCoordSeq_setXY_r(h, seq, 1, x1, y1);
        return GEOSGeom_createLineString_r(h, seq);
    };
    GEOSGeometry* a = segment(ax, ay, bx, by);
    GEOSGeometry* c = segment(cx, cy, dx, dy);
    GEOSGeometry* meet = GEOSIntersection_r(h, a, c);
    const bool found = meet != nullptr && GEOSGetNumCoordinates_r(h, meet) == 1;
    if (found) {
        GEOSGeomGetX_r(h, meet, &x);
        GEOSGeomGetY_r(h, meet, &y);
    }
    for (GEOSGeometry* g : {a, c, meet})
        GEOSGeom_destroy_r(h, g);
    GEOS_finish_r(h);
    return found;
}

// The snipped ends where GEOS finds the unsnipped layer's end segment
// meeting the batter (fill) or the vertical through the batter's foot (cut),
// over a run of depths and extensions that move the crossing along the
// batter, and no snip where GEOS finds no crossing.
TEST(LayerDeduct, SnipsAgainstGeos) {
    for (const tLayerPts* shape : {&kFillLeft, &kCutLeft}) {
        const XSECTION surface = LayerSection(*shape);
        const SECTMEM* s = surface.points;
        const int m = surface.count - 1;
        for (double depth : {0.05, 0.2, 0.6, 1.3}) {
            for (double ext : {0.0, 0.7, 2.9}) {
                SCOPED_TRACE("depth " + std::to_string(depth) + " extension " + std::to_string(ext));
                LayerDeductSettings plain = Settings(-3, 3, ext, ext * 1.3, false, false);
                plain.depth = depth;
                double cl = 0, cr = 0;
                ASSERT_TRUE(LayerCutoffsByCodes(surface, -101, 101, plain, cl, cr));
                LayerCrossfalls c0, c1;
                XSECTION unsnipped{}, snipped{};
                ASSERT_TRUE(DeductLayer(surface, plain, cl, cr, c0, unsnipped));
                LayerDeductSettings snip = plain;
                snip.snipFill = true;
                snip.snipCut = true;
                ASSERT_TRUE(DeductLayer(surface, snip, cl, cr, c1, snipped));
                ASSERT_EQ(snipped.count, unsnipped.count);
                const int u = unsnipped.count - 1;
                const SECTMEM& b0 = unsnipped.points[0];
                const SECTMEM& b1 = unsnipped.points[1];
                const SECTMEM& bu = unsnipped.points[u];
                const SECTMEM& bv = unsnipped.points[u - 1];
                double x = 0, y = 0;
                // Left side.
                const bool leftFill = s[0].elevation < s[1].elevation;
                const bool leftMeets =
                    leftFill ? GeosCrossing(b0.offset, b0.elevation, b1.offset, b1.elevation, s[0].offset,
                                            s[0].elevation, s[1].offset, s[1].elevation, x, y)
                             : GeosCrossing(b0.offset, b0.elevation, b1.offset, b1.elevation, s[1].offset,
                                            s[1].elevation + 100, s[1].offset, s[1].elevation - 100, x, y);
                if (leftMeets) {
                    EXPECT_NEAR(snipped.points[0].offset, leftFill ? x : s[1].offset + 0.0005, 1e-9);
                    EXPECT_NEAR(snipped.points[0].elevation, y, 1e-9);
                } else {
                    EXPECT_EQ(snipped.points[0].offset, b0.offset);
                    EXPECT_EQ(snipped.points[0].elevation, b0.elevation);
                }
                // Right side.
                const bool rightFill = s[m].elevation < s[m - 1].elevation;
                const bool rightMeets =
                    rightFill ? GeosCrossing(bu.offset, bu.elevation, bv.offset, bv.elevation, s[m - 1].offset,
                                             s[m - 1].elevation, s[m].offset, s[m].elevation, x, y)
                              : GeosCrossing(bu.offset, bu.elevation, bv.offset, bv.elevation, s[m - 1].offset,
                                             s[m - 1].elevation + 100, s[m - 1].offset, s[m - 1].elevation - 100,
                                             x, y);
                if (rightMeets) {
                    EXPECT_NEAR(snipped.points[u].offset, rightFill ? x : s[m - 1].offset - 0.0005, 1e-9);
                    EXPECT_NEAR(snipped.points[u].elevation, y, 1e-9);
                } else {
                    EXPECT_EQ(snipped.points[u].offset, bu.offset);
                    EXPECT_EQ(snipped.points[u].elevation, bu.elevation);
                }
                for (int i = 1; i < u; ++i)
                    EXPECT_EQ(snipped.points[i].elevation, unsnipped.points[i].elevation);
            }
        }
    }
}

}  // namespace

using LayerPage = CLayerDeductDlg;

class LayerDeductPage : public tSectionSheetTest<VazuvTest> {
protected:
    void Open(bool byCodes, bool wholeRange = true) {
        tSectionSheetTest::Open(kSectionOpLayerDeduct, kSectionPageLayerDeduct, byCodes, wholeRange);
        ASSERT_NE(dynamic_cast<LayerPage*>(m_sheet->GetActivePage()), nullptr);
    }
};

TEST_F(LayerDeductPage, WithoutSettingsShowsTheDefaults) {
    coreDeleteJobItem("Vazuv", "LayerDeduct");
    coreDeleteJobItem("Vazuv", "Process");
    Open(false);
    EXPECT_EQ(Text(LayerPage::kDepth), "0.200");
    EXPECT_EQ(Text(LayerPage::kLeftCrossfall), "-3.000");
    EXPECT_EQ(Text(LayerPage::kRightCrossfall), "3.000");
    EXPECT_EQ(Text(LayerPage::kLeftExtension), "0.000");
    EXPECT_EQ(Text(LayerPage::kLeftOffset), "0.000");
    EXPECT_EQ(Text(LayerPage::kLeftCode), "-1");
    EXPECT_EQ(Text(LayerPage::kRightCode), "1");
    EXPECT_EQ(Page().IsDlgButtonChecked(LayerPage::kSnipFill), BST_UNCHECKED);
    EXPECT_EQ(Page().IsDlgButtonChecked(LayerPage::kSnipCut), BST_UNCHECKED);
    CBitmap picture;
    EXPECT_TRUE(AfxLoadBitmap(picture, AfxResourceName(LayerPage::kPictureId).c_str()));
}

struct tLayerPageCase {
    const char* name;
    bool byCodes;
    bool wholeRange;
    const char* layerDeduct;
    const char* process;
    // Typed before Finish: crossfalls, offsets, codes, extensions, depth.
    const char* typed[9];
    bool fill, cut;
    const char* savedLayer;
    const char* savedProcess;
};

TEST_F(LayerDeductPage, EachModeEnablesItsFieldsAndFinishWritesBoth) {
    const tLayerPageCase cases[] = {
        {"offsets, whole range", false, true, "0.350,-2.500,4.000,1.000,2.000,1,0", "-6.000,7.500,-100,101",
         {"-2.75", "3.5", "-8", "9.25", "-3", "3", "4", "5", "0.45"}, false, true,
         "0.450,-2.750,3.500,4.000,5.000,0,1", "-8.000,9.250,-100,101"},
        {"codes, chainage by chainage", true, false, "0.350,-2.500,4.000,1.000,2.000,1,0",
         "-6.000,7.500,-100,101", {"-1", "1", "-50", "50", "-101", "100", "1.5", "0", "1"}, true, true,
         "1.000,-1.000,1.000,1.500,0.000,1,1", "-6.000,7.500,-101,100"},
    };
    for (const tLayerPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetJobDefault("Vazuv", "LayerDeduct", c.layerDeduct);
        coreSetJobDefault("Vazuv", "Process", c.process);
        Open(c.byCodes, c.wholeRange);
        EXPECT_EQ(Text(LayerPage::kDepth), "0.350");
        EXPECT_EQ(Text(LayerPage::kLeftCrossfall), "-2.500");
        EXPECT_EQ(Text(LayerPage::kRightExtension), "2.000");
        EXPECT_EQ(Text(LayerPage::kRightOffset), "7.500");
        EXPECT_EQ(Text(LayerPage::kLeftCode), "-100");
        EXPECT_EQ(Page().IsDlgButtonChecked(LayerPage::kSnipFill), BST_CHECKED);
        EXPECT_EQ(ButtonShown(ID_WIZBACK), c.wholeRange);
        for (int id : {LayerPage::kLeftCrossfall, LayerPage::kRightCrossfall, LayerPage::kDepth})
            EXPECT_TRUE(Enabled(id));
        for (int id : {LayerPage::kOffsetsLabel, LayerPage::kLeftOffset, LayerPage::kRightOffset})
            EXPECT_EQ(Enabled(id), !c.byCodes);
        for (int id : {LayerPage::kCodesLabel, LayerPage::kLeftCode, LayerPage::kRightCode, LayerPage::kExtendLabel,
                       LayerPage::kLeftExtension, LayerPage::kRightExtension})
            EXPECT_EQ(Enabled(id), c.byCodes);
        const int ids[9] = {LayerPage::kLeftCrossfall, LayerPage::kRightCrossfall, LayerPage::kLeftOffset,
                            LayerPage::kRightOffset,   LayerPage::kLeftCode,       LayerPage::kRightCode,
                            LayerPage::kLeftExtension, LayerPage::kRightExtension, LayerPage::kDepth};
        for (int i = 0; i < 9; ++i)
            Type(ids[i], c.typed[i]);
        Page().CheckDlgButton(LayerPage::kSnipFill, c.fill ? BST_CHECKED : BST_UNCHECKED);
        Page().CheckDlgButton(LayerPage::kSnipCut, c.cut ? BST_CHECKED : BST_UNCHECKED);
        Press(ID_WIZFINISH);
        EXPECT_EQ(JobKey("LayerDeduct"), c.savedLayer);
        EXPECT_EQ(JobKey("Process"), c.savedProcess);
        const SectionWizardState& s = sectionWizardState();
        EXPECT_EQ(s.snipCut, 1);
        EXPECT_EQ(s.snipFill, c.fill ? 1 : 0);
        m_sheet->DestroyWindow();
        m_sheet.reset();
    }
}

// The page as shown: its picture's layer (drawn red) under the surface.
TEST_F(LayerDeductPage, ThePageShowsItsPicture) {
    coreSetJobDefault("Vazuv", "LayerDeduct", "0.200,-3.000,3.000,0.500,0.500,1,0");
    coreSetJobDefault("Vazuv", "Process", "-5.000,5.000,-100,100");
    Open(true);
    int red = 0;
    ASSERT_NO_FATAL_FAILURE(ShowSheet("section_layer_deduction_page.png", red));
    EXPECT_GT(red, 100);
}

TEST_F(LayerDeductPage, DepthOutOfRangeKeepsThePage) {
    coreSetJobDefault("Vazuv", "LayerDeduct", "0.200,-3.000,3.000,0.000,0.000,0,0");
    coreSetJobDefault("Vazuv", "Process", "-5.000,5.000,-1,1");
    Open(false);
    Type(LayerPage::kDepth, "0");
    uiQueueAnswer(IDOK);
    Press(ID_WIZFINISH);
    EXPECT_EQ(Text(LayerPage::kDepth), "0.001");
    EXPECT_EQ(JobKey("LayerDeduct"), "0.200,-3.000,3.000,0.000,0.000,0,0");
    EXPECT_NE(m_sheet->GetActivePage(), nullptr);
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("LayerDeduct"), "0.001,-3.000,3.000,0.000,0.000,0,0");
}

// The command on a real road through the wizard's pages: each chainage's
// layer stored to the store layer, a chainage where no layer comes out
// listed as such with its store layer kept, and the crossfalls carried to a
// chainage whose surface does not reach the crossfall offsets.
class LayerDeductWalk : public tSectionRoadTest {
protected:
    void MakeRoad(const std::vector<std::pair<double, tLayerPts>>& sections) {
        std::vector<tSectionRoadStation> stations;
        for (const auto& [c, points] : sections)
            stations.push_back({c, LayerSection(points), LayerSection(kOldStore)});
        MakeSectionRoad(stations);
    }
    static XSECTION Stored(double c) { return StoredSections(std::vector<double>{c}).front(); }

    // The section file keeps levels in single precision.
    static constexpr double kStoredTolerance = 1e-4;
    static inline const tLayerPts kOldStore = {{-7, 90}, {7, 90.5}};
};

TEST_F(LayerDeductWalk, StoresEachLayerAndKeepsTheStoreLayerWhereNoneComesOut) {
    // 20: all points right of the right crossfall offset, no segment across
    // either; 40: no segment across either, the crossfalls of 0 carried;
    // 60: no surface section at all.
    ASSERT_NO_FATAL_FAILURE(MakeRoad({{0, kFillLeft},
                                      {20, {{4, 99}, {6, 98}, {9, 97}}},
                                      {40, {{-2, 100}, {0, 100.2}, {2, 100}}},
                                      {60, {}}}));
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    coreSetJobDefault("Vazuv", "LayerDeduct", "0.200,-3.000,3.000,4.000,4.000,0,0");
    coreSetJobDefault("Vazuv", "Process", "-5.000,5.000,-1,1");
    dbfSetRoadDefault("Vazuv", "Range", "0,60");
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    roadSectionLayerDeduct();
    ExpectLayer(Stored(60), kOldStore, kStoredTolerance);
    ExpectLayer(Stored(0), {{-5, 99.4}, {-2, 99.7, 3}, {1, 99.8, 4}, {5, 99.6}}, kStoredTolerance);
    ExpectLayer(Stored(20), kOldStore, kStoredTolerance);
    ExpectLayer(Stored(40), {{-5, 99.5}, {-2, 99.8}, {0, 100.0}, {2, 99.8}, {5, 99.65}}, kStoredTolerance);
    const std::vector<std::string> report = Report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[0], "  Layer Deduction");
    EXPECT_EQ(std::count(report.begin(), report.end(), "  Station :- 20.000       no layer"), 1);
    EXPECT_EQ(std::count(report.begin(), report.end(), "  Station :- 60.000       no layer"), 1);
    EXPECT_EQ(std::count(report.begin(), report.end(), "  Station :- 0.000     "), 1);
    EXPECT_EQ(std::count(report.begin(), report.end(), "  Station :- 40.000    "), 1);
    EXPECT_EQ(std::count(report.begin(), report.end(), "  Station :- 20.000    "), 0);
}

// Point-code mode: the cutoffs the extensions beyond the codes' points; a
// chainage without the codes answered OK in the error box is passed over.
TEST_F(LayerDeductWalk, ByCodesWithExtensionsAndAChainageWithoutTheCodes) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad({{0, kFillLeft}, {20, {{-2, 100}, {0, 100.2}, {2, 100}}}}));
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,1");
    coreSetJobDefault("Vazuv", "LayerDeduct", "0.200,-3.000,3.000,1.500,2.000,0,0");
    coreSetJobDefault("Vazuv", "Process", "-40.000,40.000,-100,100");
    dbfSetRoadDefault("Vazuv", "Range", "0,20");
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    uiQueueAnswer(IDOK);
    roadSectionLayerDeduct();
    ExpectLayer(Stored(0), {{-7.5, 99.15}, {-2, 99.7, 3}, {1, 99.8, 4}, {7, 99.5}}, kStoredTolerance);
    ExpectLayer(Stored(20), kOldStore, kStoredTolerance);
    bool errorBox = false;
    for (const ModalRecord& r : uiModalRecords())
        errorBox = errorBox || (r.kind == "MessageBox" && r.text == "Invalid parameters for chainage 20.000");
    EXPECT_TRUE(errorBox);
}

// The listings' numbers against printf writing the same: random offsets and
// levels, values a hair either side of a thousandth's tie, exact binary
// ties, signed zeros, large values and what is not a number.
TEST(SectionNumberText, WritesWhatPrintfWrites) {
    std::vector<double> values = {0.0,    -0.0,    0.0005, -0.0005, 0.0625, -0.0625, 1.0625, 2.5e-4,
                                  -4e-4,  99.9995, 1e7,    -1e7,    1e12,   123456.7895, 0.001,
                                  NAN,    INFINITY, -INFINITY, 9999999.9994, -0.00049999};
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> level(-2000.0, 2000.0);
    for (int i = 0; i < 200000; ++i)
        values.push_back(level(random));
    for (int i = 0; i < 2000; ++i) {
        const double tie = std::floor(level(random) * 1000) / 1000 + 0.0005;
        values.push_back(std::nextafter(tie, 1e9));
        values.push_back(std::nextafter(tie, -1e9));
        values.push_back(tie);
    }
    for (const double v : values) {
        for (const int width : {9, 10}) {
            char want[64];
            std::snprintf(want, sizeof want, "%*.3lf", width, v);
            std::string got;
            AppendFixed3(got, v, width);
            ASSERT_EQ(got, want) << v;
        }
    }
    for (const int n : {0, 7, 200, -3, 12345}) {
        char want[32];
        std::snprintf(want, sizeof want, "%4d", n);
        std::string got;
        AppendInt(got, n, 4);
        EXPECT_EQ(got, want);
    }
}
