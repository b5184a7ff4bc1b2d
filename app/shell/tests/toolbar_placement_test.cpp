/*
 * Checks how toolbar placements travel between the TOOLBARPOSN defaults and the toolbar windows.
 * Store writes an entry as an earlier session would have left it, Load builds the toolbars and
 * applies the entries, and SaveToolbarPositions writes entries that Stored reads back. A further
 * Load on the same list plays the part of a new session. An entry holds the side, the left, right,
 * top and bottom edges, the visibility and one more number.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "toolbar_fixture.h"

namespace {

const char* const kZoom =
    "TOOLBAR Zoom\n"
    "STYLE FLOAT\n"
    "BEGIN\n"
    "  BUTTON ZoomIn {#MAGNIFY;} {#DEMAG;}\n"
    "  BUTTON ZoomOut {#DEMAG;} {#MAGNIFY;}\n"
    "END\n";

// Puts position and size into one string, such as "20,40 100x30", so that one comparison covers
// both and a failure prints readably.
std::string Text(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
           std::to_string(r.Height());
}

std::string Stored(const char* name) {
    char value[256];
    coreGetDefault("TOOLBARPOSN", name, "", value, sizeof value);
    return value;
}

}  // namespace

class ToolbarPlacementTest : public ToolbarTest {
public:
    // Stored rectangles are measured from the frame window's corner.
    CRect InFrame(CRect r) {
        CRect window;
        m_frame.GetWindowRect(&window);
        // With the frame's corner at (20, 20), the screen rectangle (100, 100, 104, 130) becomes
        // (80, 80, 84, 110). Only the copy in r is moved.
        r.OffsetRect(-window.left, -window.top);
        return r;
    }
    // The edges go out as left, right, top, bottom, which is not the order of CRect's constructor.
    // CRect(0, 0, 30, 100) with LEFT and HIDE gives "LEFT 0 30 0 100 HIDE 1".
    void Store(const char* name, const char* side, const CRect& client, const char* visibility) {
        char value[128];
        std::snprintf(value, sizeof value, "%s %d %d %d %d %s 1", side, client.left, client.right, client.top,
                      client.bottom, visibility);
        coreSetDefault("TOOLBARPOSN", name, value);
    }
};

// A rectangle that is too narrow is widened to 10 pixels with its left edge kept; one that lies
// off the screen is moved back to the nearest edge without changing its size. On a screen 1024
// wide, 1074 to 1174 becomes 924 to 1024.
TEST_F(ToolbarPlacementTest, StoredRectanglesAreKeptOnTheScreen) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* what;
        CRect screen;    // as stored, in screen coordinates
        CRect expected;  // after keeping it on the screen
    } cases[] = {
        {"4 pixels wide", CRect(100, 100, 104, 130), CRect(100, 100, 110, 130)},
        {"beyond the right edge", CRect(width + 50, 100, width + 150, 130),
         CRect(width - 100, 100, width, 130)},
        {"left of the screen", CRect(-200, 100, -100, 130), CRect(0, 100, 100, 130)},
        {"below the screen", CRect(100, height + 20, 200, height + 50), CRect(100, height - 30, 200, height)},
        {"above the screen", CRect(100, -80, 200, -40), CRect(100, 0, 200, 40)},
        {"on the screen", CRect(300, 200, 400, 230), CRect(300, 200, 400, 230)},
    };
    for (const Case& c : cases) {
        Store("Zoom", "FLOAT", InFrame(c.screen), "VISIBLE");
        ASSERT_EQ(Load(kZoom), 0) << c.what;
        CPmToolBar& zoom = Toolbar("Zoom");
        // The toolbar's left and top are compared in frame coordinates, but its floatPoint in
        // screen coordinates, so both forms of the expected rectangle are needed.
        const CRect expected = InFrame(c.expected);
        EXPECT_TRUE(zoom.storedPosition) << c.what;
        EXPECT_EQ(zoom.left, expected.left) << c.what;
        EXPECT_EQ(zoom.top, expected.top) << c.what;
        EXPECT_EQ(zoom.floatWidth, expected.Width()) << c.what;
        EXPECT_EQ(zoom.floatHeight, expected.Height()) << c.what;
        EXPECT_EQ(zoom.floatPoint, c.expected.TopLeft()) << c.what;
        EXPECT_TRUE(zoom.IsFloating()) << c.what;
    }
}

TEST_F(ToolbarPlacementTest, TheStoredWordDecidesSideAndVisibility) {
    // The section in kZoom says FLOAT and nothing about hiding, so the docked side and the hidden
    // state below both come from this entry.
    Store("Zoom", "LEFT", CRect(0, 0, 30, 100), "HIDE");
    ASSERT_EQ(Load(kZoom), 0);
    CPmToolBar& zoom = Toolbar("Zoom");
    EXPECT_EQ(zoom.dockSide, kDockLeft);
    EXPECT_FALSE(zoom.IsFloating());
    EXPECT_FALSE(zoom.visible);
    EXPECT_FALSE(zoom.IsWindowVisible());
    // Nothing stored: the section's side, shown; a floating one at the frame's
    // centre.
    coreSetDefault("TOOLBARPOSN", "Zoom", "");
    ASSERT_EQ(Load(kZoom), 0);
    CPmToolBar& fresh = Toolbar("Zoom");
    CRect client;
    m_frame.GetClientRect(&client);
    // Converted to screen coordinates, because floatPoint is compared in them.
    m_frame.ClientToScreen(&client);
    EXPECT_EQ(fresh.floatPoint, client.CenterPoint());
    EXPECT_TRUE(fresh.IsFloating());
    EXPECT_TRUE(fresh.IsWindowVisible());
}

TEST_F(ToolbarPlacementTest, SavedPositionsNameTheSideTheRectangleAndTheVisibility) {
    ASSERT_EQ(Load("TOOLBAR Draw\nSTYLE LEFT\nBEGIN\nBUTTON Line {LINE;} "
                   "{PTLINE;}\nBUTTON Arc {ARC;} {ARCR;}\nEND\n" +
                   std::string(kZoom)),
              0);
    m_list.SaveToolbarPositions(m_frame);
    struct Case {
        const char* name;
        // Color does not appear in the menu text, yet the list holds a toolbar of that name,
        // expected at the right.
        const char* word;
    } cases[] = {{"Draw", "LEFT"}, {"Zoom", "FLOAT"}, {"Color", "RIGHT"}};
    for (const Case& c : cases) {
        char side[16], visibility[16];
        CRect r;
        int rows = 0;
        const std::string value = Stored(c.name);
        // The limit of 15 characters leaves room for the terminator in the 16-byte buffers. All
        // seven fields must be read, with the edges in the same order as Store writes them.
        ASSERT_EQ(std::sscanf(value.c_str(), "%15s %d %d %d %d %15s %d", side, &r.left, &r.right, &r.top,
                              &r.bottom, visibility, &rows),
                  7)
            << value;
        EXPECT_STREQ(side, c.word) << c.name;
        CRect window;
        Toolbar(c.name).GetWindowRect(&window);
        EXPECT_EQ(r, InFrame(window)) << c.name;
        // No CAD frame is open: the kept visibility counts.
        EXPECT_STREQ(visibility, "VISIBLE") << c.name;
        EXPECT_GE(rows, 1) << c.name;
    }
    // Read back, the toolbar goes where it was.
    ASSERT_EQ(Load("TOOLBAR Draw\nSTYLE TOP\nBEGIN\nBUTTON Line {LINE;} "
                   "{PTLINE;}\nEND\n"),
              0);
    // The menu text now says TOP, so the left side comes from the saved entry: a stored side wins
    // over the section's style.
    EXPECT_EQ(Toolbar("Draw").dockSide, kDockLeft);
}

TEST_F(ToolbarPlacementTest, DockedToolbarsAreOrderedByTheirStoredPositions) {
    // The rows decide first, then the left edges. Two at 0 and One at 300 share the top row, and
    // Three follows at 40 from the top, although the menu text below names them as Three, One,
    // Two.
    Store("One", "TOP", CRect(300, 0, 340, 30), "VISIBLE");
    Store("Two", "TOP", CRect(0, 0, 40, 30), "VISIBLE");
    Store("Three", "TOP", CRect(0, 40, 40, 70), "VISIBLE");
    std::string text;
    for (const char* name : {"Three", "One", "Two"})
        text += std::string("TOOLBAR ") + name + "\nBEGIN\nBUTTON Line {LINE;} {PTLINE;}\nEND\n";
    ASSERT_EQ(Load(text), 0);
    std::vector<std::string> order;
    for (int i = 0; i < m_list.GetSize(); ++i) {
        std::string name;
        m_list.GetAt(i)->GetWindowText(name);
        order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Color", "Two", "One", "Three"}));
}

TEST_F(ToolbarPlacementTest, ToolbarsComeBackWhereTheLastSessionLeftThem) {
    // Rows of toolbars at the top and one at the left: each docked bar moves
    // the area the child frames live in, which must not move the others.
    std::string text;
    for (const char* name : {"Standard", "Zoom", "Layers", "Modes"})
        text += std::string("TOOLBAR ") + name + "\nBEGIN\nBUTTON Line {LINE;} {PTLINE;}\nEND\n";
    text += "TOOLBAR Draw\nSTYLE LEFT\nBEGIN\nBUTTON Line {LINE;} {PTLINE;}\nBUTTON Arc {ARC;} {ARCR;}\nEND\n";
    const char* const names[] = {"Standard", "Zoom", "Layers", "Modes", "Draw", "Color"};
    ASSERT_EQ(Load(text), 0);
    std::vector<std::string> left;
    for (const char* name : names) {
        CRect r;
        Toolbar(name).GetWindowRect(&r);
        left.push_back(Text(r));
    }
    m_list.SaveToolbarPositions(m_frame);
    // Each later session loads, compares with the first layout and saves again. A shift of a few
    // pixels per session would therefore build up instead of being taken as the new starting
    // point.
    for (int session = 2; session <= 3; ++session) {
        ASSERT_EQ(Load(text), 0);
        for (std::size_t i = 0; i < std::size(names); ++i) {
            CRect r;
            Toolbar(names[i]).GetWindowRect(&r);
            EXPECT_EQ(Text(r), left[i]) << names[i] << " in session " << session;
        }
        m_list.SaveToolbarPositions(m_frame);
    }
}

TEST_F(ToolbarPlacementTest, AHiddenToolbarKeepsItsPlaceThroughSessionsThatNeverShowIt) {
    std::string text;
    for (const char* name : {"Standard", "Zoom", "Layers"})
        text += std::string("TOOLBAR ") + name + "\nBEGIN\nBUTTON Line {LINE;} {PTLINE;}\nEND\n";
    ASSERT_EQ(Load(text), 0);
    CRect zoom;
    Toolbar("Zoom").GetWindowRect(&zoom);
    // Takes the toolbar off the screen; the flag that is saved is set separately below.
    m_list.ShowToolbar(m_frame, nullptr, "Zoom", 0, nullptr);
    // No CAD frame is open: the kept visibility is saved.
    Toolbar("Zoom").visible = false;
    m_list.SaveToolbarPositions(m_frame);
    const std::string hidden = Stored("Zoom");
    // The spaces on both sides make sure that HIDE is matched as a whole field of the entry.
    ASSERT_NE(hidden.find(" HIDE "), std::string::npos) << hidden;
    // A session that leaves it hidden stores the place it had.
    ASSERT_EQ(Load(text), 0);
    m_list.SaveToolbarPositions(m_frame);
    // The whole entry is compared, so the side and the rectangle must also survive a session in
    // which the toolbar was not shown.
    EXPECT_EQ(Stored("Zoom"), hidden);
    // Shown again, it is in the row it had, below the first (Layers moved up
    // into that row while it was hidden), not in the first.
    ASSERT_EQ(Load(text), 0);
    m_list.ShowToolbar(m_frame, nullptr, "Zoom", 1, nullptr);
    CRect shown, standard;
    Toolbar("Zoom").GetWindowRect(&shown);
    Toolbar("Standard").GetWindowRect(&standard);
    // The two checks enclose the place: at or below the bottom of Standard, so not in the first
    // row, and no lower than where Zoom stood before it was hidden.
    EXPECT_GE(shown.top, standard.bottom) << Text(shown) << " under " << Text(standard);
    EXPECT_LE(shown.top, zoom.top) << Text(shown) << " was " << Text(zoom);
}
