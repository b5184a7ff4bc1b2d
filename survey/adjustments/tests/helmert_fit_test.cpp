// Transformations fitted to common points typed in "Common Points", against
// numpy's least-squares solve of the same similarity model: the origins, the
// constants and each pair's residuals, then as the command lists them and
// keeps them for the next time.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/helmert.h"
#include "helmert_fixture.h"
#include "survey/adjustments/helmert_dialog_runners.h"
#include "survey/adjustments/helmert_listing.h"
#include "survey/adjustments/helmert_transform.h"
#include "survey/entry/survey_runner_keys.h"

namespace {

// Known similarity models with small disturbances are turned into point pairs, fitted by the
// program and compared with NumpyFit on the same pairs. The first test types the pairs into the
// dialog and reads the fit through the helmert functions. The second runs the whole command and
// checks its report and the stored parameters. The third skips the dialogs and checks how the
// swing is printed. A FitCase holds one such model with its points.
struct FitCase {
    const char* what;
    HelmertModel model;
    std::vector<std::array<double, 4>> points;  // old y, old x, and the new point's disturbance
};

// The two cases swing in opposite directions, so a fit with its axes exchanged can't pass both.
// Three pairs give six equations for four unknowns, so even the smaller case leaves residuals to
// compare.
const FitCase kFitCases[] = {
    {"three pairs, swung clockwise",
     HelmertModel::Of(1.000153, HelmertRadians(2, 13, 27), -45500, 121500, -12250.5, 48700.25),
     {{-45123.456, 120876.543, 0.012, -0.007},
      {-44210.789, 121934.210, -0.004, 0.009},
      {-46890.012, 122450.987, 0.006, 0.003}}},
    {"four pairs, swung anticlockwise",
     HelmertModel::Of(0.999712, -HelmertRadians(37, 41, 12), 13000, -8000, 2100.75, -3500.5),
     {{12034.5, -8876.25, -0.021, 0.004},
      {13990.125, -7012.75, 0.008, 0.015},
      {11020.875, -5230.5, 0.011, -0.006},
      {15500.25, -9900.0, -0.003, -0.017}}},
};

class HelmertFit : public HelmertTest {
protected:
    // A new world for each case of a table but the first, which has the test's own.
    void Fresh() {
        // A test body has one SetUp of its own, so later cases tear down and set up by hand. The
        // framework's closing TearDown then serves the last case. m_oldRefs is cleared because it
        // would otherwise still hold the previous case's points and fail the comparison with
        // oldPoints.
        if (m_used) {
            TearDown();
            SetUp();
            m_oldRefs.clear();
        }
        m_used = true;
    }
    bool m_used = false;
};

TEST_F(HelmertFit, TheFitToTheTypedPairsIsNumpysLeastSquares) {
    for (const FitCase& c : kFitCases) {
        Fresh();
        const std::vector<HelmertPair> pairs = StorePairs(c.model, c.points);
        const HelmertReference numpy = NumpyFit(pairs);
        void* transform = nullptr;
        ASSERT_EQ(helmertInitTransform(&transform), 1);
        std::array<unsigned, 100> oldPoints{};
        // The answer has to be queued before the runner is called, since the runner doesn't return
        // until the dialog is closed.
        uiQueueAnswer(IDOK, AddingPairs(pairs));
        ASSERT_EQ(surveyTransformCommonPointsDialog(transform, oldPoints.data(), 100), 1) << c.what;
        EXPECT_EQ(std::vector<unsigned>(oldPoints.begin(), oldPoints.begin() + pairs.size()), m_oldRefs) << c.what;
        EXPECT_EQ(transformCommandSettings().commonCount, static_cast<int>(pairs.size())) << c.what;

        double y0 = 0, x0 = 0, Y0 = 0, X0 = 0, a = 0, b = 0;
        helmertGetTransformParams(transform, y0, x0, Y0, X0, a, b);
        // Doubles near 121500 are about 1.5e-11 apart, so 1e-9 leaves room for rounding in the
        // sums but not for a different method of fitting.
        EXPECT_NEAR(y0, numpy.y0, 1e-9) << c.what;
        EXPECT_NEAR(x0, numpy.x0, 1e-9) << c.what;
        EXPECT_NEAR(Y0, numpy.Y0, 1e-9) << c.what;
        EXPECT_NEAR(X0, numpy.X0, 1e-9) << c.what;
        EXPECT_NEAR(a, numpy.a, 1e-9) << c.what;
        EXPECT_NEAR(b, numpy.b, 1e-9) << c.what;
        // The swing's sign is the case's: the fit did not take the axes the other way round.
        EXPECT_EQ(b > 0, c.model.b > 0) << c.what;
        for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
            double oy = 0, ox = 0, ny = 0, nx = 0, ry = 0, rx = 0;
            // The function also returns the pair's four coordinates. Just the two residuals are
            // compared, y first as in the reference.
            helmertCalcResidual(transform, i, oy, ox, ny, nx, ry, rx);
            EXPECT_NEAR(ry, numpy.residuals[i][0], 1e-9) << c.what << " pair " << i;
            EXPECT_NEAR(rx, numpy.residuals[i][1], 1e-9) << c.what << " pair " << i;
        }
        helmertFreeTransform(transform);
    }
}

