// The wizard's second step: the column breaks of a fixed-width file,
// clicked on its first lines.

#include <algorithm>
#include <array>

#include "platform/ui/window_font.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/text_import_dlg.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using D = CTextImportPage2;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Import ASCII File",
    {
        {D::kBreakList, DlgKind::ListBox, "", nullptr, 0, 0, 318, 184, LBS_OWNERDRAWFIXED},
        {D::kSave, DlgKind::CheckBox, "Save settings as defaults", nullptr, 0, 189, 120, 10},
    },
    320,
    200,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kBreakList, "Indicate columns"},
    {D::kSave, "Save the current settings as default for the next import"},
}};

}  // namespace

CTextImportPage2::CTextImportPage2(CTextImportDlg& wizard)
    : CTextImportPage(surveyTextImportTemplate(kTemplate, wizard.Kind(), wizard.Kind().breaksId), wizard,
                      CTextImportDlg::kBreaksStep, kTips) {}

BOOL CTextImportPage2::OnInitDialog() {
    CTextImportPage::OnInitDialog();
    CTextImportDlg& wizard = Wizard();
    wizard.SetInstruction("Click at desired position to enter a break, right click to remove it");
    wizard.EnableButtons(true, true, false);
    const int longest = wizard.Preview().LongestLine();
    // The first break closes whole lines into the first column.
    if (wizard.ColumnBoundaries().empty())
        wizard.AddColumnBoundary(std::min(longest + 1, kColumnBreakLast));
    m_list.SubclassDlgItem(kBreakList, this);
    m_font.CreatePointFont(100, "Courier New");
    SetWindowFont(&m_list, m_font.Description());
    const int width = m_list.GetCharWidth();
    for (int line = 0; line < wizard.Preview().Count(); ++line)
        m_list.AddString(wizard.FixedListText(line).c_str());
    // Room to click a break past the longest line's end.
    m_list.SetHorizontalExtent(std::min(longest + 25, kColumnBreakLast + 25) * width);
    ShowSaveBox(kSave, wizard.Saving().breaks);
    return TRUE;
}
