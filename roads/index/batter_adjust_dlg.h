#pragma once
// "Layer Batter Adjustment": which of the four batter slopes to change, by
// adding or multiplying, and the value. Opens with no slope chosen,
// Multiply and -1. OK keeps them in the index settings; multiplying by 0 is
// refused with a message, and a choice that would change nothing ends the
// dialog as cancelled.

#include <memory>

#include "shell/dialog_fields.h"

class CIXBatterAdjustDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 134;
    static constexpr int kLeftCut = 1164, kLeftFill = 1165, kRightCut = 1166, kRightFill = 1167;
    static constexpr int kAdd = 1444, kMultiply = 1445, kValue = 1072;

    explicit CIXBatterAdjustDlg(CWnd* parent);
    ~CIXBatterAdjustDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