TEST_F(HelmertFit, TheCommandListsTheFitAndKeepsItsParametersWhenAsked) {
    const FitCase& c = kFitCases[1];
    const std::vector<HelmertPair> pairs = StorePairs(c.model, c.points);
    const HelmertReference numpy = NumpyFit(pairs);
    // Set before the command runs, so that the swing is listed with colons.
    coreSetDefault("Terrain", "DMSSeparator", ":");
    // The answers must stand in the order in which the command opens its windows. One too many or
    // too few would shift all the later ones to the wrong window. IDNO to the own parameters is
    // what leads to "Common Points".
    uiQueueAnswer(IDOK);  // the print manager of the output window
    uiQueueAnswer(IDNO);  // "Use own transformation parameters"
    uiQueueAnswer(IDOK, AddingPairs(pairs));
    uiQueueAnswer(IDOK);      // "Scale & Swing"
    uiQueueAnswer(IDYES);     // "Save transformation parameters"
    uiQueueAnswer(IDOK);      // the point filter
    uiQueueAnswer(IDCANCEL);  // no file: the command ends after the listing
    surveyTransformGroup();

    std::vector<std::string> expected = {"  Common Points :-", ""};
    const std::vector<std::string> listed = LinesFrom("  Common Points :-");
    // Four heading lines, the pairs and five closing lines make 13 for this case. The check stops
    // the test before the indexing below could run past the end.
    ASSERT_GE(listed.size(), 4 + pairs.size() + 5) << ::testing::PrintToString(ReportLines());
    char line[160];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const HelmertPair& p = pairs[i];
        std::snprintf(line, sizeof line, "  %-16s %11.3lf%13.3lf %11.3lf%13.3lf%8.3lf%8.3lf", p.oldName.c_str(), p.y,
                      p.x, p.Y, p.X, numpy.residuals[i][0], numpy.residuals[i][1]);
        EXPECT_EQ(listed[4 + i], line);
    }
    const auto after = listed.begin() + 4 + static_cast<long>(pairs.size());
    std::snprintf(line, sizeof line, "  Scale factor   %10.6lf", std::hypot(numpy.a, numpy.b));
    // The angle is rounded to whole seconds before it is split, so seconds can't come out as 60.
    // The model's own swing is 135672 seconds: 37 degrees, 2472 left, hence 41 minutes and 12
    // seconds.
    const long seconds = std::lround(std::fabs(std::atan2(numpy.b, numpy.a)) * 180 / std::numbers::pi * 3600);
    char swing[64];
    // The minus is written into the format because this case swings anticlockwise and the angle
    // above was made positive.
    std::snprintf(swing, sizeof swing, "  Swing (d.mmss) -%3ld:%02ld:%02ld", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    EXPECT_EQ(std::vector<std::string>(after, after + 5),
              (std::vector<std::string>{"", "  Common points           4", line, swing, ""}));
    const std::vector<std::string> shifts = LinesFrom("  Origin shifts");
    ASSERT_GE(shifts.size(), 5u);
    std::snprintf(line, sizeof line, "           From  %11.3lf%13.3lf", numpy.y0, numpy.x0);
    EXPECT_EQ(shifts[1], line);
    std::snprintf(line, sizeof line, "           To    %11.3lf%13.3lf", numpy.Y0, numpy.X0);
    EXPECT_EQ(shifts[2], line);
    std::snprintf(line, sizeof line, "                %12.10lf %12.10lf", numpy.a, numpy.b);
    EXPECT_EQ(shifts[4], line);

    // Kept as listed, to the places the settings hold.
    const HelmertParameters kept = surveyReadHelmertParameters();
    // Each tolerance is half of the last stored place: 5e-7 for the six places of the origins and
    // 5e-11 for the ten of the constants.
    EXPECT_NEAR(kept.sourceY, numpy.y0, 5e-7);
    EXPECT_NEAR(kept.sourceX, numpy.x0, 5e-7);
    EXPECT_NEAR(kept.targetY, numpy.Y0, 5e-7);
    EXPECT_NEAR(kept.targetX, numpy.X0, 5e-7);
    EXPECT_NEAR(kept.a, numpy.a, 5e-11);
    EXPECT_NEAR(kept.b, numpy.b, 5e-11);
}

