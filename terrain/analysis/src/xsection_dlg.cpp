/*
 * Loads the shared cross-section settings into the extraction dialog and, on OK, copies the
 * controls back and writes the result to the project defaults. Settings() hands out the live
 * record, so an assignment through it is seen at once by the other methods. OnCommand keeps the
 * offset and section ID fields enabled to suit the buttons. OnOK depends on its order: corrections
 * and the surface are settled first, then the settings are filled, because both the width warning
 * and WriteSettings read the settings and not the controls.
 */
#include "xsection_dlg.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "coordinate_calc_dialog.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/name_filter.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database/road/road_layer_names.h"
#include "dialog_tool_tips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "section_dialog_fields.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CXSectionDlg;

constexpr unsigned kNamesPageOnly = 14;  // the filter sheet's other pages reset and hidden

// Rows with id -1 are captions the code never addresses. The offset caption has an id of its own
// because EnableOffset greys it together with its field.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Cross Section Extraction",
    {
        {-1, DlgKind::GroupBox, "Chainage", nullptr, 7, 7, 126, 46},
        {-1, DlgKind::Static, "Start", nullptr, 15, 21, 30, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 52, 19, 74, 12},
        {-1, DlgKind::Static, "Stop", nullptr, 15, 36, 30, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 52, 34, 74, 12},
        {-1, DlgKind::GroupBox, "Section width", nullptr, 140, 7, 126, 46},
        {-1, DlgKind::Static, "Left", nullptr, 148, 21, 30, 8},
        {D::kLeft, DlgKind::Edit, "", nullptr, 185, 19, 74, 12},
        {-1, DlgKind::Static, "Right", nullptr, 148, 36, 30, 8},
        {D::kRight, DlgKind::Edit, "", nullptr, 185, 34, 74, 12},
        {-1, DlgKind::Static, "Extract from terrain surface", nullptr, 7, 62, 110, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 121, 60, 145, 14},
        {D::kStoreToLayer, DlgKind::CheckBox, "Store to road layer", nullptr, 7, 80, 110, 10},
        {D::kRoadLayer, DlgKind::ComboDropList, "", nullptr, 121, 78, 145, 14},
        {-1, DlgKind::GroupBox, "Extract sections from...", nullptr, 7, 97, 259, 62},
        {D::kBreakLines, DlgKind::RadioButton, "Break lines", "from", 15, 110, 70, 10},
        {D::kCoordinates, DlgKind::RadioButton, "Coordinates", "from", 15, 125, 70, 10},
        {D::kOffsetLabel, DlgKind::Static, "Allowable offset to normal", nullptr, 92, 126, 98, 8},
        {D::kAllowableOffset, DlgKind::Edit, "", nullptr, 192, 124, 67, 12},
        {D::kApplyFilter, DlgKind::CheckBox, "Apply DTM point filter", nullptr, 15, 142, 100, 10},
        {-1, DlgKind::Static, "Section ID", nullptr, 140, 143, 48, 8},
        {D::kSectionId, DlgKind::Edit, "", nullptr, 192, 141, 67, 12},
        {-1, DlgKind::Static, "Minimum distance between points", nullptr, 7, 169, 150, 8},
        {D::kMinDistance, DlgKind::Edit, "", nullptr, 192, 167, 74, 12},
        {-1, DlgKind::Static, "Section search distance", nullptr, 7, 185, 150, 8},
        {D::kSearchDistance, DlgKind::Edit, "", nullptr, 192, 183, 74, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 156, 203, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 216, 203, 50, 14},
    },
    273,
    224,
};

