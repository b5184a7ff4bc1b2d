#pragma once
// "Constant Details" of the name constant: the characters put before or
// after the names of the points processed, or taken off them.

#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CNameConstantDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 136;
    static constexpr int kConstant = 1113, kAddToStart = 1384, kAddToEnd = 1385, kRemove = 1386;
    // Action() values.
    static constexpr int kStart = 0, kEnd = 1, kRemoval = 2;

    explicit CNameConstantDlg(CWnd* parent, std::string constant);
    ~CNameConstantDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As OK took them; the constant given and kStart before.
    const std::string& Constant() const { return m_constant; }
    int Action() const { return m_action; }

private:
    std::string m_constant;
    int m_action = kStart;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
