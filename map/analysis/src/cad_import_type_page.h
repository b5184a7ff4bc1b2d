#pragma once
// The drawing import's last page: how the drawing is read, as raw data
// (texts, or named objects with their parents) or as polylines carrying
// their IDs, with the options the theme's kind allows.

#include "core/number_edit.h"
#include "map/exchange/import_wizard_page.h"

class CCadImportTypePage : public CGisImportPage {
public:
    static constexpr int IDD = 102, kRawData = 3012, kPolylines = 3013, kCircles = 3014, kObjectNames = 3015,
                         kVisibleOnly = 3016, kTolerance = 3078, kHookPoint = 3150, kPatternBox = 3151,
                         kUnique = 3152;

    CCadImportTypePage();

    // From the theme page as it is left; a point theme takes its texts at
    // hook points, the others at box centres (the page's choice once made).
    void SetThemeType(int type);
    void SetNewTheme(bool newTheme) { m_newTheme = newTheme; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // Past the fields page for an existing theme.
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_themeType = 2;
    bool m_rawData = true;
    bool m_circles = false;
    bool m_objectNames = false;
    bool m_hookPoint = false;
    bool m_visibleOnly = false;
    double m_tolerance = 10.0;  // current drawing units
    bool m_unique = true;

private:
    void EnableControls();
    void EnableHookChoice();
    void ReadValues();
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

    bool m_newTheme = false;
    CFloatEdit m_toleranceEdit;
};
