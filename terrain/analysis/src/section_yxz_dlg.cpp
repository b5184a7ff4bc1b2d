/*
 * Asks for a stretch of chainage, a road layer, a target surface, a name suffix, a translation
 * mode and line options, and stores the answers for the translation that follows. The caller's
 * settings are held by reference: OnInitDialog copies them into the controls, and OnOK copies the
 * controls back and writes job defaults. In between, OnCommand does no more than keep the enabled
 * state of dependent fields in step with the buttons. Cancelling therefore leaves the settings as
 * they were. The control wrappers must be attached in OnInitDialog before OnOK can read them.
 */
#include "section_yxz_dlg.h"

#include <cstdio>
#include <tuple>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database/road/road_layer_names.h"
#include "dialog_tool_tips.h"
#include "name_suffix_field.h"
#include "platform/ui/ui_defs.h"
#include "section_chainage_field.h"
#include "section_dialog_fields.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CSectionYXZDlg;

// Each row gives id, kind, text, radio group, then x, y, width and height. Captions that are never
// addressed share the id -1, while the Left and Right captions have ids of their own because they
// are greyed with their edits. The group names keep the four mode buttons and the two line kinds
// apart as separate sets. The closing size leaves a margin of 7 round the contents: 255 + 7 = 262
// across and 206 + 7 = 213 down.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Cross Sections to YXZ",
    {
        {-1, DlgKind::GroupBox, "Chainage", nullptr, 7, 4, 248, 30},
        {-1, DlgKind::Static, "Start", nullptr, 15, 18, 24, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 42, 16, 70, 12},
        {-1, DlgKind::Static, "Stop", nullptr, 135, 18, 24, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 162, 16, 70, 12},
        {-1, DlgKind::Static, "Transform road layer", nullptr, 7, 43, 90, 8},
        {D::kRoadLayer, DlgKind::ComboDropList, "", nullptr, 105, 41, 150, 14},
        {-1, DlgKind::Static, "Store to terrain surface", nullptr, 7, 61, 90, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 105, 59, 150, 14},
        {-1, DlgKind::Static, "Suffix to add to names", nullptr, 7, 79, 90, 8},
        {D::kSuffix, DlgKind::Edit, "", nullptr, 105, 77, 20, 12},
        {-1, DlgKind::GroupBox, "Translate...", nullptr, 7, 95, 248, 70},
        {D::kRoadModel, DlgKind::RadioButton, "Vazuv Model", "translate", 15, 107, 90, 10},
        {D::kBattersOnly, DlgKind::RadioButton, "Batters only", "translate", 15, 121, 90, 10},
        {D::kByOffset, DlgKind::RadioButton, "By offset", "translate", 15, 135, 90, 10},
        {D::kLeftOffsetLabel, DlgKind::Static, "Left", nullptr, 110, 136, 18, 8},
        {D::kLeftOffset, DlgKind::Edit, "", nullptr, 130, 134, 48, 12},
        {D::kRightOffsetLabel, DlgKind::Static, "Right", nullptr, 184, 136, 20, 8},
        {D::kRightOffset, DlgKind::Edit, "", nullptr, 205, 134, 42, 12},
        {D::kByCode, DlgKind::RadioButton, "By point location code", "translate", 15, 149, 92, 10},
        {D::kLeftCodeLabel, DlgKind::Static, "Left", nullptr, 110, 150, 18, 8},
        {D::kLeftCode, DlgKind::Edit, "", nullptr, 130, 148, 48, 12},
        {D::kRightCodeLabel, DlgKind::Static, "Right", nullptr, 184, 150, 20, 8},
        {D::kRightCode, DlgKind::Edit, "", nullptr, 205, 148, 42, 12},
        {D::kCreateLines, DlgKind::CheckBox, "Create lines on section as...", nullptr, 7, 174, 120, 10},
        {D::kBreakLines, DlgKind::RadioButton, "Break lines", "lines", 135, 174, 56, 10},
        {D::kFeatureLines, DlgKind::RadioButton, "Feature lines", "lines", 195, 174, 60, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 148, 192, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 205, 192, 50, 14},
    },
    262,
    213,
};