TEST_F(HelmertFit, TheSwingIsListedWithItsSign) {
    coreSetDefault("Terrain", "DMSSeparator", ":");
    // The listing is called directly below and not through surveyTransformGroup, so the command's
    // initialisation is called here by hand.
    surveyInitTransformCommand();
    // With -0:00:20 the degrees are zero, so the sign can't be taken from them. The last case,
    // 179:59:59.7, must carry through minutes and degrees to 180:00:00 and not show 60 seconds.
    const struct {
        double swing;
        const char* listed;
    } cases[] = {
        {-HelmertRadians(1, 30, 0), "  Swing (d.mmss) -  1:30:00"},
        {HelmertRadians(1, 30, 0), "  Swing (d.mmss)    1:30:00"},
        {-HelmertRadians(0, 0, 20), "  Swing (d.mmss) -  0:00:20"},
        {HelmertRadians(179, 59, 59.7), "  Swing (d.mmss)  180:00:00"},
    };
    // The three points don't lie on a line, and their new positions come from the model without
    // disturbance. The fitted swing is therefore the case's own, up to rounding.
    const double olds[3][2] = {{1000, 2000}, {1500, 2100}, {1200, 2900}};
    for (const auto& c : cases) {
        const HelmertModel model = HelmertModel::Of(1.0002, c.swing, 1200, 2300, 5000, -7000);
        void* transform = nullptr;
        ASSERT_EQ(helmertInitTransform(&transform), 1);
        for (const auto& old : olds) {
            double Y = 0, X = 0;
            model.Move(old[0], old[1], Y, X);
            helmertAddCommonPoint(transform, old[0], old[1], Y, X, 1);
        }
        // The report is emptied so that the swing line found below belongs to this case and not to
        // an earlier one.
        m_report.Clear();
        uiQueueAnswer(IDNO);  // "Save transformation parameters"
        surveyHelmertListParameters(transform, nullptr, false);
        const std::vector<std::string> lines = LinesFrom("  Swing (d.mmss)");
        ASSERT_FALSE(lines.empty()) << c.listed;
        EXPECT_EQ(lines[0], c.listed);
        helmertFreeTransform(transform);
    }
}

}  // namespace
