#pragma once
// "Sea Level and Scale Correction": distances measured from one base point,
// each reduced and listed by "Process", until "Close". The base is looked up
// as the dialog opens (its height asked for when it has none); without a
// base with a height the dialog closes at once, as if cancelled.

#include <memory>

#include "database/points/survey_coord.h"
#include "survey/conversions/conversion_state.h"
#include "survey/entry/survey_dialog.h"

class CSeaScaleDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 247;
    static constexpr int kName = 1001, kDirection = 1002, kDistance = 1003, kTemperature = 1004;
    static constexpr int kVerticalAngle = 1005;

    // detail: the base's name and constants; it keeps the point, angles,
    // distance and temperature processed last.
    CSeaScaleDetailDlg(CWnd* parent, CONVDETAIL& detail);
    ~CSeaScaleDetailDlg() override;

    BOOL OnInitDialog() override;
    // "Process": the distance reduced and listed; the dialog stays open.
    void OnOK() override;

private:
    bool FindBase();

    CONVDETAIL& m_detail;
    SURVCOORD m_base{};
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
