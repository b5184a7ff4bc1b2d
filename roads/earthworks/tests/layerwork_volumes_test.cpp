// The layerwork volumes of a two-layer template (a left and a right
// carriageway, the right subbase shifted half a metre outwards) hung below a
// level formation 10 m wide at 100.5: each layer at one section on flat,
// sloping and low ground against figures worked by hand and against GEOS,
// then the run over a small road on disk, its interval lines and the totals
// per layer and side, and the runs that stop early.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "earthworks/layerwork_volumes.h"
#include "escape_at_report_line.h"
#include "range_run_fixture.h"
#include "roads/road_earthworks.h"

namespace {

// Ground lines across the road.
const tRunPoints kLwFlat = {{-30, 100.4}, {30, 100.4}};
// 1 in 10 rising to the right, 100.6 on the centre line; a point on the line.
const tRunPoints kLwSlope = {{-30, 97.6}, {-2, 100.4}, {30, 103.6}};
const tRunPoints kLwLow = {{-30, 99.8}, {30, 99.8}};
// Crossing the layers again and again, unlike on either side.
const tRunPoints kLwBumpy = {{-30, 100},  {-4, 100.45}, {-3, 100.1},  {-1.5, 100.6},
                             {1, 100.35}, {2.5, 100.2}, {4, 100.55}, {30, 100.55}};
const tRunPoints kLwNoShoulder = {{-5, 100.5}, {0, 100.5}, {5, 100.5, 100}};

TEMPLATE_LAYER LwLayer(int leftCode, int rightCode, double depth, const char* name, double rightShift = 0) {
    TEMPLATE_LAYER layer{};
    layer.leftCode = leftCode;
    layer.rightCode = rightCode;
    layer.depth = depth;
    layer.rightShift = rightShift;
    std::snprintf(layer.description, sizeof layer.description, "%s", name);
    return layer;
}

// Base 0.2 and subbase 0.3 on each carriageway of a dual template; a single
// one has the left layers only.
std::unique_ptr<TEMPLATE> LwTemplate(bool leftOnly = false, double baseDepth = 0.2) {
    auto tpl = tplEmptyTemplate(leftOnly ? kTemplateSingle : kTemplateDual);
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    tpl->layers[0] = LwLayer(-100, 0, baseDepth, "Base");
    tpl->layers[1] = LwLayer(-100, 0, 0.3, "Subbase");
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    if (!leftOnly) {
        tpl->layers[2] = LwLayer(0, 100, baseDepth, "Base");
        tpl->layers[3] = LwLayer(0, 100, 0.3, "Subbase", 0.5);
        tpl->ranges[kRightLayerworksRange] = {2, 2};
    }
    return tpl;
}

// What one layer measures at one section.
struct LwFigures {
    double cut, fill, cutWidth, fillWidth;
};

// GEOS's reckoning from the layer's outline: its part under the ground is
// cut, the rest fill; the widths are the underside's horizontal run under
// the ground and over it.
class LwGeos {
public:
    LwGeos() : m_h(GEOS_init_r()) {}
    ~LwGeos() { GEOS_finish_r(m_h); }
    LwGeos(const LwGeos&) = delete;
    LwGeos& operator=(const LwGeos&) = delete;

