// What both network adjustments share: the station list, the normal matrix
// inverted in place (checked against the identity and a hand inverse, and
// refused when it is not positive definite), the error ellipse of a
// station's cofactors worked by hand, and the ellipse display's CAD
// function fed its codes.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "survey/adjustments/network_shared.h"
#include "survey_dialog_fixture.h"

namespace {

TEST(NetworkStations, ANameIsAddedOnceAndOnlyFreeNamesTakeAnUnknown) {
    std::array<NetworkStation, 5> list{};
    int unknown = 0;
    int count = 0;
    const struct {
        const char* name;
        int free;
        int answer;
    } adds[] = {{"A1", 0, 0}, {"B", 1, 0}, {"C", 1, 0}, {"B", 0, 1}, {"a1", 1, 0}, {"A1", 1, 1}};
    for (const auto& a : adds) {
        const int answer = surveyAddStation(count, list, a.name, a.free, unknown);
        EXPECT_EQ(answer, a.answer) << a.name;
        if (answer == 0)
            ++count;
    }
    ASSERT_EQ(count, 4);
    EXPECT_EQ(unknown, 3);
    const struct {
        const char* name;
        int free;
        int unknown;
    } expected[] = {{"A1", 0, 0}, {"B", 1, 0}, {"C", 1, 1}, {"a1", 1, 2}, {"D", 0, -1}, {"b", 0, -1}};
    for (const auto& e : expected) {
        EXPECT_EQ(surveyStationIsFree(count, list, e.name), e.free) << e.name;
        EXPECT_EQ(surveyStationUnknown(e.name, count, list), e.unknown) << e.name;
    }
    // A repeat leaves the first entry as it was.
    EXPECT_EQ(list[1].free, 1);
    // Past the first count entries a name is not seen.
    EXPECT_EQ(surveyStationUnknown("a1", 3, list), -1);
}

TEST(NetworkStations, AFullListRefusesANewName) {
    std::array<NetworkStation, 2> list{};
    int unknown = 0;
    EXPECT_EQ(surveyAddStation(0, list, "P", 1, unknown), 0);
    EXPECT_EQ(surveyAddStation(1, list, "Q", 1, unknown), 0);
    EXPECT_EQ(surveyAddStation(2, list, "R", 1, unknown), -1);
    EXPECT_EQ(surveyAddStation(2, list, "Q", 1, unknown), 1);
    EXPECT_EQ(unknown, 2);
}

// A symmetric positive-definite matrix with no pattern: B Bt plus a small
// diagonal, B of unequal entries.
std::vector<double> UnpatternedNormals(int m) {
    std::vector<double> b(static_cast<std::size_t>(m * m));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            b[i * m + j] = std::sin(1.7 * i + 0.3 * j * j + 0.11) + (i == j ? 0.4 : 0.0);
    std::vector<double> n(static_cast<std::size_t>(m * m), 0.0);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            for (int k = 0; k < m; ++k)
                n[i * m + j] += b[i * m + k] * b[j * m + k];
            n[i * m + j] += i == j ? 0.05 * (i + 1) : 0.0;
        }
    return n;
}

TEST(NormalInversion, TheInverseTimesTheMatrixIsTheIdentityInBothTriangles) {
    for (const int m : {1, 2, 7, 40}) {
        const std::vector<double> n = UnpatternedNormals(m);
        std::vector<double> inverse = n;
        ASSERT_EQ(surveyInvertNormals(m, inverse.data()), 1) << m;
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) {
                double product = 0;
                for (int k = 0; k < m; ++k)
                    product += n[i * m + k] * inverse[k * m + j];
                EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-9) << m << ": " << i << "," << j;
                EXPECT_EQ(inverse[i * m + j], inverse[j * m + i]) << m << ": " << i << "," << j;
            }
    }
}

TEST(NormalInversion, AHandWorkedInverse) {
    // [[4, 2, 1], [2, 5, 3], [1, 3, 6]]: determinant 67, adjugate by cofactors.
    std::vector<double> n{4, 2, 1, 2, 5, 3, 1, 3, 6};
    ASSERT_EQ(surveyInvertNormals(3, n.data()), 1);
    const double expected[] = {21, -9, 1, -9, 23, -10, 1, -10, 16};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(n[k], expected[k] / 67, 1e-14) << k;
}

