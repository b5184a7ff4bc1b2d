/*
 * Lets the user choose a project's component files and its locale, for a new project or an
 * existing one. Member variables hold the values between events: a handler typically takes them
 * from the controls, changes them and shows them again. Skipping the first step would lose what
 * was just typed, and skipping the last would leave the form out of date. Component controls are
 * driven by one table indexed by component number. Enabling follows two sets of rules, one for the
 * checked boxes and one for the selected projection, the second refining the first.
 */
#include "shell/project_dlg.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "database/points/dialog_help.h"
#include "map/shell/map_lifecycle.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "project_dlg_parts.h"

namespace {

using D = CProjectDlg;

// Path fields are read-only, so a path enters through Browse and gets its extension checked there.
// OK starts disabled and is enabled by ApplyControlRules once a component is checked. Labels that
// the code does not address have the id -1, and the names on the radio buttons tie them into three
// separate groups.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Project Settings",
    {
        {D::kDrawingCheck, DlgKind::CheckBox, "Drawing", nullptr, 7, 8, 66, 10},
        {D::kDrawingPath, DlgKind::Edit, "", nullptr, 78, 7, 186, 12, ES_READONLY},
        {D::kDrawingBrowse, DlgKind::PushButton, "Browse", nullptr, 268, 6, 44, 14},
        {D::kTerrainCheck, DlgKind::CheckBox, "DTM", nullptr, 7, 25, 66, 10},
        {D::kTerrainPath, DlgKind::Edit, "", nullptr, 78, 24, 186, 12, ES_READONLY},
        {D::kTerrainBrowse, DlgKind::PushButton, "Browse", nullptr, 268, 23, 44, 14},
        {D::kSewerCheck, DlgKind::CheckBox, "Sewer", nullptr, 7, 42, 66, 10},
        {D::kSewerPath, DlgKind::Edit, "", nullptr, 78, 41, 186, 12, ES_READONLY},
        {D::kSewerBrowse, DlgKind::PushButton, "Browse", nullptr, 268, 40, 44, 14},
        {D::kStormCheck, DlgKind::CheckBox, "Stormwater", nullptr, 7, 59, 66, 10},
        {D::kStormPath, DlgKind::Edit, "", nullptr, 78, 58, 186, 12, ES_READONLY},
        {D::kStormBrowse, DlgKind::PushButton, "Browse", nullptr, 268, 57, 44, 14},
        {D::kWaterCheck, DlgKind::CheckBox, "Water", nullptr, 7, 76, 66, 10},
        {D::kWaterPath, DlgKind::Edit, "", nullptr, 78, 75, 186, 12, ES_READONLY},
        {D::kWaterBrowse, DlgKind::PushButton, "Browse", nullptr, 268, 74, 44, 14},
        {D::kMapCheck, DlgKind::CheckBox, "MAP", nullptr, 7, 93, 66, 10},
        {D::kMapPath, DlgKind::Edit, "", nullptr, 78, 92, 186, 12, ES_READONLY},
        {D::kMapBrowse, DlgKind::PushButton, "Browse", nullptr, 268, 91, 44, 14},
        {-1, DlgKind::Static, "Project title", nullptr, 7, 114, 66, 8},
        {D::kTitle, DlgKind::Edit, "", nullptr, 78, 112, 234, 12},
        {D::kLocale, DlgKind::GroupBox, "Locale", nullptr, 7, 130, 305, 144},
        {D::kSouthern, DlgKind::RadioButton, "&Southern Hemisphere", "hemisphere", 15, 143, 110, 10},
        {D::kNorthern, DlgKind::RadioButton, "&Northern Hemisphere", "hemisphere", 145, 143, 110, 10},
        {-1, DlgKind::Static, "Projection", nullptr, 15, 160, 125, 8},
        {D::kProjection, DlgKind::ComboDropList, "", nullptr, 145, 157, 110, 14},
        {-1, DlgKind::Static, "Datum", nullptr, 15, 177, 125, 8},
        {D::kDatum, DlgKind::ComboDropList, "", nullptr, 145, 174, 160, 14},
        {-1, DlgKind::Static, "Prime longitude", nullptr, 15, 193, 125, 8},
        {D::kPrimeLongitude, DlgKind::Edit, "", nullptr, 145, 191, 40, 12},
        {D::kEast, DlgKind::RadioButton, "East", "longitude", 193, 192, 36, 10},
        {D::kWest, DlgKind::RadioButton, "West", "longitude", 233, 192, 36, 10},
        {-1, DlgKind::Static, "Origin latitude", nullptr, 15, 209, 125, 8},
        {D::kOriginLatitude, DlgKind::Edit, "", nullptr, 145, 207, 40, 12},
        {D::kNorth, DlgKind::RadioButton, "North", "latitude", 193, 208, 36, 10},
        {D::kSouth, DlgKind::RadioButton, "South", "latitude", 233, 208, 36, 10},
        {-1, DlgKind::Static, "Scale factor at prime longitude", nullptr, 15, 225, 125, 8},
        {D::kScaleFactor, DlgKind::Edit, "", nullptr, 145, 223, 60, 12},
        {-1, DlgKind::Static, "False Easting", nullptr, 15, 241, 125, 8},
        {D::kFalseEasting, DlgKind::Edit, "", nullptr, 145, 239, 70, 12},
        {-1, DlgKind::Static, "False Northing", nullptr, 15, 257, 125, 8},
        {D::kFalseNorthing, DlgKind::Edit, "", nullptr, 145, 255, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 150, 282, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 206, 282, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 262, 282, 50, 14},
    },
};