    LwFigures Measure(const LayerOutline& outline, const tRunPoints& ground) {
        std::vector<PNT_2D_record> ring = outline.points;
        GEOSGeometry* layer0 = Polygon(ring);
        GEOSGeometry* layer = GEOSMakeValid_r(m_h, layer0);
        std::vector<PNT_2D_record> under;
        for (const tRunPoint& p : ground)
            under.push_back({p.offset, p.level});
        under.push_back({ground.back().offset, 0});
        under.push_back({ground.front().offset, 0});
        under.push_back(under.front());
        GEOSGeometry* below = Polygon(under);
        GEOSGeometry* cut = GEOSIntersection_r(m_h, layer, below);
        GEOSGeometry* fill = GEOSDifference_r(m_h, layer, below);
        LwFigures f{};
        GEOSArea_r(m_h, cut, &f.cut);
        GEOSArea_r(m_h, fill, &f.fill);
        std::vector<PNT_2D_record> bottom(outline.points.begin(), outline.points.begin() + outline.bottomCount);
        GEOSGeometry* underside = Line(bottom);
        GEOSGeometry* inCut = GEOSIntersection_r(m_h, underside, below);
        const double run = Run(underside);
        f.cutWidth = Run(inCut);
        f.fillWidth = run - f.cutWidth;
        for (GEOSGeometry* g : {layer0, layer, below, cut, fill, underside, inCut})
            GEOSGeom_destroy_r(m_h, g);
        return f;
    }

private:
    GEOSCoordSequence* Sequence(const std::vector<PNT_2D_record>& pts) {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_h, static_cast<unsigned>(pts.size()), 2);
        for (std::size_t i = 0; i < pts.size(); ++i)
            GEOSCoordSeq_setXY_r(m_h, seq, static_cast<unsigned>(i), pts[i].x, pts[i].y);
        return seq;
    }
    GEOSGeometry* Polygon(const std::vector<PNT_2D_record>& closed) {
        return GEOSGeom_createPolygon_r(m_h, GEOSGeom_createLinearRing_r(m_h, Sequence(closed)), nullptr, 0);
    }
    GEOSGeometry* Line(const std::vector<PNT_2D_record>& pts) {
        return GEOSGeom_createLineString_r(m_h, Sequence(pts));
    }
    // The horizontal run of every line in the geometry.
    double Run(const GEOSGeometry* g) {
        double run = 0;
        const int parts = GEOSGetNumGeometries_r(m_h, g);
        for (int i = 0; i < parts; ++i) {
            const GEOSGeometry* part = GEOSGetGeometryN_r(m_h, g, i);
            if (GEOSGeomTypeId_r(m_h, part) != GEOS_LINESTRING)
                continue;
            const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(m_h, part);
            unsigned n = 0;
            GEOSCoordSeq_getSize_r(m_h, seq, &n);
            for (unsigned k = 1; k < n; ++k) {
                double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                GEOSCoordSeq_getXY_r(m_h, seq, k - 1, &x0, &y0);
                GEOSCoordSeq_getXY_r(m_h, seq, k, &x1, &y1);
                run += std::fabs(x1 - x0);
            }
        }
        return run;
    }
    GEOSContextHandle_t m_h;
};

struct LwStation {
    double chainage;
    const tRunPoints* ground;
    int templateIndex = 1;
    int skew = 0;
    int base = 1;
    const tRunPoints* batter = &kRunFormation;
};

// One summary line: the layer's name and its five figures.
struct LwTotal {
    std::string name;
    double cutPrep, fillPrep, cutVol, fillVol, total;
};

// A listed figure: printed to the thousandth, from levels the section file
// keeps in single precision.
constexpr double kLwListed = 1e-3;

struct LwInterval {
    bool found = false;
    double atG = 0, atE = 0, volume = 0, prepared = 0;
};

