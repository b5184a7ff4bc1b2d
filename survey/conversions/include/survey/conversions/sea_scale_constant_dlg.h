#pragma once
// "Sea and Scale Constant Details": the base point distances are measured
// from, the constant added to stored Y and the one added to the base's
// height.

#include <memory>

#include "survey/conversions/conversion_state.h"
#include "survey/entry/survey_dialog.h"

class CSeaScaleConstantDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 246;
    static constexpr int kName = 1001, kYBefore = 1002, kYLabel = 1003, kElevation = 1004;

    // The base opens as "P1".
    CSeaScaleConstantDlg(CWnd* parent, const CONVDETAIL& detail);
    ~CSeaScaleConstantDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As OK took it.
    const CONVDETAIL& Detail() const { return m_detail; }

private:
    CONVDETAIL m_detail;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
