#include "shell/setout_check_dlgs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using L = CSetOutOffsetList;
using F = CBTFullCheckDlg;
using T = CBTTolerateCheckDlg;

constexpr int kToleranceOffsets = 6;

const DlgTemplate kFullTemplate{
    F::kResourceId,
    "Full Layer Check",
    {
        {-1, DlgKind::Static, "Offset to check", nullptr, 7, 9, 70, 8},
        {L::kOffset, DlgKind::Edit, "", nullptr, 80, 7, 50, 12},
        {L::kAdd, DlgKind::PushButton, "&Add", nullptr, 136, 7, 45, 14},
        {L::kRemove, DlgKind::PushButton, "&Remove", nullptr, 136, 25, 45, 14},
        {L::kList, DlgKind::ListBox, "", nullptr, 80, 25, 50, 60},
        {-1, DlgKind::Static, "Layer heading", nullptr, 7, 97, 70, 8},
        {F::kHeading, DlgKind::Edit, "", nullptr, 80, 95, 60, 12},
        {-1, DlgKind::Static, "Layer depth", nullptr, 7, 115, 70, 8},
        {F::kDepth, DlgKind::Edit, "", nullptr, 80, 113, 40, 12},
        {F::kAddLayer, DlgKind::PushButton, "Add &Layer", nullptr, 146, 95, 55, 14},
        {F::kRemoveLayer, DlgKind::PushButton, "Remo&ve Layer", nullptr, 146, 113, 55, 14},
        {F::kLayers, DlgKind::ListBox, "", nullptr, 80, 131, 121, 60},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 198, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 80, 198, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 140, 198, 50, 14},
    },
    210,
    219,
};

constexpr const char* kRemoveTip = "Highlight an entity and click this button to remove it from the list";

constexpr std::array<DbfToolTip, 9> kFullTips{{
    {F::kDepth, "Enter the depth in millimetres that should be deducted from the layer for checking"},
    {L::kOffset, "Enter an offset at which the level check should be done"},
    {L::kAdd, "Click this button to add the current offset entry into the offset list"},
    {L::kRemove, kRemoveTip},
    {F::kRemoveLayer, kRemoveTip},
    {L::kList, "A list of offsets to be checked"},
    {F::kHeading, "Enter the heading (maximum 10 characters) that should be printed for each layer check"},
    {F::kAddLayer, "Click this button to add the current heading and depth entries into the layer list"},
    {F::kLayers, "List of depths to be checked"},
}};

const DlgTemplate kTolerateTemplate{
    T::kResourceId,
    "Tolerance Check",
    {
        {-1, DlgKind::Static, "Offset to check", nullptr, 7, 9, 70, 8},
        {L::kOffset, DlgKind::Edit, "", nullptr, 80, 7, 50, 12},
        {L::kAdd, DlgKind::PushButton, "Add", nullptr, 136, 7, 45, 14},
        {L::kRemove, DlgKind::PushButton, "Remove", nullptr, 136, 25, 45, 14},
        {L::kList, DlgKind::ListBox, "", nullptr, 80, 25, 50, 50},
        {-1, DlgKind::Static, "Nominal", nullptr, 90, 80, 45, 8},
        {-1, DlgKind::Static, "Maximum", nullptr, 140, 80, 45, 8},
        {-1, DlgKind::Static, "Level tolerance", nullptr, 7, 93, 80, 8},
        {T::kLevelNominal, DlgKind::Edit, "", nullptr, 90, 91, 45, 12},
        {T::kLevelMaximum, DlgKind::Edit, "", nullptr, 140, 91, 45, 12},
        {T::kCheckDepth, DlgKind::CheckBox, "Check layer depth", nullptr, 7, 109, 120, 10},
        {T::kLayerLabel, DlgKind::Static, "Layer tolerance", nullptr, 7, 125, 80, 8},
        {T::kLayerNominal, DlgKind::Edit, "", nullptr, 90, 123, 45, 12},
        {T::kLayerMaximum, DlgKind::Edit, "", nullptr, 140, 123, 45, 12},
        {T::kDepthLayerLabel, DlgKind::Static, "Layer depth to", nullptr, 7, 143, 80, 8},
        {T::kDepthLayer, DlgKind::ComboDropList, "", nullptr, 90, 141, 120, 120},
        {T::kDesignedLabel, DlgKind::Static, "Designed layer depth", nullptr, 7, 161, 80, 8},
        {T::kDesignedDepth, DlgKind::Edit, "", nullptr, 90, 159, 45, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 180, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 85, 180, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 145, 180, 50, 14},
    },
    217,
    201,
};

