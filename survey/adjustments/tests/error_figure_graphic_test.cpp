// The graphical error figure run whole: the view's scale from the spread,
// the pick, the right button, the end and the book's closing fed to the CAD
// window's input hook while the command waits; and the clipping of a line
// to the view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "error_figure_fixture.h"
#include "platform/ui/dialog.h"
#include "survey/adjustments/error_figure.h"
#include "survey/adjustments/error_figure_graphic.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr UINT kFigureInput = WM_USER + 31;

// Once the figure waits for its pick, feeds its hook an input code as the
// CAD window does when the user clicks, or closes the book (kCloseBook);
// until then the message waits again, past the dialogs before the figure.
constexpr short kCloseBook = -1;
constexpr short kNewBook = -2;

class tFigureInput : public CDialog {
public:
    tFigureInput() : CDialog(Template()) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kFigureInput)
            return CDialog::WindowProc(message, wParam, lParam);
        const short code = static_cast<short>(wParam);
        CCadWindow* cad = surveyState().cad;
        if (!errorFigureState().active || cad == nullptr || !cad->GetFunctionActive())
            Post(code);
        else if (code == kCloseBook)
            surveyErrorFigureBook().Window()->SendMessage(WM_CLOSE);
        else if (code == kNewBook)
            surveyNewErrorFigure();
        else
            surveyErrorFigureHook(cad, code, y, x);
        return 0;
    }
    void Post(short code) { ::PostMessage(GetSafeHwnd(), kFigureInput, code, 0); }
    double y = 0, x = 0;

private:
    static const DlgTemplate& Template() {
        static const DlgTemplate table{
            2403, "Figure input", {{-1, DlgKind::Static, "Waiting", nullptr, 7, 7, 60, 8}}, 80, 30};
        return table;
    }
};

class ErrorFigureGraphicTest : public ErrorFigureTest {
protected:
    void SetUp() override {
        ErrorFigureTest::SetUp();
        ASSERT_TRUE(m_input.Create(&Frame()));
    }
    void TearDown() override {
        m_input.DestroyWindow();
        ErrorFigureTest::TearDown();
    }
    // Three known stations around the station, stored where the
    // observations put it, and the station observed from them.
    void Store() {
        AddPoint("A", a.y, a.x);
        AddPoint("B", b.y, b.x);
        AddPoint("C", c.y, c.x);
        m_station = AddPoint("P", p.y, p.x, 4.25);
    }
    std::vector<std::string> Book(double distanceError) const {
        return {"{,P",
                Direction("P", "A", Bearing(p, a) - 0.9),
                Direction("P", "B", Bearing(p, b) - 0.9),
                Direction("B", "P", Bearing(b, p)),
                Length("C", "P", Distance(c, p) + distanceError)};
    }
    SURVCOORD Stored() const {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, m_station));
        return rec;
    }
    bool Listed() const {
        for (const std::string& line : ReportLines())
            if (line == "  Error Figure Reduction")
                return true;
        return false;
    }

    const Spot a{5320.0, 1740.0}, b{4655.0, 1905.5}, c{5105.5, 1180.0};
    const Spot p{5001.2, 1502.7};
    unsigned m_station = 0;
    tFigureInput m_input;
};

TEST_F(ErrorFigureGraphicTest, TheViewIsScaledToTheSpread) {
    struct Case {
        double spread, half, tick, length;
    };
    Store();
    for (const Case& s : {Case{0.25, 0.4, 0.04, 0.4}, Case{1.33, 2.4, 0.24, 2.0}, Case{0.01, 0.1, 0.01, 0.1}}) {
        SCOPED_TRACE(s.spread);
        LoadFigure(Book(s.spread));
        m_input.Post(kCodeRightDown);
        surveyErrorFigure();
        const ErrorFigureState& figure = errorFigureState();
        EXPECT_NEAR(figure.spread, s.half, 1e-9);
        EXPECT_NEAR(figure.tick, s.tick, 1e-9);
        EXPECT_NEAR(figure.scaleLength, s.length, 1e-9);
        RRect view;
        dbfGetViewRect(view);
        EXPECT_LE(view.minY, p.y - s.half + 1e-6);
        EXPECT_GE(view.maxY, p.y + s.half - 1e-6);
        EXPECT_NEAR((view.minX + view.maxX) / 2, p.x, 1e-6);
        EXPECT_LT(view.SizeX(), 2 * s.half * 1.5);
        EXPECT_FALSE(figure.active);
        EXPECT_FALSE(Listed());
    }
}