// The combo index is stored directly in m_projection and compared with kLocal,
// kTransverseMercator, kUtm and kNewZealandTm, so this order must match those values.
constexpr const char* kProjections[] = {"Local", "Transverse Mercator", "UTM", "New Zealand TM"};
// Looked up by name in the datum list, without regard to case, so its position there may change.
constexpr const char* kNewZealandDatum = "New Zealand Geodetic Datum 2000";
// The datum the local projection stands on.
constexpr int kLocalDatum = 44;

// The controls the locale rules enable together in the new form.
constexpr int kLocaleControls[] = {D::kSouthern,       D::kNorthern, D::kProjection,  D::kDatum,
                                   D::kPrimeLongitude, D::kEast,     D::kWest,        D::kOriginLatitude,
                                   D::kNorth,          D::kSouth,    D::kScaleFactor, D::kFalseEasting,
                                   D::kFalseNorthing};

struct ToolTip {
    int id;
    const char* text;
};
constexpr const char* kBrowseTip = "Click this button to Browse";
constexpr const char* kOffsetTip =
    "Enter the values to be added to the LO coordinates during projection conversion";
// An id listed here must belong to a control in kTemplate, because the result of GetDlgItem is
// used without a test.
constexpr ToolTip kToolTips[] = {
    {D::kDrawingPath, "The Drawing File Name"},
    {D::kTerrainPath, "The DTM file Name"},
    {D::kSewerPath, "The Sewer file Name"},
    {D::kStormPath, "The Storm file Name"},
    {D::kWaterPath, "The Water file Name"},
    {D::kMapPath, "The MAP file Name"},
    {D::kTitle, "Enter a project title to be displayed on all outputs"},
    {D::kDrawingBrowse, kBrowseTip},
    {D::kTerrainBrowse, kBrowseTip},
    {D::kSewerBrowse, kBrowseTip},
    {D::kStormBrowse, kBrowseTip},
    {D::kWaterBrowse, kBrowseTip},
    {D::kMapBrowse, kBrowseTip},
    {D::kSouthern, "Click this option if your data is in the Southern Hemisphere"},
    {D::kNorthern, "Click this option if your data is in the Northern Hemisphere"},
    {D::kDrawingCheck, "Check this option to add a CAD Drawing to the project"},
    {D::kTerrainCheck, "Check this option to add a DTM to the project"},
    {D::kSewerCheck, "Check this option to add a Sewer Database to the project"},
    {D::kStormCheck, "Check this option to add a Storm Database to the project"},
    {D::kWaterCheck, "Check this option to add a Water Database to the project"},
    {D::kMapCheck, "Check this option to add a MAP Database to the project"},
    {D::kProjection, "Select the mapping projection to be used"},
    {D::kDatum, "Select the datum on which the data is to be based"},
    {D::kPrimeLongitude, "Enter the central LO of the panel in which the data falls "},
    {D::kEast, "Select this option if the Prime Longitude is East of Greenwich"},
    {D::kWest, "Select this option if the Prime Longitude is West of Greenwich"},
    {D::kOriginLatitude,
     "Enter the latitude on which the 0 value of the vertical ordinates of the coordinate system falls"},
    {D::kNorth, "Select this option if the Origin Latitude is North of the Equator"},
    {D::kSouth, "Select this option if the Origin Latitude is South of the Equator"},
    {D::kScaleFactor, "Enter the factor by which coordinates are adjusted in order to fit the projection"},
    {D::kFalseEasting, kOffsetTip},
    {D::kFalseNorthing, kOffsetTip},
};

