#pragma once
// A dialog asking for one number under a caption and a question.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CQuestionDlg : public CDialog {
public:
    static constexpr int kResourceId = 16150;
    static constexpr int kQuestion = 1651, kValue = 1652;

    // The caption and the question are kept to 255 characters each.
    CQuestionDlg(CWnd* parent, const char* caption, const char* question, double value);
    ~CQuestionDlg() override;

    // The number field's range and format, -100000 to 100000 as "%.3lf"
    // unless set before the dialog runs.
    void SetParameters(double minimum, double maximum, const char* format);
    // The value shown, and after OK the value entered.
    double GetValue() const { return m_value; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_caption;
    std::string m_question;
    double m_value;
    double m_minimum = -100000;
    double m_maximum = 100000;
    std::string m_format = "%.3lf";
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// Asks with CQuestionDlg over the main frame; on OK the entered number goes
// to value and the result is 1, else value is left as it was and it is 0.
int terrainAskQuestion(const char* caption, const char* question, double* value);
