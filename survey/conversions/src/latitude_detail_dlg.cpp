#include "survey/conversions/latitude_detail_dlg.h"

#include <array>
#include <numbers>
#include <tuple>

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/dms_angle.h"

namespace {

using D = CLatitudeDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Geo to LO Conversion",
    {
        {-1, DlgKind::Static, "Calculated point name", nullptr, 10, 11, 90, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 106, 9, 80, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 10, 27, 90, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 106, 25, 80, 120},
        {D::kCaption, DlgKind::GroupBox, "", nullptr, 7, 44, 186, 50},
        {-1, DlgKind::Static, "Latitude", nullptr, 14, 58, 70, 8},
        {D::kLatitude, DlgKind::Edit, "", nullptr, 90, 56, 96, 12},
        {-1, DlgKind::Static, "Longitude", nullptr, 14, 74, 70, 8},
        {D::kLongitude, DlgKind::Edit, "", nullptr, 90, 72, 96, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 44, 101, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 106, 101, 50, 14},
    },
    200,
    122,
};

constexpr std::array<DbfToolTip, 4> kDmsTips{{
    {D::kName, "Name of the point to be created"},
    {D::kSurface, "Surface on which the new point should be created"},
    {D::kLatitude, "Latitude in ddd.mmss format. Negative in southern hemisphere"},
    {D::kLongitude, "Longitude in ddd.mmss format. Negative west of Greenwich"},
}};

constexpr std::array<DbfToolTip, 4> kDecimalTips{{
    {D::kName, "Name of the point to be created"},
    {D::kSurface, "Surface on which the new point should be created"},
    {D::kLatitude, "Latitude in ddd.dddd format. Negative in southern hemisphere"},
    {D::kLongitude, "Longitude in ddd.dddd format. Negative west of Greenwich"},
}};

constexpr double kAngleLimit = 360.0;

// An angle as typed, in degrees.
double Degrees(double typed, int format) {
    return format == 1 ? surveyDmsToRadians(typed) * 180 / std::numbers::pi : typed;
}

}  // namespace

struct CLatitudeDetailDlg::Fields {
    CNamesEdit name;
    CSurfaceCombo surface;
    CFloatEdit latitude;
    CFloatEdit longitude;
};

CLatitudeDetailDlg::CLatitudeDetailDlg(CWnd* parent, CONVDETAIL& detail, int format, std::uint16_t surface,
                                       Store store)
    : CSurveyDialog(kTemplate, parent, "Geo_to_LO_Conversion_Dialog.htm", format == 1 ? std::span(kDmsTips)
                                                                                       : std::span(kDecimalTips)),
      m_detail(detail),
      m_format(format),
      m_surface(surface),
      m_store(store),
      m_fields(std::make_unique<Fields>()) {}

CLatitudeDetailDlg::~CLatitudeDetailDlg() = default;

BOOL CLatitudeDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.name.SubclassDlgItem(kName, this);
    f.name.SetName("P1");
    f.surface.SubclassDlgItem(kSurface, this);
    f.surface.SetSurface(m_surface);
    SetDlgItemText(kCaption, m_format == 1 ? "Geographical coordinate (ddd.mmss)"
                                           : "Geographical coordinate (decimal degrees)");
    for (auto [edit, id, value] : {std::tuple{&f.latitude, kLatitude, m_detail.latitude},
                                   std::tuple{&f.longitude, kLongitude, m_detail.longitude}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-kAngleLimit, kAngleLimit, "%.10f");
        edit->SetValue(value);
    }
    return TRUE;
}

void CLatitudeDetailDlg::OnOK() {
    Fields& f = *m_fields;
    const std::uint16_t surface = f.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&f.surface);
        return;
    }
    const double latitude = f.latitude.GetValue();
    const double longitude = f.longitude.GetValue();
    const bool latitudeCorrected = f.latitude.TakeCorrection();
    if (f.longitude.TakeCorrection() || latitudeCorrected)
        return;
    m_detail.latitude = Degrees(latitude, m_format);
    m_detail.longitude = Degrees(longitude, m_format);
    char name[17] = {};
    f.name.GetName(name);
    if (!m_store(m_detail, name, surface))
        return;
    GotoDlgCtrl(&f.name);
    f.name.SetSel(0, -1);
}
