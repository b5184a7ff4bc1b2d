#pragma once
// "Coordinate Details": the constants a coordinate conversion adds to the old
// coordinates before converting and subtracts from the new ones after.

#include <memory>

#include "survey/entry/survey_dialog.h"
#include "survey/entry/survey_records.h"

class CCoordDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 107;
    static constexpr int kOldY = 1074, kOldX = 1075, kNewY = 1076, kNewX = 1077;
    static constexpr int kOldYLabel = 1311, kOldXLabel = 1312, kNewYLabel = 1313, kNewXLabel = 1314;

    // Shows the record's four constants.
    CCoordDetailDlg(CWnd* parent, const COORD_CONVERSION& conversion);
    ~CCoordDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The record's constants, as OK took them.
    const COORD_CONVERSION& Values() const { return m_values; }

private:
    COORD_CONVERSION m_values;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
