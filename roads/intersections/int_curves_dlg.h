#pragma once
// "Intersection Curve Details": the left and right curve layouts, each lead
// a curve, a taper or neither by its two boxes. OK writes both layouts and
// marks the intersection changed and to be calculated; Cancel changes
// nothing.

#include <memory>

#include "shell/dialog_fields.h"

struct CURVELAYOUT;

class CIntCurvesDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 130;
    // The left group's ids; the right group's are each 13 on.
    static constexpr int kLeadInRadius = 1125, kLeadInTaper = 1126, kLeadInPiOffset = 1127,
                         kLeadInGrade = 1128;
    static constexpr int kLeadInCurveBox = 1129, kLeadInTaperBox = 1130;
    static constexpr int kCentralRadius = 1131;
    static constexpr int kLeadOutRadius = 1132, kLeadOutTaper = 1133, kLeadOutPiOffset = 1134,
                         kLeadOutGrade = 1135;
    static constexpr int kLeadOutCurveBox = 1136, kLeadOutTaperBox = 1137;
    static constexpr int kRightGroup = 13;

    CIntCurvesDlg(CWnd* parent, CURVELAYOUT* left, CURVELAYOUT* right);
    ~CIntCurvesDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    struct Fields;
    void ApplyEnabling();

    std::unique_ptr<Fields> m_fields;
    CURVELAYOUT* m_left;
    CURVELAYOUT* m_right;
};
