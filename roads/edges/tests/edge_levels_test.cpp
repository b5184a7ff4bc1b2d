// One chainage's edge levels on a real road of five chainages: the levels
// worked by hand from the vertical alignment's layer 128, the crossfalls
// and the widths, the kerbs of a kerb library, the template's medians, the
// layer record's words and the listing.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/road/road_records.h"
#include "database/road/road_templates.h"
#include "edge_levels_fixture.h"

namespace {

// Barrier: a 150 mm step inwards, a vertical face, the back at point 2 and
// a tail behind it.
const char* const kLevelKerbs =
    "[Lookup]\nkerb1=Barrier\n"
    "[Barrier]\ngeom0=-0.150,0.000,0\ngeom1=0.000,0.150,0\ngeom2=0.150,0.000,1\ngeom3=0.300,-0.050,0\n";

// The section file keeps levels and offsets as single-precision numbers.
constexpr double kStoredTolerance = 2e-5;

const std::vector<double> kChainages = {0, 25, 50, 75, 100};

EdgeLevelInput Single(double chainage, double leftGrade, double rightGrade, double leftWidth, double rightWidth) {
    EdgeLevelInput in;
    in.chainage = chainage;
    in.leftGrade = leftGrade;
    in.rightGrade = rightGrade;
    in.leftWidth = leftWidth;
    in.rightWidth = rightWidth;
    return in;
}

// Pivots 5 m left and 6 m right of the centre line; shoulders 3.5 m and
// 4 m beyond them, median break points 1 m and 1.5 m inside them.
EdgeLevelInput Dual(double chainage, double leftGrade, double rightGrade) {
    EdgeLevelInput in = Single(chainage, leftGrade, rightGrade, 5.0, 6.0);
    in.leftPivotSbp = 3.5;
    in.leftPivotMbp = 1.0;
    in.rightPivotSbp = 4.0;
    in.rightPivotMbp = 1.5;
    in.dual = 1;
    return in;
}

}  // namespace

class EdgeLevels : public EdgeLevelsTest {
protected:
    // The road: a single level at 0, both pivots at 25, the left one only
    // at 50, a right level of 0.000 at 75, nothing at 100.
    CEdgeControl* Road(const std::string& extra = "") {
        const std::string kerbs = (m_folder / "Urban.krb").string();
        Write(kerbs, kLevelKerbs);
        CEdgeControl* control = Made("[Carriageways]\nDual=0\n[TemplateIndex]\n1,0,Urban\n2,0,Rural\n"
                                     "[KerbFiles]\npath1=" + kerbs + "\n" + extra);
        MakeSections(kChainages, {{{0, 100.0}}, {{-1, 101.0}, {1, 100.5}}, {{-1, 101.0}}, {{-1, 101.0}, {1, 0.0}}});
        EXPECT_EQ(dbfRoadOpen(), 1);
        return control;
    }
    static void Expect(const std::vector<Stored>& got, const std::vector<Stored>& want, const std::string& what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].offset, want[i].offset, kStoredTolerance) << what << " point " << i + 1;
            EXPECT_NEAR(got[i].level, want[i].level, kStoredTolerance) << what << " point " << i + 1;
            EXPECT_EQ(got[i].code, want[i].code) << what << " point " << i + 1;
        }
    }
};

