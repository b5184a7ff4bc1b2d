// The template editor's view page on a sheet of its own: the design section
// built from the record (single and dual), what the preview draws (centre
// line, template, pivots, kerbs from a real kerb library, ground, layers),
// the ground digitised and ended by a right click, the test with its
// batters and its cut or fill lines, and the spin.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/road/kerb_group.h"
#include "database/strings/section_points.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "script_output.h"
#include "shell/module_values.h"
#include "templates/template_view_page.h"
#include "templates/template_wnd.h"
#include "vazuv_fixture.h"

namespace template_view_page_test {

using P = CTemplateViewPage;

struct Segment {
    COLORREF colour;
    int x1, y1, x2, y2;
};

// The lines of a recorded drawing with the colour of the pen each was drawn in.
std::vector<Segment> Segments(const std::vector<std::string>& calls) {
    std::vector<Segment> out;
    COLORREF colour = 0;
    int x = 0, y = 0;
    for (const std::string& call : calls) {
        int style = 0, width = 0, a = 0, b = 0;
        unsigned long c = 0;
        if (std::sscanf(call.c_str(), "SelectPen(%d,%d,%lu)", &style, &width, &c) == 3)
            colour = static_cast<COLORREF>(c);
        else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2)
            x = a, y = b;
        else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            out.push_back({colour, x, y, a, b});
            x = a;
            y = b;
        }
    }
    return out;
}

std::vector<Segment> InColour(const std::vector<Segment>& all, COLORREF colour) {
    std::vector<Segment> kept;
    for (const Segment& s : all)
        if (s.colour == colour)
            kept.push_back(s);
    return kept;
}

std::vector<std::string> Texts(const std::vector<std::string>& calls) {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        if (call.rfind("TextOut(", 0) == 0)
            kept.push_back(call);
    return kept;
}

class TemplateViewPageTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        uiClearAnswers();
        m_state = std::make_unique<TemplateEditorState>();
        m_folder = std::filesystem::temp_directory_path() / ("tv_view_page_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        if (m_sheet)
            m_sheet->DestroyWindow();
        m_sheet.reset();
        m_page.reset();
        m_state.reset();
        uiClearAnswers();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        VazuvTest::TearDown();
    }

    TEMPLATE& Tem() { return m_state->tem; }

    // A single template: both sides 3.4 m wide at the crossfalls given.
    void Single(double leftCrossfall = -2.0, double rightCrossfall = -2.0) {
        TEMPLATE& t = Tem();
        t.type = kTemplateSingle;
        t.leftCrossfall = leftCrossfall;
        t.rightCrossfall = rightCrossfall;
        t.leftCentreWidth = 3.4;
        t.rightCentreWidth = 3.4;
        t.leftTestOffset = 1.0;
        t.rightTestOffset = 1.0;
    }
    void Dual() {
        TEMPLATE& t = Tem();
        t.type = kTemplateDual;
        t.leftCrossfall = -2.0;
        t.rightCrossfall = -2.0;
        t.leftCentreWidth = 5.0;
        t.rightCentreWidth = 6.0;
        t.leftPivotToShoulder = 3.0;
        t.rightPivotToShoulder = 4.0;
        t.leftPivotToMedian = 1.0;
        t.rightPivotToMedian = 1.5;
        t.leftTestOffset = 1.0;
        t.rightTestOffset = 1.0;
    }

    P& Open() {
        templateEditorGlobals().present = true;
        m_page = std::make_unique<P>(*m_state);
        m_sheet = std::make_unique<CPropertySheet>("Template Editor", m_frame.get());
        m_sheet->AddPage(m_page.get());
        EXPECT_TRUE(m_sheet->Create(m_frame.get()));
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        EXPECT_NE(m_page->Preview(), nullptr);
        return *m_page;
    }

    // What the preview draws while f runs.
    template <class F>
    std::vector<std::string> Drawn(F f) {
        CTemplateWnd& w = *m_page->Preview();
        RECT client{};
        w.GetClientRect(&client);
        CRecordingDC dc(client.right, client.bottom);
        w.SetDrawingDevice(&dc);
        dc.ClearCalls();
        f();
        w.SetDrawingDevice(nullptr);
        return dc.GetCalls();
    }
    std::vector<std::string> Redrawn() {
        return Drawn([&] { m_page->DrawTemplateView(); });
    }

    COLORREF Pen(int pen) { return Cad().gsGetPenColor(pen); }
    CPoint Pixel(double x, double y) { return m_page->Preview()->WorldToPixel(x, y); }

    bool HasSegment(const std::vector<Segment>& lines, CPoint a, CPoint b) {
        for (const Segment& s : lines)
            if ((s.x1 == a.x && s.y1 == a.y && s.x2 == b.x && s.y2 == b.y) ||
                (s.x1 == b.x && s.y1 == b.y && s.x2 == a.x && s.y2 == a.y))
                return true;
        return false;
    }

    // A click of the preview's left or right button at a world position.
    void Click(double x, double y, bool left = true) {
        const CPoint p = Pixel(x, y);
        if (left)
            m_page->Preview()->OnLButtonDown(0, p);
        else
            m_page->Preview()->OnRButtonDown(0, p);
    }

    void Ground(std::initializer_list<std::pair<double, double>> points) {
        XSECTION& g = m_state->Ground();
        g.count = 0;
        for (const auto& [x, y] : points)
            ASSERT_EQ(dbfAddOffsetElevation(x, y, 0, 0, &g), 1);
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                out.push_back(record.text);
        return out;
    }

    // The shipped kerb library copied aside, as the road's first library.
    void Kerbs() {
        const std::filesystem::path shipped =
            std::filesystem::path(TV_SOURCE_DIR) / "data/Vellmora Software/Examples/Tarnwick Kerbs/BarrierKerbs.krb";
        ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
        const std::filesystem::path copy = m_folder / "BarrierKerbs.krb";
        std::filesystem::copy_file(shipped, copy, std::filesystem::copy_options::overwrite_existing);
        m_state->kerbs.Add(new CKerbGroup(copy.string().c_str(), 100));
    }

    std::unique_ptr<TemplateEditorState> m_state;
    std::unique_ptr<P> m_page;
    std::unique_ptr<CPropertySheet> m_sheet;
    std::filesystem::path m_folder;
};

TEST_F(TemplateViewPageTest, ASingleTemplateHasItsShouldersAt3Point4AndTheCentreAt100) {
    Single();
    P& page = Open();
    const XSECTION& d = m_state->Design();
    ASSERT_EQ(d.count, 3);
    const double expected[3][3] = {{-3.4, 99.932, -100}, {0.0, 100.0, 0}, {3.4, 99.932, 100}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(d.points[i].offset, expected[i][0], 1e-12) << i;
        EXPECT_NEAR(d.points[i].elevation, expected[i][1], 1e-12) << i;
        EXPECT_EQ(d.points[i].code, expected[i][2]) << i;
    }
    // The view: a quarter of the spans, at least 5 m up and 10 m across.
    const tPreviewRect base = page.Preview()->ZoomBase();
    EXPECT_NEAR(base.left, -13.4, 1e-9);
    EXPECT_NEAR(base.right, 13.4, 1e-9);
    EXPECT_NEAR(base.top, 105.0, 1e-9);
    EXPECT_NEAR(base.bottom, 94.932, 1e-9);
    EXPECT_EQ(page.Preview()->GetExaggeration(), 2);
    EXPECT_EQ(page.Preview()->GetCallback() != nullptr, true);
    EXPECT_EQ(roadTemplateViewPage(), &page);
    EXPECT_EQ(templateEditorGlobals().viewMode, 0);

    const auto lines = Segments(Redrawn());
    const auto tem = InColour(lines, Pen(templatePen()));
    EXPECT_TRUE(HasSegment(tem, Pixel(-3.4, 99.932), Pixel(0, 100)));
    EXPECT_TRUE(HasSegment(tem, Pixel(0, 100), Pixel(3.4, 99.932)));
    const tPreviewRect v = page.Preview()->GetView();
    EXPECT_TRUE(HasSegment(InColour(lines, Pen(templateDefaultPen())), Pixel(0, v.top), Pixel(0, v.bottom)));
    EXPECT_TRUE(Texts(Redrawn()).empty());
}

