// TRANSFORM on a real window: a drawing of every kind moved by a similarity
// fitted to typed point pairs, checked against the same similarity computed
// here directly; the ways the command ends early; and the element walk that
// VLKTRANSFORM shares, with a map that refuses chosen points.
#include "cad/window/drawing_transform.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/macro/verb_dispatcher.h"
#include "command_click_test.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"

namespace {

// New = scale · (x cos φ + y sin φ, y cos φ − x sin φ) + shift: a turn of φ
// clockwise, as the fitted swing φ describes it.
struct Similarity {
    // The turn and the scale act about the origin and the shift is added last, so (0, 0) lands
    // exactly on (shiftX, shiftY). The swing is in whole degrees with decimals, whereas text
    // angles are held in tenths of a degree.
    double scale, swingDegrees, shiftX, shiftY;
    // The old point comes in by value and the new one goes out by reference. With kMove the point
    // (100, 0) gives X = 1000 + 1.5 · 97.690 = 1146.534 and Y = −500 − 1.5 · 21.371 = −532.057: a
    // positive swing takes the x axis downwards.
    void Apply(double x, double y, double& X, double& Y) const {
        const double c = std::cos(swingDegrees * std::numbers::pi / 180),
                     s = std::sin(swingDegrees * std::numbers::pi / 180);
        X = shiftX + scale * (x * c + y * s);
        Y = shiftY + scale * (y * c - x * s);
    }
};

class DrawingTransformTest : public CommandClickTest {
public:
    // The typed answers: mode, yes, then each old point and its new point.
    std::string Answers(const char* mode, const Similarity& t,
                        const std::vector<std::pair<double, double>>& olds) {
        std::string typed = std::string(mode) + " Y";
        for (auto [x, y] : olds) {
            double X = 0, Y = 0;
            t.Apply(x, y, X, Y);
            char pair[160];
            // Twelve decimals keep the rounding of the typed points far below the 1e-6 that the
            // moved drawing is checked to. With three decimals the fit itself would drift, as the
            // stored pairs further down show.
            std::snprintf(pair, sizeof pair, " [%.12f,%.12f] [%.12f,%.12f]", x, y, X, Y);
            typed += pair;
        }
        return typed;
    }
    int Transform(const std::string& typed) {
        // The feeder is given no clicks, so points can come from the typed string alone. A string
        // with too few points therefore ends the point entry early, which the early-end cases rely
        // on.
        ClickFeeder feed(Window(), {});
        return Window().Engine().Commands().InvokeVerb("TRANSFORM", typed.c_str(), false);
    }
    // The header call names the kind (3 is a line) and carries the mark, the geometry follows, and
    // gsAddPrim stores the two together, so the order matters. A mark of 1 makes the line one of
    // the elements that mode "S" picks.
    void Line(double x1, double y1, double x2, double y2, short mark = 0) {
        Window().gsSetPrimHeader(3, 0, mark, 0, 1, 0, 0, 0, 0);
        Window().gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(Window().gsAddPrim(), 0);
    }
    // Every point of the drawing's elements, in walk order, by kind.
    std::vector<std::pair<double, double>> Points() {
        CCadWindow& w = Window();
        std::vector<std::pair<double, double>> points;
        const long list = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
        // The walk ends at the first code that is not positive. The getters below take no handle:
        // they read the element this call has just stepped to, so each must run before the next
        // step.
        for (int type; (type = w.gsGetNextPrim(list)) > 0;) {
            // The coordinates lie as x, y, x, y and n says how many points to copy out at the end
            // of the round. A kind not listed below leaves n at 0 and adds nothing, which is why
            // an object's own insertion point is read by ObjectValues instead.
            double p[8] = {};
            int n = 0;
            short s[8] = {};
            float f[3] = {};
            long l = 0;
            char text[4100] = {};
            if (type == 3)
                w.gsGetLine(p[0], p[1], p[2], p[3]), n = 2;
            else if (type == 4)
                w.gsGetArc(p[0], p[1], p[2], p[3], p[4], p[5], s[0], f[0], f[1]), n = 3;
            else if (type == 6)
                w.gsGetText(p[0], p[1], text, sizeof text), n = 1;
            else if (type == 7)
                w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], s[0], s[1], s[2], s[3], s[4], s[5], text),
                    n = 3;
            else if (type == 12)
                w.gsGetDataItem(p[0], p[1], s[0], s[1], l, text), n = 1;
            else if (type == 36) {
                short spline = 0, closed = 0, count = 0;
                long first = 0, second = 0;
                double carried = 0;
                // A polyline has no fixed number of points: the header supplies the count, and the
                // vertices go straight into the result while n stays 0, so the common copy below
                // adds nothing twice.
                w.gsGetPolylineheader(spline, closed, first, second, f[0], carried, count);
                for (short i = 0; i < count; ++i) {
                    w.gsGetPolyvertex(i, p[0], p[1], f[0], f[1], f[2], s[0]);
                    points.emplace_back(p[0], p[1]);
                }
            }
            for (int i = 0; i < n; ++i)
                points.emplace_back(p[2 * i], p[2 * i + 1]);
        }
        w.gsFreeListHandle(list);
        return points;
    }
    // The drawing's one text angle (tenths of a degree).
    short TextAngle() {
        CCadWindow& w = Window();
        // Stays −1 if the drawing holds no text; with several texts the last one walked would win,
        // so the helper suits a drawing with a single text.
        short angle = -1;
        const long list = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = w.gsGetNextPrim(list)) > 0;) {
            if (type != 6)
                continue;
            char face[64] = {};
            long pen = 0;
            float height = 0, width = 0, spacing = 0;
            short justification = 0, style = 0, charset = 0;
            w.gsGetFont(face, pen, height, width, angle, justification, spacing, style, charset);
        }
        w.gsFreeListHandle(list);
        return angle;
    }
    // The one object's insertion point, angle and scales.
    void ObjectValues(double& x, double& y, float& angle, float& sx, float& sy) {
        CCadWindow& w = Window();
        // The first argument 2 makes the walk deliver objects, where 0 above delivers the elements
        // within them. The next code has to be 2 before gsGetObject can read anything meaningful.
        const long list = w.gsGetListHandle(2, -1, 0, 0, 0, 0, 0, 0, 0);
        ASSERT_EQ(w.gsGetNextPrim(list), 2);
        char parent[32] = {}, name[32] = {};
        short group = 0, state = 0, mark = 0, layer = 0;
        long hatch = 0;
        // gsGetObject hands back the two scales before the angle, the reverse of this helper's own
        // parameter order.
        w.gsGetObject(parent, name, group, x, y, sx, sy, angle, state, mark, layer, hatch);
        w.gsFreeListHandle(list);
    }
    int MessageBoxes() {
        int n = 0;
        // Dialogs leave records too, so the kind has to be compared; the size of the record list
        // alone would count the parameters dialog as a message box.
        for (const ModalRecord& r : uiModalRecords())
            n += r.kind == "MessageBox";
        return n;
    }

    // The swing is chosen to have a fraction of a tenth: 12.34° is 123.4 tenths, so rounding and
    // truncation of a text's angle can be told from exact turning.
    const Similarity kMove{1.5, 12.34, 1000, -500};
    // The corners of a square, whose mean is (50, 50). That mean is what the parameters box must
    // show as the From values.
    const std::vector<std::pair<double, double>> kPairs{{0, 0}, {100, 0}, {0, 100}, {100, 100}};
};