class LayerworkVolumesTest : public tRangeRunTest {
protected:
    void SetUp() override {
        tRangeRunTest::SetUp();
        // The report's destinations are not asked each time it is set up.
        coreSetDefault("Report", "Warn", "0");
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
    }
    // The templates (numbered from 1 in the design file) and the stations;
    // the batter records name their template and base layer.
    void MakeLayerRoad(const std::vector<const TEMPLATE*>& templates, const std::vector<LwStation>& stations,
                       const std::string& range, const std::string& more = "") {
        std::string index = "[TemplateIndex]\n";
        for (std::size_t i = 0; i < templates.size(); ++i) {
            const std::string name = "Lw" + std::to_string(i + 1);
            const std::string path = (m_jobs / (name + ".tem")).string();
            ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *templates[i]), 1);
            index += std::to_string(i + 1) + "," + path + "," + name + "\n";
        }
        WriteDesign(1, "[Vazuv]\nRange=" + range + "\n" + index + more);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
        dbfDestroyTemplList();
        // The design file and its chainage equations read afresh.
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double at = -1e6; dbfFindChainage(at, 1) != 0 && at != kNoChainage; at = -1e6)
            ASSERT_EQ(dbfDelChainage(at), 1);
        for (const LwStation& s : stations) {
            AddStation(s.chainage, *s.ground, *s.batter, s.skew, s.templateIndex);
            LAYBASE layer = Record(s.chainage);
            layerAreaBase(layer) = static_cast<std::uint8_t>(s.base);
            ASSERT_EQ(dbfStoreLayer(s.chainage, 2, &layer), 1);
        }
        dbfRoadClose();
    }
    // The run through its word, the layerworks dialog answered OK.
    void RunWord() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        roadAreaVolLayerworkVolume();
    }
    std::vector<LwTotal> Totals(const std::string& title) const {
        std::vector<LwTotal> totals;
        const std::vector<std::string> lines = ReportLines();
        std::size_t i = 0;
        while (i < lines.size() && lines[i] != title)
            ++i;
        for (i += 6; i < lines.size() && !lines[i].empty(); ++i) {
            LwTotal t;
            t.name = lines[i].substr(2, 32);
            t.name.erase(t.name.find_last_not_of(' ') + 1);
            std::istringstream figures(lines[i].substr(34));
            figures >> t.cutPrep >> t.fillPrep >> t.cutVol >> t.fillVol >> t.total;
            totals.push_back(t);
        }
        return totals;
    }
    // The interval line of the layer at g: its areas at both ends, the
    // running volume and preparation area; found false when not listed.
    LwInterval Interval(double g, const char* kind, const char* name) const {
        for (const std::string& line : ReportLines()) {
            LwInterval i;
            double at = 0;
            char k[8] = "", n[40] = "";
            if (std::sscanf(line.c_str(), "%lf %7s %lf ->%lf = %lf %lf %39[^\n]", &at, k, &i.atG, &i.atE, &i.volume,
                            &i.prepared, n) == 7 &&
                at == g && std::string(k) == kind && std::string(n) == name) {
                i.found = true;
                return i;
            }
        }
        return {};
    }
    bool Listed(const std::string& line) const {
        for (const std::string& l : ReportLines())
            if (l == line)
                return true;
        return false;
    }
    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
};

