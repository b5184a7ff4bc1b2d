/*
 * Covers a set of independent helpers: paper unit conversion, rectangle containment, swatch
 * backgrounds, path editing, window centring and a timed wait. Drawing goes to a recording device
 * context and is checked by reading pixels, while the centring tests create windows and read back
 * the window rectangle and mouse position.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cad/base/system_settings.h"
#include "cad/base/window_services.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/wnd.h"

namespace {

// The second argument chooses the unit. With 1, one inch is 254 tenths of a millimetre; with 0,
// ten tenths are one millimetre; with 2, 72 units make an inch, as points do.
TEST(PaperUnits, ConvertToAndFromTenthsOfAMillimetre) {
    EXPECT_DOUBLE_EQ(cadToPaperUnits(1, 1), 254);
    EXPECT_DOUBLE_EQ(cadFromPaperUnits(254, 1), 1);
    EXPECT_DOUBLE_EQ(cadFromPaperUnits(10, 0), 1);
    EXPECT_NEAR(cadToPaperUnits(72, 2), 254, 1e-6);
}

TEST(RectInside, EveryEdgeStrictlyInside) {
    const RECT outer{0, 0, 100, 100};
    EXPECT_TRUE(cadRectInside(RECT{1, 1, 99, 99}, outer));
    EXPECT_FALSE(cadRectInside(RECT{0, 1, 99, 99}, outer));
    // Touching a single edge is enough to fail: here the bottom is 100 in both rectangles.
    EXPECT_FALSE(cadRectInside(RECT{1, 1, 99, 100}, outer));
}

TEST(SwatchBackground, LightColoursGetGreyDarkOnesAndGreysWhite) {
    struct Case {
        COLORREF colour;
        int grey;
    };
    // The returned 1 means a grey background and 0 a white one. Mid grey gets white, as it would
    // vanish on a background of its own colour.
    const Case cases[] = {
        {RGB(255, 255, 0), 1}, {RGB(0, 0, 128), 0}, {RGB(128, 128, 128), 0}, {RGB(200, 200, 200), 1}};
    for (const Case& c : cases) {
        CRecordingDC dc(20, 20);
        EXPECT_EQ(cadDrawSwatchBackground(dc, c.colour, RECT{5, 5, 10, 10}), c.grey) << c.colour;
        // The swatch starts at (5, 5), so this pixel shows that the background reaches beyond the
        // rectangle passed in.
        EXPECT_EQ(dc.GetPixel(4, 4), c.grey ? RGB(128, 128, 128) : RGB(255, 255, 255));
    }
}

struct PathCase {
    const char* path;
    const char* argument;
    const char* expected;
};

TEST(PathUtilities, ExtensionsAndFoldersAreReplaced) {
    // The dot in the argument is optional. Only the last extension of the file name changes, so
    // the dots in data.v2 and site.old stay, and an empty argument removes the extension with its
    // dot.
    const PathCase extensions[] = {{"/data/site.drg", "LOK", "/data/site.LOK"},
                                   {"/data/site.drg", ".bak", "/data/site.bak"},
                                   {"/data/site", "drg", "/data/site.drg"},
                                   {"/data.v2/site.old.drg", "dxf", "/data.v2/site.old.dxf"},
                                   {"/data/site.drg", "", "/data/site"}};
    for (const PathCase& c : extensions) {
        std::string path = c.path;
        cadChangeExtension(path, c.argument);
        EXPECT_EQ(path, c.expected) << c.path << " " << c.argument;
    }
    const PathCase moves[] = {{"/data/site.drg", "/backup", "/backup/site.drg"},
                              {"/data/site.drg", "/backup/", "/backup/site.drg"},
                              {"site.drg", "/other", "/other/site.drg"}};
    for (const PathCase& c : moves) {
        std::string path = c.path;
        cadMovePath(path, c.argument);
        EXPECT_EQ(path, c.expected) << c.path << " " << c.argument;
    }
}

TEST(CentreWindow, CentresOnTheScreenKeepingTheSize) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // With -100 the window starts at 50, and with 200 at -100: an oversized window hangs over
    // equally on both sides and is not pushed back to the screen's corner.
    for (const int grow : {-100, 200}) {  // smaller, then larger than the screen
        CWnd window;
        window.Create(nullptr, "box", WS_POPUP, RECT{0, 0, sw + grow, sh + grow}, nullptr, 0);
        cadCentreWindow(0, &window);
        RECT r{};
        window.GetWindowRect(&r);
        EXPECT_EQ(r.right - r.left, sw + grow);
        EXPECT_EQ(r.left, -grow / 2) << grow;
        EXPECT_EQ(r.top, -grow / 2) << grow;
    }
}

// OK stands second and is the default, so a search that simply took the first button would be
// noticed.
const DlgTemplate kTwoButtons{
    7001, "two buttons", {{IDCANCEL, DlgKind::PushButton, "Cancel"}, {IDOK, DlgKind::DefPushButton, "OK"}}};

POINT Pointer() {
    POINT at{};
    GetCursorPos(&at);
    return at;
}

TEST(CentreWindow, TakesTheMouseToTheDefaultButtonWhenTheSettingIsOn) {
    CDialog dialog(kTwoButtons);
    ASSERT_TRUE(dialog.Create());
    RECT ok{}, cancel{};
    dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
    dialog.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    // If both buttons shared a position, the pointer checks could not tell which one was chosen.
    ASSERT_NE(ok.left, cancel.left);

    cadSystemSettings().MouseToDefBtn = 0;
    // Parks the pointer at a known place, which must stay as it is while the setting is off.
    SetCursorPos(3, 4);
    cadCentreWindow(0, &dialog);
    EXPECT_EQ(Pointer().x, 3);

    cadSystemSettings().MouseToDefBtn = 1;
    cadCentreWindow(0, &dialog);
    dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);  // the dialog has moved
    EXPECT_EQ(Pointer().x, (ok.left + ok.right) / 2);
    EXPECT_EQ(Pointer().y, (ok.top + ok.bottom) / 2);

    CWnd plain;  // no default button: the window's centre
    plain.Create(nullptr, "box", WS_POPUP, RECT{0, 0, 100, 60}, nullptr, 0);
    cadCentreWindow(0, &plain);
    RECT r{};
    plain.GetWindowRect(&r);
    EXPECT_EQ(Pointer().x, (r.left + r.right) / 2);
    EXPECT_EQ(Pointer().y, (r.top + r.bottom) / 2);
    dialog.DestroyWindow();
}

TEST(BusyWait, WaitsAtLeastTheTimeGiven) {
    const auto start = std::chrono::steady_clock::now();
    cadBusyWait(5);
    // Only the lower bound is tested, because a busy machine may stretch the wait by any amount.
    // The steady clock is not disturbed by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5));
}

}  // namespace
