/*
 * Edits the settings of a long section extraction: surface, road layer, distances, source of the
 * points and kind of bend points. OnInitDialog copies the settings into the controls and then
 * greys those that do not apply, and OnCommand repeats the greying when a button it depends on is
 * clicked. OnOK checks the surface first, then copies every control back into the caller's
 * settings and saves some of them as job defaults. The settings are held by reference and written
 * only in OnOK, so Cancel changes nothing.
 */
#include "long_section_dlg.h"

#include <tuple>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database/road/road_layer_names.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CLongSectionDlg;

// The controls are placed by hand here, so a new row means moving those below it and enlarging the
// dialog size at the end. The tags from and types mark the two separate pairs of radio buttons.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Long Section Extraction",
    {
        {-1, DlgKind::Static, "Extract from terrain surface", nullptr, 7, 9, 110, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 120, 7, 135, 14},
        {D::kStoreToLayer, DlgKind::CheckBox, "Store to road layer", nullptr, 7, 27, 110, 10},
        {D::kRoadLayer, DlgKind::ComboDropList, "", nullptr, 120, 25, 135, 14},
        {-1, DlgKind::Static, "Minimum distance between points", nullptr, 7, 45, 110, 8},
        {D::kMinDistance, DlgKind::Edit, "", nullptr, 120, 43, 60, 12},
        {-1, DlgKind::GroupBox, "Extract section from...", nullptr, 7, 61, 248, 44},
        {D::kFromLines, DlgKind::RadioButton, "Lines", "from", 15, 74, 60, 10},
        {D::kFromCoordinates, DlgKind::RadioButton, "Coordinates", "from", 15, 88, 60, 10},
        {D::kOffsetLabel, DlgKind::Static, "Allowable offset to normal", nullptr, 90, 89, 98, 8},
        {D::kAllowableOffset, DlgKind::Edit, "", nullptr, 192, 87, 55, 12},
        {D::kBendPointTypes, DlgKind::GroupBox, "Bend point types", nullptr, 7, 109, 248, 28},
        {D::kByName, DlgKind::RadioButton, "Name", "types", 15, 121, 60, 10},
        {D::kByChainage, DlgKind::RadioButton, "Chainages", "types", 90, 121, 60, 10},
        {-1, DlgKind::Static, "Minimum search distance", nullptr, 7, 147, 110, 8},
        {D::kSearchDistance, DlgKind::Edit, "", nullptr, 120, 145, 60, 12},
        {D::kHeightBendPoints, DlgKind::CheckBox, "Height the bend points", nullptr, 7, 163, 110, 10},
        {D::kSaveToAscii, DlgKind::CheckBox, "Save to ASCII file", nullptr, 7, 177, 110, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 148, 194, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 205, 194, 50, 14},
    },
    262,
    215,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kMinDistance:
        return "Filter distance to be used to thin out points along the long section";
    case D::kStoreToLayer:
        return "Store to a road layer, or list for information purposes only";
    case D::kFromLines:
        return "Extract the longsection from line crossings";
    case D::kFromCoordinates:
        return "Extract the longsection from the bend points";
    case D::kSearchDistance:
        return "Maximum distance around the long section that will be searched for points";
    case D::kByName:
        return "Extract the long section along an alignment defined by named DTM points";
    case D::kByChainage:
        return "Extract the long section along the horizontal alignment of the current road file";
    case D::kHeightBendPoints:
        return "Assign a new interpolated elevation to bendpoints";
    case D::kSaveToAscii:
        return "Save the longsection points to a CSV file";
    default:
        return "";
    }
}

