/*
 * Shows the plot's settings in a modal dialog and stores the accepted values. OnInitDialog binds
 * each control object to its window and fills it from the shared settings in
 * terrainFamilies().plot3D, converting the angles from radians to D.MMSS. While the dialog is open
 * only the controls change. OnOK reads them back, checks them, and only then writes the shared
 * settings, the sheet size and the job defaults, so Cancel or a failed check leaves all of these
 * as they were. The plot type picked by the radio buttons decides whether the surface list is
 * enabled and which contour file must exist.
 */
#include "plot3d_dlg.h"

#include <algorithm>
#include <cstdio>
#include <numbers>
#include <string>

#include "cad/window/colour_button.h"
#include "cad_layer_names.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "plot3d.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = C3DPlotDlg;

// Labels and group boxes carry the id -1 because no code looks them up. The pen buttons are
// owner-drawn, and OnInitDialog attaches a CColourButton to each. The closing 262 by 228 is the
// dialog's size: it leaves a margin of 7 beyond the Cancel button, which ends at 205 + 50 = 255
// across and 207 + 14 = 221 down.
const DlgTemplate kTemplate{
    D::kResourceId,
    "3D Plot Settings",
    {
        {-1, DlgKind::GroupBox, "Type", nullptr, 7, 7, 80, 84},
        {D::kLines, DlgKind::RadioButton, "Lines", "type", 14, 20, 66, 10},
        {D::kTopo, DlgKind::RadioButton, "Topo", "type", 14, 34, 66, 10},
        {D::kTopoBase, DlgKind::RadioButton, "Topo/base", "type", 14, 48, 66, 10},
        {D::kHorizontal, DlgKind::RadioButton, "Horizontal", "type", 14, 62, 66, 10},
        {D::kVertical, DlgKind::RadioButton, "Vertical", "type", 14, 76, 66, 10},
        {-1, DlgKind::Static, "Horizontal view angle", nullptr, 95, 9, 95, 8},
        {D::kHorizontalAngle, DlgKind::Edit, "", nullptr, 195, 7, 60, 12},
        {-1, DlgKind::Static, "Vertical view angle", nullptr, 95, 26, 95, 8},
        {D::kVerticalAngle, DlgKind::Edit, "", nullptr, 195, 24, 60, 12},
        {-1, DlgKind::Static, "Vertical exaggeration", nullptr, 95, 43, 95, 8},
        {D::kExaggeration, DlgKind::Edit, "", nullptr, 195, 41, 60, 12},
        {-1, DlgKind::Static, "Grid lines to skip", nullptr, 95, 60, 95, 8},
        {D::kSkip, DlgKind::Edit, "", nullptr, 195, 58, 60, 12},
        {-1, DlgKind::Static, "Sheet size", nullptr, 95, 77, 95, 8},
        {D::kSheetSize, DlgKind::ComboDropList, "", nullptr, 195, 75, 60, 70},
        {-1, DlgKind::Static, "Lines from surface", nullptr, 7, 101, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 95, 99, 160, 120},
        {-1, DlgKind::Static, "CAD layer", nullptr, 7, 118, 80, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 95, 116, 160, 120},
        {D::kHiddenLines, DlgKind::CheckBox, "Hidden lines", nullptr, 7, 135, 80, 10},
        {D::kContours, DlgKind::CheckBox, "Contours", nullptr, 95, 135, 80, 10},
        {-1, DlgKind::GroupBox, "Pens", nullptr, 7, 150, 248, 50},
        {-1, DlgKind::Static, "Horizontal", nullptr, 14, 164, 38, 8},
        {D::kHorizontalPen, DlgKind::PushButton, "", nullptr, 54, 162, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Vertical", nullptr, 92, 164, 38, 8},
        {D::kVerticalPen, DlgKind::PushButton, "", nullptr, 132, 162, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Base", nullptr, 170, 164, 38, 8},
        {D::kBasePen, DlgKind::PushButton, "", nullptr, 210, 162, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Design", nullptr, 14, 182, 38, 8},
        {D::kDesignPen, DlgKind::PushButton, "", nullptr, 54, 180, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Contours", nullptr, 92, 182, 38, 8},
        {D::kContoursPen, DlgKind::PushButton, "", nullptr, 132, 180, 30, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "North", nullptr, 170, 182, 38, 8},
        {D::kNorthPen, DlgKind::PushButton, "", nullptr, 210, 180, 30, 14, BS_OWNERDRAW},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 148, 207, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 205, 207, 50, 14},
    },
    262,
    228,
};

// Indexed by plot type, so the order must follow the type values from kPlot3DLines to
// kPlot3DVertical; OnInitDialog and SelectedType both rely on it.
constexpr int kTypeButtons[] = {D::kLines, D::kTopo, D::kTopoBase, D::kHorizontal, D::kVertical};
// The pen buttons by the settings' pen order (horizontal, vertical, base,
// north, design, contours).
constexpr int kPenButtons[kPlot3DPens] = {D::kHorizontalPen, D::kVerticalPen, D::kBasePen,
                                          D::kNorthPen,      D::kDesignPen,   D::kContoursPen};
// Used for the job defaults alone, which hold decimal degrees; the dialog's own fields go through
// coreRadDms and coreDmsRad instead.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// OnOK cuts a longer layer name to this many characters before storing it: a name of 40 loses its
// last 9.
constexpr std::size_t kLayerNameLength = 31;

// Handed to terrainAnswerToolTip by OnNotify; an id with no text of its own, such as OK or Cancel,
// gets an empty string.
const char* ToolTip(int id, bool) {
    switch (id) {
        case D::kLines:
            return "Generate model based on lines of a surface";
        case D::kTopo:
        case D::kTopoBase:
            return "Generate model based on a DTM grid";
        case D::kHorizontal:
            return "Generate model based on the hor. lines of a DTM grid";
        case D::kVertical:
            return "Generate model based on the ver. lines of a DTM grid";
        case D::kHorizontalAngle:
            return "Direction from which the site will be viewed";
        case D::kVerticalAngle:
            return "Tilt of the model relative to the horizontal";
        case D::kExaggeration:
            return "Exaggeration factor in the vertical plane";
        case D::kSkip:
            return "Number of grid lines that can be skipped";
        case D::kSheetSize:
            return "Select the sheet size for the generated drawing";
        case D::kSurface:
            return "Surface from which lines should be extracted for plotting";
        case D::kLayer:
            return "Name of the CAD layer on which the view should be generated";
        case D::kHiddenLines:
            return "Hide grid lines that should not be visible";
        case D::kContours:
            return "Show generated contours";
        case D::kHorizontalPen:
            return "Pen colour for horizontal grid lines";
        case D::kVerticalPen:
        case D::kBasePen:
        case D::kDesignPen:
        case D::kContoursPen:
            return "Pen colour for vertical grid lines";
        case D::kNorthPen:
            return "Pen colour for the north arrow";
        default:
            return "";
    }
}

// The contour file the plot of that type draws.
std::string ContourPath(int type, unsigned short surface) {
    // The name and the dbfFileName arguments must stay in step with plot3DContours, or the dialog
    // would check for one file and the plot open another. Surface 12 gives 12.cnt for the Lines
    // type, while the four grid types share 0.cnt whatever the surface.
    char name[32];
    if (type == kPlot3DLines)
        std::snprintf(name, sizeof name, "%d.cnt", surface);
    else
        std::snprintf(name, sizeof name, "0.cnt");
    char path[MAX_PATH] = {};
    dbfFileName(path, name, 2, 0);
    return path;
}

// Takes its values from the settings, so it must run after OnOK has stored them. The angles go out
// in decimal degrees with three places, unlike the D.MMSS of the fields: 45 degrees 30 minutes is
// written as 45.500, not 45.3000. Rounding to a thousandth of a degree can shift an angle by up to
// 1.8 seconds.
void WriteSettings(const Plot3DFamily& s) {
    char text[256];
    std::snprintf(text, sizeof text, "%d,%.3lf,%.3lf,%.3lf,%d,%d,%d,%d", s.plotType,
                  s.horizontalAngle * kDegreesPerRadian, s.verticalAngle * kDegreesPerRadian, s.exaggeration,
                  s.skipLines, s.lineSurface, s.hiddenLines, s.contours);
    coreSetJobDefault("3DPlot", "View", text);
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", s.pens[0], s.pens[1], s.pens[2], s.pens[3],
                  s.pens[4], s.pens[5]);
    coreSetJobDefault("3DPlot", "Pens", text);
    coreSetJobDefault("3DPlot", "Layer", s.layer);
}

}  // namespace

// Kept out of the header, which only declares the name, so the control classes are needed here
// alone. The members have no window until OnInitDialog subclasses them.
struct C3DPlotDlg::Controls {
    CFloatEdit horizontalAngle;
    CFloatEdit verticalAngle;
    CFloatEdit exaggeration;
    CIntEdit skip;
    CComboBox sheetSize;
    CSurfaceCombo surface;
    CComboBox layer;
    CColourButton pens[kPlot3DPens];
};

C3DPlotDlg::C3DPlotDlg(CWnd* parent) : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defined here because unique_ptr needs the complete Controls type to delete it, and the header
// has only its declaration.
C3DPlotDlg::~C3DPlotDlg() = default;

BOOL C3DPlotDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const Plot3DFamily& s = terrainFamilies().plot3D;
    // A stored type outside the known range falls back to Lines, which also keeps the index into
    // kTypeButtons within the array.
    const int type = s.plotType >= kPlot3DLines && s.plotType <= kPlot3DVertical ? s.plotType : kPlot3DLines;
    CheckDlgButton(kTypeButtons[type], BST_CHECKED);
    c.horizontalAngle.SubclassDlgItem(kHorizontalAngle, this);
    // The limits are D.MMSS as well: 359.5959 is 359 degrees 59 minutes 59 seconds, one second
    // short of a full turn.
    c.horizontalAngle.SetParameters(0, 359.5959, "%.4lf");
    c.horizontalAngle.SetValue(coreRadDms(s.horizontalAngle, 1));
    c.verticalAngle.SubclassDlgItem(kVerticalAngle, this);
    // From 0 degrees 30 minutes to 89 degrees 30 minutes, not 0.3 and 89.3 decimal degrees.
    c.verticalAngle.SetParameters(0.3, 89.3, "%.4lf");
    c.verticalAngle.SetValue(coreRadDms(s.verticalAngle, 1));
    c.exaggeration.SubclassDlgItem(kExaggeration, this);
    c.exaggeration.SetParameters(0.5, 20, "%.3lf");
    c.exaggeration.SetValue(s.exaggeration);
    c.skip.SubclassDlgItem(kSkip, this);
    // The grid plot steps by this value plus one: 0 draws each row and column, 3 draws the first,
    // fifth, ninth and so on. A sheet has 41 nodes a side, so from 40 up just the first row and
    // column of each sheet are drawn.
    c.skip.SetParameters(0, 100, "%d");
    c.skip.SetValue(s.skipLines);
    c.sheetSize.SubclassDlgItem(kSheetSize, this);
    for (const char* size : {"0", "1", "2", "3", "4"})
        c.sheetSize.AddString(size);
    // The sizes are added in order from 0, so the list index is the sheet size itself; OnOK stores
    // the index back on the same footing.
    c.sheetSize.SetCurSel(terrain3DPlotSheetSize());
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(static_cast<unsigned short>(s.lineSurface));
    c.layer.SubclassDlgItem(kLayer, this);
    if (terrainAddCadLayerNames(c.layer) > 0)
        c.layer.SetCurSel(0);
    CheckDlgButton(kHiddenLines, s.hiddenLines != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kContours, s.contours != 0 ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < kPlot3DPens; ++i) {
        c.pens[i].SubclassDlgItem(kPenButtons[i], this);
        c.pens[i].SetPen(s.pens[i]);
    }
    // Comes after the type button is checked and the surface list is subclassed, since it reads
    // the one and enables or disables the other.
    EnableSurface();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Lines is also the answer when no button is checked, so callers always get a valid index into
// kTypeButtons.
int C3DPlotDlg::SelectedType() const {
    for (int type = kPlot3DLines; type <= kPlot3DVertical; ++type)
        if (IsDlgButtonChecked(kTypeButtons[type]) == BST_CHECKED)
            return type;
    return kPlot3DLines;
}

void C3DPlotDlg::EnableSurface() {
    m_controls->surface.EnableWindow(SelectedType() == kPlot3DLines ? TRUE : FALSE);
}

BOOL C3DPlotDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // The range test needs the five type ids to stay consecutive, kLines first and kVertical last.
    // Another control given an id between them would have its clicks taken here and not reach the
    // base class.
    if (HIWORD(wParam) == BN_CLICKED && id >= kLines && id <= kVertical) {
        EnableSurface();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool C3DPlotDlg::ContoursAgreed(int type, unsigned short surface, int& contours) {
    // With contours off there is nothing to look for, so no file is checked and no question asked.
    if (contours == 0 || coreFileExist(ContourPath(type, surface).c_str()) != 0)
        return true;
    // Cleared before the question, so a Yes returns with contours off and OnOK stores 0 even
    // though the box is still checked.
    contours = 0;
    char question[160];
    if (type == kPlot3DLines)
        std::snprintf(question, sizeof question, "Contour file for surface %d does not exist. ", surface);
    else
        std::snprintf(question, sizeof question, "DTM Grid contour file does not exist. ");
    const std::string text = std::string(question) + "Do you want to continue without plotting contours?";
    if (ConfirmMessage(text.c_str(), m_hWnd) == IDYES)
        return true;
    // On a refusal the dialog stays open with the box cleared and focused, so a second OK passes
    // without asking again unless the user checks it once more.
    CheckDlgButton(kContours, BST_UNCHECKED);
    GotoDlgCtrl(GetDlgItem(kContours));
    return false;
}

// Each early return skips CDialog::OnOK, which keeps the dialog open. All checks come before the
// first write to the shared settings, so a refused OK never leaves them half changed.
void C3DPlotDlg::OnOK() {
    Controls& c = *m_controls;
    const double horizontal = c.horizontalAngle.GetValue();
    const double vertical = c.verticalAngle.GetValue();
    const double exaggeration = c.exaggeration.GetValue();
    const int skip = c.skip.GetValue();
    bool corrected = false;
    // The call stands first in the "or" so that it runs for each field; with corrected in front,
    // the first correction found would leave those of the later fields untaken.
    for (CFloatEdit* edit : {&c.horizontalAngle, &c.verticalAngle, &c.exaggeration})
        corrected = edit->TakeCorrection() || corrected;
    corrected = c.skip.TakeCorrection() || corrected;
    if (corrected)
        return;
    const int type = SelectedType();
    const unsigned short surface = c.surface.GetSurface();
    // The surface is checked for the Lines type only, because the grid types do not draw from it;
    // for them it is stored unchecked.
    if (type == kPlot3DLines && !dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    int contours = IsDlgButtonChecked(kContours) == BST_CHECKED ? 1 : 0;
    if (!ContoursAgreed(type, surface, contours))
        return;
    Plot3DFamily& s = terrainFamilies().plot3D;
    s.plotType = type;
    // Back from D.MMSS to radians: 45.3000 is 45.5 degrees, stored as about 0.7941.
    s.horizontalAngle = coreDmsRad(horizontal);
    s.verticalAngle = coreDmsRad(vertical);
    s.exaggeration = exaggeration;
    s.skipLines = skip;
    s.lineSurface = surface;
    s.hiddenLines = IsDlgButtonChecked(kHiddenLines) == BST_CHECKED ? 1 : 0;
    s.contours = contours;
    for (int i = 0; i < kPlot3DPens; ++i)
        s.pens[i] = c.pens[i].GetPen();
    std::string layer;
    // With nothing selected, or if the text cannot be read, the settings keep the layer name they
    // had.
    if (const int selected = c.layer.GetCurSel(); selected >= 0 && c.layer.GetLBText(selected, layer) >= 0) {
        layer.resize(std::min(layer.size(), kLayerNameLength));
        std::snprintf(s.layer, sizeof s.layer, "%s", layer.c_str());
    }
    // GetCurSel is negative when nothing is selected, and size 0 is then stored. The sheet size
    // lives outside the plot settings, and WriteSettings does not write it to the job defaults.
    const int size = c.sheetSize.GetCurSel();
    terrain3DPlotSheetSize() = size >= 0 ? size : 0;
    WriteSettings(s);
    CDialog::OnOK();
}

BOOL C3DPlotDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/3D_Plot_Settings_Dialog.htm");
    return TRUE;
}

// Tool tip requests are tried first; a notification that terrainAnswerToolTip does not answer goes
// on to the base class.
BOOL C3DPlotDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