// The job file's locale keys, or the program defaults' for a new project.
int ReadLocaleInt(bool fromProject, const char* key, int defaultValue) {
    // Both sources use the same section and keys, so one reader serves a stored project and the
    // defaults of a new one.
    return fromProject ? coreGetJobDefaultInt("Global", key, defaultValue)
                       : coreGetDefaultInt("Global", key, defaultValue);
}
double ReadLocaleDouble(bool fromProject, const char* key, double defaultValue) {
    return fromProject ? coreGetJobDefaultDouble("Global", key, defaultValue)
                       : coreGetDefaultDouble("Global", key, defaultValue);
}

}  // namespace

// The row order matters: a row's index is the component number used for m_paths, m_checked and the
// k...Component constants. The extensions at the end of a row follow its filters in order, so
// adding a filter means adding its extension at the same position. Rows with a null extension do
// not use the common file dialog.
const ProjectComponent kProjectComponents[CProjectDlg::kComponents] = {
    {D::kDrawingCheck,
     D::kDrawingPath,
     D::kDrawingBrowse,
     "Drawing",
     "Drawing file selected but no name specified",
     "drg",
     "Draftmere Files (*.drg)|*.drg|AutoCAD DWG Files (*.dwg)|*.dwg|AutoCAD DXF Files (*.dxf)|*.dxf|ZEDDIX "
     "Files "
     "(*.zdx)|*.zdx||",
     {".drg", ".dwg", ".dxf", ".zdx"}},
    {D::kTerrainCheck,
     D::kTerrainPath,
     D::kTerrainBrowse,
     "Quorvale",
     "Terrain file selected but no name specified",
     "dtm",
     "DTM Files (*.dtm)|*.dtm||",
     {".dtm"}},
    {D::kSewerCheck,
     D::kSewerPath,
     D::kSewerBrowse,
     "Sewer",
     "Sewer file selected but no name specified",
     "sew",
     "Sewer Files (*.sew)|*.sew|Data Files (*.dbf)|*.dbf||",
     {".sew", ".dbf"}},
    {D::kStormCheck,
     D::kStormPath,
     D::kStormBrowse,
     "Stormwater",
     "Stormwater file selected but no name specified",
     "stw",
     "Stormwater Files (*.stw)|*.stw|Data Files (*.dbf)|*.dbf||",
     {".stw", ".dbf"}},
    {D::kWaterCheck,
     D::kWaterPath,
     D::kWaterBrowse,
     "Water",
     "Water file selected but no name specified",
     nullptr,
     nullptr,
     {}},
    {D::kMapCheck,
     D::kMapPath,
     D::kMapBrowse,
     "MAP",
     "MAP project selected but no name specified",
     nullptr,
     nullptr,
     {}},
};