// The enabled flag matters for the two fields that the dialog greys: while greyed, their tip tells
// which choice turns them on. An id without a tip gives an empty text.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kSurface:
            return "Surface that contains the points/line model from which to extract sections";
        case D::kMinDistance:
            return "Filter distance to be used to thin out points along the cross section";
        case D::kStart:
            return "First chainage of the portion of the horizontal alignment to process";
        case D::kStop:
            return "Last chainage of the portion of the horizontal alignment to process";
        case D::kSearchDistance:
            return "Radius in which lines and points will contribute to the calculation";
        case D::kRoadLayer:
            return "Layer of the current road to which to store the cross sections";
        case D::kAllowableOffset:
            return enabled ? "Greatest distance from the section line of a point taken into the section"
                           : "Enabled only for Extraction by coordinates";
        case D::kLeft:
            return "Distances left of the centreline from which to extract the cross section";
        case D::kRight:
            return "Distances right of the centreline to which to extract the cross section";
        case D::kStoreToLayer:
            return "Store the cross sections to a road layer";
        case D::kBreakLines:
            return "Extract sections from the surface line model";
        case D::kCoordinates:
            return "Extract sections directly from points along the cross section";
        case D::kApplyFilter:
            return "Extract cross section points from filtered points";
        case D::kSectionId:
            return enabled ? "Assign ID to cross section point that passes filter"
                           : "Enabled only for 'Apply DTM point filter'";
        default:
            return "";
    }
}

bool Checked(const CWnd& dialog, int id) {
    return dialog.IsDlgButtonChecked(id) == BST_CHECKED;
}

CrossSectionSettings& Settings() {
    return terrainFamilies().crossSectionSettings;
}

// The project's range of the current road, its own fields 5 and 6 kept, the
// chainages widened to whole numbers.
void WriteRoadRange(double start, double stop) {
    char key[16];
    // One entry is kept per road, so road 3 uses the key Road3 and leaves the ranges of other
    // roads alone.
    std::snprintf(key, sizeof key, "Road%d", dbfCurrentRoadNumber());
    char stored[256];
    // A road with no entry yet starts from this text, whose fields 5 and 6 are 2 and 1, the same
    // numbers passed to coreGetFieldInt below.
    coreGetJobDefault("RoadRange", key, "1,1,0.000,1000.000,2,1", stored, sizeof stored);
    char value[128];
    // Fields 1 and 2 are written as 1 whatever was stored. Rounding goes outwards, also below
    // zero: a range of -12.5 to 87.2 gives -13.000 and 88.000, so the written range never cuts off
    // part of the requested one.
    std::snprintf(value, sizeof value, "1,1,%.3lf,%.3lf,%d,%d", std::floor(start), std::ceil(stop),
                  coreGetFieldInt(stored, 2, 5, ','), coreGetFieldInt(stored, 1, 6, ','));
    coreSetJobDefault("RoadRange", key, value);
}

// The ten patterns each followed by ",", then the section ID.
std::string FilterKey(const NAMEFILT& filter, int sectionId) {
    // Includes come before excludes, and an empty pattern still adds its comma. The section ID
    // therefore stays the eleventh field, matching the text WriteSettings builds when no filter is
    // applied.
    std::string key;
    for (const char* pattern : filter.include)
        key += std::string(pattern) + ",";
    for (const char* pattern : filter.exclude)
        key += std::string(pattern) + ",";
    return key + std::to_string(sectionId);
}

}  // namespace

// Kept out of the header so that code including it does not need the number edit and surface box
// headers.
struct CXSectionDlg::Controls {
    CFloatEdit start, stop, left, right, searchDistance, allowableOffset, minDistance;
    CIntEdit sectionId;
    CSurfaceCombo surface;
    CComboBox roadLayer;
};

CXSectionDlg::CXSectionDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

CXSectionDlg::~CXSectionDlg() = default;

