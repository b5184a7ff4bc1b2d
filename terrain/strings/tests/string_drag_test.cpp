#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/window_pixels.h"
#include "string_drag.h"
#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

class StringDragTest : public StringVertexMoveFixture {
protected:
    // Grabs near (north, east), the band dragged to the click.
    void DragFamily(const char* choose, double north, double east, double toNorth, double toEast) {
        if (choose != nullptr)
            uiQueueAnswer(IDOK, std::string("select 9087 ") + choose);
        Typed(At(north, east));
        Start(stringsDrag);
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate placement for the string.");
        MoveTo(toEast - 5, toNorth + 3);
        MoveTo(toEast, toNorth);
        Click(toEast, toNorth);
        EXPECT_FALSE(HookRunning());
    }
};

TEST_F(StringDragTest, TheGrabbedMasterVertexLandsOnTheClickAndTheFamilyFollows) {
    const struct {
        const char* label;
        bool ring;
        const char* choose;  // the string chosen among those on top of each other
        const char* string;
        std::size_t index;        // of the vertex picked
        std::size_t masterIndex;  // of the master vertex grabbed
    } cases[] = {
        {"a master vertex", false, "OPEN", "OPEN", 2, 2},
        {"a kerb vertex grabs the master vertex of its chainage", false, nullptr, "OKERB", 0, 0},
        {"a ring's kerb vertex", true, nullptr, "RKERB", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string& path = c.ring ? m_ring : m_open;
        const char* master = c.ring ? "RING" : "OPEN";
        const char* kerb = c.ring ? "RKERB" : "OKERB";
        const char* toe = c.ring ? "RTOE" : "OTOE";
        const EditFamily before = Read(path);
        const EditVertex picked = Nth(before, c.string, c.index);
        const EditVertex grabbed = Nth(before, master, c.masterIndex);
        const double toNorth = grabbed.x + 37, toEast = grabbed.y - 21;
        DragFamily(c.choose, picked.x, picked.y, toNorth, toEast);
        const EditFamily after = Read(path);
        EXPECT_NEAR(Nth(after, master, c.masterIndex).x, toNorth, 1e-9);
        EXPECT_NEAR(Nth(after, master, c.masterIndex).y, toEast, 1e-9);
        // Every string of the family moved by the same plan offset, heights
        // kept; the toeline met the ground again at the new place.
        for (const char* name : {master, c.ring ? "RKERB" : "CHG_OPEN", kerb}) {
            ASSERT_EQ(after.at(name).size(), before.at(name).size()) << name;
            for (std::size_t i = 0; i < before.at(name).size(); ++i) {
                EXPECT_NEAR(Nth(after, name, i).x, Nth(before, name, i).x + 37, 1e-6) << name << i;
                EXPECT_NEAR(Nth(after, name, i).y, Nth(before, name, i).y - 21, 1e-6) << name << i;
                EXPECT_NEAR(Nth(after, name, i).z, Nth(before, name, i).z, 1e-6) << name << i;
            }
        }
        for (const EditVertex& t : after.at(toe))
            EXPECT_NEAR(t.z, EditGround(t.x, t.y), 1e-3) << t.chainage;
        // The ground is 37 * 0.05 + 21 * 0.02 = 2.27 higher there: the toes
        // moved other than the family.
        EXPECT_GT(std::fabs(Nth(after, toe, 0).y - Nth(before, toe, 0).y + 21) +
                      std::fabs(Nth(after, toe, 0).x - Nth(before, toe, 0).x - 37),
                  0.1);
        ExpectSettled(path, master);
        TearDown();
        SetUp();
    }
}

TEST_F(StringDragTest, ABandWipedByAPanIsDrawnAgainAndEscapeOrARightClickChangeNothing) {
    const std::string bytes = Bytes(m_open);
    Typed("[#]");
    Start(stringsDrag);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Bytes(m_open), bytes);

    uiQueueAnswer(IDOK, "select 9087 OPEN");
    Typed(At(2050, 1050));
    Start(stringsDrag);
    ASSERT_TRUE(HookRunning());
    cadMacroState().TextActive = 0;  // the pick taken, the user works the view
    MoveTo(1060, 2040);  // the master shifted 10 east and 10 south
    const auto& m = VertexMoveOpenMaster();
    const auto band = [&] {
        std::set<std::string> segments;
        for (std::size_t i = 1; i < m.size(); ++i)
            segments.insert(Segment(m[i - 1].second + 10, m[i - 1].first - 10, m[i].second + 10, m[i].first - 10));
        return segments;
    };
    // The view moves: the band is taken off before and drawn again after,
    // at the new pixels.
    const std::set<std::string> left = SegmentsLeftBy([this] { View(990, 1990, 1390, 2290); });
    for (const std::string& segment : band())
        EXPECT_EQ(left.count(segment), 1u) << segment;
    // The next move draws that band once more, exclusive-or, which takes it
    // away: it was on the screen, so nothing stale is left.
    const std::set<std::string> moved = SegmentsLeftBy([this] { MoveTo(1050, 2050); });
    for (const std::string& segment : band())
        EXPECT_EQ(moved.count(segment), 1u) << segment;
    RightClick(1050, 2050);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Bytes(m_open), bytes);
}

