#pragma once
// Two region themes of a real project over one square, First drawn before
// Second, painted into the real CAD window through the map's paint hook.

#include <memory>
#include <string>
#include <vector>

#include "map/database/map_state.h"
#include "map/project/map_redraw.h"
#include "theme_walk_fixture.h"

inline constexpr COLORREF kFirstFill = RGB(200, 40, 30), kSecondFill = RGB(30, 160, 60);

class TwoRegionThemesTest : public ThemeWalkTest {
protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        const std::vector<double> square = {-50, -40, -20, -40, -20, -10, -50, -10};
        OpenProject(ThemeTables("First") + ThemeTables("Second") + Object("First", 1, -35, -25, square) +
                    Object("Second", 1, -35, -25, square));
        m_first = Listed("First", kFirstFill, 0);
        m_second = Listed("Second", kSecondFill, 1);
        mapState().projectOpen = 1;
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }

    CTheme* Listed(const std::string& name, COLORREF fill, int order) {
        auto* theme = new CRegionTheme(name, name + "_Crd", name + "_Atr");
        FixedLook(*theme).BrushColor = fill;
        theme->Legend->GetDefaultColour()->pBrush = std::make_unique<CBrush>(fill);
        theme->DrawOrder = order;
        Index(*theme, {-60, -50, 60, 50});
        mapGetDatabase()->m_ThemeList->Add(theme);
        return theme;
    }
    // The square's colour after a paint over a white window.
    COLORREF Redrawn() {
        m_dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
        Paint([] { mapRedraw(nullptr); });
        return Pixel(-35, -25);
    }

    CTheme* m_first = nullptr;
    CTheme* m_second = nullptr;
};
