#include "map/ui/size_width_ramp_page.h"

#include <string>

#include "map/database/map_dialog.h"
#include "map/themes/legend.h"
#include "map/ui/legend_page_link.h"

namespace {

using RampPage = CSizeWidthRampPage;

const DlgTemplate kSizeWidthRampTable{
    RampPage::IDD,
    "Size/Width Ramp",
    {
        {-1, DlgKind::Static, "Start size", nullptr, 7, 9, 50, 8},
        {RampPage::kStart, DlgKind::Edit, nullptr, nullptr, 60, 7, 60, 12},
        {-1, DlgKind::Static, "End size", nullptr, 7, 27, 50, 8},
        {RampPage::kEnd, DlgKind::Edit, nullptr, nullptr, 60, 25, 60, 12},
        {RampPage::kGenerate, DlgKind::DefPushButton, "&Generate size ramp", nullptr, 7, 47, 113, 14},
    },
    226,
    150};

const MapToolTip kSizeWidthRampTips[] = {
    {RampPage::kStart, "Enter the starting value for the symbol size/line width (0 to 1000)"},
    {RampPage::kEnd, "Enter the ending value for the symbol size/line width (0 to 1000)"},
    {RampPage::kGenerate, "Click this button to generate the size/width ramp"},
};

constexpr double kLargestSize = 1000;

}  // namespace

CSizeWidthRampPage::CSizeWidthRampPage() : CResizablePage(kSizeWidthRampTable) {}

const CRuntimeClass CSizeWidthRampPage::kRuntimeClass{"CSizeWidthRampPage", []() -> CWnd* { return new CSizeWidthRampPage; }};

BOOL CSizeWidthRampPage::OnInitDialog() {
    CResizablePage::OnInitDialog();
    EnableToolTips(TRUE);
    m_start.SubclassDlgItem(kStart, this);
    m_end.SubclassDlgItem(kEnd, this);
    m_start.SetParameters(0, kLargestSize, "%.3lf");
    m_end.SetParameters(0, kLargestSize, "%.3lf");
    m_start.SetValue(0);
    m_end.SetValue(100);
    return TRUE;
}

// A chart's classes are its fields: sizes ramp over thematic classes only.
BOOL CSizeWidthRampPage::OnSetActive() {
    const CLegend& legend = m_legendPage->GetLegend();
    m_start.SetValue(legend.SizeRampStart);
    m_end.SetValue(legend.SizeRampEnd);
    GetDlgItem(kGenerate)->EnableWindow(m_legendPage->IsThematicTable() ? TRUE : FALSE);
    return CResizablePage::OnSetActive();
}

BOOL CSizeWidthRampPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kGenerate && HIWORD(wParam) == BN_CLICKED) {
        GenerateRamp();
        return TRUE;
    }
    return CResizablePage::OnCommand(wParam, lParam);
}

void CSizeWidthRampPage::GenerateRamp() {
    const double start = m_start.GetValue();
    const double end = m_end.GetValue();
    const std::string field = m_legendPage->GetClassField();
    m_legendPage->GetLegend().GenerateSizeRamp(start, end, field.c_str(), m_legendPage->GetClassCount(),
                                               m_legendPage->GetHistogram(), m_legendPage->GetPrecision());
    GetParentSheet()->SetActivePage(0);
}

BOOL CSizeWidthRampPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return mapAnswerToolTip(*this, lParam, kSizeWidthRampTips) ? TRUE
                                                               : CResizablePage::OnNotify(wParam, lParam, result);
}

BOOL CSizeWidthRampPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, "Size_Width_Ramp_Page.htm");
    return TRUE;
}
