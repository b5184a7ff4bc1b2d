/*
 * Adds survey points one after another: OnOK reads the shared fields, adds the session's
 * constants, stores a new record through dbfLookup and echoes it to the survey output. It does not
 * call the base class's OnOK, so the dialog stays open for the next point. The name last entered
 * is kept in listCommandSettings(), from where OnInitDialog offers it again.
 */
#include "survey/points/enter_point_dlg.h"

#include <array>

#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/point_fields.h"

namespace {

using E = CEnterPointDlg;

const DlgTemplate kTemplate{
    E::kResourceId,
    "Survey Point Entry",
    SurveyPointFields::Controls({},
                                {
                                    {IDOK, DlgKind::DefPushButton, "Add", nullptr, 34, 102, 50, 14},
                                    {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 98, 102, 50, 14},
                                }),
    182,
    124,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {E::kSurface, "Point surface"},
    {E::kY, "Point coordinate"},
    {E::kX, "Point coordinate"},
    {E::kHeight, "Point coordinate"},
    {E::kName, "Point name"},
}};

}  // namespace

// The template's controls are the shared fields' own.
static_assert(E::kName == SurveyPointFields::kName && E::kSurface == SurveyPointFields::kSurface &&
              E::kY == SurveyPointFields::kY && E::kX == SurveyPointFields::kX &&
              E::kHeight == SurveyPointFields::kHeight && E::kYLabel == SurveyPointFields::kYLabel &&
              E::kXLabel == SurveyPointFields::kXLabel && E::kHeightLabel == SurveyPointFields::kHeightLabel);

struct CEnterPointDlg::Fields : SurveyPointFields {};

CEnterPointDlg::CEnterPointDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Survey_Point_Entry_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CEnterPointDlg::~CEnterPointDlg() = default;

BOOL CEnterPointDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.Attach(*this);
    f.name.SetName(listCommandSettings().pointName.c_str());
    return TRUE;
}

void CEnterPointDlg::OnOK() {
    Fields& f = *m_fields;
    const double y = f.y.GetValue();
    const double x = f.x.GetValue();
    const double height = f.height.GetValue();
    // Stops before the settings or the database are touched, so a corrected field leaves no
    // half-made entry.
    if (surveyFieldsCorrected({&f.y, &f.x, &f.height}))
        return;
    ListCommandSettings& entry = listCommandSettings();
    // Sixteen characters and the terminator, the width the output line gives a name.
    char typed[17] = {};
    f.name.GetName(typed);
    char name[17] = {};
    dbfNameCopy(name, typed);
    // Remembered before the lookup, so the name is offered again even if the point could not be
    // added.
    entry.pointName = name;
    SURVCOORD rec{};
    // The constants become part of the stored position: 250.5 typed for y with a yConstant of 1000
    // is stored as 1250.5.
    dbfPackStruct(name, y + entry.yConstant, x + entry.xConstant, height + entry.heightConstant,
                  f.surface.GetSurface(), rec);
    // A new point also beside one of the same name; a failure is told by the lookup.
    if (dbfLookup(kLookupAdd, name, rec) != 0) {
        // The line is printed from rec, so it shows the coordinates with the constants added, not
        // the figures typed.
        double first = 0, second = 0;
        surveyReportOrder(rec, first, second);
        surveyOutputLine("  %-16s  %11.3lf  %13.3lf  %9.3lf  %d", rec.name, first, second, rec.z,
                         static_cast<int>(rec.surface));
    }
    // Reached after success and failure alike; the other fields keep their values, and the
    // selected name is replaced by typing.
    GotoDlgCtrl(&f.name);
    f.name.SetSel(0, -1);
}
