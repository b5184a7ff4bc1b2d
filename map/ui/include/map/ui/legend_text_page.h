#pragma once
// The "Database Text" page of a theme's legend sheet: the attribute fields
// written beside the theme's objects as text, and the font, height and colour
// they are written in. Applied, a changed choice rebuilds the theme's
// annotation layer.

#include <string>
#include <vector>

#include "core/number_edit.h"
#include "map/ui/font_families.h"
#include "platform/gdi/mfc_types.h"
#include "platform/ui/controls.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CLegend;
class CLegendPageLink;
class CTheme;

class CLegendTextPage : public CResizablePage {
public:
    static constexpr int IDD = 137;
    static constexpr int kFontCombo = 3086, kHeight = 3106, kColour = 3107, kFields = 3108;
    // The group box about the fields list, which grows with it.
    static constexpr int kFieldsGroup = 3170;

    CLegendTextPage();
    // Known by name and made by its class.
    static const CRuntimeClass kRuntimeClass;

    // The legend page of the same sheet; set before the page is shown.
    void SetLegendPage(CLegendPageLink* legendPage) { m_legendPage = legendPage; }
    // The swatch painted inside the colour frame, in the page's client coordinates.
    CRect GetSwatch() const;
    const std::vector<FontSaver>& GetFonts() const { return m_fonts; }
    // Index into GetFonts of the legend's font, -1 when it is not installed.
    int GetFontIndex() const { return m_fontIndex; }

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    CLegend& Legend() const;
    CTheme& Theme() const;
    void ListFonts();
    // false: the theme has no attribute table.
    bool ListFields();
    void StoreValues();
    void MarkTextChanged();
    void PaintSwatch(CDC& dc) const;

    CListBox m_fieldsList;
    CComboBox m_fontCombo;
    CButton m_colourSwatch;
    CFloatEdit m_height;
    std::string m_fontName;
    CLegendPageLink* m_legendPage = nullptr;
    int m_okApply = 0;
    int m_fontIndex = -1;
    int m_textChanged = 0;
    std::vector<FontSaver> m_fonts;
    // The height edit's own changes while the page sets or reads it.
    bool m_settingHeight = false;
};
