/*
 * Lets the user choose a CAD layer for each kind of site feature and keeps the choices as job
 * defaults. One table of kinds drives the dialog: a row number gives the control ids, the position
 * and the job key, so filling and saving are loops over the same rows. OnInitDialog loads the
 * layer list and the stored choices and greys the kinds the display does not show; OnOK writes the
 * rows back before the dialog closes.
 */
#include "dxf_export_dlg.h"

#include <strings.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_layers.h"
#include "dialog_tool_tips.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

namespace {

using D = CDXFExportDlg;

constexpr const char* kSection = "DXF Export";

struct FeatureKind {
    const char* label;
    const char* key;
    // Whether the display shows the kind, so that the export writes it;
    // null for a kind that has no export of its own.
    int (*shown)();
};

// Fields of [Terrain] DisplayControl.
template <int field>
int Switch() {
    // The field is a template argument so that each instance is a plain function without
    // arguments, as FeatureKind::shown needs.
    return dbfSiteSwitch(field);
}

// The row order must match the order the class gives for its ids. The keys are what the job
// stores, so changing one loses the choice saved under it, while a label can change freely. Names,
// for one, counts as shown when either field 6 or dbfIsShowName says so.
const FeatureKind kFeatureKinds[D::kKinds] = {
    {"Points", "Points", Switch<1>},
    {"Names", "Names", [] { return Switch<6>() != 0 || dbfIsShowName() != 0 ? 1 : 0; }},
    {"Heights", "Heights", [] { return Switch<7>() != 0 || dbfIsShowHeight() != 0 ? 1 : 0; }},
    {"Contours", "Contours", [] { return Switch<3>() != 0 || dbfIsShowContour() != 0 ? 1 : 0; }},
    {"Lines", "Lines", [] { return Switch<2>() != 0 || dbfIsShowLine() != 0 ? 1 : 0; }},
    {"Symbols", "Symbols", nullptr},
    {"Banks", "Banks", Switch<14>},
    {"Slope shading", "Slopes", Switch<10>},
    {"Height shading", "HeightShade", Switch<17>},
    {"Road plan", "Vazuv", Switch<4>},
};

constexpr int kRowHeight = 16;

DlgTemplate MakeTemplate() {
    // The height stays 0 until the rows are laid out, as it depends on kKinds.
    DlgTemplate dialog{D::kResourceId, "DXF Export", {}, 207, 0};
    for (int row = 0; row < D::kKinds; ++row) {
        const int y = 7 + row * kRowHeight;
        const DWORD style = kFeatureKinds[row].shown == nullptr ? WS_DISABLED : 0;
        dialog.controls.push_back({D::kFirstLabel + row, DlgKind::Static, kFeatureKinds[row].label, nullptr,
                                   7, y + 2, 60, 8, style});
        dialog.controls.push_back(
            {D::kFirstList + row, DlgKind::ComboDropList, "", nullptr, 70, y, 130, 14, style});
    }
    // Ten rows of 16 end at 7 + 160 = 167, which puts the buttons at 187 and makes the dialog 208
    // high.
    const int below = 7 + D::kKinds * kRowHeight;
    dialog.controls.push_back({D::kAutoCad, DlgKind::CheckBox, "Adjust sign of coordinates for AutoCAD",
                               nullptr, 7, below + 2, 193, 10});
    dialog.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 96, below + 20, 50, 14});
    dialog.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, below + 20, 50, 14});
    dialog.cy = below + 41;
    return dialog;
}

const DlgTemplate kTemplate = MakeTemplate();

const char* ToolTip(int id, bool enabled) {
    // Ids 1761 to 1770 are the lists; kAutoCad is 1771, so an eleventh kind would run into it.
    if (id >= D::kFirstList && id < D::kFirstList + D::kKinds)
        return enabled ? "CAD layer to create for storing the feature"
                       : "Enabled only when the feature is switched on in the Display Settings";
    if (id == D::kAutoCad)
        return "Negate X and Y ordinates to accomodate southern hemisphere";
    return "";
}

CComboBox& List(CDialog& dialog, int row) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(D::kFirstList + row));
}

std::string JobLayer(const char* key, const std::string& fallback) {
    char layer[kDxfLayerNameLength + 1] = {};
    coreGetJobDefault(kSection, key, fallback.c_str(), layer, sizeof layer);
    return layer;
}

}  // namespace

CDXFExportDlg::CDXFExportDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CDXFExportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::vector<std::string> layers = dbfDxfLayerList();
    const std::string fallback = dbfDxfDefaultLayer();
    for (int row = 0; row < kKinds; ++row) {
        CComboBox& list = List(*this, row);
        for (const std::string& layer : layers)
            list.AddString(layer.c_str());
        // A layer no longer listed leaves the kind without a selection.
        const std::string stored = JobLayer(kFeatureKinds[row].key, fallback);
        // The index into layers is used as the list's index, so the list must keep the order of
        // adding. With layers A and Roads, a stored "roads" selects 1; the first match ends the
        // loop.
        int selected = -1;
        for (int i = 0; i < static_cast<int>(layers.size()) && selected < 0; ++i)
            if (strcasecmp(layers[i].c_str(), stored.c_str()) == 0)
                selected = i;
        list.SetCurSel(selected);
        // The null test comes first because Symbols has no function to call. A greyed list keeps
        // its selection, which OnOK saves again.
        if (kFeatureKinds[row].shown == nullptr || kFeatureKinds[row].shown() == 0) {
            GetDlgItem(kFirstLabel + row)->EnableWindow(FALSE);
            list.EnableWindow(FALSE);
        }
    }
    // Checked when the job has no value yet.
    CheckDlgButton(kAutoCad,
                   coreGetJobDefaultInt(kSection, "AutoCADCompatible", 1) != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CDXFExportDlg::OnOK() {
    // A kind without a selection takes the export's default rather than an
    // empty name, which DXF readers refuse.
    const std::string fallback = dbfDxfDefaultLayer();
    // Greyed rows are written too, with the selection they were given at the start.
    for (int row = 0; row < kKinds; ++row) {
        CComboBox& list = List(*this, row);
        std::string layer;
        if (list.GetCurSel() >= 0)
            list.GetLBText(list.GetCurSel(), layer);
        coreSetJobDefault(kSection, kFeatureKinds[row].key, layer.empty() ? fallback.c_str() : layer.c_str());
    }
    coreSetJobDefaultInt(kSection, "AutoCADCompatible", IsDlgButtonChecked(kAutoCad) == BST_CHECKED ? 1 : 0);
    CDialog::OnOK();
}

BOOL CDXFExportDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/DXF_Export_Dialog.htm");
    return TRUE;
}

BOOL CDXFExportDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

int terrainDXFExportDialog() {
    CDXFExportDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
