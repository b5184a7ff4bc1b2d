/*
 * Asks for the projection constants of a point file and puts them in the caller's record.
 * OnInitDialog attaches the typed controls to the dialog's items, sets their limits and fills them
 * from the program settings; choosing Local resets and greys the fields that a local grid does not
 * use; OnOK checks the two lists and then writes the fields together. List indexes differ from the
 * stored numbers by one, and signed degrees are split into a number and a pair of radio buttons,
 * so loading and saving must keep opposite conversions.
 */
#include "lo_detail_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "database/points/dialog_help.h"
#include "platform/proj/projection.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CLODetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Projection Details",
    {
        {-1, DlgKind::GroupBox, "Locale", nullptr, 7, 4, 196, 40},
        {D::kSouthern, DlgKind::RadioButton, "&Southern Hemisphere", "locale", 15, 15, 120, 10},
        {D::kNorthern, DlgKind::RadioButton, "&Northern Hemisphere", "locale", 15, 28, 120, 10},
        {-1, DlgKind::Static, "Projection", nullptr, 7, 52, 80, 8},
        {D::kProjection, DlgKind::ComboDropList, "", nullptr, 95, 50, 108, 14},
        {-1, DlgKind::Static, "Datum", nullptr, 7, 70, 80, 8},
        {D::kDatum, DlgKind::ComboDropList, "", nullptr, 95, 68, 108, 14},
        {-1, DlgKind::Static, "Prime longitude", nullptr, 7, 90, 80, 8},
        {D::kPrimeLongitude, DlgKind::Edit, "", nullptr, 95, 88, 40, 12},
        {D::kEast, DlgKind::RadioButton, "East", "meridian", 140, 89, 30, 10},
        {D::kWest, DlgKind::RadioButton, "West", "meridian", 172, 89, 30, 10},
        {-1, DlgKind::Static, "Origin latitude", nullptr, 7, 108, 80, 8},
        {D::kOriginLatitude, DlgKind::Edit, "", nullptr, 95, 106, 40, 12},
        {D::kNorth, DlgKind::RadioButton, "North", "origin", 140, 107, 30, 10},
        {D::kSouth, DlgKind::RadioButton, "South", "origin", 172, 107, 30, 10},
        {-1, DlgKind::Static, "Scale factor at prime longitude", nullptr, 7, 126, 86, 8},
        {D::kScaleFactor, DlgKind::Edit, "", nullptr, 95, 124, 60, 12},
        {-1, DlgKind::Static, "False Easting", nullptr, 7, 144, 80, 8},
        {D::kFalseEasting, DlgKind::Edit, "", nullptr, 95, 142, 80, 12},
        {-1, DlgKind::Static, "False Northing", nullptr, 7, 162, 80, 8},
        {D::kFalseNorthing, DlgKind::Edit, "", nullptr, 95, 160, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 98, 182, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 153, 182, 50, 14},
    },
    210,
    203,
};

constexpr const char* kSettings = "Global";
void FillDatums(CComboBox& list) {
    for (const std::string& name : coreDatumNames())
        list.AddString(name.c_str());
}

}  // namespace

struct CLODetailDlg::Controls {
    CComboBox projection;
    CComboBox datum;
    CIntEdit primeLongitude;
    CIntEdit originLatitude;
    CFloatEdit scaleFactor;
    CFloatEdit falseEasting;
    CFloatEdit falseNorthing;
};

// The record is kept by pointer and not owned; it has to outlive the dialog.
CLODetailDlg::CLODetailDlg(CWnd* parent, LOLATCONST* projection)
    : CDialog(kTemplate, parent), m_projection(projection), m_controls(std::make_unique<Controls>()) {}

// Must stand after Controls is complete, since unique_ptr needs the full type to delete it.
CLODetailDlg::~CLODetailDlg() = default;