constexpr const char* kLevelTip = "Enter the tolerances for the levels of the two layers being checked";
constexpr const char* kLayerTip =
    "Enter the tolerances for the depths between the layer being checked and the "
    "selected depth layer";

constexpr std::array<DbfToolTip, 11> kTolerateTips{{
    {T::kDepthLayer, "Select the layer for which depths between it and the layer being checked are compared"},
    {T::kDesignedDepth, "Enter the designed depth between the two selected layers"},
    {L::kOffset, "Enter an offset that should be checked. (Negative for Left offset)"},
    {L::kAdd, "Click this button to add the current offset entry to the offset list "},
    {L::kRemove, "Click this button to remove a selected entity from the offset list"},
    {L::kList, "List of offsets to be checked"},
    {T::kLevelNominal, kLevelTip},
    {T::kLevelMaximum, kLevelTip},
    {T::kLayerNominal, kLayerTip},
    {T::kLayerMaximum, kLayerTip},
    {T::kCheckDepth,
     "Check this option if you want the depth between the layer being checked and another layer "
     "to be checked in addition to the normal level check"},
}};

}  // namespace

struct CBTFullCheckDlg::Fields {
    CSetOutOffsetList offsets{"%6.3lf", kSetOutOffsets};
    CEdit heading;
    CIntEdit depth;
    CListBox layers;
};

CBTFullCheckDlg::CBTFullCheckDlg(CWnd* parent, double* layerDepths, double* offsets)
    : CRoadHelpDialog(kFullTemplate, parent, "Vazuv/Dialogs/Full_Layer_Check_Dialog.htm", kFullTips),
      m_fields(std::make_unique<Fields>()),
      m_layerDepths(layerDepths),
      m_offsets(offsets) {}

CBTFullCheckDlg::~CBTFullCheckDlg() = default;