// Each layer at one section: the outline's area split at the ground, by
// hand (the outline's ends rise by the layer's thickness half a millimetre
// beyond its underside) and by GEOS.
TEST_F(LayerworkVolumesTest, EachLayerSplitsIntoCutAndFillAtTheGroundWithItsWidthsToPrepare) {
    auto tpl = LwTemplate();
    MakeLayerRoad({tpl.get()}, {{0, &kLwFlat}, {10, &kLwFlat}}, "0,10");
    CAreaVolume& engine = Engine(kAreaVolLayerwork);
    const auto batter = Section(kRunFormation, 10);
    // Base: 5 m by 0.2 plus its two end slivers of 0.0005 by 0.2 halved.
    // Flat at 100.4 it is half in cut; the subbase lies under the ground.
    // On the slope the left base enters the ground at -3 and leaves its top
    // at -1, the subbase's left end sliver is in cut up to the ground.
    const double u = 0.1 / 600.1;  // where the slope meets that sliver's edge
    const struct {
        const tRunPoints* ground;
        int entry;
        LwFigures hand;
    } cases[] = {
        {&kLwFlat, 0, {0.500025, 0.500075, 5.0005, 0.0005}},
        {&kLwFlat, 1, {1.50015, 0, 5.0005, 0}},
        {&kLwFlat, 2, {0.500025, 0.500075, 5.0005, 0.0005}},
        {&kLwFlat, 3, {1.65015, 0, 5.5005, 0}},
        {&kLwSlope, 0, {0.40005, 0.60005, 3.0005, 2.0005}},
        {&kLwSlope, 1, {1.300075 + 0.05 * u, 0.2 + 0.000075 - 0.05 * u, 5.0005 + u, 0.0005 - u}},
        {&kLwSlope, 2, {1.0001, 0, 5.0005, 0}},
        {&kLwSlope, 3, {1.65015, 0, 5.5005, 0}},
        {&kLwLow, 0, {0, 1.0001, 0, 5.0005}},
        {&kLwLow, 1, {0, 1.50015, 0, 5.0005}},
        {&kLwLow, 3, {0, 1.65015, 0, 5.5005}},
    };
    LwGeos geos;
    for (const auto& c : cases) {
        const auto base = Section(*c.ground, 10);
        const int first = c.entry < 2 ? 0 : 2;
        LayerWorkElement element;
        LayerOutline outline;
        double depth = 0;
        LayerworkArea(engine, 10, *base, *batter, outline, *tpl, element, first, c.entry, depth);
        const std::string at = "entry " + std::to_string(c.entry) + " on " + std::to_string(c.ground->front().level);
        EXPECT_STREQ(element.name, tpl->layers[c.entry].description) << at;
        EXPECT_NEAR(depth, c.entry % 2 == 0 ? 0.2 : 0.5, 1e-12) << at;
        EXPECT_NEAR(element.cutArea, c.hand.cut, 1e-9) << at;
        EXPECT_NEAR(element.fillArea, c.hand.fill, 1e-9) << at;
        EXPECT_NEAR(element.cutWidth, c.hand.cutWidth, 1e-9) << at;
        EXPECT_NEAR(element.fillWidth, c.hand.fillWidth, 1e-9) << at;
        const LwFigures g = geos.Measure(outline, *c.ground);
        EXPECT_NEAR(element.cutArea, g.cut, 1e-9) << at;
        EXPECT_NEAR(element.fillArea, g.fill, 1e-9) << at;
    }
    // 0.4 thick the base is three quarters in the ground, and so is its
    // end slivers' lower part.
    auto thick = LwTemplate(false, 0.4);
    const auto flat = Section(kLwFlat, 10);
    LayerWorkElement element;
    LayerOutline outline;
    double depth = 0;
    LayerworkArea(engine, 10, *flat, *batter, outline, *thick, element, 0, 0, depth);
    EXPECT_NEAR(element.cutArea, 1.5 + 0.0005 * 0.09 / 0.4, 1e-9);
    EXPECT_NEAR(element.fillArea, 2.0002 - 1.5 - 0.0005 * 0.09 / 0.4, 1e-9);
    EXPECT_NEAR(element.cutWidth, 5.00075, 1e-9);
    EXPECT_NEAR(element.fillWidth, 0.00025, 1e-9);
}

// A ground that goes in and out of both layers on both sides: only GEOS
// says where the pieces are.
TEST_F(LayerworkVolumesTest, AGroundCrossingTheLayersManyTimesSplitsThemAsGeosDoes) {
    auto tpl = LwTemplate();
    MakeLayerRoad({tpl.get()}, {{0, &kLwFlat}, {10, &kLwFlat}}, "0,10");
    CAreaVolume& engine = Engine(kAreaVolLayerwork);
    const auto batter = Section(kRunFormation, 0);
    const auto base = Section(kLwBumpy, 0);
    LwGeos geos;
    for (int entry = 0; entry < 4; ++entry) {
        LayerWorkElement element;
        LayerOutline outline;
        double depth = 0;
        LayerworkArea(engine, 0, *base, *batter, outline, *tpl, element, entry < 2 ? 0 : 2, entry, depth);
        const LwFigures g = geos.Measure(outline, kLwBumpy);
        EXPECT_GT(g.cut, 0.05) << entry;
        EXPECT_GT(g.fill, 0.05) << entry;
        EXPECT_NEAR(element.cutArea, g.cut, 1e-9) << entry;
        EXPECT_NEAR(element.fillArea, g.fill, 1e-9) << entry;
        EXPECT_NEAR(element.cutWidth, g.cutWidth, 1e-9) << entry;
        EXPECT_NEAR(element.fillWidth, g.fillWidth, 1e-9) << entry;
    }
}

