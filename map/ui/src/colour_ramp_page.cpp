/*
 * Edits the colour ramp of a theme's legend and recolours the legend's classes from it. The page
 * keeps almost nothing itself: the ramp's colours and its RGB or HSV mode are read from and
 * written to the legend, which is reached through the legend page. The exception is the outline
 * check box, whose state is held in m_outlineInverse, loaded on activation and handed to the
 * legend when the ramp is generated. Changes on the page only invalidate the swatches; the classes
 * change when the generate button is pressed. SetLegendPage must have been called before the page
 * is initialised.
 */
#include "map/ui/colour_ramp_page.h"

#include <string>

#include "map/database/map_dialog.h"
#include "map/themes/legend.h"
#include "map/ui/legend_page_link.h"

namespace {

using P = CColourRampPage;

// The colour controls are frames: the page paints its swatches inside them,
// and a click on one reaches the page.
const DlgTemplate kColourRampTable{
    P::IDD,
    "Color Ramps",
    {
        {-1, DlgKind::GroupBox, "Fill Colours", nullptr, 7, 7, 212, 88},
        {-1, DlgKind::Static, "Start Colour", nullptr, 15, 24, 44, 8},
        {P::kStartColour, DlgKind::Static, nullptr, nullptr, 62, 17, 44, 20, SS_BLACKFRAME},
        {-1, DlgKind::Static, "End Colour", nullptr, 115, 24, 40, 8},
        {P::kEndColour, DlgKind::Static, nullptr, nullptr, 158, 17, 44, 20, SS_BLACKFRAME},
        {P::kRampBox, DlgKind::Static, nullptr, nullptr, 15, 41, 187, 22, SS_BLACKFRAME},
        {P::kRgbRamp, DlgKind::RadioButton, "RGB Ramp", "ramp mode", 15, 72, 56, 10},
        {P::kHsvRamp, DlgKind::RadioButton, "HSV Ramp", "ramp mode", 75, 72, 56, 10},
        {P::kGenerateRamp, DlgKind::PushButton, "Generate Ramp", nullptr, 140, 70, 62, 14},
        {-1, DlgKind::GroupBox, "OutLine Colours", nullptr, 7, 100, 212, 44},
        {P::kOutlineInverse, DlgKind::CheckBox, "Outline Colour Inverse", nullptr, 15, 117, 92, 10},
        {P::kFixedOutlineLabel, DlgKind::Static, "Fixed Outline Colour", nullptr, 108, 118, 70, 8},
        {P::kFixedOutline, DlgKind::Static, nullptr, nullptr, 182, 110, 28, 20, SS_BLACKFRAME},
    },
    226,
    150};

const MapToolTip kColourRampTips[] = {
    {P::kStartColour, "Click here to set the start colour of the ramp"},
    {P::kEndColour, "Click here to set the end colour of the ramp"},
    {P::kRampBox, "Displays the current colour ramp"},
    {P::kRgbRamp, "Select this option to generate a Red, Green and Blue ramp"},
    {P::kHsvRamp, "Select this option to generate a Hue, Saturation and Variance ramp"},
    {P::kGenerateRamp, "Click this button to generate the colour ramp"},
    {P::kOutlineInverse, "Check this option to invert the outline colour"},
    {P::kFixedOutline, "Click here to set the fixed outline colour"},
};

}  // namespace

CColourRampPage::CColourRampPage() : CResizablePage(kColourRampTable) {}

const CRuntimeClass CColourRampPage::kRuntimeClass{"CColourRampPage", []() -> CWnd* { return new CColourRampPage; }};

// Fetched anew on each call and not kept as a pointer. There is no null check, so m_legendPage
// must be set before anything here paints, activates or handles a click.
CLegend& CColourRampPage::Legend() const {
    return m_legendPage->GetLegend();
}

BOOL CColourRampPage::OnInitDialog() {
    CResizablePage::OnInitDialog();
    EnableToolTips(TRUE);
    // Follows the base call, because the painters are attached to the frame controls and those
    // must exist by then.
    PaintOverSwatches();
    CheckRadioButton(kRgbRamp, kHsvRamp, Legend().RampHSL != 0 ? kHsvRamp : kRgbRamp);
    return TRUE;
}

BOOL CColourRampPage::OnSetActive() {
    // Taken again from the legend at each activation, so a tick that was not followed by a
    // generated ramp lasts only until the legend's own value is loaded here.
    m_outlineInverse = Legend().RampOutlineInverse;
    CheckDlgButton(kOutlineInverse, m_outlineInverse != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableFixedOutline();
    RedrawNow();
    return CResizablePage::OnSetActive();
}

void CColourRampPage::EnableFixedOutline() {
    // The fixed colour counts only while the outline is not inverted: 0 enables the label and
    // frame, 1 greys both.
    const BOOL fixed = m_outlineInverse == 0 ? TRUE : FALSE;
    GetDlgItem(kFixedOutlineLabel)->EnableWindow(fixed);
    GetDlgItem(kFixedOutline)->EnableWindow(fixed);
}

BOOL CColourRampPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Notifications other than clicks, and clicks on other controls, go to the base class.
    if (HIWORD(wParam) != BN_CLICKED) {
        return CResizablePage::OnCommand(wParam, lParam);
    }
    switch (LOWORD(wParam)) {
        case kRgbRamp:
        case kHsvRamp:
            // Written to the legend at once, unlike the outline box below, because the ramp swatch
            // is painted from the legend's RampHSL.
            Legend().RampHSL = IsDlgButtonChecked(kHsvRamp) != 0 ? 1 : 0;
            RedrawNow();
            return TRUE;
        case kOutlineInverse:
            m_outlineInverse = IsDlgButtonChecked(kOutlineInverse) != 0 ? 1 : 0;
            EnableFixedOutline();
            // The fixed outline swatch is painted or left blank by the new state, so it has to be
            // redrawn.
            RedrawNow();
            return TRUE;
        case kGenerateRamp:
            GenerateRamp();
            return TRUE;
        default:
            return CResizablePage::OnCommand(wParam, lParam);
    }
}

// A chart's table is recoloured only; the thematic one is classified again
// with what the legend page shows.
void CColourRampPage::GenerateRamp() {
    CLegend& legend = Legend();
    if (m_legendPage->IsThematicTable()) {
        // The string is kept in a local so that the pointer from c_str() stays valid through the
        // call.
        const std::string field = m_legendPage->GetClassField();
        legend.GenerateColourRamp(legend.RampStartColour, legend.RampEndColour, legend.RampHSL, m_outlineInverse,
                                  legend.RampOutlineColour, field.c_str(), m_legendPage->GetClassCount(),
                                  m_legendPage->GetHistogram(), m_legendPage->GetPrecision());
    } else {
        legend.GenerateColourRamp(legend.RampStartColour, legend.RampEndColour, legend.RampHSL, m_outlineInverse,
                                  legend.RampOutlineColour);
    }
    // Turns the sheet to its first page after either kind of ramp.
    GetParentSheet()->SetActivePage(0);
}

BOOL CColourRampPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Tool tip requests for the listed controls are answered from the table; the remaining
    // notifications go on to the base class.
    return mapAnswerToolTip(*this, lParam, kColourRampTips) ? TRUE : CResizablePage::OnNotify(wParam, lParam, result);
}

BOOL CColourRampPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, "Colour_Ramps_Page.htm");
    return TRUE;
}