TEST_F(ErrorFigureGraphicTest, APickIsListedAndStoredOnYes) {
    Store();
    LoadFigure(Book(0.25));
    m_input.y = p.y + 0.031;
    m_input.x = p.x - 0.017;
    m_input.Post(kCodePoint);
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDYES);  // "Save new coordinates"
    surveyErrorFigure();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save new coordinates"});
    EXPECT_TRUE(Listed());
    const SURVCOORD fixed = Stored();
    EXPECT_DOUBLE_EQ(fixed.y, p.y + 0.031);
    EXPECT_DOUBLE_EQ(fixed.x, p.x - 0.017);
    EXPECT_EQ(fixed.z, 4.25);
    EXPECT_FALSE(errorFigureState().active);
    // The distance listed against the picked position.
    const double picked = Distance(c, {p.y + 0.031, p.x - 0.017});
    bool found = false;
    for (const std::string& line : ReportLines()) {
        double observed = 0, computed = 0, difference = 0;
        if (line.rfind("  C                P ", 0) == 0 &&
            std::sscanf(line.c_str(), " %*s %*s %lf %lf %lf", &observed, &computed, &difference) == 3) {
            found = true;
            EXPECT_NEAR(computed, picked, 0.0005);
        }
    }
    EXPECT_TRUE(found);
}

// The right button, the function ended before a pick, the book closed and a
// new book started during the pick each end the figure with nothing listed
// or stored.
TEST_F(ErrorFigureGraphicTest, AFigureEndedWithoutAPickIsCancelled) {
    Store();
    for (const char* how : {"right button", "ended", "new book", "book closed"}) {
        SCOPED_TRACE(how);
        LoadFigure(Book(0.25));
        m_report.Clear();
        m_input.y = p.y + 0.1;
        m_input.x = p.x;
        if (std::string(how) == "right button")
            m_input.Post(kCodeRightDown);
        else if (std::string(how) == "ended")
            m_input.Post(kCodeEnd);
        else if (std::string(how) == "new book")
            m_input.Post(kNewBook);
        else
            m_input.Post(kCloseBook);
        surveyErrorFigure();
        // A new book empties the figure's state with its own.
        if (std::string(how) != "new book") {
            EXPECT_TRUE(errorFigureState().cancelled);
        }
        EXPECT_FALSE(errorFigureState().active);
        EXPECT_FALSE(Listed());
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Stored().y, p.y);
        EXPECT_FALSE(Cad().GetFunctionActive());
    }
    EXPECT_EQ(surveyErrorFigureBook().Window(), nullptr);
}

TEST(ErrorFigureClipRay, TheLineEndsWhereItLeavesTheView) {
    const RRect view{110.0, 100.0, 200.0, 230.0};  // maxY, minY, minX, maxX
    struct Case {
        const char* what;
        double y1, x1, y2, x2;
        double fy, fx, by, bx;
    };
    const std::vector<Case> cases = {
        {"north-east through the top", 104, 210, 106, 212, 110, 216, 100, 206},
        {"north-east through the right edge past the top", 105, 228, 106, 229, 107, 230, 100, 223},
        {"south-east", 105, 215, 106, 213, 110, 205, 100, 225},
        {"south-west", 105, 215, 104, 213, 100, 205, 110, 225},
        {"north-west", 105, 215, 104, 217, 100, 225, 110, 205},
        {"due north", 103, 215, 103, 216, 103, 230, 103, 200},
        {"due east", 101, 215, 102, 215, 110, 215, 100, 215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double fy = 0, fx = 0, by = 0, bx = 0;
        surveyErrorFigureClipRay(view, c.y1, c.x1, c.y2, c.x2, fy, fx, by, bx);
        EXPECT_NEAR(fy, c.fy, 1e-9);
        EXPECT_NEAR(fx, c.fx, 1e-9);
        EXPECT_NEAR(by, c.by, 1e-9);
        EXPECT_NEAR(bx, c.bx, 1e-9);
    }
    // A line along two edges leaves through the other two, also where the
    // view holds the origin.
    const RRect origin{10.0, -10.0, -20.0, 20.0};
    double fy = 0, fx = 0, by = 0, bx = 0;
    surveyErrorFigureClipRay(origin, 3, 5, 3, 6, fy, fx, by, bx);
    EXPECT_EQ(std::vector<double>({fy, fx, by, bx}), std::vector<double>({3, 20, 3, -20}));
    surveyErrorFigureClipRay(origin, 3, 5, 4, 5, fy, fx, by, bx);
    EXPECT_EQ(std::vector<double>({fy, fx, by, bx}), std::vector<double>({10, 5, -10, 5}));
}

}  // namespace