// A layer of no thickness is measured a ten-billionth thick and has nothing
// to prepare, on the ground or crossing it.
TEST_F(LayerworkVolumesTest, ALayerOfNoThicknessHasNoWidthsToPrepare) {
    auto tpl = LwTemplate(false, 0.0);
    MakeLayerRoad({tpl.get()}, {{0, &kLwFlat}, {10, &kLwFlat}}, "0,10");
    CAreaVolume& engine = Engine(kAreaVolLayerwork);
    const auto batter = Section(kRunFormation, 0);
    for (const tRunPoints* ground : {&kLwLow, &kLwBumpy}) {
        const auto base = Section(*ground, 0);
        LayerWorkElement element;
        LayerOutline outline;
        double depth = 0;
        LayerworkArea(engine, 0, *base, *batter, outline, *tpl, element, 0, 0, depth);
        EXPECT_DOUBLE_EQ(tpl->layers[0].depth, 1e-10);
        EXPECT_DOUBLE_EQ(depth, 1e-10);
        EXPECT_STREQ(element.name, "Base");
        EXPECT_LT(element.cutArea + element.fillArea, 1e-6);
        EXPECT_EQ(element.cutWidth, 0);
        EXPECT_EQ(element.fillWidth, 0);
    }
}

// The run over flat, flat, a skew section passed over, sloping and low
// ground: each interval's lines and the totals of each layer and side.
TEST_F(LayerworkVolumesTest, TheRunListsEachIntervalAndTotalsEachLayerLeftAndRight) {
    auto tpl = LwTemplate();
    MakeLayerRoad({tpl.get()},
                  {{0, &kLwFlat}, {10, &kLwFlat}, {15, &kLwLow, 1, 1}, {20, &kLwSlope}, {30, &kLwLow}}, "0,30");
    RunWord();
    EXPECT_TRUE(ErrorTexts().empty());
    EXPECT_TRUE(Listed("   Chain         LW Area   LW Area    Cum Vol  Cum Prep   Layer"));
    // The left base's lines (the left side's come first), to the listing's
    // thousandth.
    const struct {
        double g;
        const char* kind;
        LwInterval hand;
    } lines[] = {
        {0, "CUT", {true, 0.500025, 0.500025, 5.00025, 50.005}},
        {10, "CUT", {true, 0.500025, 0.40005, 5.00025 + 5 * 0.900075, 50.005 + 5 * 8.001}},
        {20, "FILL", {true, 0.60005, 1.0001, 5.00075 + 5 * 1.100125 + 5 * 1.60015, 0.005 + 5 * 2.001 + 5 * 7.001}},
    };
    for (const auto& l : lines) {
        const LwInterval listed = Interval(l.g, l.kind, "Base");
        ASSERT_TRUE(listed.found) << l.g << l.kind;
        EXPECT_NEAR(listed.atG, l.hand.atG, kLwListed) << l.g << l.kind;
        EXPECT_NEAR(listed.atE, l.hand.atE, kLwListed) << l.g << l.kind;
        EXPECT_NEAR(listed.volume, l.hand.volume, kLwListed) << l.g << l.kind;
        EXPECT_NEAR(listed.prepared, l.hand.prepared, kLwListed) << l.g << l.kind;
    }
    EXPECT_FALSE(Interval(15, "CUT", "Base").found);

    // Areas 10 m apart: flat, flat, slope, low, each averaged over its interval.
    auto sum = [](double flat, double slope, double low) { return 10 * (1.5 * flat + slope + 0.5 * low); };
    const double u = 0.1 / 600.1;
    const LwTotal left[] = {
        {"Base", sum(5.0005, 3.0005, 0), sum(0.0005, 2.0005, 5.0005), sum(0.500025, 0.40005, 0),
         sum(0.500075, 0.60005, 1.0001), 0},
        {"Subbase", sum(5.0005, 5.0005 + u, 0), sum(0, 0.0005 - u, 5.0005), sum(1.50015, 1.300075 + 0.05 * u, 0),
         sum(0, 0.200075 - 0.05 * u, 1.50015), 0},
    };
    const LwTotal right[] = {
        {"Base", sum(5.0005, 5.0005, 0), sum(0.0005, 0, 5.0005), sum(0.500025, 1.0001, 0), sum(0.500075, 0, 1.0001),
         0},
        {"Subbase", sum(5.5005, 5.5005, 0), sum(0, 0, 5.5005), sum(1.65015, 1.65015, 0), sum(0, 0, 1.65015), 0},
    };
    for (const auto& [title, hand] : {std::pair{"  Left carriageway layerworks volumes", left},
                                       std::pair{"  Right carriageway layerworks volumes", right}}) {
        const std::vector<LwTotal> listed = Totals(title);
        ASSERT_EQ(listed.size(), 2u) << title;
        for (int i = 0; i < 2; ++i) {
            const LwTotal& h = hand[i];
            const LwTotal& l = listed[i];
            EXPECT_EQ(l.name, h.name) << title;
            EXPECT_NEAR(l.cutPrep, h.cutPrep, kLwListed) << title << h.name;
            EXPECT_NEAR(l.fillPrep, h.fillPrep, kLwListed) << title << h.name;
            EXPECT_NEAR(l.cutVol, h.cutVol, kLwListed) << title << h.name;
            EXPECT_NEAR(l.fillVol, h.fillVol, kLwListed) << title << h.name;
            EXPECT_NEAR(l.total, h.cutVol + h.fillVol, kLwListed) << title << h.name;
        }
    }
    EXPECT_EQ(roadModules().volume.volumeRun, 1);
}

