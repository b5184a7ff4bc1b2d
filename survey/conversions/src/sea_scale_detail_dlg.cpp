/*
 * Reduces measured distances from one base point, a listing line for each accepted Process.
 * OnInitDialog must find the base point and its height first, since OnOK works from m_base. OnOK
 * reads the boxes, looks up the point to fix, passes the observation to surveyReduceDistance and
 * lists the result. It then leaves the dialog open for the next distance, and Close ends the
 * series.
 */
#include "survey/conversions/sea_scale_detail_dlg.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/point_dialogs.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/distance_corrections.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_conversions.h"

namespace {

using D = CSeaScaleDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Sea Level and Scale Correction",
    {
        {-1, DlgKind::Static, "Point to fix", nullptr, 10, 11, 80, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 112, 9, 96, 12},
        {-1, DlgKind::Static, "Direction", nullptr, 10, 29, 80, 8},
        {D::kDirection, DlgKind::Edit, "", nullptr, 112, 27, 96, 12},
        {-1, DlgKind::Static, "Measured distance", nullptr, 10, 45, 80, 8},
        {D::kDistance, DlgKind::Edit, "", nullptr, 112, 43, 96, 12},
        {-1, DlgKind::Static, "Temperature", nullptr, 10, 61, 80, 8},
        {D::kTemperature, DlgKind::Edit, "", nullptr, 112, 59, 96, 12},
        {-1, DlgKind::Static, "Vertical angle", nullptr, 10, 77, 80, 8},
        {D::kVerticalAngle, DlgKind::Edit, "", nullptr, 112, 75, 96, 12},
        {IDOK, DlgKind::DefPushButton, "Process", nullptr, 54, 96, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 116, 96, 50, 14},
    },
    220,
    117,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kName, "Name of the point for which the correction should be calculated"},
    {D::kDirection, "Oriented direction from the base station to the point to fix"},
    {D::kDistance,
     "Distance measured from the base station to the point to fix. This can be a slope distance"},
    {D::kTemperature, "Ambient temperature at the time of measurement"},
    {D::kVerticalAngle,
     "Measured CL vertical angle between the base station and the point to fix (to reduce distance to the "
     "horizontal)"},
}};

// A height this close to zero, on either side, counts as not given. A base point that truly lies
// at height 0 is therefore treated as having none.
constexpr double kNoHeight = 1e-12;

// The slope angle as listed: degrees, minutes and seconds, the degrees
// signed. Below a degree the sign stands before the 0, so a dip of half a
// degree does not read as a rise.
std::string SlopeAngle(double angle, char separator) {
    int degrees = 0, minutes = 0, seconds = 0;
    // Broken up without its sign, so minutes and seconds never come out negative.
    coreSurvBreak(std::fabs(angle), degrees, minutes, seconds);
    // A dip too small to show, with all three parts 0, gets no minus.
    const bool dips = angle < 0 && (degrees != 0 || minutes != 0 || seconds != 0);
    char whole[16];
    // The degrees become text first because an integer 0 cannot show a minus. A dip of 0 degrees
    // 30 minutes gives "-0", which the next format pads to three places and follows with 30 and
    // 00.
    std::snprintf(whole, sizeof whole, "%s%d", dips ? "-" : "", degrees);
    char text[48];
    std::snprintf(text, sizeof text, "%3s%c%02d%c%02d", whole, separator, minutes, separator, seconds);
    return text;
}

}  // namespace

struct CSeaScaleDetailDlg::Fields {
    CNamesEdit name;
    CFloatEdit direction;
    CFloatEdit distance;
    CFloatEdit temperature;
    CFloatEdit verticalAngle;
};

CSeaScaleDetailDlg::CSeaScaleDetailDlg(CWnd* parent, CONVDETAIL& detail)
    : CSurveyDialog(kTemplate, parent, "Sea_Level_and_Scale_Correction_Dialog.htm", kTips),
      m_detail(detail),
      m_fields(std::make_unique<Fields>()) {}

CSeaScaleDetailDlg::~CSeaScaleDetailDlg() = default;