TEST_F(DrawingTransformTest, EveryPointOfEveryKindLandsWhereTheSimilaritySendsIt) {
    CCadWindow& w = Window();
    w.gsStartPat("PIT");
    Line(10, 20, 30, -40);
    w.gsSetPrimHeader(4, 0, 0, 0, 1, 0, 0, 0, 0);
    w.gsSetArc(10, 0, 10, 5, 10, 10, 0, 1, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetFont("Arial", 7, 2.5f, 0, 300, 1, 1, 0, 0, 0);
    w.gsSetText(3, 4, "MH 12");
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetPrimHeader(36, 0, 0, 0, 5, 1, 0, 0, 0);
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    // Only the first entry names std::pair; the bare braces after it take their type from that
    // one.
    for (auto [x, y] : {std::pair{-7.5, 2.0}, {60.0, 8.0}, {-20.0, 44.25}})
        ASSERT_EQ(w.gsSetPolyvertex(x, y, 0, 0, 0, 0), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetDataItem(7, 8, 1, 0, 42, "pipe 300");
    ASSERT_EQ(w.gsAddPrim(), 0);
    ASSERT_EQ(w.gsSetDim(0, 0, 100, 0, 50, 20, 0, 0, 0, 0, 0, 0, "100.00"), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    double ox = 0, oy = 0, nx = 0, ny = 0;
    float angle = 0, sx = 0, sy = 0, nangle = 0, nsx = 0, nsy = 0;
    // Read before the command runs, since the insertion point and the scales are not part of what
    // Points collects.
    ObjectValues(ox, oy, angle, sx, sy);
    const auto before = Points();
    ASSERT_EQ(before.size(), 2u + 3 + 1 + 3 + 1 + 3);

    uiClearAnswers();
    // Answers are used up in the order the boxes appear, so they are queued before the verb runs:
    // yes for the settings box, then OK for the parameters box.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Transform(Answers("A", kMove, kPairs)), 1);

    const auto after = Points();
    ASSERT_EQ(after.size(), before.size());
    // Index i names the same point in both lists only because the walk order survives the command;
    // the size check above guards that.
    for (std::size_t i = 0; i < before.size(); ++i) {
        double X = 0, Y = 0;
        kMove.Apply(before[i].first, before[i].second, X, Y);
        EXPECT_NEAR(after[i].first, X, 1e-6) << "point " << i;
        EXPECT_NEAR(after[i].second, Y, 1e-6) << "point " << i;
    }
    // 300 minus 123: the correction truncates 123.4.
    EXPECT_EQ(TextAngle(), 177);
    ObjectValues(nx, ny, nangle, nsx, nsy);
    double X = 0, Y = 0;
    kMove.Apply(ox, oy, X, Y);
    EXPECT_NEAR(nx, X, 1e-6);
    EXPECT_NEAR(ny, Y, 1e-6);
    // Only the insertion point follows the similarity. The turn and the scale go into the
    // elements, so the object's own angle and scales must come back exactly equal, without a
    // tolerance.
    EXPECT_EQ(nangle, angle);
    EXPECT_EQ(nsx, sx);
    EXPECT_EQ(nsy, sy);

    const std::vector<ModalRecord>& boxes = uiModalRecords();
    ASSERT_EQ(MessageBoxes(), 2);
    EXPECT_EQ(boxes[0].caption, "Settings");
    // The fit has to recover the scale, shown as Distance, and the swing from the four pairs; to
    // six decimals they equal the values kMove was built with.
    EXPECT_NE(boxes[0].text.find("Points = 4\nDistance = 1.500000\nSwing = 12.340000\n"), std::string::npos)
        << boxes[0].text;
    EXPECT_EQ(boxes[1].caption, "Transform Parameters");
    // rfind with position 0 can match only at the very start, so the box must begin with these two
    // lines.
    EXPECT_EQ(boxes[1].text.rfind("From Y = 50.000\nFrom X = 50.000\n", 0), 0u) << boxes[1].text;
    // The indicated pairs are kept for the parameters dialog.
    char stored[128] = {};
    // Rows count from 1, so Coord2 is the second pair, (100, 0). It is stored as old x, old y, new
    // x, new y with three decimals: 100.000,0.000,1146.534,-532.057.
    GetPrivateProfileString("Transform", "Coord2", "", stored, sizeof stored,
                            GetAllPaths()->cadIniPath.c_str());
    double X2 = 0, Y2 = 0;
    kMove.Apply(100, 0, X2, Y2);
    char expected[128];
    std::snprintf(expected, sizeof expected, "100.000,0.000,%.3f,%.3f", X2, Y2);
    EXPECT_STREQ(stored, expected);
}

TEST_F(DrawingTransformTest, OnlyTheChosenElementsMove) {
    // "S" takes the marked line alone, while "x" and "!" behave like all.
    struct Case {
        const char* mode;
        bool firstMoves, secondMoves;
    } cases[] = {{"S", false, true}, {"x", true, true}, {"!", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Dropping the window gives each case a drawing of its own; without it the lines would
        // pile up and the count of four points would fail from the second case on.
        m_window.reset();
        UnitView();
        uiClearAnswers();
        Line(1, 2, 3, 4);
        Line(5, 6, 7, 8, 1);
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK);
        Transform(Answers(c.mode, kMove, kPairs));
        const auto after = Points();
        ASSERT_EQ(after.size(), 4u);
        double X = 0, Y = 0;
        kMove.Apply(1, 2, X, Y);
        // Two lines of two points each put the first line at indices 0 and 1 and the second at 2
        // and 3. Comparing X alone is enough, as the move carries it by about 1000: 1 becomes
        // about 1002.1, which an unmoved line cannot match.
        EXPECT_EQ(std::abs(after[0].first - X) < 1e-6, c.firstMoves);
        kMove.Apply(5, 6, X, Y);
        EXPECT_EQ(std::abs(after[2].first - X) < 1e-6, c.secondMoves);
    }
}

TEST_F(DrawingTransformTest, AnEarlyEndLeavesTheDrawingAsItWas) {
    // pairs is the number of complete old and new pairs typed; with one pair the entry breaks off
    // at the second old point. boxes is how many message boxes may appear before the command ends.
    struct Case {
        const char* what;
        int pairs;
        int settingsAnswer;  // 0: no box expected
        int boxes;
    } cases[] = {
        {"first old point cancelled", 0, 0, 0},
        {"second old point cancelled", 1, 0, 0},
        {"settings refused", 4, IDNO, 1},
        // Two pairs are let through but fit no transformation: the walk stops at once.
        {"two pairs", 2, IDYES, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.reset();
        UnitView();
        uiClearAnswers();
        Line(1, 2, 3, 4);
        const auto before = Points();
        if (c.settingsAnswer != 0)
            uiQueueAnswer(c.settingsAnswer);
        // Queued in all cases, even where no second box comes. An answer left over is dropped by
        // uiClearAnswers at the start of the next round.
        uiQueueAnswer(IDOK);
        std::vector<std::pair<double, double>> pairs(kPairs.begin(), kPairs.begin() + c.pairs);
        Transform(Answers("A", kMove, pairs));
        // Compared exactly: a point that was moved and moved back could differ in its last digits,
        // an untouched one cannot.
        EXPECT_EQ(Points(), before);
        EXPECT_EQ(MessageBoxes(), c.boxes);
    }
}

TEST_F(DrawingTransformTest, NoCurrentWindowDoesNothing) {
    Window();
    // The engine passed below stays valid; it is the missing current view that makes the command
    // return 0.
    cadSetCurrentView(nullptr);
    EXPECT_EQ(cadTransformByCommonPoints(Window().Engine(), 0), 0);
}

// Answering no to indicating points fits the pairs the parameters dialog
// keeps, rows after a gap included; cancelling the dialog ends quietly.
TEST_F(DrawingTransformTest, StoredPairsFromTheParametersDialogMoveTheDrawing) {
    const std::string ini = GetAllPaths()->cadIniPath;
    // A null key removes the whole section, so rows left by an earlier command cannot join the
    // fit.
    WritePrivateProfileString("Transform", nullptr, nullptr, ini.c_str());
    // The gaps at 3 to 4 and 6 to 8 matter: a reader that stopped at the first missing row would
    // find two pairs, too few for a fit.
    const int rows[] = {1, 2, 5, 9};
    for (std::size_t i = 0; i < kPairs.size(); ++i) {
        double X = 0, Y = 0;
        kMove.Apply(kPairs[i].first, kPairs[i].second, X, Y);
        char key[16], value[128];
        std::snprintf(key, sizeof key, "Coord%d", rows[i]);
        std::snprintf(value, sizeof value, "%.3f,%.3f,%.3f,%.3f", kPairs[i].first, kPairs[i].second, X, Y);
        WritePrivateProfileString("Transform", key, value, ini.c_str());
    }
    Line(10, 20, 30, 40);
    const auto before = Points();

    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);  // the dialog
    // The N declines to indicate points, which leads to the dialog. Cancelling it still returns 1,
    // so success must be judged by the points and the boxes, not by the result.
    EXPECT_EQ(Transform("A N"), 1);
    EXPECT_EQ(Points(), before);
    EXPECT_EQ(MessageBoxes(), 0);

    uiClearAnswers();
    uiQueueAnswer(IDOK);   // the dialog
    uiQueueAnswer(IDYES);  // the settings
    uiQueueAnswer(IDOK);   // the parameters
    EXPECT_EQ(Transform("A N"), 1);
    ASSERT_EQ(MessageBoxes(), 2);
    // Record 0 is the dialog, so the settings box is record 1, although MessageBoxes counts just
    // the two boxes.
    EXPECT_NE(uiModalRecords()[1].text.find("Points = 4\n"), std::string::npos);
    const auto after = Points();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        double X = 0, Y = 0;
        kMove.Apply(before[i].first, before[i].second, X, Y);
        // The stored pairs are rounded to three decimals, up to 0.0005 off in each coordinate, so
        // the fitted similarity is slightly off too and 1e-6 would be too strict here.
        EXPECT_NEAR(after[i].first, X, 0.01) << i;
        EXPECT_NEAR(after[i].second, Y, 0.01) << i;
    }
}

// The walk of VLKTRANSFORM: an element with a refused point stays whole and
// is counted by kind, and the walk goes on.
TEST_F(DrawingTransformTest, RefusedPointsLeaveTheirElementsAndAreCounted) {
    CCadWindow& w = Window();
    Line(1, 1, 2, 2);
    Line(99, 0, 3, 3);  // refused
    w.gsSetPrimHeader(36, 0, 0, 0, 5, 1, 0, 0, 0);
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    // The refused vertex stands third on purpose: two good ones are mapped before it, and they
    // must not stay shifted when the polyline is given up.
    for (auto [x, y] : {std::pair{4.0, 4.0}, {5.0, 5.0}, {99.0, 1.0}, {6.0, 6.0}})
        ASSERT_EQ(w.gsSetPolyvertex(x, y, 0, 0, 0, 0), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Line(7, 7, 8, 8);
    const auto before = Points();
    int failures[kTransformKindCount] = {};
    // A map reports a refusal by returning false and leaves x and y alone in that case; otherwise
    // it changes them in place.
    const tPointMap shift = [](double& x, double& y) {
        if (x == 99)
            return false;
        x += 10, y += 10;
        return true;
    };
    // Refusals do not make the walk fail: it still returns true, and the counts in failures are
    // the only sign of them.
    EXPECT_TRUE(cadTransformElements(w, 0, shift, 0, false, failures));
    const auto after = Points();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The points run 0–1 first line, 2–3 refused line, 4–7 polyline, 8–9 last line. Point 3
        // would be accepted by itself but stays with its line, and points 8 and 9 show that the
        // walk went on.
        const bool kept = i >= 2 && i < 8;  // the refused line and the whole polyline
        EXPECT_EQ(after[i].first, before[i].first + (kept ? 0 : 10)) << i;
    }
    EXPECT_EQ(failures[1], 1);
    EXPECT_EQ(failures[10], 1);
    EXPECT_EQ(cadTransformFailureReport(failures),
              "Certain entities could not be transformed.\nLines(1) Polylines(1) ");
}

class ProjectionTransformTest : public DrawingTransformTest {
public:
    int Run(const char* typed) {
        ClickFeeder feed(Window(), {});
        return Window().Engine().Commands().InvokeVerb("VLKTRANSFORM", typed, false);
    }
    int StoredLo() {
        // The key's absence is reported by the default −1; the cast turns the unsigned result of
        // the profile call back into that value.
        return static_cast<int>(
            GetPrivateProfileInt("Transform", "UseLO", -1, GetAllPaths()->cadIniPath.c_str()));
    }
};

TEST_F(ProjectionTransformTest, PointsGoToTheNewCentralMeridianAfterEvenAndNegativeAnswers) {
    Line(20000, 3700000, 25000, 3710000);
    Window().gsSetPrimHeader(36, 0, 0, 0, 5, 1, 0, 0, 0);
    Window().gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    for (auto [y, x] : {std::pair{21000.0, 3701000.0}, {-3000.0, 3705000.0}})
        ASSERT_EQ(Window().gsSetPolyvertex(y, x, 0, 0, 0, 0), 0);
    ASSERT_EQ(Window().gsAddPrim(), 0);
    const auto before = Points();
    uiClearAnswers();
    // 0, −3 and 20 are turned down one after the other and asked again; 21 is the first answer
    // accepted.
    EXPECT_EQ(Run("A 0 -3 20 21"), 1);
    EXPECT_EQ(StoredLo(), 21);
    const auto after = Points();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        double latitude = 0, longitude = 0, y = 0, x = 0;
        // The expected point goes back to latitude and longitude on meridian 19, where the drawing
        // lies, and out again on 21. The first coordinate is the one across the meridian, the
        // second the one along it.
        projLOToLatLong(before[i].first, before[i].second, 19, latitude, longitude);
        projLatLongToLO(latitude, longitude, 21, y, x);
        EXPECT_NEAR(after[i].first, y, 1e-6) << i;
        EXPECT_NEAR(after[i].second, x, 1e-6) << i;
        // Guards against a command that does nothing: the change of meridian has to shift the
        // first coordinate by more than 1000.
        EXPECT_GT(std::abs(after[i].first - before[i].first), 1000) << i;
    }
    EXPECT_EQ(MessageBoxes(), 0);
}

TEST_F(ProjectionTransformTest, NoAcceptableLoLeavesTheDrawingAndTheStoredLo) {
    Line(20000, 3700000, 25000, 3710000);
    const auto before = Points();
    // The answers run out before an acceptable one. The verb returns 1 all the same, so the
    // unchanged points and the absent key are what tell this from a real run.
    EXPECT_EQ(Run("A 0 -3 20"), 1);
    EXPECT_EQ(Points(), before);
    EXPECT_EQ(StoredLo(), -1);
}

TEST_F(ProjectionTransformTest, AnAreaTheProjectionCannotTakeChangesNothingAndSaysNothing) {
    Line(20000, 3700000, 25000, 3710000);
    // The first line could be projected by itself; this far point makes the whole area
    // unacceptable, and neither line may move.
    Line(1e12, 1e12, 0, 0);
    const auto before = Points();
    uiClearAnswers();
    EXPECT_EQ(cadTransformByProjection(Window().Engine(), 0, 21), 0);
    EXPECT_EQ(Points(), before);
    EXPECT_EQ(MessageBoxes(), 0);
}

TEST(DrawingTransformReport, NamesEachFailedKindInTableOrder) {
    int failures[kTransformKindCount] = {};
    EXPECT_EQ(cadTransformFailureReport(failures), "");
    // Filled in the opposite order to the one expected, so the report must follow the index. With
    // all counts at zero it is empty, without even its heading.
    failures[3] = 2;
    failures[1] = 1;
    EXPECT_EQ(cadTransformFailureReport(failures),
              "Certain entities could not be transformed.\nLines(1) Text(2) ");
}

TEST(DrawingTransformMode, FirstLetterOfTheAnswer) {
    // Case is ignored and letters after the first do not count. An unknown letter or an empty
    // answer falls back to 0, all elements.
    const std::pair<const char*, int> cases[] = {{"All", 0}, {"v", 1}, {"Visible", 1}, {"s", 2},
                                                 {"S", 2},   {"x", 0}, {"", 0}};
    for (auto [answer, mode] : cases)
        EXPECT_EQ(cadTransformSelectionMode(answer), mode) << answer;
}

}  // namespace