TEST(StringDragNearest, TheMasterVertexOfAChainageOrTheNearerOfThoseAroundIt) {
    UI_LIST vertices(dbfStringCompareFunc);
    for (const auto& [c, x, y] : {std::tuple{0.0, 0.0, 0.0}, {10.0, 10.0, 0.0}, {25.0, 25.0, 0.0}}) {
        auto* v = new CVertexEle;
        v->m_chainage = c;
        v->m_x = x;
        v->m_y = y;
        vertices.Add(v);
    }
    const struct {
        double chainage, x, y;
        int index;
    } cases[] = {
        {10, 24, 0, 1},  // the chainage itself, however far
        {12, 12, 3, 1},  // a fan vertex nearer the one before
        {22, 20, 3, 2},  // nearer the one after
        {17.5, 17.5, 0, 2},  // as near to both: the one after
        {30, 30, 0, 0},  // beyond the last
        {-1, 0, 0, 0},   // before the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringsNearestIndex(c.chainage, {c.x, c.y}, vertices), c.index) << c.chainage;
    UI_LIST empty(dbfStringCompareFunc);
    EXPECT_EQ(stringsNearestIndex(5, {0, 0}, empty), 0);
}

}  // namespace

namespace {

// What the CAD window shows once it has painted itself: its kept picture
// copied to the screen, or the site walked again when the view has changed.
struct DragShown {
    explicit DragShown(CCadWindow& window) {
        window.Invalidate(FALSE);
        window.UpdateWindow();
        copied = uiCopyWindowPixels(window, pixels) != FALSE;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
    }
    COLORREF At(const std::pair<long, long>& pixel) const {
        return dc.GetPixel(static_cast<int>(pixel.first), static_cast<int>(pixel.second));
    }
    CBitmap pixels;
    bool copied = false;
    CDC dc;
};

class StringDragRepaint : public StringDragTest {
protected:
    // A point a third of the way along the master's second segment, shifted
    // so, at its pixel of now: no string or ground line of the site passes
    // near it.
    std::pair<long, long> OnBand(double east, double north) {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(1120 + east, 2050 + 40.0 / 3 + north, &px, &py);
        return {px, py};
    }
};

// A pan by the scroll bar repaints the site under the running drag, which is
// not suspended for it: the repaint wipes the band and the redraw hook puts
// it back, so that the next move takes it away and leaves only the new one.
TEST_F(StringDragRepaint, APanByTheScrollBarRepaintsTheBandThroughTheRedrawHook) {
    constexpr COLORREF kBackground = 0xC0C0C0;
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    Typed(At(2050, 1050));
    Start(stringsDrag);
    ASSERT_TRUE(HookRunning());
    cadMacroState().TextActive = 0;
    {
        const DragShown shown(*m_cad);
        ASSERT_TRUE(shown.copied);
        ASSERT_EQ(shown.At(OnBand(10, -10)), kBackground);
    }
    MoveTo(1060, 2040);  // 10 east and 10 south
    const COLORREF band = DragShown(*m_cad).At(OnBand(10, -10));
    ASSERT_NE(band, kBackground);
    const std::pair<long, long> before = OnBand(10, -10);
    for (int i = 0; i < 3; ++i)
        m_cad->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    ASSERT_NE(OnBand(10, -10), before) << "the view has moved";
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(DragShown(*m_cad).At(OnBand(10, -10)), band) << "the band drawn again";
    MoveTo(1040, 2060);  // 10 west and 10 north
    const DragShown moved(*m_cad);
    EXPECT_EQ(moved.At(OnBand(10, -10)), kBackground) << "no stale band";
    EXPECT_EQ(moved.At(OnBand(-10, 10)), band);
    RightClick(1040, 2060);
    EXPECT_FALSE(HookRunning());
}

}  // namespace

namespace {

class StringDragMouse : public StringDragTest {};

// The grab and the placement given by the mouse on the window: a ring kerb
// vertex grabs its master vertex, which lands where the button went down.
TEST_F(StringDragMouse, TheGrabAndThePlacementComeFromTheMouseOnTheWindow) {
    const EditFamily before = Read(m_ring);
    const EditVertex kerb = Nth(before, "RKERB", 2);
    VertexMoveClickWhenPicking grab(*m_cad, PixelParam(kerb.x, kerb.y));
    Start(stringsDrag);
    EXPECT_TRUE(grab.clicked);
    ASSERT_TRUE(HookRunning());
    const LPARAM on = PixelParam(2212, 1301);
    m_cad->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    m_cad->SendMessage(WM_MOUSEMOVE, 0, on);
    const auto [h, v] = Cursor();
    m_cad->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, on);
    m_cad->SendMessage(WM_LBUTTONUP, 0, on);
    EXPECT_FALSE(HookRunning());
    const EditFamily after = Read(m_ring);
    EXPECT_NEAR(Nth(after, "RING", 2).x, v, 1e-6);
    EXPECT_NEAR(Nth(after, "RING", 2).y, h, 1e-6);
    const double dn = v - Nth(before, "RING", 2).x, de = h - Nth(before, "RING", 2).y;
    for (std::size_t i = 0; i < before.at("RKERB").size(); ++i) {
        EXPECT_NEAR(Nth(after, "RKERB", i).x, Nth(before, "RKERB", i).x + dn, 1e-6) << i;
        EXPECT_NEAR(Nth(after, "RKERB", i).y, Nth(before, "RKERB", i).y + de, 1e-6) << i;
    }
    ExpectSettled(m_ring, "RING");
}

}  // namespace

namespace {

class StringDragGone : public StringDragTest {};

TEST_F(StringDragGone, AFamilyFileGoneAtTheClickIsSaidAndNothingWritten) {
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    Typed(At(2050, 1050));
    Start(stringsDrag);
    ASSERT_TRUE(HookRunning());
    ExpectFileGoneAtClickSaid([&] {
        MoveTo(1070, 2060);
        Click(1070, 2060);
    });
    EXPECT_FALSE(HookRunning());
}

}  // namespace