// The summary's cases: one side only; a name two templates share; a layer
// not computed where it is first met; a skew section at the range's stop; a
// layer met only over an interval of no length at a chainage equation.
TEST_F(LayerworkVolumesTest, TheSummaryTakesTheLayersAsTheirSectionsGiveThem) {
    auto both = LwTemplate();
    auto leftOnly = LwTemplate(true);
    auto thicker = LwTemplate(false, 0.4);
    // A seal over the left base.
    auto sealed = LwTemplate();
    for (int i = 4; i > 0; --i)
        sealed->layers[i] = sealed->layers[i - 1];
    sealed->layers[0] = LwLayer(-100, 0, 0.05, "Seal");
    sealed->ranges[kLeftLayerworksRange] = {0, 3};
    sealed->ranges[kRightLayerworksRange] = {3, 2};
    const struct {
        const char* what;
        std::vector<const TEMPLATE*> templates;
        std::vector<LwStation> stations;
        const char* range;
        const char* title;
        const char* absent;
        double baseCut;  // the left base's total cut volume
        const char* design = "";
        const char* unlisted = "";
    } cases[] = {
        {"left only", {leftOnly.get()}, {{0, &kLwFlat}, {10, &kLwFlat}}, "0,10", "  Layerworks volumes",
         "  Right carriageway layerworks volumes", 5.00025},
        // 0.4 thick the base lies 0.3 in the ground at 100.4.
        {"shared name",
         {both.get(), thicker.get()},
         {{0, &kLwFlat}, {10, &kLwFlat, 2}, {20, &kLwFlat, 2}},
         "0,20",
         "  Left carriageway layerworks volumes",
         "  Layerworks volumes",
         5.00025 + 10 * (1.5 + 0.0005 * 0.09 / 0.4)},
        {"not computed first",
         {both.get()},
         {{0, &kLwFlat, 1, 0, 1, &kLwNoShoulder}, {10, &kLwFlat}, {20, &kLwFlat}},
         "0,20",
         "  Left carriageway layerworks volumes",
         "  Layerworks volumes",
         5.00025},
        {"skew at the stop",
         {both.get()},
         {{0, &kLwFlat}, {10, &kLwFlat}, {15, &kLwFlat, 1, 1}, {20, &kLwFlat}},
         "0,15",
         "  Left carriageway layerworks volumes",
         "  Layerworks volumes",
         5.00025},
        // 10 is equated to 0: the first interval has no length, the next 20.
        {"no length",
         {sealed.get(), both.get()},
         {{0, &kLwFlat}, {10, &kLwFlat, 2}, {20, &kLwFlat, 2}},
         "0,20",
         "  Left carriageway layerworks volumes",
         "  Layerworks volumes",
         2 * 5.00025,
         "[LongShort]\n0,10,-10\n",
         "Seal"},
    };
    for (const auto& c : cases) {
        m_report->Clear();
        MakeLayerRoad(c.templates, c.stations, c.range, c.design);
        RunWord();
        const std::vector<LwTotal> listed = Totals(c.title);
        ASSERT_FALSE(listed.empty()) << c.what;
        EXPECT_EQ(listed[0].name, "Base") << c.what;
        EXPECT_NEAR(listed[0].cutVol, c.baseCut, kLwListed) << c.what;
        int bases = 0;
        for (const LwTotal& t : listed) {
            bases += t.name == "Base" ? 1 : 0;
            EXPECT_NE(t.name, c.unlisted) << c.what;
        }
        EXPECT_EQ(bases, 1) << c.what;
        if (*c.unlisted != '\0') {
            EXPECT_TRUE(Interval(0, "CUT", c.unlisted).found) << c.what;
        }
        EXPECT_FALSE(Listed(c.absent)) << c.what;
    }
}