bool Checked(const CWnd& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }
// Any nonzero flag shows as checked, while OnOK writes back exactly 1 or 0.
UINT Check(int flag) { return flag != 0 ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

struct CLongSectionDlg::Controls {
    CSurfaceCombo surface;
    CComboBox roadLayer;
    CFloatEdit minDistance, allowableOffset, searchDistance;
};

CLongSectionDlg::CLongSectionDlg(CWnd* parent, LongSectionSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

CLongSectionDlg::~CLongSectionDlg() = default;

BOOL CLongSectionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const LongSectionSettings& s = m_settings;
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(s.extractionSurface);
    c.roadLayer.SubclassDlgItem(kRoadLayer, this);
    dbfRoadLayerBox(&c.roadLayer, s.roadLayer, 0);
    // Each row gives an edit, its id, its limits and its starting value. The limits and format are
    // set before the value, so the value is shown with three decimals. The search distance alone
    // has a lower limit above 0: it runs from 100 to 10000.
    for (auto [edit, id, least, most, value] :
         {std::tuple{&c.minDistance, kMinDistance, 0.0, 10000.0, s.minDistance},
          std::tuple{&c.allowableOffset, kAllowableOffset, 0.0, 25.0, s.allowableOffset},
          std::tuple{&c.searchDistance, kSearchDistance, 100.0, 10000.0, s.searchDistance}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(least, most, "%.3lf");
        edit->SetValue(value);
    }
    CheckDlgButton(kStoreToLayer, Check(s.storeToRoadLayer));
    // Exactly one button of each pair is checked. For the source only the value 1 means lines, and
    // any other selects coordinates.
    CheckDlgButton(s.fromLines == 1 ? kFromLines : kFromCoordinates, BST_CHECKED);
    CheckDlgButton(s.bendPointsByChainage != 0 ? kByChainage : kByName, BST_CHECKED);
    CheckDlgButton(kHeightBendPoints, Check(s.heightBendPoints));
    CheckDlgButton(kSaveToAscii, Check(s.saveToAscii));
    // Only the extraction along named points or chainages lets the user say which.
    if (s.mode != 0)
        for (int id : {kBendPointTypes, kByName, kByChainage})
            GetDlgItem(id)->EnableWindow(FALSE);
    // Both calls read check marks, so they must come after the buttons have been set above.
    EnableLayer();
    EnableOffset();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Greying only blocks input: OnOK still reads and saves the layer when storing is switched off, so
// the choice is there the next time.
void CLongSectionDlg::EnableLayer() { GetDlgItem(kRoadLayer)->EnableWindow(Checked(*this, kStoreToLayer)); }

// The offset applies only to extraction from coordinates, so its label and edit follow that button
// together.
void CLongSectionDlg::EnableOffset() {
    const BOOL fromCoordinates = Checked(*this, kFromCoordinates);
    GetDlgItem(kOffsetLabel)->EnableWindow(fromCoordinates);
    GetDlgItem(kAllowableOffset)->EnableWindow(fromCoordinates);
}

// The two source buttons share one case because EnableOffset looks at the resulting state, not at
// which of them was clicked. Other commands, OK and Cancel among them, go to the base class.
BOOL CLongSectionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kStoreToLayer:
            EnableLayer();
            return TRUE;
        case kFromLines:
        case kFromCoordinates:
            EnableOffset();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLongSectionDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // An invalid surface puts the focus back on its box and returns before any setting is touched.
    // The dialog stays open, since CDialog::OnOK is not reached.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    LongSectionSettings& s = m_settings;
    // Reading a field puts a value typed out of range back into it.
    s.minDistance = c.minDistance.GetValue();
    s.heightBendPoints = Checked(*this, kHeightBendPoints) ? 1 : 0;
    s.fromLines = Checked(*this, kFromLines) ? 1 : 0;
    s.bendPointsByChainage = Checked(*this, kByChainage) ? 1 : 0;
    s.allowableOffset = c.allowableOffset.GetValue();
    s.saveToAscii = Checked(*this, kSaveToAscii) ? 1 : 0;
    s.extractionSurface = surface;
    // The same call that took the current layer in OnInitDialog here returns the chosen one, which
    // is narrowed to the 16 bits of the setting.
    s.roadLayer = static_cast<std::uint16_t>(dbfRoadLayerBox(&c.roadLayer, 0, 0));
    s.storeToRoadLayer = Checked(*this, kStoreToLayer) ? 1 : 0;
    s.searchDistance = c.searchDistance.GetValue();
    // Only the surface, offset, road layer and search distance become job defaults here; the
    // minimum distance and the check marks go no further than the settings object. The road layer
    // is saved under two sections, which so receive the same number.
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.extractionSurface);
    coreSetJobDefaultDouble("Section", "AllowOff", s.allowableOffset, 3);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", s.roadLayer);
    coreSetJobDefaultInt("Pipes", "BaseSurf", s.roadLayer);
    coreSetJobDefaultDouble("Section", "Search", s.searchDistance, 3);
    CDialog::OnOK();
}

BOOL CLongSectionDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Long_Section_Extraction_Dialog.htm");
    return TRUE;
}

BOOL CLongSectionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