TEST_F(EdgeLevels, EachLayoutStoresItsBreakPointsFromTheAlignmentLevels) {
    CEdgeControl* control = Road();
    ASSERT_NE(control, nullptr);
    const struct {
        const char* name;
        EdgeLevelInput in;
        double depth;
        int found;
        std::vector<Stored> points;
    } cases[] = {
        // Falling 3 % over 3 m to the left and 2 % over 4 m to the right.
        {"single crown", Single(0, 3, -2, 3, 4), 0, 1, {{-3, 99.91, -100}, {0, 100, 0}, {4, 99.92, 100}}},
        {"dual, both pivots", Dual(25, 2, -3), 0, 1,
         {{-8.5, 100.93, -100}, {-4, 101.02, -101}, {4.5, 100.545, 101}, {10, 100.38, 100}}},
        // One vertical alignment serves both pivots.
        {"dual, the left pivot only", Dual(50, 2, -3), 0, 1,
         {{-8.5, 100.93, -100}, {-4, 101.02, -101}, {4.5, 101.045, 101}, {10, 100.88, 100}}},
        {"dual, a right level of 0.000 kept", Dual(75, 2, -3), 0, 1,
         {{-8.5, 100.93, -100}, {-4, 101.02, -101}, {4.5, 0.045, 101}, {10, -0.12, 100}}},
        {"dual, a depth and no right point", Dual(50, 2, -3), 0.5, 1,
         {{-8.5, 100.43, -100}, {-4, 100.52, -101}, {4.5, 100.545, 101}, {10, 100.38, 100}}},
        {"single without an alignment level", Single(100, 3, -2, 3, 4), 0, 0,
         {{-3, -0.09, -100}, {0, 0, 0}, {4, -0.08, 100}}},
    };
    for (const auto& c : cases) {
        roadModules().edge.layerWorkDepth = c.depth;
        EXPECT_EQ(control->StoreLevelsAt(c.in), c.found) << c.name;
        Expect(SectionAt(c.in.chainage, 2), c.points, c.name);
    }
    // The dual sections' alignment records their pivots.
    Expect(SectionAt(25, 128), {{-5, 101, 0}, {6, 100.5, 0}}, "pivots at 25");
    Expect(SectionAt(50, 128), {{-5, 101, 0}}, "left pivot at 50");
}

TEST_F(EdgeLevels, KerbsComeFromTheKerbLibraryWithOrWithoutTheirFrontPart) {
    CEdgeControl* control = Road();
    ASSERT_NE(control, nullptr);
    EdgeLevelInput in = Single(0, 2, -2, 3.5, 3.5);
    in.rightShoulderKerb = 100;
    // The start step moves the edge 150 mm in and 3 mm up the 2 % fall.
    const std::vector<Stored> common = {{-3.5, 99.93, -100}, {0, 100, 0}, {3.35, 99.933, 100}};
    const struct {
        const char* subtract;
        std::vector<Stored> kerb;
    } cases[] = {
        {"1", {{3.351, 100.083, 0}, {3.501, 100.083, 103}}},
        {"0", {{3.501, 100.083, 103}, {3.801, 100.033, 0}}},
    };
    for (const auto& c : cases) {
        coreSetJobDefault("KerbFiles", "SubtractKerbs", c.subtract);
        control->StoreLevelsAt(in);
        std::vector<Stored> want = common;
        want.insert(want.end(), c.kerb.begin(), c.kerb.end());
        Expect(SectionAt(0, 2), want, std::string("subtract kerbs ") + c.subtract);
    }
}

TEST_F(EdgeLevels, TheLayerRecordGetsTheTemplateAndKerbsAndLosesItsAreaAndBatterMarks) {
    CEdgeControl* control = Road();
    ASSERT_NE(control, nullptr);
    LAYBASE before{};
    double at = 25;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    ASSERT_EQ(dbfGrabLayer(25, 2, &before), 1);
    before.areaIndicator = 5;
    before.batterFlag = 3;
    ASSERT_EQ(dbfStoreLayer(25, 2, &before), 1);
    EdgeLevelInput in = Single(25, 2, -2, 3, 3);
    in.templateNumber = 2;
    // Numbers no kerb library holds: recorded, nothing drawn.
    in.leftShoulderKerb = 7;
    in.leftMedianKerb = 8;
    in.rightShoulderKerb = 300;
    in.rightMedianKerb = -2;
    control->StoreLevelsAt(in);
    const std::vector<unsigned char> image = LayerImage(25, 2);
    EXPECT_EQ(Word(image, 19), 0);
    EXPECT_EQ(Word(image, 21), 2);
    EXPECT_EQ(Word(image, 27), 0);
    EXPECT_EQ(Word(image, 82), 7);
    EXPECT_EQ(Word(image, 84), 8);
    EXPECT_EQ(Word(image, 86), 300);
    EXPECT_EQ(Word(image, 88), -2);
    EXPECT_EQ(SectionAt(25, 2).size(), 3u);
}

