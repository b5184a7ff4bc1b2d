/*
 * Edits the CAD layer name kept in the legend's default entry. OnInitDialog loads the name,
 * OnCommand turns blanks into underscores while the user types, and OnKillActive checks the text
 * and writes it back as the page is left. The legend is reached through m_legendPage, which must
 * be set before the page is initialised.
 */
#include "map/ui/legend_layer_page.h"

#include <algorithm>
#include <string>

#include "map/database/map_dialog.h"
#include "map/database/map_messages.h"
#include "map/themes/legend.h"
#include "map/ui/legend_page_link.h"
#include "platform/ui/controls.h"

namespace {

using LayerPage = CLegendLayerPage;

const DlgTemplate kCadLayerTable{
    LayerPage::IDD,
    "CAD Layer",
    {
        {-1, DlgKind::Static, "CAD layer for plotting", nullptr, 7, 9, 80, 8},
        {LayerPage::kLayer, DlgKind::Edit, nullptr, nullptr, 90, 7, 129, 12},
        {LayerPage::kNote, DlgKind::Static,
         "The legend, when plotted, will appear on the layer named here. The layer will be created if it does "
         "not already exist.",
         nullptr, 7, 30, 212, 30},
    },
    226,
    150};

const MapToolTip kCadLayerTips[] = {
    {LayerPage::kLayer, "Enter the name of the layer to be used when this theme is plotted"},
};

}  // namespace

CLegendLayerPage::CLegendLayerPage() : CResizablePage(kCadLayerTable) {}

const CRuntimeClass CLegendLayerPage::kRuntimeClass{"CLegendLayerPage", []() -> CWnd* { return new CLegendLayerPage; }};

BOOL CLegendLayerPage::OnInitDialog() {
    CResizablePage::OnInitDialog();
    EnableToolTips(TRUE);
    const CLegendSettings* entry = m_legendPage->GetLegend().GetDefaultColour();
    // A legend without a default entry starts with an empty name, which OnKillActive refuses until
    // something is typed.
    m_layerName = entry != nullptr ? entry->CadLayer : std::string();
    AddAnchor(kLayer, kAnchorTopLeft, kAnchorTopRight);
    AddAnchor(kNote, kAnchorTopLeft, kAnchorTopRight);
    auto* edit = static_cast<CEdit*>(GetDlgItem(kLayer));
    edit->LimitText(kLongestName);
    edit->SetWindowText(m_layerName.c_str());
    return TRUE;
}

BOOL CLegendLayerPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kLayer && HIWORD(wParam) == EN_CHANGE) {
        JoinBlanks();
        return TRUE;
    }
    return CResizablePage::OnCommand(wParam, lParam);
}

// Layer names hold no blanks: each becomes "_" as it is typed, the caret kept.
void CLegendLayerPage::JoinBlanks() {
    auto* edit = static_cast<CEdit*>(GetDlgItem(kLayer));
    std::string text;
    edit->GetWindowText(text);
    if (text.find(' ') == std::string::npos) {
        return;
    }
    int start = 0, end = 0;
    // The selection is read first because setting the text resets it. One character replaces one,
    // so the positions stay right: "MY LAYER" with the caret at 3 becomes "MY_LAYER" with the
    // caret still at 3. If setting the text raises EN_CHANGE again, that call finds no blank and
    // returns.
    edit->GetSel(start, end);
    std::replace(text.begin(), text.end(), ' ', '_');
    edit->SetWindowText(text.c_str());
    edit->SetSel(start, end);
}

BOOL CLegendLayerPage::OnKillActive() {
    std::string typed;
    GetDlgItemText(kLayer, typed);
    // The edit holds no more than its limit, so a longer name of the legend
    // (a long theme's default) shows cut: refused until changed, not cut unseen.
    const bool cut = m_layerName.size() > kLongestName && typed == m_layerName.substr(0, kLongestName);
    if (cut || typed.empty()) {
        mapError(cut ? "A layer name holds no more than 32 characters" : "You must enter a layer name");
        GetDlgItem(kLayer)->SetFocus();
        // FALSE keeps this page active, and nothing has been stored yet.
        return FALSE;
    }
    // Later checks compare with the accepted name, not with the one first loaded.
    m_layerName = typed;
    if (CLegendSettings* entry = m_legendPage->GetLegend().GetDefaultColour()) {
        entry->CadLayer = m_layerName;
    }
    return CResizablePage::OnKillActive();
}

BOOL CLegendLayerPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return mapAnswerToolTip(*this, lParam, kCadLayerTips) ? TRUE : CResizablePage::OnNotify(wParam, lParam, result);
}

BOOL CLegendLayerPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, "CAD_Layer_Page.htm");
    return TRUE;
}