BOOL CBTFullCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.offsets.Attach(*this);
    f.heading.SubclassDlgItem(kHeading, this);
    f.heading.LimitText(kSetOutHeadingSize);
    f.depth.SubclassDlgItem(kDepth, this);
    f.depth.SetParameters(0, 1000, "%d");
    f.depth.SetValue(static_cast<int>(roadModules().construction.layerDepth * 1000.0));
    f.layers.SubclassDlgItem(kLayers, this);
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    GetDlgItem(L::kRemove)->EnableWindow(FALSE);
    GetDlgItem(kRemoveLayer)->EnableWindow(FALSE);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CBTFullCheckDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        Fields& f = *m_fields;
        if (f.offsets.OnCommand(*this, id))
            return TRUE;
        if (id == kAddLayer) {
            AddLayer();
            return TRUE;
        }
        if (id == kRemoveLayer) {
            const int selected = f.layers.GetCurSel();
            if (selected >= 0)
                f.layers.DeleteString(static_cast<UINT>(selected));
            roadEnableListButtons(*this, f.layers, kRemoveLayer, kHeading);
            return TRUE;
        }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CBTFullCheckDlg::AddLayer() {
    Fields& f = *m_fields;
    std::string heading;
    f.heading.GetWindowText(heading);
    const int depth = f.depth.GetValue();
    if (f.depth.TakeCorrection())
        return;
    // The edit keeps to the limit as the user types; text put in another
    // way is cut to it, as the list's columns take it.
    heading.resize(std::min<std::size_t>(heading.size(), kSetOutHeadingSize));
    if (f.layers.GetCount() >= kSetOutLayers) {
        MessageBox(m_hWnd, "Layer list is full", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    char entry[48];
    std::snprintf(entry, sizeof entry, "%-10s  %6d", heading.c_str(), depth);
    f.layers.AddString(entry);
    roadEnableListButtons(*this, f.layers, kRemoveLayer, kHeading);
}

void CBTFullCheckDlg::OnOK() {
    Fields& f = *m_fields;
    ConstructionValues& v = roadModules().construction;
    const std::vector<double> offsets = f.offsets.Offsets();
    v.offsetCount = static_cast<int>(offsets.size());
    std::copy(offsets.begin(), offsets.end(), m_offsets);
    v.layerCount = f.layers.GetCount();
    for (int i = 0; i < v.layerCount; ++i) {
        std::string entry;
        f.layers.GetText(i, entry);
        entry.resize(20, ' ');
        v.headings[i] = entry.substr(0, kSetOutHeadingSize);
        m_layerDepths[i] = std::atof(entry.substr(12, 8).c_str());
    }
    CDialog::OnOK();
}

struct CBTTolerateCheckDlg::Fields {
    CSetOutOffsetList offsets{"%7.3lf", kToleranceOffsets};
    CFloatEdit levelNominal;
    CFloatEdit levelMaximum;
    CFloatEdit layerNominal;
    CFloatEdit layerMaximum;
    CFloatEdit designedDepth;
    CComboBox depthLayer;
};

CBTTolerateCheckDlg::CBTTolerateCheckDlg(CWnd* parent, double* offsets)
    : CRoadHelpDialog(kTolerateTemplate, parent, "Vazuv/Dialogs/Tolerance_Check_Dialog.htm", kTolerateTips),
      m_fields(std::make_unique<Fields>()),
      m_offsets(offsets) {}

CBTTolerateCheckDlg::~CBTTolerateCheckDlg() = default;

BOOL CBTTolerateCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ConstructionValues& v = roadModules().construction;
    Fields& f = *m_fields;
    f.offsets.Attach(*this);
    roadNumberField(f.levelNominal, *this, kLevelNominal, 0.0, 100.0, v.levelNominal);
    roadNumberField(f.levelMaximum, *this, kLevelMaximum, 0.0, 100.0, v.levelMaximum);
    roadNumberField(f.layerNominal, *this, kLayerNominal, 0.0, 100.0, v.layerNominal);
    roadNumberField(f.layerMaximum, *this, kLayerMaximum, 0.0, 100.0, v.layerMaximum);
    roadNumberField(f.designedDepth, *this, kDesignedDepth, 0.0, 100.0, v.layerDepth);
    f.depthLayer.SubclassDlgItem(kDepthLayer, this);
    dbfRoadLayerBox(&f.depthLayer, v.depthLayer, 0);
    CheckDlgButton(kCheckDepth, v.checkDepth != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableDepthCheck();
    roadEnableDialogTips(*this);
    return TRUE;
}

void CBTTolerateCheckDlg::EnableDepthCheck() {
    const BOOL on = IsDlgButtonChecked(kCheckDepth) == BST_CHECKED ? TRUE : FALSE;
    for (const int id : {kLayerLabel, kLayerNominal, kLayerMaximum, kDepthLayerLabel, kDepthLayer,
                         kDesignedLabel, kDesignedDepth})
        GetDlgItem(id)->EnableWindow(on);
}

BOOL CBTTolerateCheckDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        if (m_fields->offsets.OnCommand(*this, id))
            return TRUE;
        if (id == kCheckDepth) {
            EnableDepthCheck();
            return TRUE;
        }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CBTTolerateCheckDlg::OnOK() {
    Fields& f = *m_fields;
    ConstructionValues& v = roadModules().construction;
    v.levelNominal = f.levelNominal.GetValue();
    v.levelMaximum = f.levelMaximum.GetValue();
    v.layerNominal = f.layerNominal.GetValue();
    v.layerMaximum = f.layerMaximum.GetValue();
    v.layerDepth = f.designedDepth.GetValue();
    v.checkDepth = IsDlgButtonChecked(kCheckDepth) == BST_CHECKED ? 1 : 0;
    v.depthLayer = static_cast<short>(dbfRoadLayerBox(&f.depthLayer, 0, 0));
    std::fill(m_offsets, m_offsets + kToleranceOffsets, 0.0);
    const std::vector<double> offsets = f.offsets.Offsets();
    v.offsetCount = static_cast<int>(offsets.size());
    std::copy(offsets.begin(), offsets.end(), m_offsets);
    char tolerate[160];
    std::snprintf(tolerate, sizeof tolerate, "%.3lf,%.3lf,%d,%d,%.3lf,%.3lf,%.3lf", v.levelNominal,
                  v.levelMaximum, v.checkDepth, v.depthLayer, v.layerNominal, v.layerMaximum, v.layerDepth);
    coreSetJobDefault("SetOut", "Tolerate", tolerate);
    CDialog::OnOK();
}
