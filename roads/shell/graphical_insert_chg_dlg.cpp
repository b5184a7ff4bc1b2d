/*
 * Asks where skew sections take their ground from and which road layers receive the results,
 * together with either a skew angle or a pipe database. The constructor's pipeMode decides which
 * of the two is shown; the template holds both sets of controls in the same place and OnInitDialog
 * hides one. The surface and angle start from the job's defaults and the layers from the section
 * module values. OnOK checks the input before it stores anything, then leaves a single number for
 * the caller to fetch with Result.
 */
#include "shell/graphical_insert_chg_dlg.h"

#include <array>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/pipe_database_list.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using D = CGraphicalInsertChgDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Graphical Chainage Insert",
    {
        {-1, DlgKind::Static, "Extract Ground from DTM surface", nullptr, 7, 9, 120, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 130, 7, 110, 120},
        {-1, DlgKind::Static, "Store Ground to Road layer", nullptr, 7, 27, 120, 8},
        {D::kGroundLayer, DlgKind::ComboDropList, "", nullptr, 130, 25, 110, 120},
        {-1, DlgKind::Static, "Store Batter to Road Layer", nullptr, 7, 45, 120, 8},
        {D::kBatterLayer, DlgKind::ComboDropList, "", nullptr, 130, 43, 110, 120},
        {D::kAngleGroup, DlgKind::GroupBox, "Skew Angle", "angle", 7, 62, 233, 52},
        {D::kTypedAngle, DlgKind::RadioButton, "Enter the Skew angle", "angle", 14, 75, 120, 10},
        {D::kAngle, DlgKind::Edit, "", "angle", 140, 73, 40, 12},
        {D::kIndicatedAngle, DlgKind::RadioButton, "Graphically Indicate Skew angle", "angle", 14, 94, 160,
         10},
        {D::kPipeLabel, DlgKind::Static, "Pipe database for extraction", nullptr, 7, 64, 120, 8},
        {D::kPipeDatabase, DlgKind::ComboDropList, "", nullptr, 130, 62, 110, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 40, 122, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 98, 122, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 156, 122, 50, 14},
    },
    247,
    143,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kSurface, "Specify the DTM surface from wich ground cross sections should be extracted"},
    {D::kGroundLayer, "Specify the Cross section layer to which ground cross sections should be stored"},
    {D::kBatterLayer, "Specify the Cross section layer to which the Batter data should be stored"},
    {D::kTypedAngle, "Check this option if you want to manually enter the skew angle"},
    {D::kIndicatedAngle, "Check this option if you want to graphically indicate the skew angle"},
    {D::kAngle, "Enter the skew angle"},
}};

// Typed angles run from -90 to 90 degrees, which keeps them clear of kIndicateAngle, 360, in the
// shared result.
constexpr int kAngleLimit = 90;

}  // namespace

struct CGraphicalInsertChgDlg::Fields {
    CSurfaceCombo surface;
    CComboBox ground;
    CComboBox batter;
    CIntEdit angle;
    CComboBox pipes;
};

CGraphicalInsertChgDlg::CGraphicalInsertChgDlg(int pipeMode, CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent,
                      pipeMode != 0 ? "Vazuv/Dialogs/Generate_Skew_section_from_PipeDBDlg.htm"
                                    : "Vazuv/Dialogs/GraphicalChainageInsertDlg.htm",
                      kTips),
      m_fields(std::make_unique<Fields>()),
      m_pipeMode(pipeMode) {}

// Placed here because Fields is complete only in this file.
CGraphicalInsertChgDlg::~CGraphicalInsertChgDlg() = default;

