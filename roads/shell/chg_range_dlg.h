#pragma once
// "Chainage Range": a start and an end chainage asked for, empty on
// opening; both kept on OK, in the order entered (start above end is the
// caller's to judge).

#include <memory>

#include "platform/ui/dialog.h"

class CChgRangeDlg : public CDialog {
public:
    static constexpr int kResourceId = 278;
    static constexpr int kFrom = 1744, kTo = 1730;

    explicit CChgRangeDlg(CWnd* parent);
    ~CChgRangeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The two chainages taken on OK (0 before).
    void GetRange(double& from, double& to) const {
        from = m_from;
        to = m_to;
    }

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    double m_from = 0.0;
    double m_to = 0.0;
};