// Returns string literals, so the pointer stays valid after the call. The enabled flag matters for
// the two line kinds, whose tip explains why they are greyed. An id without a tip gives an empty
// string.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
    case D::kRoadModel:
        return "Translate a road design into a complete triangulated DTM model";
    case D::kBattersOnly:
        return "Translate only the first and last two points in each section";
    case D::kByOffset:
        return "Translate points between specified offsets";
    case D::kByCode:
        return "Translate points between specified points in the cross-section";
    case D::kLeftOffset:
        return "Left offset from which to translate";
    case D::kRightOffset:
        return "Right offset to which to translate";
    case D::kLeftCode:
        return "Left code from which to translate";
    case D::kRightCode:
        return "Right code to which to translate";
    case D::kRoadLayer:
        return "Road layer containing the cross sections to be translated";
    case D::kSurface:
        return "Surface on which the generated points should be stored";
    case D::kSuffix:
        return "Single character suffix that will be added to the names of all generated points";
    case D::kBreakLines:
        return enabled ? "Generate break lines" : "Enabled only for 'Create Lines'";
    case D::kFeatureLines:
        return enabled ? "Generate feature lines" : "Enabled only for 'Create Lines'";
    default:
        return "";
    }
}

bool Checked(const CWnd& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }

}  // namespace

// Defined here so that the header needs none of the control classes. The wrappers are bare objects
// until OnInitDialog attaches them to their windows.
struct CSectionYXZDlg::Controls {
    CFloatEdit start, stop;
    CComboBox roadLayer;
    CSurfaceCombo surface;
    CEdit suffix;
    CFloatEdit leftOffset, rightOffset;
    CIntEdit leftCode, rightCode;
};