// Defined here and held through a pointer, which keeps the number edit types out of the class
// declaration.
struct CProjectDlg::Controls {
    CIntEdit primeLongitude;
    CIntEdit originLatitude;
    CFloatEdit scaleFactor;
    CFloatEdit falseEasting;
    CFloatEdit falseNorthing;
    // The cast is unchecked: the id must be that of a combo box already created in the dialog.
    CComboBox& Combo(CProjectDlg& dialog, int id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }
};

// An edit request without a path is treated as a new project. The initialiser of m_projectPath
// reads m_new, so m_new must be declared before it in the class, since members are initialised in
// declaration order.
CProjectDlg::CProjectDlg(CWnd* parent, bool edit, const std::string& projectPath)
    : CDialog(kTemplate, parent),
      m_new(!edit || projectPath.empty()),
      m_projectPath(m_new ? std::string() : projectPath),
      m_controls(std::make_unique<Controls>()) {
    // Marks the components as absent until a path is read or chosen; the same marker is what the
    // project file stores for an unused component.
    for (std::string& path : m_paths)
        path = kNoComponent;
}

// Placed where Controls is a complete type, as the unique_ptr needs that to delete it.
CProjectDlg::~CProjectDlg() = default;

// The base call comes first because the controls must exist before they are filled. Lists, then
// number ranges, then values, then enabling: later steps build on the earlier ones.
BOOL CProjectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    CComboBox& projections = c.Combo(*this, kProjection);
    for (const char* name : kProjections)
        projections.AddString(name);
    FillDatumList();

    // Attaches the number edits to the dialog's controls; ranges and values can be set once this
    // is done.
    c.primeLongitude.SubclassDlgItem(kPrimeLongitude, this);
    c.originLatitude.SubclassDlgItem(kOriginLatitude, this);
    c.scaleFactor.SubclassDlgItem(kScaleFactor, this);
    c.falseEasting.SubclassDlgItem(kFalseEasting, this);
    c.falseNorthing.SubclassDlgItem(kFalseNorthing, this);
    // These limits must admit the projection presets. The top of the false easting range, 1600000,
    // is exactly the New Zealand TM preset, and the false northing range covers the 10000000 used
    // in the south.
    c.primeLongitude.SetParameters(0, 180, "%d");
    c.originLatitude.SetParameters(0, 90, "%d");
    c.scaleFactor.SetParameters(0.00001, 2, "%.5lf");
    c.falseEasting.SetParameters(-1000000, 1600000, "%.3lf");
    c.falseNorthing.SetParameters(-100000000, 100000000, "%.3lf");

    if (m_new) {
        SetWindowText("New Project");
        ReadLocale(false);
        // Applied before the controls are disabled below, since the rules enable some of them. In
        // the other order parts of the locale would be open before a component is chosen.
        ApplyProjectionRules();
        ShowValues();
        for (int i = 0; i < kComponents; ++i)
            EnableComponent(i, false);
        GetDlgItem(kTitle)->EnableWindow(FALSE);
        GetDlgItem(kLocale)->EnableWindow(FALSE);
        for (const int id : kLocaleControls)
            GetDlgItem(id)->EnableWindow(FALSE);
    } else {
        SetWindowText(("Edit Project " + m_projectPath).c_str());
        // The projection rules are not run for an existing project, because they would replace its
        // stored scale factor and offsets with presets.
        ReadProjectValues();
        ReadLocale(true);
        ShowValues();
        for (int i = 0; i < kComponents; ++i)
            EnableComponent(i, m_checked[i]);
        GetDlgItem(kTitle)->EnableWindow(TRUE);
        GetDlgItem(kSouthern)->EnableWindow(FALSE);
        GetDlgItem(kNorthern)->EnableWindow(FALSE);
    }
    // Comes after ShowValues in both branches, as it counts the check boxes on the form and not
    // the members.
    ApplyControlRules();
    // Tips are shown unless the program setting is 0.
    if (coreGetDefaultInt("Global", "ToolTips", 1) != 0) {
        for (const ToolTip& tip : kToolTips)
            GetDlgItem(tip.id)->SetToolTip(tip.text);
    }
    return TRUE;
}

