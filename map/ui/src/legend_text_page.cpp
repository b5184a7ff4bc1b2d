#include "map/ui/legend_text_page.h"

#include <string>

#include "cad/window/cad_window.h"
#include "frame_swatch.h"
#include "map/database/map_app.h"
#include "map/database/map_dialog.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_page_link.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"

namespace {

using TextPage = CLegendTextPage;

const DlgTemplate kDatabaseTextTable{
    TextPage::IDD,
    "Database Text",
    {
        {TextPage::kFontCombo, DlgKind::ComboDropList, nullptr, nullptr, 7, 7, 150, 120, CBS_SORT},
        {-1, DlgKind::Static, "Character Height (10th mm)", nullptr, 7, 27, 96, 8},
        {TextPage::kHeight, DlgKind::Edit, nullptr, nullptr, 107, 25, 50, 12},
        {-1, DlgKind::Static, "Character Color", nullptr, 7, 47, 96, 8},
        {TextPage::kColour, DlgKind::Static, nullptr, nullptr, 107, 40, 50, 20, SS_BLACKFRAME},
        {TextPage::kFieldsGroup, DlgKind::GroupBox, "Fields to display on drawing as text", nullptr, 7, 66, 212, 78},
        {TextPage::kFields, DlgKind::ListBox, nullptr, nullptr, 15, 78, 196, 60, LBS_EXTENDEDSEL},
    },
    226,
    150};

const MapToolTip kDatabaseTextTips[] = {
    {TextPage::kFontCombo, "Select the font to use for the text display"},
    {TextPage::kHeight, "Enter the text height for display in 10ths of a millimetre"},
    {TextPage::kColour, "Click here to set the colour for the font"},
    {TextPage::kFields, "Select the field or fields from which to display text (Use shift- and control-click for "
                 "multiple selections)"},
};

// The face the CAD window writes texts in; none without the window.
std::string DefaultTextFace() {
    CCadWindow* window = mapState().cad;
    if (window == nullptr) {
        return {};
    }
    double height = 0, width = 0;
    char face[32] = {};
    long pen = 0;
    window->gsGetTextDefaultParams(&height, &width, face, &pen);
    return face;
}

}  // namespace

CLegendTextPage::CLegendTextPage() : CResizablePage(kDatabaseTextTable) {}

const CRuntimeClass CLegendTextPage::kRuntimeClass{"CLegendTextPage", []() -> CWnd* { return new CLegendTextPage; }};

CLegend& CLegendTextPage::Legend() const {
    return m_legendPage->GetLegend();
}

CTheme& CLegendTextPage::Theme() const {
    return *m_legendPage->GetTheme();
}

CRect CLegendTextPage::GetSwatch() const {
    return mapFrameSwatch(*this, kColour);
}

BOOL CLegendTextPage::OnInitDialog() {
    CResizablePage::OnInitDialog();
    EnableToolTips(TRUE);
    m_fieldsList.SubclassDlgItem(kFields, this);
    m_fontCombo.SubclassDlgItem(kFontCombo, this);
    m_colourSwatch.SubclassDlgItem(kColour, this);
    m_height.SubclassDlgItem(kHeight, this);
    uiSetPaintOver(m_colourSwatch, [this](CDC& dc) { PaintSwatch(dc); });
    // The fields list takes what the page grows by.
    AddAnchor(kFields, kAnchorTopLeft, kAnchorBottomRight);
    AddAnchor(kFieldsGroup, kAnchorTopLeft, kAnchorBottomRight);
    const CLegend& legend = Legend();
    m_settingHeight = true;
    m_height.SetParameters(0.1, 10000, "%.3lf");
    m_height.SetValue(legend.TextFontSize);
    m_settingHeight = false;
    m_fontName = legend.TextFontName;
    ListFonts();
    if (!ListFields()) {
        GetParentSheet()->EndDialog(IDCANCEL);
    }
    return TRUE;
}

// The legend's font where it is installed, else the CAD window's.
void CLegendTextPage::ListFonts() {
    m_fonts = mapListFontFamilies(this);
    for (const FontSaver& font : m_fonts) {
        m_fontCombo.AddString(font.faceName.c_str());
    }
    m_fontIndex = mapFontIndex(m_fonts, m_fontName);
    const std::string shown = m_fontIndex >= 0 ? m_fontName : DefaultTextFace();
    const int line = m_fontCombo.FindStringExact(-1, shown.c_str());
    if (line != CB_ERR) {
        m_fontCombo.SetCurSel(line);
    }
}