// Fills m_base and returns true when the point has a usable height. A point without one is offered
// for entry, and the height is tested again because the user may accept the form without filling
// it in.
bool CSeaScaleDetailDlg::FindBase() {
    char name[17] = {};
    // copy adds no closing zero. The cleared buffer and the limit of sixteen characters leave one
    // in place, and a longer name is cut.
    m_detail.pointName.copy(name, sizeof name - 1);
    const unsigned ref = dbfLookup(kLookupAsk, name, m_base);
    // A point asked for comes back by reference only: its record is read.
    if (ref == 0 || !dbfGrabCoord(m_base, ref))
        return false;
    if (std::fabs(m_base.z) > kNoHeight)
        return true;
    return dbfEnterCoord(m_base, 3) != 0 && std::fabs(m_base.z) > kNoHeight;
}

BOOL CSeaScaleDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    if (!FindBase()) {
        // Without a base there is nothing to reduce from, so the dialog ends before its boxes are
        // attached.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Printed once as the dialog opens, so the lines from OnOK follow under their base point.
    surveyOutputLine("  From %16s", m_base.name);
    Fields& f = *m_fields;
    f.name.SubclassDlgItem(kName, this);
    f.name.SetAllowSuffixes(true);
    f.name.SetName(m_detail.pointName.c_str());
    // One row for each number box, so that its limits, format and starting value stand together. A
    // new box needs a row here and a read in OnOK.
    struct Box {
        CFloatEdit& edit;
        int id;
        double low, high;
        const char* format;
        double value;
    };
    for (const Box& box : {
             // Angles change form between m_detail and the boxes: coreRadDms is applied on the way
             // in and coreDmsRad in OnOK on the way out. Both calls must stay in step.
             Box{f.direction, kDirection, -360, 360, "%.4lf", coreRadDms(m_detail.direction, 1)},
             Box{f.distance, kDistance, -100000, 100000, "%.3lf", m_detail.measuredDistance},
             Box{f.temperature, kTemperature, -100, 100, "%.3lf", m_detail.temperature},
             Box{f.verticalAngle, kVerticalAngle, 0, 180, "%.4lf", coreRadDms(m_detail.verticalAngle, 1)},
         }) {
        box.edit.SubclassDlgItem(box.id, this);
        box.edit.SetParameters(box.low, box.high, box.format);
        box.edit.SetValue(box.value);
    }
    return TRUE;
}

// The base OnOK is deliberately not called, as it would end the series after one distance.
void CSeaScaleDetailDlg::OnOK() {
    Fields& f = *m_fields;
    const double direction = f.direction.GetValue();
    const double distance = f.distance.GetValue();
    const double temperature = f.temperature.GetValue();
    const double verticalAngle = f.verticalAngle.GetValue();
    // Nothing is stored or listed until all four numbers stand as typed.
    if (surveyFieldsCorrected({&f.direction, &f.distance, &f.temperature, &f.verticalAngle}))
        return;
    char name[17] = {};
    f.name.GetName(name);
    m_detail.pointName = name;
    SURVCOORD point{};
    DistanceObservation o;
    // This lookup finds without asking, and a name that is not stored counts as height 0. The
    // distance is still reduced and listed.
    o.heightPoint = dbfLookup(kLookupFind, name, point) != 0 ? point.z : 0;
    o.yBase = m_base.y + m_detail.oldYConstant;
    o.heightBase = m_base.z + m_detail.elevationConstant;
    // These assignments fill the observation and the settings together, so m_detail holds the
    // latest entry.
    o.direction = m_detail.direction = coreDmsRad(direction);
    o.distance = m_detail.measuredDistance = distance;
    o.verticalAngle = m_detail.verticalAngle = coreDmsRad(verticalAngle);
    o.temperature = m_detail.temperature = temperature;
    const DistanceReduction r = surveyReduceDistance(o);
    const char separator = coordConvertCommandSettings().dmsSeparator;
    // The mean height is cut to a whole number, so 1234.9 is listed as 1234, while the mean Y is
    // rounded by its format. Scale and sea level share one column as their difference.
    surveyOutputLine("  %16s %4d %8.0lf %9.3lf   %s   %4.1lf %7.3lf %7.3lf  %7.3lf %7.3lf", name,
                     static_cast<int>(r.meanHeight), r.meanY, distance,
                     SlopeAngle(r.slopeAngle, separator).c_str(), temperature, r.scale - r.seaLevel,
                     r.temperature, r.slope, r.finalDistance);
    GotoDlgCtrl(&f.name);
    // Selecting the whole name lets the next one be typed straight over it.
    f.name.SetSel(0, -1);
}
