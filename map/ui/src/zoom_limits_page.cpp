#include "map/ui/zoom_limits_page.h"

#include "map/database/map_dialog.h"
#include "map/themes/legend.h"
#include "map/ui/legend_page_link.h"

namespace {

using ZoomPage = CZoomLimitsPage;

// The double blank after "If" is the notes' own.
const DlgTemplate kZoomLimitsTable{
    ZoomPage::IDD,
    "Zoom Limits",
    {
        {ZoomPage::kUpper, DlgKind::Edit, nullptr, nullptr, 7, 7, 60, 12},
        {ZoomPage::kUpperNote, DlgKind::Static,
         "Upper zoom limit. If  View window is larger than this then don't display this theme. Enter a value in "
         "current units (e.g. meters).\nA value of zero means no upper limit.",
         nullptr, 74, 7, 145, 56},
        {ZoomPage::kLower, DlgKind::Edit, nullptr, nullptr, 7, 74, 60, 12},
        {ZoomPage::kLowerNote, DlgKind::Static,
         "Lower zoom limit. If  View window is smaller than this then don't display this theme. Enter a value in "
         "current units (e.g. meters).\nA value of zero means no lower limit.",
         nullptr, 74, 74, 145, 56},
    },
    226,
    150};

constexpr double kLargestLimit = 10000;

}  // namespace

CZoomLimitsPage::CZoomLimitsPage() : CResizablePage(kZoomLimitsTable) {}

const CRuntimeClass CZoomLimitsPage::kRuntimeClass{"CZoomLimitsPage", []() -> CWnd* { return new CZoomLimitsPage; }};

BOOL CZoomLimitsPage::OnInitDialog() {
    CResizablePage::OnInitDialog();
    m_lower.SubclassDlgItem(kLower, this);
    m_upper.SubclassDlgItem(kUpper, this);
    AddAnchor(kUpperNote, kAnchorTopLeft, kAnchorTopRight);
    AddAnchor(kLowerNote, kAnchorTopLeft, kAnchorTopRight);
    m_lower.SetParameters(0, kLargestLimit, "%.3lf");
    m_upper.SetParameters(0, kLargestLimit, "%.3lf");
    return TRUE;
}

BOOL CZoomLimitsPage::OnSetActive() {
    const CLegend& legend = m_legendPage->GetLegend();
    m_lower.SetValue(legend.LowerZoomLimit);
    m_upper.SetValue(legend.UpperZoomLimit);
    return CResizablePage::OnSetActive();
}

BOOL CZoomLimitsPage::OnKillActive() {
    CLegend& legend = m_legendPage->GetLegend();
    legend.LowerZoomLimit = m_lower.GetValue();
    legend.UpperZoomLimit = m_upper.GetValue();
    return CResizablePage::OnKillActive();
}

BOOL CZoomLimitsPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, "Zoom_Limits_Page.htm");
    return TRUE;
}
