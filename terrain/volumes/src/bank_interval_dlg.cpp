/*
 * Lets the user edit the depths at which cut and fill volumes are reported. Values go from the
 * terrace settings into the number fields when the dialog opens; on OK they return sorted and are
 * also stored as one comma-separated job default.
 */
#include "bank_interval_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "terrain_families.h"

namespace {

using D = CBankIntervalDlg;

// The field ids run on without a gap; the tool tip's range test and OnInitDialog both count on
// that.
DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Depth Intervals", {}};
    for (int i = 0; i < kDepthIntervalCount; ++i)
        t.controls.push_back({D::kFirstDepth + i, DlgKind::Edit, ""});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK"});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel"});
    return t;
}

const DlgTemplate kTemplate = MakeTemplate();

const char* ToolTip(int id, bool /*enabled*/) {
    return id >= D::kFirstDepth && id < D::kFirstDepth + kDepthIntervalCount
               ? "Depth at which the cut-and-fill volumes should be reported"
               : "";
}

}  // namespace

struct CBankIntervalDlg::Controls {
    CFloatEdit depths[kDepthIntervalCount];
};

CBankIntervalDlg::CBankIntervalDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Depth_Intervals_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, as the unique_ptr's deleter requires.
CBankIntervalDlg::~CBankIntervalDlg() = default;

BOOL CBankIntervalDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    for (int i = 0; i < kDepthIntervalCount; ++i)
        InitNumber(m_controls->depths[i], kFirstDepth + i, 0, 10000, Settings().depthIntervals[i]);
    return TRUE;
}

void CBankIntervalDlg::OnOK() {
    double* depths = Settings().depthIntervals;
    for (int i = 0; i < kDepthIntervalCount; ++i)
        depths[i] = m_controls->depths[i].GetValue();
    // Sorted before the text is built, so settings and job default share one order: 5, 1, 3 is
    // stored as "1.000,3.000,5.000", padded by the remaining depths. The text keeps three
    // decimals, the settings the full value.
    std::sort(depths, depths + kDepthIntervalCount);
    std::string text;
    for (int i = 0; i < kDepthIntervalCount; ++i) {
        char value[32];
        std::snprintf(value, sizeof value, "%.3lf", depths[i]);
        text += (i == 0 ? "" : ",") + std::string(value);
    }
    coreSetJobDefault("Terrain", "Intervals", text.c_str());
    CTerraceSettingsDlg::OnOK();
}
