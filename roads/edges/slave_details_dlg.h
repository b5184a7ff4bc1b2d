#pragma once
// "Horizontal Curve No.": the curves of the road's horizontal elements one
// at a time, each with its superelevation rate, its development into the
// curve with the share before the BCC and its runoff out of it with the
// share after the ECC. The user edits them, or has them worked out again
// from the design criteria for the curve or for all curves; the elements
// are changed in place. Close ends with OK only when the user confirms the
// update of the edge levels; Escape stores nothing.

#include <memory>

#include "edges/curve_super.h"
#include "shell/dialog_fields.h"

class HorElement;
class UI_LIST;

class CEdgeSlaveDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 119;
    static constexpr int kRadius = 1668, kDirection = 1669, kCurveLength = 1670;
    static constexpr int kRate = 1091, kBcc = 1469, kLengthIn = 1087, kBeforeBcc = 1088;
    static constexpr int kEcc = 1470, kLengthOut = 1089, kAfterEcc = 1090;
    static constexpr int kRateRounding = 1751, kLengthRounding = 1730;
    static constexpr int kFirst = 1779, kPrevious = 1781, kNext = 1782, kLast = 1780;
    static constexpr int kRecalculate = 1573, kSearch = 1783, kRecalculateAll = 1574;

    // elements: the road's horizontal elements, not owned; startCurve the
    // number of the curve shown first (0: the first curve).
    CEdgeSlaveDetailsDlg(CWnd* parent, UI_LIST* elements, int startCurve);
    ~CEdgeSlaveDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Read after the dialog has closed: Recalculate All was used; a
    // transition warning was written.
    int RecalculatedAll() const { return m_recalculatedAll; }
    int WarningsWritten() const { return m_warningsWritten; }
    const HorElement* CurrentCurve() const { return m_curve; }

private:
    void ShowCurve();
    // The shown values differ from the curve's by more than 0.01.
    bool IsCurveChanged();
    void SaveCurve();
    // Asked before a move when the shown values were changed.
    void OfferSave();
    void GoToCurve(int number);
    // Prev or Next: the curve there, or the message at the end.
    void Step(bool forward);
    void Recalculate();
    void RecalculateAll();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    UI_LIST* m_elements;
    HorElement* m_curve = nullptr;
    int m_startCurve;
    int m_numberOffset = 0;
    CurveSuperCriteria m_criteria;
    int m_recalculated = 0;
    int m_recalculatedAll = 0;
    int m_savedOnMove = 0;
    int m_warningsWritten = 0;
};