// A section the run cannot measure ends it with its message; what was
// measured before is still totalled. Cancelled, the dialog lists nothing.
TEST_F(LayerworkVolumesTest, ASectionWithoutBaseTemplateOrLayersEndsTheRunWithItsMessage) {
    auto tpl = LwTemplate();
    auto bare = tplEmptyTemplate();
    bare->leftPaveNumber = bare->rightPaveNumber = -1;
    const struct {
        LwStation third;
        const char* message;
    } cases[] = {
        {{10, &kLwFlat, 1, 0, 0}, "There is no base surface - Run Apply Template"},
        {{10, &kLwFlat, 0}, "There is no template - Run Apply Template"},
        {{10, &kLwFlat, 2}, "No layerworks have been specified in template"},
    };
    for (const auto& c : cases) {
        m_report->Clear();
        MakeLayerRoad({tpl.get(), bare.get()}, {{0, &kLwFlat}, c.third, {20, &kLwFlat}, {30, &kLwFlat}}, "0,30");
        RunWord();
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Interval(0, "CUT", "Base").found) << c.message;
        EXPECT_FALSE(Interval(10, "CUT", "Base").found) << c.message;
        const std::vector<LwTotal> listed = Totals("  Left carriageway layerworks volumes");
        ASSERT_EQ(listed.size(), 2u) << c.message;
        EXPECT_NEAR(listed[0].cutVol, 5.00025, kLwListed) << c.message;
    }

    m_report->Clear();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadAreaVolLayerworkVolume();
    EXPECT_EQ(m_report->GetLineCount(), 0);
}

// Escape ends the walk at the next section; what was measured is totalled.
TEST_F(LayerworkVolumesTest, EscapeEndsTheRunWithTheTotalsSoFar) {
    auto tpl = LwTemplate();
    MakeLayerRoad({tpl.get()}, {{0, &kLwFlat}, {10, &kLwFlat}, {20, &kLwFlat}, {30, &kLwFlat}}, "0,30");
    tEscapeAtReportLine key;
    key.cad = m_cad.get();
    key.report = m_report.get();
    // The heading's four lines, then two intervals of four layers' two lines.
    key.pressAt = 4 + 2 * 8;
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    key.PostMessage(tEscapeAtReportLine::kPoll);
    {
        tFakeTickSource clock(1000);
        RunWord();
    }
    key.DestroyWindow();
    m_cad->SetAbortFlag(false);
    EXPECT_TRUE(Interval(10, "CUT", "Subbase").found);
    EXPECT_FALSE(Interval(20, "CUT", "Base").found);
    const std::vector<LwTotal> listed = Totals("  Left carriageway layerworks volumes");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NEAR(listed[0].cutVol, 2 * 5.00025, kLwListed);
    EXPECT_EQ(roadModules().volume.escape, 1);
}

}  // namespace
