#pragma once
// The legend list window the project opens on the shortcut bar, over a real
// project database, with themes put on the project's theme list and the
// mouse and commands given as the window receives them.

#include <string>
#include <vector>

#include "map/database/map_legend_window.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_list_wnd.h"
#include "theme_database_fixture.h"
#include "theme_fixture.h"

// The left button pressed, moved or let go at a point of the window.
inline void SendMouse(CWnd& window, UINT message, int x, int y) {
    window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                       MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}
// Pressed at from, moved to to, let go there.
inline void SendDrag(CWnd& window, POINT from, POINT to) {
    SendMouse(window, WM_LBUTTONDOWN, from.x, from.y);
    SendMouse(window, WM_MOUSEMOVE, to.x, to.y);
    SendMouse(window, WM_LBUTTONUP, to.x, to.y);
}

class LegendListTest : public ThemeDatabaseTest {
protected:
    void SetUp() override {
        ThemeDatabaseTest::SetUp();
        // Sized as the bar lays it out once it shows.
        m_frame.ShowWindow(SW_SHOW);
        OpenProject("");
        m_list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
        ASSERT_NE(m_list, nullptr);
    }
    void TearDown() override {
        // A test that took the project as the map project's.
        mapState().projectOpen = 0;
        ThemeDatabaseTest::TearDown();
    }

    // A theme of the kind on the project's list, in its place by the draw
    // order (-1: numbered after the others).
    CTheme& AddTheme(const std::string& name, int type = kRegionTheme, int drawOrder = -1) {
        CTheme* theme = NewTheme(type, name).release();
        UI_LIST& themes = *mapGetDatabase()->m_ThemeList;
        theme->DrawOrder = drawOrder >= 0 ? drawOrder : themes.Count();
        themes.Add(theme);
        return *theme;
    }
    // Its legend classified into classes entries after the default one.
    static void Classify(CTheme& theme, int classes) {
        CLegend& legend = *theme.Legend;
        legend.RemoveRainbowColours();
        for (int k = 0; k < classes; ++k)
            legend.CreateColour(360.0 * k / classes, 0.8, 0.5);
        legend.AttributeActive = 1;
    }
    void Rebuild() { mapGetDatabase()->UpdateLegendDisplay(); }

    std::vector<CThemeWidgets*> Rows() const {
        std::vector<CThemeWidgets*> rows;
        if (UI_LIST* list = m_list->GetRows())
            for (UI_ELEMENT* e = list->First(); e != nullptr; e = e->Next())
                rows.push_back(static_cast<CThemeWidgets*>(e));
        return rows;
    }
    // The themes' names in the order of the project's list, and their draw order numbers.
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (UI_ELEMENT* e = mapGetDatabase()->m_ThemeList->First(); e != nullptr; e = e->Next())
            names.push_back(static_cast<CTheme*>(e)->Name + ":" +
                            std::to_string(static_cast<CTheme*>(e)->DrawOrder));
        return names;
    }

    void Mouse(UINT message, int x, int y) { SendMouse(*m_list, message, x, y); }
    void Drag(POINT from, POINT to) { SendDrag(*m_list, from, to); }
    static CRect PlaceOf(CWnd& control) {
        CRect r;
        control.GetWindowRect(&r);
        control.GetParent()->ScreenToClient(&r);
        return r;
    }

    CLegendListWnd* m_list = nullptr;
};
