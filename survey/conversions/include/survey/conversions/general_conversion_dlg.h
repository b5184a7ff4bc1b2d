#pragma once
// "General Unit Conversions": values typed one after another, each converted
// and listed by "Process", until "Close". The conversion is the record's two
// units or, in user mode, the record's user factor.

#include <memory>

#include "survey/conversions/unit_table.h"
#include "survey/entry/survey_dialog.h"

class CGeneralConversionDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 1849;
    static constexpr int kValue = 1850;

    // The record with its units' short names and factors looked up, or its
    // to factor the user's.
    CGeneralConversionDlg(CWnd* parent, const UNITCONV& conversion, bool userMode);
    ~CGeneralConversionDlg() override;

    BOOL OnInitDialog() override;
    // "Process": the value listed converted; the dialog stays open.
    void OnOK() override;

    // The record with the last value processed.
    const UNITCONV& Conversion() const { return m_conversion; }

private:
    UNITCONV m_conversion;
    bool m_userMode;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
