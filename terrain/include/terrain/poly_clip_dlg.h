#pragma once
// "Polygon Clip": whether the points inside or outside the polygon are
// deleted, and the height range of those deleted inside.

#include <memory>

#include "platform/ui/dialog.h"

class CPolyClipDlg : public CDialog {
public:
    static constexpr int kResourceId = 16134;
    static constexpr int kInside = 1651, kOutside = 1652, kMinimum = 1653, kMaximum = 1654;
    static constexpr double kLowest = -10000, kHighest = 10000;

    // Inside is chosen at start; the range shows the heights given.
    CPolyClipDlg(CWnd* parent, double minimum, double maximum);
    ~CPolyClipDlg() override;

    bool GetInside() const { return m_inside; }
    // The smaller of the two heights typed, and the larger.
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableRange(bool enable);

    bool m_inside = true;
    double m_minimum;
    double m_maximum;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
