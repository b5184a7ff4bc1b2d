#pragma once
// One row of the legend list window: the theme's "..." button and check
// box, the row's area and one rectangle per legend sample in it, in the
// window's client coordinates. The legend paints its samples into these
// rectangles; the window lays them out and owns the row.

#include <vector>

#include "core/ui_list.h"
#include "platform/gdi/mfc_types.h"
#include "platform/ui/controls.h"

class CTheme;

class CThemeWidgets : public UI_ELEMENT {
public:
    CThemeWidgets() = default;
    // Destroys both buttons' windows with the row.
    ~CThemeWidgets() override;
    CThemeWidgets(const CThemeWidgets&) = delete;
    CThemeWidgets& operator=(const CThemeWidgets&) = delete;

    CButton CheckBox;      // the theme's name; ticked while it is shown
    CButton LegendButton;  // "...": the theme's legend sheet
    CRect Area;
    std::vector<CRect> Rects;  // the title row's sample first when classified
    CTheme* Theme = nullptr;   // not owned
};
