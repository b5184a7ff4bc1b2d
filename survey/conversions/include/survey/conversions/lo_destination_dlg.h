#pragma once
// "LO Details": the LO system a geographical points file is converted to.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CLoDestinationDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 240;
    static constexpr int kLo = 1001;

    CLoDestinationDlg(CWnd* parent, int lo);
    ~CLoDestinationDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As shown, or as OK took it.
    int Lo() const { return m_lo; }

private:
    int m_lo;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