TEST_F(TemplateViewPageTest, ADualTemplateStandsHalfAMetreHigherOnTheRightWithThePivotsMarked) {
    Dual();
    // One lower median point, a metre on from the left median break point.
    Tem().ranges[kLowerMedianRange] = {0, 1};
    Tem().points[0] = {1.0, -0.1, 0};
    P& page = Open();
    const XSECTION& d = m_state->Design();
    ASSERT_EQ(d.count, 5);
    const double expected[5][3] = {
        {-8.0, 99.94, -100}, {-4.0, 100.02, -101}, {-3.0, 99.92, 0}, {4.5, 100.53, 101}, {10.0, 100.42, 100}};
    for (int i = 0; i < 5; ++i) {
        // The inserted point keeps the insertion's own twentieth of a millimetre.
        EXPECT_NEAR(d.points[i].offset, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(d.points[i].elevation, expected[i][1], 1e-9) << i;
        EXPECT_EQ(d.points[i].code, expected[i][2]) << i;
    }
    const auto calls = Redrawn();
    const auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("\"PL\""), std::string::npos);
    EXPECT_NE(texts[1].find("\"PR\""), std::string::npos);
    const tPreviewRect v = page.Preview()->GetView();
    const double r = std::fabs(v.top - v.bottom) / 100.0;
    // Each label beside its pivot: PL ending left of it, PR starting right of it.
    const CPoint pl = Pixel(-5.0 - r, 100.1), pr = Pixel(6.0 + r, 100.6);
    EXPECT_EQ(texts[0].rfind("TextOut(" + std::to_string(pl.x) + "," + std::to_string(pl.y) + ",", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("TextOut(" + std::to_string(pr.x) + "," + std::to_string(pr.y) + ",", 0), 0u) << texts[1];
    int arcs = 0;
    for (const std::string& call : calls)
        arcs += call.rfind("Arc(", 0) == 0 ? 1 : 0;
    EXPECT_EQ(arcs, 2);
}

TEST_F(TemplateViewPageTest, TestWithoutTwoGroundPointsSaysSoAndShowsTheTemplateOnly) {
    Single();
    P& page = Open();
    for (const int points : {0, 1}) {
        uiClearAnswers();
        m_state->Ground().count = 0;
        if (points == 1)
            Ground({{-10.0, 98.0}});
        templateEditorGlobals().viewMode = 1;
        page.OnTest();
        EXPECT_EQ(Messages(), std::vector<std::string>{"No ground line inserted"}) << points;
        EXPECT_EQ(templateEditorGlobals().viewMode, 0) << points;
        EXPECT_EQ(m_state->Design().count, 3) << points;
    }
}

TEST_F(TemplateViewPageTest, EachSideSaysCutOrFillByItsDesignPointAgainstTheGroundAtItsTestingOffset) {
    const struct {
        const char* name;
        double groundLevel;
        const char* word;
        double depth;
    } cases[] = {
        {"ground 2 m below the shoulders", 97.932, "FILL", 2.0},
        {"ground 1.5 m above the shoulders", 101.432, "CUT", 1.5},
    };
    for (const auto& c : cases) {
        Single();
        P& page = Open();
        Ground({{-40.0, c.groundLevel}, {40.0, c.groundLevel}});
        page.OnTest();
        EXPECT_TRUE(Messages().empty()) << c.name;
        EXPECT_EQ(templateEditorGlobals().viewMode, 2) << c.name;
        const PNT_2D_record at = page.TestingOffsets();
        EXPECT_LT(at.x, -3.4) << c.name;
        EXPECT_GT(at.y, 3.4) << c.name;
        char left[96], right[96];
        std::snprintf(left, sizeof left, "%.3lf %s testing at %.3fm", c.depth, c.word, at.x);
        std::snprintf(right, sizeof right, "%.3lf %s testing at %.3fm", c.depth, c.word, at.y);
        std::string shown;
        page.GetDlgItemText(P::kLeftTest, shown);
        EXPECT_EQ(shown, left) << c.name;
        page.GetDlgItemText(P::kRightTest, shown);
        EXPECT_EQ(shown, right) << c.name;
        EXPECT_EQ(page.TestLineText(), right) << c.name;
        // The test's settings: both batters at 1:2 in fill and 1:1.5 in cut.
        const XAREA& a = page.TestSettings();
        EXPECT_EQ(a.applyTemplate, 1);
        EXPECT_EQ(a.leftBatter + a.rightBatter + a.removeExtensions, 3u);
        EXPECT_EQ(a.mode, 0u);
        EXPECT_EQ(a.leftFillSlope, 2.0);
        EXPECT_EQ(a.rightCutSlope, 1.5);
        m_sheet->DestroyWindow();
        m_sheet.reset();
        m_page.reset();
        EXPECT_EQ(roadTemplateViewPage(), nullptr);
        m_state = std::make_unique<TemplateEditorState>();
    }
}

TEST_F(TemplateViewPageTest, ASlopingGroundTestsEachSideAtItsOutermostCompulsoryPoint) {
    // Crossfalls of 2 % left and 3 % right from the centre at 100 over 3.4 m
    // put the shoulders at 99.932 and 99.898. Two points outside the left
    // shoulder (1.5 out, 0.1 down; 2.0 out, 0.5 up) end the left side at
    // 100.332; one point outside the right (1.0 out, 0.2 down) ends it at
    // 99.698. The ground falls 0.1 m per metre from left to right through
    // 100 at the centre line.
    const struct {
        const char* name;
        bool compulsory;
        double left, right;  // the design level each side is tested with
    } cases[] = {
        {"shoulders only", false, 99.932, 99.898},
        {"two points left, one right", true, 100.332, 99.698},
    };
    for (const auto& c : cases) {
        Single(-2.0, -3.0);
        if (c.compulsory) {
            TEMPLATE& t = Tem();
            t.points[0] = {1.5, -0.1, 0};
            t.points[1] = {2.0, 0.5, 0};
            t.points[2] = {1.0, -0.2, 0};
            t.ranges[kLeftCompulsoryRange] = {0, 2};
            t.ranges[kRightCompulsoryRange] = {2, 1};
        }
        P& page = Open();
        Ground({{-40.0, 104.0}, {40.0, 96.0}});
        page.OnTest();
        ASSERT_TRUE(Messages().empty()) << c.name;
        const PNT_2D_record at = page.TestingOffsets();
        const auto ground = [](double x) { return 100.0 - 0.1 * x; };
        const double left = c.left - ground(at.x), right = c.right - ground(at.y);
        ASSERT_LT(left, 0.0) << c.name;
        ASSERT_GT(right, 0.0) << c.name;
        char expected[96];
        std::string shown;
        std::snprintf(expected, sizeof expected, "%.3f CUT testing at %.3fm", -left, at.x);
        page.GetDlgItemText(P::kLeftTest, shown);
        EXPECT_EQ(shown, expected) << c.name;
        std::snprintf(expected, sizeof expected, "%.3f FILL testing at %.3fm", right, at.y);
        page.GetDlgItemText(P::kRightTest, shown);
        EXPECT_EQ(shown, expected) << c.name;
        m_sheet->DestroyWindow();
        m_sheet.reset();
        m_page.reset();
        m_state = std::make_unique<TemplateEditorState>();
    }
}

TEST_F(TemplateViewPageTest, ARightClickEndsTheGroundEntryAndTheNextRepaintHidesTheGround) {
    Single();
    P& page = Open();
    page.OnAddGround();
    EXPECT_TRUE(templateEditorGlobals().groundEntry);
    EXPECT_EQ(templateEditorGlobals().viewMode, 1);
    Click(6.0, 99.0);
    Click(-6.0, 98.0);
    ASSERT_EQ(m_state->Ground().count, 2);
    // Kept in offset order, where the clicks fell.
    EXPECT_LT(m_state->Ground().points[0].offset, m_state->Ground().points[1].offset);
    EXPECT_NEAR(m_state->Ground().points[0].offset, -6.0, 0.2);
    const COLORREF ground = Pen(templateGroundPen());
    ASSERT_NE(ground, Pen(templatePen()));
    EXPECT_FALSE(InColour(Segments(Redrawn()), ground).empty());

    Click(0.0, 97.0, false);
    EXPECT_FALSE(templateEditorGlobals().groundEntry);
    EXPECT_EQ(templateEditorGlobals().viewMode, 0);
    Click(2.0, 97.0);
    EXPECT_EQ(m_state->Ground().count, 2);
    EVENT paint;
    paint.kind = kRoadPaint;
    EXPECT_TRUE(InColour(Segments(Drawn([&] { page.OnPreviewEvent(paint); })), ground).empty());
    // Activation shows the kept ground line again.
    page.OnSetActive();
    EXPECT_EQ(templateEditorGlobals().viewMode, 1);
    EXPECT_FALSE(InColour(Segments(Redrawn()), ground).empty());
}

TEST_F(TemplateViewPageTest, TheSpinTakesOneToTenAndReturnsThePreviewHome) {
    Single();
    P& page = Open();
    CTemplateWnd& w = *page.Preview();
    const tPreviewRect home = w.GetHomeView();
    auto spin = [&](int position, int delta) {
        NMUPDOWN change{};
        change.hdr = NMHDR{page.GetDlgItem(P::kSpin)->m_hWnd, static_cast<UINT_PTR>(P::kSpin), UDN_DELTAPOS};
        change.iPos = position;
        change.iDelta = delta;
        LRESULT result = -1;
        page.OnNotify(P::kSpin, reinterpret_cast<LPARAM>(&change), &result);
        return result;
    };
    w.OnChar('M', 1, 0);
    EXPECT_NE(w.ZoomLevel(), '5');
    EXPECT_EQ(spin(2, 1), 0);
    EXPECT_EQ(w.GetExaggeration(), 3);
    EXPECT_EQ(w.ZoomLevel(), '5');
    EXPECT_NEAR(w.ZoomBase().left, home.left, 1e-9);
    EXPECT_NEAR(w.ZoomBase().top, home.top, 1e-9);
    EXPECT_EQ(page.GetDlgItemInt(P::kExaggeration, nullptr, FALSE), 3u);
    // Past either end the position is refused and nothing changes.
    EXPECT_EQ(spin(10, 1), 1);
    EXPECT_EQ(spin(1, -1), 1);
    EXPECT_EQ(w.GetExaggeration(), 3);
}

TEST_F(TemplateViewPageTest, ATestOnAThreePointGroundDrawsBattersLayersAndKerbsFromARealKerbLibrary) {
    Kerbs();
    Single();
    TEMPLATE& t = Tem();
    t.leftKerb = 100;   // Barrier
    t.rightKerb = 101;  // Mountable
    // Two layers on the left from the shoulder to the centre line, the lower
    // one wider, and one on the right.
    t.ranges[kLeftLayerworksRange] = {0, 2};
    t.ranges[kRightLayerworksRange] = {2, 1};
    t.layers[0] = {0.0, 0.0, -100, 0, 0.04, "Asphalt"};
    t.layers[1] = {0.3, 0.0, -100, 0, 0.15, "Base"};
    t.layers[2] = {0.0, 0.2, 0, 100, 0.1, "Right base"};
    P& page = Open();
    Ground({{-30.0, 97.0}, {0.0, 99.0}, {30.0, 98.0}});
    page.OnTest();
    ASSERT_TRUE(Messages().empty());
    const XSECTION& d = m_state->Design();
    const XSECTION& g = m_state->Ground();
    ASSERT_GE(d.count, 5);
    // Both batters end on the ground, below the shoulders (fill), at 1:2.
    for (const SECTMEM* end : {&d.points[0], &d.points[d.count - 1]}) {
        double level = 0.0;
        ASSERT_EQ(dbfSectElevation(end->offset, &g, level), 1);
        EXPECT_NEAR(end->elevation, level, 1e-6) << end->offset;
    }
    EXPECT_LT(d.points[0].offset, -3.4);
    EXPECT_GT(d.points[d.count - 1].offset, 3.4);

    const auto calls = Redrawn();
    const auto lines = Segments(calls);
    // The batters in the template's pen.
    const auto tem = InColour(lines, Pen(templatePen()));
    EXPECT_TRUE(HasSegment(tem, Pixel(d.points[0].offset, d.points[0].elevation),
                           Pixel(d.points[1].offset, d.points[1].elevation)));
    EXPECT_TRUE(HasSegment(tem, Pixel(d.points[d.count - 2].offset, d.points[d.count - 2].elevation),
                           Pixel(d.points[d.count - 1].offset, d.points[d.count - 1].elevation)));

    // The barrier kerb outwards from the left shoulder point, as its file
    // gives its steps, closed back on that point.
    const auto kerbs = InColour(lines, Pen(page.KerbPen()));
    const int left = dbfRelativePtno(-100, d);
    ASSERT_GT(left, 0);
    const double steps[6][2] = {{0.05, 0.1}, {0.02, 0.2}, {0.08, 0.05}, {0.1, 0.0}, {0.001, -0.25}, {-0.2, -0.1}};
    double x = d.points[left - 1].offset, y = d.points[left - 1].elevation;
    for (const auto& s : steps) {
        const double nx = x - s[0], ny = y + s[1];
        const CPoint a = Pixel(x, y), b = Pixel(nx, ny);
        if (a != b) {
            EXPECT_TRUE(HasSegment(kerbs, a, b)) << nx << "," << ny;
        }
        x = nx;
        y = ny;
    }
    // Barrier: six steps and the closing line; Mountable: five and the closing one.
    EXPECT_EQ(kerbs.size(), 13u);

    // The layers below the surface in the layer pen, the deepest 0.19 m down on the left.
    ASSERT_NE(Pen(page.LayerPen()), Pen(templatePen()));
    const auto layers = InColour(lines, Pen(page.LayerPen()));
    // Three lines of each layer's outline down, along and up (the right one
    // shifted outwards: four), the lower left one four, and its joint to the
    // one above where it is shifted.
    EXPECT_EQ(layers.size(), 12u);
    double deepest = 0.0;
    for (const Segment& s : layers) {
        const PNT_2D_record p = page.Preview()->PixelToWorld((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
        EXPECT_GE(p.x, -3.4 - 0.3 - 0.2) << s.x2;
        EXPECT_LE(p.x, 3.4 + 0.2 + 0.2) << s.x2;
        // Along the left layers' undersides, between the shoulder and the centre line.
        if (p.x < -0.5 && p.x > -3.0) {
            double surface = 0.0;
            ASSERT_EQ(dbfSectElevation(p.x, &d, surface), 1);
            EXPECT_LE(p.y, surface + 0.06) << p.x;
            deepest = std::max(deepest, surface - p.y);
        }
    }
    EXPECT_NEAR(deepest, 0.19, 0.03);

    // The page as the user sees it after the test.
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    const std::filesystem::path file = m_folder / "template_view_page_tested.png";
    ASSERT_TRUE(m_sheet->SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 3000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace template_view_page_test

namespace template_view_page_test {

TEST_F(TemplateViewPageTest, ShowGridAsksForTheSpacingsAndPenAndIsUncheckedAgainWhenCancelled) {
    Single();
    P& page = Open();
    const WPARAM clicked = static_cast<WPARAM>(P::kShowGrid) | (static_cast<WPARAM>(BN_CLICKED) << 16);
    page.CheckDlgButton(P::kShowGrid, BST_CHECKED);
    uiQueueAnswer(IDOK, "type 9035 2; type 9036 1");
    page.OnCommand(clicked, 0);
    ASSERT_TRUE(page.GridShown());
    EXPECT_EQ(page.GridAcross(), 2.0);
    EXPECT_EQ(page.GridUp(), 1.0);
    EXPECT_EQ(page.GridPen(), 2);
    const tPreviewRect v = page.Preview()->GetView();
    const COLORREF grid = Pen(page.GridPen());
    ASSERT_NE(grid, Pen(templateDefaultPen()));
    const auto lines = InColour(Segments(Redrawn()), grid);
    EXPECT_TRUE(HasSegment(lines, Pixel(2, v.top), Pixel(2, v.bottom)));
    EXPECT_TRUE(HasSegment(lines, Pixel(-2, v.top), Pixel(-2, v.bottom)));
    EXPECT_TRUE(HasSegment(lines, Pixel(v.left, 100), Pixel(v.right, 100)));
    // None over the centre line.
    EXPECT_FALSE(HasSegment(lines, Pixel(0, v.top), Pixel(0, v.bottom)));
    int across = 0, up = 0;
    for (double x = std::ceil(v.left / 2) * 2; x < v.right; x += 2)
        across += x != 0.0 ? 1 : 0;
    for (double y = std::ceil(v.bottom); y < v.top; y += 1)
        ++up;
    EXPECT_EQ(static_cast<int>(lines.size()), across + up);

    page.CheckDlgButton(P::kShowGrid, BST_UNCHECKED);
    page.OnCommand(clicked, 0);
    EXPECT_FALSE(page.GridShown());
    page.CheckDlgButton(P::kShowGrid, BST_CHECKED);
    uiQueueAnswer(IDCANCEL);
    page.OnCommand(clicked, 0);
    EXPECT_FALSE(page.GridShown());
    EXPECT_EQ(page.IsDlgButtonChecked(P::kShowGrid), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(InColour(Segments(Redrawn()), grid).empty());

    // A spacing that adds up to zero only roughly leaves the centre line alone too.
    page.CheckDlgButton(P::kShowGrid, BST_CHECKED);
    uiQueueAnswer(IDOK, "type 9035 0.3; type 9036 1");
    page.OnCommand(clicked, 0);
    ASSERT_EQ(page.GridAcross(), 0.3);
    const auto fine = InColour(Segments(Redrawn()), grid);
    EXPECT_TRUE(HasSegment(fine, Pixel(0.3, v.top), Pixel(0.3, v.bottom)));
    EXPECT_FALSE(HasSegment(fine, Pixel(0, v.top), Pixel(0, v.bottom)));
}

TEST_F(TemplateViewPageTest, ThePreviewsKeysPressedOnThePageGoToThePreview) {
    Single();
    P& page = Open();
    CTemplateWnd& w = *page.Preview();
    MSG key{};
    key.hwnd = page.m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = 'M';
    EXPECT_TRUE(page.PreTranslateMessage(&key));
    EXPECT_NE(w.ZoomLevel(), '5');
    key.wParam = 'R';
    EXPECT_TRUE(page.PreTranslateMessage(&key));
    EXPECT_EQ(w.ZoomLevel(), '5');
    key.wParam = 'X';
    EXPECT_FALSE(page.PreTranslateMessage(&key));
}

}  // namespace template_view_page_test