// Keeps a reference to settings, not a copy, so the caller's object must outlive the dialog.
CSectionYXZDlg::CSectionYXZDlg(CWnd* parent, CrossSectionTranslation& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Has to be defined after Controls is complete, since unique_ptr cannot delete an incomplete type;
// defaulting it in the header would not compile for users of the class.
CSectionYXZDlg::~CSectionYXZDlg() = default;

BOOL CSectionYXZDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const CrossSectionTranslation& s = m_settings;
    terrainShowChainage(*this, c.start, kStart, s.startChainage);
    terrainShowChainage(*this, c.stop, kStop, s.stopChainage);
    // Pointers go into the tuples because the wrappers must be attached in place. Each edit is
    // attached first, then given its limits and format, then its value.
    for (auto [edit, id, value] : {std::tuple{&c.leftOffset, kLeftOffset, s.leftOffset},
                                   std::tuple{&c.rightOffset, kRightOffset, s.rightOffset}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-10000, 10000, "%.3lf");
        edit->SetValue(value);
    }
    for (auto [edit, id, value] :
         {std::tuple{&c.leftCode, kLeftCode, s.leftCode}, std::tuple{&c.rightCode, kRightCode, s.rightCode}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-104, 104, "%d");
        edit->SetValue(value);
    }
    c.roadLayer.SubclassDlgItem(kRoadLayer, this);
    dbfRoadLayerBox(&c.roadLayer, s.roadLayer, 0);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(s.storageSurface);
    c.suffix.SubclassDlgItem(kSuffix, this);
    terrainShowSuffix(c.suffix, s.suffix);
    // Each run starts from the least the command can do, whatever was used last.
    CheckDlgButton(kBattersOnly, BST_CHECKED);
    // Reads the mode buttons, so it has to follow the check above. With batters only chosen, both
    // the offset and the code fields start greyed although they show their stored values.
    EnableModeFields();
    CheckDlgButton(kCreateLines, s.createLines != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Exactly one line kind is checked at the start, even when line creation is off, so ticking
    // the box later always finds a choice made.
    CheckDlgButton(s.featureLines != 0 ? kFeatureLines : kBreakLines, BST_CHECKED);
    EnableLineKinds();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Derives the state of both field groups from the buttons each time, so it can be called after any
// change of mode. For batters only and the road model both groups end up greyed.
void CSectionYXZDlg::EnableModeFields() {
    const BOOL byOffset = Checked(*this, kByOffset);
    const BOOL byCode = Checked(*this, kByCode);
    for (int id : {kLeftOffsetLabel, kLeftOffset, kRightOffsetLabel, kRightOffset})
        GetDlgItem(id)->EnableWindow(byOffset);
    for (int id : {kLeftCodeLabel, kLeftCode, kRightCodeLabel, kRightCode})
        GetDlgItem(id)->EnableWindow(byCode);
}

// Greys the line kinds without unchecking them, so the choice returns when the box is ticked
// again.
void CSectionYXZDlg::EnableLineKinds() {
    const BOOL create = Checked(*this, kCreateLines);
    GetDlgItem(kBreakLines)->EnableWindow(create);
    GetDlgItem(kFeatureLines)->EnableWindow(create);
}

// The road model is a triangulated model: it needs its lines.
void CSectionYXZDlg::ChooseRoadModel() {
    CheckDlgButton(kCreateLines, BST_CHECKED);
    // A kind already chosen is kept, so feature lines stay feature lines; break lines are the
    // fallback when neither is checked.
    if (!Checked(*this, kBreakLines) && !Checked(*this, kFeatureLines))
        CheckDlgButton(kBreakLines, BST_CHECKED);
    // Setting a check from code sends no click message, so the line kinds have to be enabled here
    // by hand.
    EnableLineKinds();
}

BOOL CSectionYXZDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word of wParam holds the notification code and the low word the control id. Clicks
    // not listed here, OK and Cancel among them, fall through to the base class, which must see
    // them for the dialog to close.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kRoadModel:
            ChooseRoadModel();
            EnableModeFields();
            return TRUE;
        case kBattersOnly:
        case kByOffset:
        case kByCode:
            EnableModeFields();
            return TRUE;
        // Switching from the road model to another mode does not untick this box; the user has to
        // do that.
        case kCreateLines:
            EnableLineKinds();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSectionYXZDlg::OnOK() {
    Controls& c = *m_controls;
    // Checked before any setting is touched: an invalid surface puts the focus on its list and
    // returns, leaving the dialog open and the settings whole.
    const unsigned short surface = c.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    CrossSectionTranslation& s = m_settings;
    // Reading a field puts a value typed out of range back into it.
    s.startChainage = c.start.GetValue();
    s.stopChainage = c.stop.GetValue();
    s.roadLayer = dbfRoadLayerBox(&c.roadLayer, 0, 0);
    s.storageSurface = surface;
    s.suffix = terrainTakeSuffix(c.suffix);
    // The stored mode is 0 for batters only, 1 for offsets, 2 for codes and 3 for the road model.
    // Codes are what remains when none of the other three buttons is checked.
    s.mode = Checked(*this, kRoadModel) ? 3 : Checked(*this, kBattersOnly) ? 0 : Checked(*this, kByOffset) ? 1 : 2;
    // The limits of the modes not chosen stay for their next use.
    if (s.mode == 1) {
        s.leftOffset = c.leftOffset.GetValue();
        s.rightOffset = c.rightOffset.GetValue();
    } else if (s.mode == 2) {
        s.leftCode = c.leftCode.GetValue();
        s.rightCode = c.rightCode.GetValue();
    }
    s.createLines = Checked(*this, kCreateLines) ? 1 : 0;
    // Taken from the button even when it is greyed, so the kind is remembered with line creation
    // off. Whoever uses it must look at createLines first.
    s.featureLines = Checked(*this, kFeatureLines) ? 1 : 0;
    terrainWriteChainageRange(s.startChainage, s.stopChainage);
    // The same key is written in two sections: the terrain surface under Terrain, the road layer
    // under Vazuv.
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.storageSurface);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", s.roadLayer);
    terrainWriteSuffix(s.suffix);
    char translate[64];
    // Limits of the unchosen modes are written too, with the values they had before. Offsets -5
    // and 12.5, codes -3 and 3 and break lines give "-5.000,12.500,-3,3,1,0". With numbers inside
    // the edits' ranges the text takes at most 35 characters, well within the buffer.
    std::snprintf(translate, sizeof translate, "%.3lf,%.3lf,%d,%d,%d,%d", s.leftOffset, s.rightOffset, s.leftCode,
                  s.rightCode, s.createLines, s.featureLines);
    coreSetJobDefault("Terrain", "Translate", translate);
    CDialog::OnOK();
}

BOOL CSectionYXZDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Cross_Sections_to_YXZ_Dialog.htm");
    return TRUE;
}

BOOL CSectionYXZDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The base class gets whatever the tool tip helper does not answer.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