BOOL CXSectionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const CrossSectionSettings& s = Settings();
    // The left width is stored as a negative offset but shown as a magnitude: -20 appears as 20.
    // The range still admits a typed minus sign, and OnOK takes the magnitude of both widths, so
    // 20 and -20 mean the same.
    for (auto [edit, id, least, most, value] :
         {std::tuple{&c.start, kStart, -100000000.0, 100000000.0, s.startChainage},
          std::tuple{&c.stop, kStop, -100000000.0, 100000000.0, s.stopChainage},
          std::tuple{&c.left, kLeft, -10000.0, 10000.0, std::fabs(s.leftOffset)},
          std::tuple{&c.right, kRight, -10000.0, 10000.0, s.rightOffset},
          std::tuple{&c.searchDistance, kSearchDistance, 0.001, 100000.0, s.searchDistance},
          std::tuple{&c.allowableOffset, kAllowableOffset, 0.0, 100.0, s.allowOffset},
          std::tuple{&c.minDistance, kMinDistance, 0.0, 10000.0, s.minDistance}}) {
        // Each edit is attached to its control before it gets its range and value, so that both
        // apply to the field on the screen.
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(least, most, "%.3lf");
        edit->SetValue(value);
    }
    c.sectionId.SubclassDlgItem(kSectionId, this);
    c.sectionId.SetParameters(0, 100, "%d");
    c.sectionId.SetValue(s.sectionId);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(s.extractSurface);
    c.roadLayer.SubclassDlgItem(kRoadLayer, this);
    // Called here with the stored layer; in OnOK the same function is called with zeros and its
    // result taken as the chosen layer.
    dbfRoadLayerBox(&c.roadLayer, s.roadLayer, 0);
    CheckDlgButton(kStoreToLayer, s.storeToRoadLayer != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(s.breakLines != 0 ? kBreakLines : kCoordinates, BST_CHECKED);
    // Has to follow the radio button setting above, since it reads the button to decide the state
    // of the offset field.
    EnableOffset();
    // The name filter is chosen afresh each time.
    CheckDlgButton(kApplyFilter, BST_UNCHECKED);
    // Agrees with the filter box just cleared; FilterClicked enables the field once the box is
    // ticked.
    GetDlgItem(kSectionId)->EnableWindow(FALSE);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// The allowable offset only applies to extraction by coordinates. The test is on the break lines
// button, so the field is enabled whenever that button is not checked.
void CXSectionDlg::EnableOffset() {
    const BOOL coordinates = Checked(*this, kBreakLines) ? FALSE : TRUE;
    GetDlgItem(kOffsetLabel)->EnableWindow(coordinates);
    GetDlgItem(kAllowableOffset)->EnableWindow(coordinates);
}

// Ticking the box clears the old patterns and opens the filter sheet directly on the live filter.
// Unticking leaves the patterns in place; WriteSettings clears them when the dialog is accepted
// without the filter.
void CXSectionDlg::FilterClicked() {
    const bool on = Checked(*this, kApplyFilter);
    if (on) {
        NAMEFILT& filter = Settings().filter;
        dbfResetFilter(filter);
        dbfFilterDetails(&filter, kNamesPageOnly, this);
    }
    GetDlgItem(kSectionId)->EnableWindow(on ? TRUE : FALSE);
}

// Both radio buttons share one case because EnableOffset looks at the button state and not at
// which button sent the click. Other commands, OK and Cancel among them, go on to the base class.
BOOL CXSectionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kBreakLines:
            case kCoordinates:
                EnableOffset();
                return TRUE;
            case kApplyFilter:
                FilterClicked();
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// True when either width reaches beyond the search distance. With a search distance of 20, offsets
// of -20 and 20 pass without a warning, as the tolerance absorbs rounding in equal values, while
// -20 and 25 give true. The left offset is negative in the settings, hence its magnitude.
bool CXSectionDlg::WidthsPassSearch() const {
    const CrossSectionSettings& s = Settings();
    const double left = std::fabs(s.leftOffset);
    return left > s.searchDistance + coreTolerance(left) || s.rightOffset > s.searchDistance + coreTolerance(s.rightOffset);
}

void CXSectionDlg::OnOK() {
    Controls& c = *m_controls;
    // A value put back into its range is shown before it is used.
    const bool corrected = terrainCalcFieldsCorrected(
        {&c.start, &c.stop, &c.left, &c.right, &c.searchDistance, &c.allowableOffset, &c.minDistance});
    // Read here so that an ID out of range is noticed together with the other fields; the value
    // itself is fetched again further down.
    c.sectionId.GetValue();
    // TakeCorrection stands first so that it is called even when another field was corrected. The
    // other way round, the short circuit would skip it.
    if (c.sectionId.TakeCorrection() || corrected)
        return;
    const unsigned short surface = c.surface.GetSurface();
    // An invalid surface keeps the dialog open with the focus on its box, before any setting has
    // been changed by OnOK.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    CrossSectionSettings& s = Settings();
    s.startChainage = c.start.GetValue();
    s.stopChainage = c.stop.GetValue();
    // Widths become signed offsets from the centreline: 15 left and 10 right are stored as -15 and
    // 10, whatever signs were typed.
    s.leftOffset = -std::fabs(c.left.GetValue());
    s.rightOffset = std::fabs(c.right.GetValue());
    s.searchDistance = std::fabs(c.searchDistance.GetValue());
    s.allowOffset = c.allowableOffset.GetValue();
    s.minDistance = c.minDistance.GetValue();
    s.extractSurface = surface;
    s.roadLayer = static_cast<std::uint16_t>(dbfRoadLayerBox(&c.roadLayer, 0, 0));
    s.storeToRoadLayer = Checked(*this, kStoreToLayer) ? 1 : 0;
    s.breakLines = Checked(*this, kBreakLines) ? 1 : 0;
    // Must come after the widths and search distance are stored, because WidthsPassSearch reads
    // them from the settings. No is the default button, and any answer but Yes keeps the dialog
    // open without writing to the project.
    if (WidthsPassSearch() &&
        MessageBox(terrainMainWindow(),
                   "Section search distance is less than left and/or right section width\n"
                   "This will affect the extracted cross-section\nContinue ?",
                   "Warning", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    s.sectionId = c.sectionId.GetValue();
    // Set before WriteSettings, which uses it to choose between the user's patterns and the
    // pass-all text.
    s.applyNameFilter = Checked(*this, kApplyFilter) ? 1 : 0;
    WriteSettings();
    CDialog::OnOK();
}

// Being const covers only the dialog: the shared settings can still change here, and the filter is
// reset when it is not applied.
void CXSectionDlg::WriteSettings() const {
    CrossSectionSettings& s = Settings();
    terrainWriteChainageRange(s.startChainage, s.stopChainage);
    WriteRoadRange(s.startChainage, s.stopChainage);
    coreSetJobDefaultInt("Terrain", "BaseSurf", s.extractSurface);
    coreSetJobDefaultInt("Terrain", "StoreSurf", s.roadLayer);
    char offsets[64];
    // The project holds both widths as positive numbers, so offsets of -15 and 10 are written as
    // 15.000,10.000.
    std::snprintf(offsets, sizeof offsets, "%.3lf,%.3lf", std::fabs(s.leftOffset), s.rightOffset);
    coreSetJobDefault("Section", "Offsets", offsets);
    coreSetJobDefaultDouble("Section", "AllowOff", s.allowOffset, 3);
    coreSetJobDefaultDouble("Section", "Search", s.searchDistance, 3);
    // The text for no filter: ALL and nine placeholders make up the ten patterns, then the ID
    // follows as in FilterKey. With ID 5 it ends in --,5.
    std::string filter = "ALL,--,--,--,--,--,--,--,--,--," + std::to_string(s.sectionId);
    // Without the filter the patterns in memory are cleared as well, so ones entered before the
    // box was unticked do not stay behind in the settings.
    if (s.applyNameFilter != 0)
        filter = FilterKey(s.filter, s.sectionId);
    else
        dbfResetFilter(s.filter);
    coreSetJobDefault("Section", "Filter", filter.c_str());
}

BOOL CXSectionDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Cross_Section_Extraction_Dialog.htm");
    return TRUE;
}

BOOL CXSectionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