TEST(NormalInversion, AMatrixThatIsNotPositiveDefiniteIsRefused) {
    const struct {
        const char* what;
        int m;
        std::vector<double> n;
    } cases[] = {
        {"indefinite", 2, {1, 2, 2, 1}},
        {"negative first pivot", 2, {-1, 0, 0, 1}},
        // A set-up without a direction leaves its orientation column empty.
        {"empty column", 3, {2, 0, 1, 0, 0, 0, 1, 0, 3}},
        {"singular", 3, {1, 2, 3, 2, 4, 6, 3, 6, 10}},
        {"not a number", 2, {NAN, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<double> n = c.n;
        EXPECT_EQ(surveyInvertNormals(c.m, n.data()), 0) << c.what;
    }
}

constexpr double kDegree = std::numbers::pi / 180;

// Cofactors of axes p >= q (variances) with the major axis at bearing t.
void RotatedCofactors(double p, double q, double t, double& qxx, double& qyy, double& qxy) {
    qxx = p * std::cos(t) * std::cos(t) + q * std::sin(t) * std::sin(t);
    qyy = p * std::sin(t) * std::sin(t) + q * std::cos(t) * std::cos(t);
    qxy = (p - q) * std::sin(t) * std::cos(t);
}

TEST(ErrorEllipses, AxesAndBearingOfRotatedCofactors) {
    const struct {
        double p, q, bearingDegrees, sigma0;
    } cases[] = {
        {9, 4, 30, 0.5},    // first quadrant
        {9, 4, -60, 2.0},   // major axis toward -y
        {25, 1, 75, 1.0},   // nearly along y
        {4, 1, 0, 1.5},     // along x
        {16, 9, 90, 0.1},   // along y: the half turn's end
    };
    for (const auto& c : cases) {
        double qxx = 0, qyy = 0, qxy = 0;
        RotatedCofactors(c.p, c.q, c.bearingDegrees * kDegree, qxx, qyy, qxy);
        const EllipseAxes axes = surveyEllipseAxes(qxx, qyy, qxy, c.sigma0);
        EXPECT_NEAR(axes.semiMajor, std::sqrt(c.p) * c.sigma0, 1e-12) << c.bearingDegrees;
        EXPECT_NEAR(axes.semiMinor, std::sqrt(c.q) * c.sigma0, 1e-12) << c.bearingDegrees;
        EXPECT_NEAR(axes.ratio, std::sqrt(c.p / c.q), 1e-12) << c.bearingDegrees;
        // The axis has no sense: a half turn apart is the same axis.
        const double turned = std::remainder(axes.bearing - c.bearingDegrees * kDegree, std::numbers::pi);
        EXPECT_NEAR(turned, 0.0, 1e-12) << c.bearingDegrees;

        const ErrorEllipse e = surveyErrorEllipse(qxx, qyy, qxy, c.sigma0, 1000.5, -2000.25);
        EXPECT_EQ(e.centreY, 1000.5);
        EXPECT_EQ(e.centreX, -2000.25);
        EXPECT_NEAR(e.majorAxis, 2 * std::sqrt(c.p) * c.sigma0, 1e-12);
        // The axis end lies a from the centre along the major axis.
        const double dy = e.axisY - e.centreY, dx = e.axisX - e.centreX;
        EXPECT_NEAR(std::hypot(dy, dx), std::sqrt(c.p) * c.sigma0, 1e-9) << c.bearingDegrees;
        EXPECT_NEAR(std::remainder(std::atan2(dy, dx) - c.bearingDegrees * kDegree, std::numbers::pi), 0.0, 1e-9);
        // Counter-clockwise from the drawing's horizontal (the y axis).
        EXPECT_NEAR(std::remainder(e.rotation - (90 - c.bearingDegrees), 180.0), 0.0, 1e-9) << c.bearingDegrees;
        EXPECT_NEAR(e.ratio, std::sqrt(c.p / c.q), 1e-12);
    }
}

TEST(ErrorEllipses, ANetworkWithoutRedundancyHasPointEllipsesOfTheirShape) {
    const ErrorEllipse e = surveyErrorEllipse(4, 1, 0, 0.0, 10, 20);
    EXPECT_EQ(e.majorAxis, 0.0);
    EXPECT_EQ(e.axisY, 10.0);
    EXPECT_EQ(e.axisX, 20.0);
    EXPECT_DOUBLE_EQ(e.ratio, 2.0);
    EXPECT_DOUBLE_EQ(e.rotation, 90.0);
    // A round block: any bearing, ratio 1.
    EXPECT_DOUBLE_EQ(surveyEllipseAxes(2, 2, 0, 1).ratio, 1.0);
}

class EllipseDisplay : public tSurveyDialogTest {
protected:
    static const char* Prompt() { return surveyState().cad->GetStandardPrompt().c_str(); }
    static std::vector<ErrorEllipse> Two() {
        return {surveyErrorEllipse(4, 1, 0, 1, 100, 200), surveyErrorEllipse(1, 4, 0.5, 1, 300, 400)};
    }
};

constexpr const char* kShownPrompt = "Error ellipses displayed...Press ESC to cancel";

TEST_F(EllipseDisplay, TheFunctionsCodesSetAndClearThePromptAndEscLetsTheEllipsesGo) {
    surveyShowEllipses(Two());
    EXPECT_STREQ(Prompt(), kShownPrompt);
    ASSERT_EQ(surveyShownEllipses().size(), 2u);
    CCadWindow* cad = surveyState().cad;
    const struct {
        short code;
        const char* prompt;
        std::size_t ellipses;
    } steps[] = {
        {kCodeSuspend, "", 2}, {kCodeResume, kShownPrompt, 2}, {kCodePoint, kShownPrompt, 2},
        {kCodeSuspend, "", 2}, {kCodeStart, kShownPrompt, 2},  {kCodeEnd, "", 0},
    };
    for (const auto& s : steps) {
        surveyEllipseHook(cad, s.code, 0, 0);
        EXPECT_STREQ(Prompt(), s.prompt) << s.code;
        EXPECT_EQ(surveyShownEllipses().size(), s.ellipses) << s.code;
    }
}

TEST_F(EllipseDisplay, EscThroughTheWindowEndsTheDisplayAndANewSetReplacesTheOld) {
    CCadWindow* cad = surveyState().cad;
    surveyShowEllipses(Two());
    std::vector<ErrorEllipse> one{surveyErrorEllipse(9, 4, 1, 0.5, -5, -6)};
    surveyShowEllipses(one);
    ASSERT_EQ(surveyShownEllipses().size(), 1u);
    EXPECT_EQ(surveyShownEllipses()[0].centreY, -5.0);
    EXPECT_STREQ(Prompt(), kShownPrompt);
    EXPECT_TRUE(cad->GetFunctionActive());
    cad->EndFunc();
    EXPECT_TRUE(surveyShownEllipses().empty());
    EXPECT_STREQ(Prompt(), "");
    EXPECT_FALSE(cad->GetFunctionActive());
}

void OtherDisplayRedraw(_bsRECT*) {}
void OtherDisplayFunction(CCadWindow*, short, double, double) {}

// Another display started while the ellipses are shown installs its redraw
// and then its function, as the tache rays, the fences and the graphical
// error figure do: the ellipses end and the new display's redraw stays.
TEST_F(EllipseDisplay, ADisplayStartedOverTheEllipsesKeepsItsRedraw) {
    CCadWindow* cad = surveyState().cad;
    surveyShowEllipses(Two());
    ASSERT_EQ(dbfGetRedrawHook(), &surveyEllipseRedraw);
    dbfSetRedrawHook(OtherDisplayRedraw);
    cad->FunctionHook(OtherDisplayFunction);
    EXPECT_TRUE(surveyShownEllipses().empty());
    EXPECT_EQ(dbfGetRedrawHook(), &OtherDisplayRedraw);
    cad->EndFunc();
    dbfSetRedrawHook(nullptr);
    // Ended on its own, the display takes its redraw away.
    surveyShowEllipses(Two());
    cad->EndFunc();
    EXPECT_EQ(dbfGetRedrawHook(), nullptr);
}

}  // namespace

namespace {

TEST(NetworkConvergence, ACorrectionOfExactlyTheClosureHasConvergedAndOrientationsAreNotTested) {
    const double closure = 0.001;
    const struct {
        const char* what;
        std::vector<double> solution;  // two orientations, then coordinates
        bool converged;
    } cases[] = {
        {"all within", {0, 0, 0.0004, -0.0009}, true},
        {"exactly the closure", {0, 0, 0.001, -0.001}, true},
        {"just past it", {0, 0, 0.001, -std::nextafter(0.001, 1.0)}, false},
        {"a large orientation", {250.0, -3600.0, 0.0001, 0.0}, true},
        {"the first coordinate", {0, 0, 0.0011, 0}, false},
        {"not a number", {0, 0, 0, std::nan("")}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(surveyCorrectionsWithin(4, c.solution.data(), 2, closure), c.converged) << c.what;
}

}  // namespace

#include <memory>

namespace {

// An ellipse the display painted: centre and axis end in the CAD window's
// world (across, up), ratio and rotation as given.
struct PaintedEllipse {
    double cx, cy, ax, ay;
    float ratio, rotation;
    long pen;
    short lineType;
};

std::vector<PaintedEllipse> PaintedEllipses(CCadWindow& copy, CCadWindow& cad) {
    std::vector<PaintedEllipse> found;
    const long handle = copy.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = copy.gsGetNextPrim(handle)) > 0;) {
        if (type != 4)
            continue;
        short t = 0, mark = 0, layer = 0, lineType = 0, symbol = 0, reverse = 0;
        long identifier = 0, pen = 0, fill = 0;
        float width = 0;
        copy.gsGetPrimHeader(t, identifier, mark, layer, pen, lineType, width, fill, symbol);
        PaintedEllipse e{};
        double ex = 0, ey = 0;
        copy.gsGetArc(e.ax, e.ay, e.cx, e.cy, ex, ey, reverse, e.ratio, e.rotation);
        copy.Engine().WorldToDrawing(e.cx, e.cy);
        copy.Engine().WorldToDrawing(e.ax, e.ay);
        cad.Engine().DrawingToWorld(e.cx, e.cy);
        cad.Engine().DrawingToWorld(e.ax, e.ay);
        e.pen = pen;
        e.lineType = lineType;
        found.push_back(e);
    }
    return found;
}

TEST_F(EllipseDisplay, TheRedrawPaintsEachEllipseInTheDefaultPen) {
    surveyState().defaultPen = 7;
    const std::vector<ErrorEllipse> shown = Two();
    surveyShowEllipses(shown);
    auto copy = std::make_unique<CCadWindow>(nullptr);
    ASSERT_TRUE(copy->CreateView(200, 200));
    CCadWindow* cad = surveyState().cad;
    cad->gsSetDisplayToCopy(copy.get());
    surveyEllipseRedraw(nullptr);
    cad->gsSetDisplayToCopy(nullptr);
    const std::vector<PaintedEllipse> painted = PaintedEllipses(*copy, *cad);
    ASSERT_EQ(painted.size(), shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(k);
        // The window runs across in y and up in x.
        EXPECT_NEAR(painted[k].cx, shown[k].centreY, 1e-9);
        EXPECT_NEAR(painted[k].cy, shown[k].centreX, 1e-9);
        EXPECT_NEAR(painted[k].ax, shown[k].axisY, 1e-9);
        EXPECT_NEAR(painted[k].ay, shown[k].axisX, 1e-9);
        EXPECT_FLOAT_EQ(painted[k].ratio, static_cast<float>(shown[k].ratio));
        EXPECT_FLOAT_EQ(painted[k].rotation, static_cast<float>(shown[k].rotation));
        EXPECT_EQ(painted[k].pen, 7);
        EXPECT_EQ(painted[k].lineType, 1);
    }
    copy.reset();
    surveyState().defaultPen = 255;
}

}  // namespace
