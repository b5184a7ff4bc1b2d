#pragma once
// "Adjustment Settings": the direction and distance accuracies a network
// adjustment weighs its observations by and the closure it iterates to. OK
// keeps them in the project and hands the adjustment its weights; a value
// out of range is told of, put to its limit and left for the user to see.

#include <memory>

#include "survey/adjustments/network_shared.h"
#include "survey/entry/survey_dialog.h"
#include "survey/entry/survey_runner_keys.h"

class CNetAdjustDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 173;
    static constexpr int kDirection = 1389, kDistance = 1390, kClosure = 1391;

    CNetAdjustDlg(CWnd* parent, NetAdjustSettings shown);
    ~CNetAdjustDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After OK: 1 / direction accuracy, 1 / distance accuracy, the closure.
    const NetAdjustWeights& Weights() const { return m_weights; }

private:
    NetAdjustSettings m_settings;
    NetAdjustWeights m_weights;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
