#pragma once
// "Section vertical movement" (or horizontal): the step by which manual
// optimisation moves the shown section, opening with the road's stored
// increment; OK keeps the typed step as the dialog's value and stores it
// as the new increment.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

// The road's stored increment ([ManOptimize] Increment, 0.1 when missing), held
// within the dialog's range so that a damaged design file cannot throw a
// section kilometres away; one that is no number counts as missing.
double roadManualOptimiseIncrement();

class CAVVerticalMove : public CDialog {
public:
    static constexpr int kResourceId = 266;
    static constexpr int kLabel = 1585, kStep = 1720;
    static constexpr double kStepLimit = 1000.0;

    CAVVerticalMove(CWnd* parent, const char* label, int vertical);
    ~CAVVerticalMove() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The step entered, after OK.
    double Step() const { return m_step; }

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    std::string m_label;
    int m_vertical;
    double m_step = 0.0;
};
