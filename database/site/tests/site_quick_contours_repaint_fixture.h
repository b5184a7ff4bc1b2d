#pragma once
// The varied TIN with quick contours shown, repainted whole or in part, each
// repaint's calls read back in painted order; and a way to have the next
// repaint cut every piece anew, whatever the kept copy holds.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "platform/ui/wnd.h"
#include "site_escape_poll.h"
#include "site_points_fixture.h"
#include "site_varied_tin.h"

// A command the repaint's run of the messages lets in.
class tQuickContoursCommandInRepaint : public CWnd {
public:
    static constexpr UINT kEdit = WM_USER + 11;
    std::function<void()> command;
    bool ran = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kEdit)
            return CWnd::WindowProc(message, wParam, lParam);
        command();
        ran = true;
        return 0;
    }
};

class SiteQuickContoursRepaintTest : public tSiteVariedTinTest<SitePointsTest> {
public:
    void SetUp() override {
        tSiteVariedTinTest<SitePointsTest>::SetUp();
        MakeSite();
        // Interval 0.5, emphasis every 5 in pen 2; the second surface in pen 3.
        coreSetJobDefault("Plan", "Contour", ContourSetting("0.5", "5", "9", "2").c_str());
        coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,3");
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
    }
    // [Plan] Contour with emphasis on: the interval, the emphasised interval
    // and the pens of the plain and the emphasised contours.
    static std::string ContourSetting(const char* interval, const char* emphasisInterval, const char* pen,
                                      const char* emphasisedPen) {
        return std::string("1,0,0,9,0,") + interval + "," + pen + ",1," + emphasisInterval + "," + emphasisedPen +
               ",1,5,6,15,3,1,4,1,5,1,0,0,0";
    }
    // The points and lines the contours are drawn from.
    virtual void MakeSite() { MakeTin(); }
    // Every call of a repaint of area, in painted order.
    std::vector<std::string> Paint(_bsRECT area = {-5, 25, -5, 25}) {
        StartPlotting();
        dbfRedrawSite(1, &area);
        std::vector<std::string> calls;
        for (const tPlotted& p : Plotted()) {
            char text[256];
            std::snprintf(text, sizeof text, "%d %s %d %d %.17g %.17g %.17g %.17g", p.type, p.layer.c_str(), p.pen,
                          p.lineType, p.x1, p.y1, p.x2, p.y2);
            calls.push_back(text);
        }
        return calls;
    }
    void Settings(const char* section, const char* key, const char* value) {
        coreSetJobDefault(section, key, value);
        dbfGetDisplaySettings();
    }
    // A repaint of area during which, a few points into its walk, command runs.
    void PaintRunning(const std::function<void()>& command, _bsRECT area = {-5, 25, -5, 25}) {
        tQuickContoursCommandInRepaint window;
        ASSERT_TRUE(window.Create(nullptr, "Edit", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
        window.command = command;
        window.PostMessage(tQuickContoursCommandInRepaint::kEdit);
        g_sitePollsBeforePump = 20;
        Paint(area);
        EXPECT_TRUE(window.ran);
        window.DestroyWindow();
    }
    // A repaint with another height range between: the next one cuts
    // everything anew, whatever the points' count of changes says.
    void DropKept() {
        char range[64];
        coreGetJobDefault("Terrain", "MinMaxContour", "", range, sizeof range);
        Settings("Terrain", "MinMaxContour", "1e-6,2e-6");
        Paint();
        Settings("Terrain", "MinMaxContour", range);
    }
    // A repaint of m_area now against one after the kept copy went; what
    // the fresh one paints, for its count.
    std::size_t ExpectPaintsAsFresh() {
        const std::vector<std::string> kept = Paint(m_area);
        DropKept();
        const std::vector<std::string> fresh = Paint(m_area);
        EXPECT_EQ(kept.size(), fresh.size());
        for (std::size_t i = 0; i < std::min(kept.size(), fresh.size()) && !this->HasFailure(); ++i)
            EXPECT_EQ(kept[i], fresh[i]) << "call " << i;
        return fresh.size();
    }
    _bsRECT m_area{-5, 25, -5, 25};
};

// A change a kept-against-fresh case makes to its test's site, named for
// the test's report.
template <class Test>
struct tNamedSiteChange {
    const char* name;
    std::function<void(Test&)> apply;
    friend void PrintTo(const tNamedSiteChange& c, std::ostream* out) { *out << c.name; }
};