TEST_F(EdgeLevels, TheLowerMedianIsBuiltFromTheHigherMedianBreakPoint) {
    CEdgeControl* control = Road();
    ASSERT_NE(control, nullptr);
    TEMPLATE& tpl = control->Template();
    std::memset(&tpl, 0, sizeof tpl);
    tpl.type = kTemplateDual;
    tpl.ranges[kLowerMedianRange] = {0, 1};
    tpl.points[0] = {0.5, -0.2, 0};
    tpl.ranges[kUpperMedianRange] = {1, 1};
    tpl.points[1] = {0.3, -0.1, 0};
    // At 50 both pivots stand at 101: the left median break point at
    // 101.02, the right one at 101 + 1.5 x the right fall.
    const struct {
        const char* name;
        double rightGrade;
        double afterLeftMedian;
    } cases[] = {
        {"equal break points", -4.0 / 3.0, 101.02 - 0.2},
        {"the right one 1 mm lower", -4.0 / 3.0 + 0.1 / 1.5, 101.02 - 0.1},
    };
    for (const auto& c : cases) {
        EdgeLevelInput in = Dual(50, 2, c.rightGrade);
        control->StoreLevelsAt(in);
        const std::vector<Stored> points = SectionAt(50, 2);
        ASSERT_EQ(points.size(), 6u) << c.name;
        std::size_t leftMedian = 0;
        while (leftMedian < points.size() && points[leftMedian].code != -101)
            ++leftMedian;
        ASSERT_LT(leftMedian + 1, points.size()) << c.name;
        EXPECT_NEAR(points[leftMedian + 1].level, c.afterLeftMedian, kStoredTolerance) << c.name;
    }
}

TEST_F(EdgeLevels, TheListingNamesTheLayerAndDepthAndListsEachChainageInTheSheetsSigns) {
    CEdgeControl* control = Road();
    ASSERT_NE(control, nullptr);
    edgeSetLevelListing(m_report.get());
    roadModules().edge.layerWorkDepth = 0.25;
    control->ListLevelsHeader(0);
    EdgeLevelInput crown = Single(0, 2, -2, 3.5, 3.5);
    crown.templateNumber = 2;
    control->StoreLevelsAt(crown);
    EdgeLevelInput uncovered = Single(25, 2, -2, 3.5, 3.5);
    uncovered.covered = 0;
    control->StoreLevelsAt(uncovered);
    control->ListLevelsHeader(1);
    EdgeLevelInput dual = Dual(25, 2, -3);
    dual.templateNumber = 1;
    control->StoreLevelsAt(dual);
    const std::vector<std::string> expected = {
        "  Edge Levels         Stored in        : Layer 2",
        "  ===========         Depth below V.C. : 0.250",
        "",
        "                            Left                               Right",
        "",
        "      Stn.   Tmpl    Level   C.Way    Xfall   C.L.    Xfall   C.Way    Level",
        "      ====   ====    =====   =====    =====   ====    =====   =====    =====",
        "",
        "      0.000  Rur~   99.680   3.500  -2.000   99.750  -2.000   3.500   99.680",
        "     25.000  No Vertical Alignment level found",
        "  Edge Levels         Stored in        : Layer 2",
        "  ===========         Depth below V.C. : 0.250",
        "",
        "                             Left                       Right",
        "",
        "      Stn.  Tmpl    L.Sbp    Xfall    L.Mbp    R.Mbp    Xfall    R.Sbp",
        "      ====  ====    =====    =====    =====    =====    =====    =====",
        "",
        "     25.000  Urb~  100.680   -2.000 100.770  100.295  -3.000  100.130",
    };
    EXPECT_EQ(ReportLines(), expected);
    // Stored all the same.
    EXPECT_EQ(SectionAt(25, 2).size(), 4u);
}