// The position in the name list is later used as the combo index, so the combo must keep the order
// in which names are added.
void CProjectDlg::FillDatumList() {
    CComboBox& datums = m_controls->Combo(*this, kDatum);
    const std::vector<std::string> names = coreDatumNames();
    for (std::size_t n = 0; n < names.size(); ++n) {
        datums.AddString(names[n].c_str());
        if (strcasecmp(names[n].c_str(), kNewZealandDatum) == 0)
            m_newZealandDatum = static_cast<int>(n);
    }
}

void CProjectDlg::ReadProjectValues() {
    for (int i = 0; i < kComponents; ++i) {
        char value[MAX_PATH] = "";
        // An absent key reads as kNoComponent, and the check mark follows from that: a component
        // is checked exactly when the project names a file or source for it.
        coreGetJobDefault("Global", kProjectComponents[i].key, kNoComponent, value, sizeof value);
        m_paths[i] = value;
        m_checked[i] = m_paths[i] != kNoComponent;
    }
    m_drawingType = coreGetJobDefaultInt("Global", "DrawingType", 0);
    m_waterFormat = coreGetJobDefaultInt("Global", "WaterFormat", 1);
    char title[256] = "";
    coreGetJobDefault("Global", "JobTitle", "", title, sizeof title);
    m_title = title;
}

// Stored numbers differ from the members. Hemisphere 0 means southern. The projection is stored
// one lower than its combo index, so 0 selects index 1, Transverse Mercator. The datum is stored
// one higher, so 186 selects index 185.
void CProjectDlg::ReadLocale(bool fromProject) {
    m_southern = ReadLocaleInt(fromProject, "Hemisphere", 0) == 0;
    m_projection = ReadLocaleInt(fromProject, "Projection", 0) + 1;
    m_datum = ReadLocaleInt(fromProject, "Datum", 186) - 1;
    const int prime = ReadLocaleInt(fromProject, "PrimeMeridian", 19);
    // The sign carries the direction: 19 becomes 19 East and -75 becomes 75 West. Zero counts as
    // East, and likewise as North for the latitude.
    m_primeLongitude = std::abs(prime);
    m_east = prime >= 0;
    const int origin = ReadLocaleInt(fromProject, "LatitudeOrigin", 0);
    m_originLatitude = std::abs(origin);
    m_north = origin >= 0;
    m_scaleFactor = ReadLocaleDouble(fromProject, "MeridianScale", 1);
    m_falseEasting = ReadLocaleDouble(fromProject, "FalseEasting", 0);
    m_falseNorthing = ReadLocaleDouble(fromProject, "FalseNorthing", 0);
}

// Copies the form into the members, apart from the component paths, which the members already
// hold. The result is false when a number was not acceptable; handlers that merely refresh the
// form ignore it.
bool CProjectDlg::TakeValues() {
    Controls& c = *m_controls;
    for (int i = 0; i < kComponents; ++i)
        m_checked[i] = IsDlgButtonChecked(kProjectComponents[i].check) == BST_CHECKED;
    GetDlgItemText(kTitle, m_title);
    m_southern = IsDlgButtonChecked(kSouthern) == BST_CHECKED;
    m_projection = c.Combo(*this, kProjection).GetCurSel();
    m_datum = c.Combo(*this, kDatum).GetCurSel();
    m_east = IsDlgButtonChecked(kEast) == BST_CHECKED;
    m_north = IsDlgButtonChecked(kNorth) == BST_CHECKED;
    // Every edit is read, so each out-of-range value is corrected and reported.
    bool valid = TakeCheckedNumber(c.primeLongitude, m_primeLongitude);
    // The call stands to the left of && so that it runs even after an earlier edit has failed.
    valid = TakeCheckedNumber(c.originLatitude, m_originLatitude) && valid;
    valid = TakeCheckedNumber(c.scaleFactor, m_scaleFactor) && valid;
    valid = TakeCheckedNumber(c.falseEasting, m_falseEasting) && valid;
    valid = TakeCheckedNumber(c.falseNorthing, m_falseNorthing) && valid;
    return valid;
}

