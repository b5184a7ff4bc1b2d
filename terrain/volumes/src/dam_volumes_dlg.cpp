/*
 * Lets the user edit the dam volume settings and stores them with the job. The entry function at
 * the end resets and loads the shared settings, then runs the dialog on a reference to them.
 * Opening copies the settings into the controls, and clicks only enable or disable the fields that
 * depend on a check box. OK checks the surface and the reservoir file, and either stores
 * everything and closes or stays open with the focus on the control concerned.
 */
#include "dam_volumes_dlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "dam_volume_settings.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_tool_tips.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/dam_volumes.h"
#include "terrain_state.h"

namespace {

using D = CDamVolumesDlg;

// Each row gives id, kind, text, then x, y, width and height. Labels share the id -1, as no code
// addresses them. The closing 228 by 155 leaves a margin of 7 beyond the Cancel button, which ends
// at 221 and 148.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Dam Volumes",
    {
        {-1, DlgKind::Static, "Water level", nullptr, 7, 9, 80, 8},
        {D::kWaterLevel, DlgKind::Edit, "", nullptr, 92, 7, 70, 12},
        {-1, DlgKind::Static, "Ground surface", nullptr, 7, 27, 80, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 92, 25, 120, 14},
        {-1, DlgKind::Static, "Depth increments", nullptr, 7, 45, 80, 8},
        {D::kDepth, DlgKind::Edit, "", nullptr, 92, 43, 70, 12},
        {-1, DlgKind::Static, "CAD output", nullptr, 7, 63, 80, 8},
        {D::kCadOutput, DlgKind::ComboDropList, "", nullptr, 92, 61, 120, 14},
        {D::kLabelLowest, DlgKind::CheckBox, "Label lowest point", nullptr, 7, 81, 84, 10},
        {D::kLowestName, DlgKind::Edit, "", nullptr, 92, 80, 80, 12},
        {D::kReservoir, DlgKind::CheckBox, "Reservoir output", nullptr, 7, 99, 84, 10},
        {D::kReservoirFile, DlgKind::Edit, "", nullptr, 7, 113, 190, 12},
        {D::kBrowse, DlgKind::PushButton, "...", nullptr, 201, 112, 20, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 114, 134, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 171, 134, 50, 14},
    },
    228,
    155,
};

// The position in this list is the stored cadOutput value, 0 to 2, so the order must not change.
constexpr const char* kCadOutputs[] = {"None", "Water surface only", "Each depth increment"};
constexpr const char* kReservoirOff = "Disabled because 'Reservoir output' is unchecked";

// Only the file name and the browse button have a second text, which tells why they are disabled.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
    case D::kWaterLevel:
        return "Level of the water surface";
    case D::kSurface:
        return "Surface to be used for the volume calculation";
    case D::kDepth:
        return "The volume is calculated in slices with thickness of this value";
    case D::kCadOutput:
        return "Draw intersection of depth levels with the ground surface as CAD polyline";
    case D::kLabelLowest:
        return "Rename the lowest point encountered";
    case D::kLowestName:
        return "Name to rename the lowest point encountered";
    case D::kReservoir:
        return "Option to write output to a Stormwater Mode reservoir file";
    case D::kReservoirFile:
        return enabled ? "Filename of rsr reservoir file to be written" : kReservoirOff;
    case D::kBrowse:
        return enabled ? "Browse to indicate rsr reservoir file to be written" : kReservoirOff;
    default:
        return "";
    }
}

}  // namespace

// Defined here so that the header needs none of the control classes.
struct CDamVolumesDlg::Controls {
    CFloatEdit waterLevel;
    CSurfaceCombo surface;
    CFloatEdit depth;
    CComboBox cadOutput;
    CNamesEdit name;
    CEdit file;
};

