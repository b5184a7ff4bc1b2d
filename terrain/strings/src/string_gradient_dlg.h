#pragma once
// "Grade String Range": the grade between two picked vertices, entered as
// the end elevation, a grade in per cent or a grade of 1:x, each shown as
// the others when the field is left.

#include <memory>

#include "platform/ui/dialog.h"

class CStringGradientDlg : public CDialog {
public:
    static constexpr int kResourceId = 10079;
    static constexpr int kStart = 10400, kEnd = 10401, kPercent = 10402, kRatio = 10403;

    // values: the plan distance between the vertices, the start and the end
    // elevation.
    CStringGradientDlg(const double values[3], CWnd* parent);
    ~CStringGradientDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnKillFocusEnd();
    void OnKillFocusPercent();
    void OnKillFocusRatio();

    // The grade in per cent last computed.
    double GetGradient() const { return m_grade; }

private:
    double m_distance, m_start, m_end;
    double m_grade = 0;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