BOOL CLODetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // A control has no window to work on until it is attached, so SubclassDlgItem comes before the
    // other calls on it.
    c.projection.SubclassDlgItem(kProjection, this);
    c.projection.AddString("Local");
    c.projection.AddString("Transverse Mercator");
    c.datum.SubclassDlgItem(kDatum, this);
    FillDatums(c.datum);
    c.primeLongitude.SubclassDlgItem(kPrimeLongitude, this);
    c.primeLongitude.SetParameters(0, 180, "%d");
    c.originLatitude.SubclassDlgItem(kOriginLatitude, this);
    c.originLatitude.SetParameters(0, 90, "%d");
    c.scaleFactor.SubclassDlgItem(kScaleFactor, this);
    c.scaleFactor.SetParameters(0, 2, "%.5lf");
    c.falseEasting.SubclassDlgItem(kFalseEasting, this);
    c.falseEasting.SetParameters(-1000000, 1000000, "%.3lf");
    c.falseNorthing.SubclassDlgItem(kFalseNorthing, this);
    c.falseNorthing.SetParameters(-100000000, 100000000, "%.3lf");

    // The setting is nonzero for north, while the record's southern field is 1 for south.
    CheckDlgButton(coreGetDefaultInt(kSettings, "Hemisphere", 0) != 0 ? kNorthern : kSouthern, BST_CHECKED);
    // The setting counts from -1 for Local, so the default 0 selects entry 1, Transverse Mercator.
    c.projection.SetCurSel(coreGetDefaultInt(kSettings, "Projection", 0) + 1);
    // The datum number counts from 1: the default 186 is entry 185. A stored 0 gives -1, no
    // selection, which OnOK refuses.
    c.datum.SetCurSel(coreGetDefaultInt(kSettings, "Datum", 186) - 1);
    // West is negative: -15 shows as 15 with West checked, and 0 or more checks East.
    const int meridian = coreGetDefaultInt(kSettings, "PrimeMeridian", 19);
    c.primeLongitude.SetValue(std::abs(meridian));
    CheckDlgButton(meridian >= 0 ? kEast : kWest, BST_CHECKED);
    // The field takes whole degrees, so a fraction is cut off towards zero: -33.7 shows as 33
    // South.
    const int origin = static_cast<int>(coreGetDefaultDouble(kSettings, "LatitudeOrigin", 0));
    c.originLatitude.SetValue(std::abs(origin));
    CheckDlgButton(origin >= 0 ? kNorth : kSouth, BST_CHECKED);
    c.scaleFactor.SetValue(coreGetDefaultDouble(kSettings, "MeridianScale", 1.0));
    c.falseEasting.SetValue(coreGetDefaultDouble(kSettings, "FalseEasting", 0.0));
    c.falseNorthing.SetValue(coreGetDefaultDouble(kSettings, "FalseNorthing", 0.0));
    // Setting the selection from code raises no CBN_SELCHANGE, so the fields have to be enabled or
    // greyed here.
    EnableTransverseMercator(c.projection.GetCurSel() != kLocalEntry);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CLODetailDlg::EnableTransverseMercator(bool enable) {
    // Prime longitude and its East and West buttons are not in the list, so they stay open for a
    // local grid too.
    for (int id : {kDatum, kOriginLatitude, kNorth, kSouth, kScaleFactor, kFalseEasting, kFalseNorthing})
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void CLODetailDlg::OnProjectionChanged() {
    Controls& c = *m_controls;
    const bool local = c.projection.GetCurSel() == kLocalEntry;
    // The values are reset as well as greyed because OnOK reads disabled fields too. Going back to
    // Transverse Mercator enables them with these values; the earlier ones are not brought back.
    if (local) {
        // A local grid has no datum, origin or scale of its own.
        if (c.datum.GetCount() > kLocalDatumEntry)
            c.datum.SetCurSel(kLocalDatumEntry);
        c.originLatitude.SetValue(0);
        CheckRadioButton(kNorth, kSouth, kNorth);
        c.scaleFactor.SetValue(1.0);
        c.falseEasting.SetValue(0.0);
        c.falseNorthing.SetValue(0.0);
    }
    EnableTransverseMercator(!local);
}

BOOL CLODetailDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kProjection && HIWORD(wParam) == CBN_SELCHANGE) {
        OnProjectionChanged();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLODetailDlg::OnOK() {
    Controls& c = *m_controls;
    // Without a chosen entry the record would get a projection or datum
    // number that names nothing.
    for (CComboBox* list : {&c.projection, &c.datum}) {
        // Returning here leaves the dialog open with the focus on the empty list and the record
        // untouched, as nothing has been written yet.
        if (list->GetCurSel() < 0) {
            GotoDlgCtrl(list);
            return;
        }
    }
    const int longitude = c.primeLongitude.GetValue();
    const int latitude = c.originLatitude.GetValue();
    LOLATCONST& p = *m_projection;
    p.southern = IsDlgButtonChecked(kSouthern) == BST_CHECKED ? 1 : 0;
    // Undoes the offsets of OnInitDialog: Local, entry 0, is stored as -1, and datum entry 44 as
    // 45.
    p.projection = static_cast<short>(c.projection.GetCurSel() - 1);
    p.datum = static_cast<unsigned short>(c.datum.GetCurSel() + 1);
    p.centralMeridian = IsDlgButtonChecked(kWest) == BST_CHECKED ? -longitude : longitude;
    p.latitudeOrigin = IsDlgButtonChecked(kSouth) == BST_CHECKED ? -latitude : latitude;
    p.scaleFactor = c.scaleFactor.GetValue();
    p.falseEasting = c.falseEasting.GetValue();
    p.falseNorthing = c.falseNorthing.GetValue();
    CDialog::OnOK();
}

BOOL CLODetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Projection_Details_Dialog.htm");
    return TRUE;
}

int terrainLODetailDialog(LOLATCONST* projection) {
    if (projection == nullptr)
        return 0;
    CLODetailDlg dialog(terrainState().frame, projection);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