// The reverse of TakeValues. It overwrites the whole form, so values typed since the last
// TakeValues are lost.
void CProjectDlg::ShowValues() {
    Controls& c = *m_controls;
    for (int i = 0; i < kComponents; ++i) {
        SetDlgItemText(kProjectComponents[i].path, m_paths[i].c_str());
        CheckDlgButton(kProjectComponents[i].check, m_checked[i] ? BST_CHECKED : BST_UNCHECKED);
    }
    SetDlgItemText(kTitle, m_title.c_str());
    // Selects one button and clears the rest of the id range given by the first two arguments, so
    // the ids of a pair must enclose no other radio button.
    CheckRadioButton(kSouthern, kNorthern, m_southern ? kSouthern : kNorthern);
    c.Combo(*this, kProjection).SetCurSel(m_projection);
    c.Combo(*this, kDatum).SetCurSel(m_datum);
    c.primeLongitude.SetValue(m_primeLongitude);
    CheckRadioButton(kEast, kWest, m_east ? kEast : kWest);
    c.originLatitude.SetValue(m_originLatitude);
    CheckRadioButton(kNorth, kSouth, m_north ? kNorth : kSouth);
    c.scaleFactor.SetValue(m_scaleFactor);
    c.falseEasting.SetValue(m_falseEasting);
    c.falseNorthing.SetValue(m_falseNorthing);
}

// The check box itself is left alone, so a disabled component can be switched on again.
void CProjectDlg::EnableComponent(int component, bool enable) {
    GetDlgItem(kProjectComponents[component].path)->EnableWindow(enable ? TRUE : FALSE);
    GetDlgItem(kProjectComponents[component].browse)->EnableWindow(enable ? TRUE : FALSE);
}

// Reads the check boxes directly. Code that changes m_checked must therefore call ShowValues
// first, or the old state is counted.
void CProjectDlg::ApplyControlRules() {
    bool any = false;
    for (const ProjectComponent& component : kProjectComponents)
        any = any || IsDlgButtonChecked(component.check) == BST_CHECKED;
    // Without a component there is nothing to save, so OK and the title are closed as well.
    for (const int id : {IDOK, kTitle, kLocale})
        GetDlgItem(id)->EnableWindow(any ? TRUE : FALSE);
    // The locale of an existing project stays as it was made.
    const bool locale = any && m_new;
    // Enables the whole locale first; the projection rules then close the fields that the
    // projection fixes. Reversing the two steps would reopen those fields.
    for (const int id : kLocaleControls)
        GetDlgItem(id)->EnableWindow(locale ? TRUE : FALSE);
    if (locale) {
        ApplyProjectionRules();
        ShowValues();
    }
}