// The settings are held by reference and must outlive the dialog.
CDamVolumesDlg::CDamVolumesDlg(CWnd* parent, DamSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is complete, because the unique_ptr needs the full type to delete
// it.
CDamVolumesDlg::~CDamVolumesDlg() = default;

// Each control is attached to its dialog item before it is given limits or a value.
BOOL CDamVolumesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.waterLevel.SubclassDlgItem(kWaterLevel, this);
    c.waterLevel.SetParameters(0.001, 100000, "%.3lf");
    c.waterLevel.SetValue(m_settings.waterLevel);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    c.depth.SubclassDlgItem(kDepth, this);
    // Zero is allowed here, unlike for the water level, since it asks for the water surface's area
    // alone.
    c.depth.SetParameters(0, 100000, "%.3lf");
    c.depth.SetValue(m_settings.depthIncrement);
    c.cadOutput.SubclassDlgItem(kCadOutput, this);
    for (const char* item : kCadOutputs)
        c.cadOutput.AddString(item);
    c.cadOutput.SetCurSel(m_settings.cadOutput);
    CheckDlgButton(kLabelLowest, m_settings.labelLowest != 0 ? BST_CHECKED : BST_UNCHECKED);
    c.name.SubclassDlgItem(kLowestName, this);
    c.name.SetName(m_settings.lowestName);
    // Comes after the check box is set, since the name field's state is read from it;
    // EnableReservoir follows its own box in the same way.
    EnableName();
    CheckDlgButton(kReservoir, m_settings.reservoirOutput != 0 ? BST_CHECKED : BST_UNCHECKED);
    c.file.SubclassDlgItem(kReservoirFile, this);
    // One less than the buffer, 259 characters, keeps room for the terminating zero.
    c.file.SetLimitText(sizeof m_settings.reservoirFile - 1);
    c.file.SetWindowText(m_settings.reservoirFile);
    EnableReservoir();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CDamVolumesDlg::EnableName() {
    GetDlgItem(kLowestName)->EnableWindow(IsDlgButtonChecked(kLabelLowest) == BST_CHECKED);
}

void CDamVolumesDlg::EnableReservoir() {
    const BOOL on = IsDlgButtonChecked(kReservoir) == BST_CHECKED;
    GetDlgItem(kReservoirFile)->EnableWindow(on);
    GetDlgItem(kBrowse)->EnableWindow(on);
}

// OnOK returns right after this, so the dialog stays open. The typed name remains in its disabled
// field, and a further OK goes through without a reservoir file unless the box is ticked again.
void CDamVolumesDlg::RefuseReservoir() {
    m_settings.reservoirOutput = 0;
    CheckDlgButton(kReservoir, BST_UNCHECKED);
    EnableReservoir();
    GotoDlgCtrl(GetDlgItem(kReservoir));
}

// Picks a name without creating or opening the file; the question about overwriting is left to
// OnOK. The current name is offered only if that file exists.
void CDamVolumesDlg::Browse() {
    std::string current;
    m_controls->file.GetWindowText(current);
    CFileDialog dialog(TRUE, "rsr", coreFileExist(current.c_str()) != 0 ? current.c_str() : "",
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT,
                       "Reservoir Files (*.rsr)|*.rsr|", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_controls->file.SetWindowText(dialog.GetPathName().c_str());
    CheckDlgButton(kReservoir, BST_CHECKED);
    EnableReservoir();
}

// OK and Cancel are clicks too; they fall through the switch to CDialog, which leads on to OnOK or
// closes the dialog.
BOOL CDamVolumesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kLabelLowest:
            EnableName();
            return TRUE;
        case kReservoir:
            EnableReservoir();
            return TRUE;
        case kBrowse:
            Browse();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDamVolumesDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // Reading the fields puts a value typed out of range back into them.
    const double waterLevel = c.waterLevel.GetValue();
    const double depth = c.depth.GetValue();
    // An unusable surface ends the attempt before any setting has been changed.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    m_settings.waterLevel = waterLevel;
    m_settings.depthIncrement = depth;
    m_settings.surface = surface;
    m_settings.cadOutput = c.cadOutput.GetCurSel();
    m_settings.labelLowest = IsDlgButtonChecked(kLabelLowest) == BST_CHECKED ? 1 : 0;
    // Cleared first, so an unticked box leaves no name behind.
    m_settings.lowestName[0] = '\0';
    if (m_settings.labelLowest != 0)
        c.name.GetName(m_settings.lowestName);
    m_settings.reservoirOutput = IsDlgButtonChecked(kReservoir) == BST_CHECKED ? 1 : 0;
    m_settings.reservoirFile[0] = '\0';
    if (m_settings.reservoirOutput != 0) {
        char file[sizeof m_settings.reservoirFile] = "";
        c.file.GetWindowText(file, sizeof file);
        // An existing file needs the user's consent. A new name only needs its folder to exist,
        // and an empty name skips both checks.
        if (coreFileExist(file) != 0) {
            char question[sizeof file + 64];
            std::snprintf(question, sizeof question, "OK to overwrite existing file %s?", file);
            if (ConfirmMessage(question, m_hWnd) == IDNO) {
                RefuseReservoir();
                return;
            }
        } else if (file[0] != '\0') {
            char folder[sizeof file] = "";
            coreExtractFilePath(file, folder);
            if (corePathExist(folder) == 0) {
                char text[sizeof folder + 32];
                std::snprintf(text, sizeof text, "Directory %s does not exist", folder);
                ErrorMessage(text, m_hWnd);
                RefuseReservoir();
                return;
            }
        }
        // The local buffer has the size of the setting, so the copy always fits.
        std::strcpy(m_settings.reservoirFile, file);
    }
    // A ticked box with an empty name is stored as no reservoir output, the same rule that reading
    // the settings applies.
    if (m_settings.reservoirFile[0] == '\0')
        m_settings.reservoirOutput = 0;
    // Stored only after every check has passed, and before the dialog closes.
    terrainWriteDamSettings();
    CDialog::OnOK();
}

BOOL CDamVolumesDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Dam_Volumes_Dialog.htm");
    return TRUE;
}

// Tool tip requests are answered from ToolTip; other notifications go on to the base class.
BOOL CDamVolumesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// Reloads from the job on every call, so values left in memory by an earlier run do not carry
// over. It gives 1 for OK and 0 otherwise.
int terrainDamVolumesDialog() {
    terrainInitDamVolumeCommand();
    terrainReadDamSettings();
    CDamVolumesDlg dialog(terrainState().frame, terrainDamSettings());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
