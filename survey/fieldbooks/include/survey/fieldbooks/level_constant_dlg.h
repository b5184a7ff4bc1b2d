#pragma once
// "Constant Details": the constant the point height-constant command applies
// to point heights, and whether it is added or multiplied by.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CFloatEdit;

class CLevelConstantDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 127;
    static constexpr int kConstant = 1180;
    static constexpr int kAddition = 1059;
    static constexpr int kMultiplication = 1060;
    // Mode() values.
    static constexpr int kAdd = 1;
    static constexpr int kMultiply = 2;

    CLevelConstantDlg(CWnd* parent, double constant);
    ~CLevelConstantDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    double Constant() const { return m_constant; }
    // kAdd or kMultiply, as OK took it; kAdd before.
    int Mode() const { return m_mode; }

private:
    double m_constant;
    int m_mode = kAdd;
    std::unique_ptr<CFloatEdit> m_field;
};
