#pragma once
// The details dialog of a conversion of stored points: it works on a copy of
// the conversion's details, which OK hands back with which points are
// converted ("Selected points", as it opens, or "All points").

#include <span>

#include "survey/conversions/conversion_fields.h"
#include "survey/conversions/conversion_state.h"
#include "survey/entry/survey_dialog.h"

class CStoredPointsDetailDlg : public CSurveyDialog {
public:
    BOOL OnInitDialog() override;
    // The points taken and the dialog ended; a derived OK takes its fields
    // into the details first.
    void OnOK() override;

    // As OK took them.
    const CONVDETAIL& Detail() const { return m_detail; }
    int AllPoints() const { return m_allPoints; }

protected:
    // selected, all: the ids of the "Selected points" and "All points" buttons.
    CStoredPointsDetailDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                           std::span<const DbfToolTip> tips, const CONVDETAIL& detail, int selected, int all);

    CONVDETAIL m_detail;

private:
    ConversionChoice m_points;
    int m_allPoints = 0;
};
