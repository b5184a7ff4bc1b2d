#pragma once
// A project of three themes over one area, listed in draw order: Parcels
// (regions), Roads (lines), Wells (points), with fixed looks; the project
// counts as open, so the paint and snap hooks work on it in the real CAD
// window (one world unit a pixel of 400 by 300, (0, 0) in the middle).

#include <memory>
#include <string>
#include <vector>

#include "map/database/map_state.h"
#include "map/project/map_redraw.h"
#include "theme_walk_fixture.h"

inline constexpr COLORREF kParcelFill = RGB(236, 214, 170), kRoadPen = RGB(60, 60, 70),
                          kWellPen = RGB(20, 90, 200);

class MapDisplayTest : public ThemeWalkTest {
protected:
    static constexpr CadRect kArea{-150, -110, 150, 110};
    struct tObject {
        const char* theme;
        int id;
        double rx, ry;  // the reference point
        std::vector<double> xy;
    };
    static inline const std::vector<tObject> kObjects = {
        {"Parcels", 1, -60, 20, {-110, -10, -10, -10, -10, 60, -110, 60}},
        {"Parcels", 2, 55, 25, {20, 0, 90, 5, 80, 55, 25, 45}},
        {"Roads", 1, 0, 0, {-130, -30, -40, -25, 30, -35, 120, -20}},
        {"Roads", 2, 0, 0, {0, -90, 5, -40, -5, 80}},
        {"Wells", 1, -80, -70, {-80, -70}},
        {"Wells", 2, 60, -60, {60, -60}},
        {"Wells", 3, 100, 70, {100, 70}},
    };

    void SetUp() override {
        ThemeWalkTest::SetUp();
        std::string sql = ThemeTables("Parcels") + ThemeTables("Roads") + ThemeTables("Wells");
        for (const tObject& o : kObjects)
            sql += Object(o.theme, o.id, o.rx, o.ry, o.xy);
        OpenProject(sql);
        m_parcels = Listed(new CRegionTheme("Parcels", "Parcels_Crd", "Parcels_Atr"), 0);
        FixedLook(*m_parcels).BrushColor = kParcelFill;
        m_parcels->Legend->GetDefaultColour()->pBrush = std::make_unique<CBrush>(kParcelFill);
        m_roads = Listed(new CLineTheme("Roads", "Roads_Crd", "Roads_Atr"), 1);
        FixedLook(*m_roads).PenColor = kRoadPen;
        m_wells = Listed(new CPointTheme("Wells", "Wells_Crd", "Wells_Atr"), 2);
        CLegendSettings& well = FixedLook(*m_wells);
        well.PenColor = kWellPen;
        well.Width_Size = 400;
        well.SymChar = 164;
        mapState().projectOpen = 1;
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }

    CTheme* Listed(CTheme* theme, int order) {
        theme->DrawOrder = order;
        Index(*theme, kArea);
        mapGetDatabase()->m_ThemeList->Add(theme);
        return theme;
    }
    // A repaint of the window with the map's own paint hook, into the recorder.
    void PaintMap() {
        Window().MapPaintHook(mapRedraw);
        m_dc.ClearCalls();
        Window().DrawOn(m_dc);
        Window().MapPaintHook(nullptr);
    }

    CTheme* m_parcels = nullptr;
    CTheme* m_roads = nullptr;
    CTheme* m_wells = nullptr;
};