BOOL CGraphicalInsertChgDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SectionValues& v = roadModules().section;
    f.surface.SubclassDlgItem(kSurface, this);
    // The surface comes from the job's defaults, with 0 when none is stored, unlike the layers
    // below.
    f.surface.SetSurface(static_cast<unsigned short>(coreGetJobDefaultInt("Terrain", "BaseSurf", 0)));
    f.ground.SubclassDlgItem(kGroundLayer, this);
    dbfRoadLayerBox(&f.ground, v.storeLayer, 0);
    f.batter.SubclassDlgItem(kBatterLayer, this);
    dbfRoadLayerBox(&f.batter, v.batterLayer, 0);

    char insert[64] = "";
    coreGetJobDefault("Vazuv", "InsertChainage", "0,0", insert, sizeof insert);
    // The text holds two fields, a flag and an angle. "1,30" checks the indicated button and still
    // puts 30 in the angle field; the default "0,0" gives a typed angle of 0.
    const bool indicated = coreGetFieldInt(insert, 0, 1, ',') == 1;
    CheckDlgButton(kTypedAngle, indicated ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kIndicatedAngle, indicated ? BST_CHECKED : BST_UNCHECKED);
    f.angle.SubclassDlgItem(kAngle, this);
    // The limits and format are set before the value is shown.
    f.angle.SetParameters(-kAngleLimit, kAngleLimit, "%d");
    f.angle.SetValue(coreGetFieldInt(insert, 0, 2, ','));

    f.pipes.SubclassDlgItem(kPipeDatabase, this);
    if (m_pipeMode != 0) {
        SetWindowText("Generate Skew sections from PipeDB");
        // OnOK hands back the position in this box plus 1, so the box's order has to agree with
        // the numbering the caller uses.
        for (const PipeDatabaseEntry& entry : dbfPipeDatabaseList())
            f.pipes.AddString(entry.name.c_str());
        f.pipes.SetCurSel(0);
        // Hidden controls keep their values, so in pipe mode OnOK still reads the angle and the
        // flag and writes them back to the job.
        for (const int id : {kAngleGroup, kTypedAngle, kIndicatedAngle, kAngle})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    } else {
        for (const int id : {kPipeLabel, kPipeDatabase})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    // Needs the radio buttons already set, as it reads the typed-angle button.
    EnableAngle();
    roadEnableDialogTips(*this);
    return TRUE;
}

void CGraphicalInsertChgDlg::EnableAngle() {
    GetDlgItem(kAngle)->EnableWindow(IsDlgButtonChecked(kTypedAngle) == BST_CHECKED ? TRUE : FALSE);
}

BOOL CGraphicalInsertChgDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kTypedAngle || id == kIndicatedAngle)) {
        EnableAngle();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CGraphicalInsertChgDlg::OnOK() {
    Fields& f = *m_fields;
    const unsigned short surface = f.surface.GetSurface();
    // An invalid surface puts the focus on its box and keeps the dialog open, before anything is
    // stored.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&f.surface);
        return;
    }
    // The field is read first and then asked whether the entry was corrected. If so, the dialog
    // stays open and the user can look at the value before pressing OK again.
    const int angle = f.angle.GetValue();
    if (f.angle.TakeCorrection())
        return;
    // A reference to the module values themselves, so the writes below take effect at once. That
    // is why the checks that can return come first.
    SectionValues& v = roadModules().section;
    v.storeLayer = static_cast<short>(dbfRoadLayerBox(&f.ground, 0, 0));
    v.batterLayer = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
    const bool indicated = IsDlgButtonChecked(kIndicatedAngle) == BST_CHECKED;
    coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
    // Only the ground layer goes to the job's defaults; the batter layer is kept in the module
    // values alone.
    coreSetJobDefaultInt("Terrain", "StoreSurf", v.storeLayer);
    char insert[32];
    // Written in the order OnInitDialog reads it: an indicated angle with 30 in the field gives
    // "1,30", a typed -45 gives "0,-45".
    std::snprintf(insert, sizeof insert, "%d,%d", indicated ? 1 : 0, angle);
    coreSetJobDefault("Vazuv", "InsertChainage", insert);
    // The second entry has index 1 and gives 2. With nothing selected GetCurSel returns -1, so the
    // result is 0.
    if (m_pipeMode != 0)
        m_result = f.pipes.GetCurSel() + 1;
    else
        m_result = indicated ? kIndicateAngle : angle;
    CDialog::OnOK();
}
