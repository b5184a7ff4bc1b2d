#pragma once
// "Curve Search": the number of the curve the curve dialog goes to.

#include <memory>

#include "platform/ui/dialog.h"

class CIntEdit;

class CEdgeCurveSearch : public CDialog {
public:
    static constexpr int kResourceId = 267;
    static constexpr int kNumber = 1729;

    explicit CEdgeCurveSearch(CWnd* parent);
    ~CEdgeCurveSearch() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The number taken on OK (0 before).
    int Number() const { return m_number; }

private:
    std::unique_ptr<CIntEdit> m_edit;
    int m_number = 0;
};
