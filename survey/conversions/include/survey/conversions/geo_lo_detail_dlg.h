#pragma once
// "Geo to LO Details": the constants subtracted from typed geographical
// points once converted to the project's LO, and the format they are typed in.

#include <memory>

#include "survey/conversions/conversion_state.h"
#include "survey/entry/survey_dialog.h"

class CGeoLoDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 241;
    static constexpr int kLo = 1001, kYAfter = 1002, kXAfter = 1003, kYLabel = 1004, kXLabel = 1005;
    static constexpr int kDms = 1006, kDecimal = 1007;

    // format: 1 D.MMSS, 0 decimal degrees.
    CGeoLoDetailDlg(CWnd* parent, const CONVDETAIL& detail, int format);
    ~CGeoLoDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As shown, or as OK took them.
    const CONVDETAIL& Detail() const { return m_detail; }
    int Format() const { return m_format; }

private:
    CONVDETAIL m_detail;
    int m_format;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