bool CLegendTextPage::ListFields() {
    CTheme& theme = Theme();
    CVLTable* table = nullptr;
    if (mapGetDatabase()->GetTableByName(theme.AttribTable.c_str(), &table) < 0 || table == nullptr) {
        return false;
    }
    theme.ReadSelectedFromDisk(0, 0);
    if (theme.WantedDraw.empty()) {
        theme.WantedDraw.assign(table->m_fieldNames.size(), 0);
    }
    for (std::size_t column = 0; column < table->m_fieldNames.size(); ++column) {
        const int line = m_fieldsList.AddString(mapDisplayFieldName(table->m_fieldNames[column]).c_str());
        if (theme.IsFieldWantedForDraw(static_cast<int>(column)) != 0) {
            m_fieldsList.SetSel(line, TRUE);
        }
    }
    return true;
}

BOOL CLegendTextPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if ((id == kFontCombo && code == CBN_SELCHANGE) || (id == kFields && code == LBN_SELCHANGE) ||
        (id == kHeight && code == EN_CHANGE && !m_settingHeight)) {
        MarkTextChanged();
        return TRUE;
    }
    return CResizablePage::OnCommand(wParam, lParam);
}

void CLegendTextPage::MarkTextChanged() {
    SetModified(TRUE);
    m_textChanged = 1;
}

// A font the combo does not show is kept: leaving the page loses no name.
void CLegendTextPage::StoreValues() {
    m_settingHeight = true;
    CLegend& legend = Legend();
    const int line = m_fontCombo.GetCurSel();
    if (line != CB_ERR) {
        m_fontCombo.GetLBText(line, legend.TextFontName);
    }
    legend.TextFontSize = m_height.GetValue();
    m_settingHeight = false;

    CTheme& theme = Theme();
    const int lines = m_fieldsList.GetCount();
    theme.WantedDraw.assign(static_cast<std::size_t>(lines), 0);
    int selected = 0;
    for (int i = 0; i < lines; ++i) {
        if (m_fieldsList.GetSel(i) > 0) {
            theme.WantedDraw[static_cast<std::size_t>(i)] = 1;
            ++selected;
        }
    }
    theme.AnnotationCount = selected;
    theme.SaveSelectedToDisk();
}

BOOL CLegendTextPage::OnKillActive() {
    StoreValues();
    return CResizablePage::OnKillActive();
}

// The OK form leaves the redraw to the sheet's closing; Apply shows it now.
BOOL CLegendTextPage::OnApply() {
    m_okApply = LastApplyForm() == ApplyForm::OK ? 1 : 0;
    StoreValues();
    if (m_textChanged != 0) {
        m_textChanged = 0;
        Theme().ReadSelectedFromDisk(0, 1);
        if (CCadWindow* window = mapState().cad) {
            window->gsSetViewDirty(true);
            if (m_okApply == 0) {
                window->gsRefresh();
            }
        }
    }
    return CResizablePage::OnApply();
}

void CLegendTextPage::PaintSwatch(CDC& dc) const {
    CRect frame;
    m_colourSwatch.GetWindowRect(&frame);
    ScreenToClient(&frame);
    CRect swatch = GetSwatch();
    swatch.OffsetRect(-frame.left, -frame.top);
    dc.FillSolidRect(&swatch, static_cast<COLORREF>(Legend().TextFontColor));
}

void CLegendTextPage::OnLButtonUp(UINT flags, CPoint point) {
    if (GetSwatch().PtInRect(point)) {
        COLORREF colour = static_cast<COLORREF>(Legend().TextFontColor);
        if (CLegend::GetNewColour(colour, m_hWnd) != 0) {
            Legend().TextFontColor = static_cast<int>(colour);
            MarkTextChanged();
            m_colourSwatch.Invalidate();
        }
    }
    CResizablePage::OnLButtonUp(flags, point);
}

BOOL CLegendTextPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return mapAnswerToolTip(*this, lParam, kDatabaseTextTips) ? TRUE : CResizablePage::OnNotify(wParam, lParam, result);
}

BOOL CLegendTextPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, "Database_Text_Page.htm");
    return TRUE;
}