// Sets the members to the presets of the selected projection and opens or closes the matching
// controls. It does not write to the form, so a call must be followed by ShowValues. m_projection
// has to be current beforehand.
void CProjectDlg::ApplyProjectionRules() {
    const auto enable = [this](std::initializer_list<int> ids, bool on) {
        for (const int id : ids)
            GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
    };
    // Leaving "New Zealand TM" gives the hemisphere back to the user.
    if (m_projection != kNewZealandTm && m_new && GetDlgItem(kProjection)->IsWindowEnabled())
        enable({kSouthern, kNorthern}, true);
    switch (m_projection) {
        // Everything but the hemisphere and the prime longitude is fixed: datum index 44, origin
        // at the equator, scale 1 and no offsets.
        case kLocal:
            m_datum = kLocalDatum;
            m_originLatitude = 0;
            m_north = true;
            m_scaleFactor = 1;
            m_falseEasting = 0;
            m_falseNorthing = 0;
            enable({kDatum, kOriginLatitude, kNorth, kSouth, kScaleFactor, kFalseEasting, kFalseNorthing},
                   false);
            break;
        // Datum and origin latitude are free, while the scale stays at 1 and the offsets at 0 and
        // cannot be edited.
        case kTransverseMercator:
            enable({kDatum, kOriginLatitude, kNorth, kSouth}, true);
            m_scaleFactor = 1;
            m_falseEasting = 0;
            m_falseNorthing = 0;
            enable({kScaleFactor, kFalseEasting, kFalseNorthing}, false);
            break;
        case kUtm:
            enable({kDatum, kOriginLatitude, kNorth, kSouth}, true);
            // The usual UTM values. The northing offset of 10000000 in the south keeps northings
            // positive below the equator. They are starting values, and the fields stay open.
            m_scaleFactor = 0.9996;
            m_falseEasting = 500000;
            m_falseNorthing = m_southern ? 10000000 : 0;
            enable({kScaleFactor, kFalseEasting, kFalseNorthing}, true);
            break;
        case kNewZealandTm:
            // Presets for a central meridian of 173 East. The hemisphere and datum are locked
            // because they belong to the projection, while scale, longitude and offsets remain
            // open.
            m_scaleFactor = 0.9996;
            m_southern = true;
            m_primeLongitude = 173;
            m_east = true;
            m_falseEasting = 1600000;
            m_falseNorthing = 10000000;
            m_originLatitude = 0;
            m_north = false;
            enable({kScaleFactor, kPrimeLongitude, kFalseEasting, kFalseNorthing}, true);
            enable({kSouthern, kNorthern, kDatum}, false);
            // When the datum list lacks the New Zealand name or the combo is shorter than
            // expected, the datum selected before is kept.
            if (m_newZealandDatum >= 0 && m_newZealandDatum < m_controls->Combo(*this, kDatum).GetCount())
                m_datum = m_newZealandDatum;
            break;
        default:
            break;
    }
}

// The northing is set after TakeValues, which would otherwise bring back the old figure from the
// form. Under UTM, switching from north to south changes it from 0 to 10000000; other projections
// keep their value.
void CProjectDlg::OnHemisphere() {
    TakeValues();
    if (m_projection == kUtm)
        m_falseNorthing = m_southern ? 10000000 : 0;
    ShowValues();
}

// Unchecking keeps the path in m_paths, so checking the box again restores it without asking.
// Browsing comes last because a cancelled choice unchecks the box and applies the rules anew.
void CProjectDlg::OnComponentCheck(int component) {
    TakeValues();
    EnableComponent(component, m_checked[component]);
    ApplyControlRules();
    if (m_checked[component] && m_paths[component] == kNoComponent)
        Browse(component);
}

void CProjectDlg::Browse(int component) {
    // The water database is chosen by its own library.
    if (component == kMapComponent)
        BrowseMap();
    else if (kProjectComponents[component].extension != nullptr)
        BrowseFile(component);
}

// Used when a choice is cancelled, which also discards a path chosen earlier. Callers have already
// taken the form's values, so ShowValues does not lose typed text.
void CProjectDlg::DropComponent(int component) {
    m_paths[component] = kNoComponent;
    if (component == kDrawingComponent)
        m_drawingType = 0;
    m_checked[component] = false;
    EnableComponent(component, false);
    // Must precede ApplyControlRules, which reads the box that this clears. If it was the last one
    // checked, OK is disabled again.
    ShowValues();
    // No box left checked: nothing to confirm.
    ApplyControlRules();
}

// A data source name as the project database keeps one.
constexpr std::size_t kMapNameSize = 256;

// A data source named here that is not yet registered is made at OK.
void CProjectDlg::BrowseMap() {
    TakeValues();
    char name[kMapNameSize];
    int isNew = 0;
    // A result other than 1 means no source was chosen, and the map is then dropped like a
    // cancelled file.
    if (mapGetProjectName(name, sizeof name, isNew) != 1) {
        DropComponent(kMapComponent);
        return;
    }
    m_paths[kMapComponent] = name;
    m_newMapProject = isNew;
    ShowValues();
}

// Cancelling removes the component, whereas a refused drawing leaves the earlier path and type
// untouched.
void CProjectDlg::BrowseFile(int component) {
    TakeValues();
    const ProjectComponent& spec = kProjectComponents[component];
    char folder[MAX_PATH] = "";
    // The starting folder is remembered per file extension in the program defaults, so it is
    // shared between projects.
    coreGetDefault("File Paths", spec.extension, "", folder, sizeof folder);
    CFileDialog dialog(TRUE, spec.extension, nullptr, kBrowseFlags, spec.filter, this);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        DropComponent(component);
        return;
    }
    coreSetDefault("File Paths", spec.extension, dialog.GetFolderPath().c_str());
    // The filter index counts from 1 while the forced list counts from 0. An index outside the
    // list, or one without an extension, falls back to the first: sewer files have two entries, so
    // 3 becomes 1.
    int type = static_cast<int>(dialog.m_ofn.nFilterIndex);
    if (type < 1 || type > 4 || spec.forced[type - 1] == nullptr)
        type = 1;
    // The filter decides the extension, whatever was typed: "plan" or "plan.txt" under the DWG
    // filter becomes "plan.dwg".
    const std::string path =
        std::filesystem::path(dialog.GetPathName()).replace_extension(spec.forced[type - 1]).string();
    if (component == kDrawingComponent) {
        CCadWindow* view = cadGetCurrentView();
        // A drawing still to be made has no coordinate system yet.
        if (type == 1 && view != nullptr && std::filesystem::exists(path) &&
            view->gsIsSurveyDrawing(path.c_str()) != 1) {
            ErrorMessage(
                "The selected drawing cannot be added to the project, because it is a Cartesian "
                "drawing. \nOnly Survey drawings can be added to a project",
                m_hWnd);
            // Puts the earlier path back on the form, as m_paths has not been changed yet.
            ShowValues();
            return;
        }
        m_drawingType = type;
        // By the order of the drawing filters, 2 is DWG and 3 is DXF. Changing that order would
        // change what these numbers mean.
        if (type == 2 || type == 3)
            coreDeleteJobSection("DrawingLoad");
    }
    m_paths[component] = path;
    ShowValues();
}

// The low word is the control's id and the high word the notification. Component boxes and buttons
// are matched through the table, so a new row needs no code here. Whatever is not handled, OK and
// Cancel included, goes to the base class.
BOOL CProjectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    for (int i = 0; i < kComponents; ++i) {
        if (id == kProjectComponents[i].check && code == BN_CLICKED) {
            OnComponentCheck(i);
            return TRUE;
        }
        if (id == kProjectComponents[i].browse && code == BN_CLICKED) {
            Browse(i);
            return TRUE;
        }
    }
    if (id == kProjection && code == CBN_SELCHANGE) {
        // The order is essential: take the new selection, let it set the presets, then show them.
        TakeValues();
        ApplyProjectionRules();
        ShowValues();
        return TRUE;
    }
    if ((id == kSouthern || id == kNorthern) && code == BN_CLICKED) {
        OnHemisphere();
        return TRUE;
    }
    if (id == IDHELP) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CProjectDlg::OnHelpInfo(void* /*helpInfo*/) {
    // A new project starts with an empty path, which is what selects its own help page.
    dbfShowDialogHelp(m_hWnd, m_projectPath.empty() ? kNewProjectHelp : "File_Menu/Edit_Project.htm");
    return TRUE;
}
