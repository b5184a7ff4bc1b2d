#pragma once
// "Helmert Transform Parameters": a transformation typed in by the user, the
// origins in the old and the new system and the two constants, kept in the
// program settings for the next transformation once accepted.

#include <memory>

#include "survey/entry/survey_dialog.h"
#include "survey/entry/survey_runner_keys.h"

class CTranParamDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 171;
    static constexpr int kSourceY = 1434, kSourceX = 1379, kTargetY = 1380, kTargetX = 1381;
    static constexpr int kA = 1382, kB = 1383;
    static constexpr int kYHead = 1322, kXHead = 1323;

    CTranParamDlg(CWnd* parent, const HelmertParameters& parameters);
    ~CTranParamDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As given, or as OK took and stored them.
    const HelmertParameters& Parameters() const { return m_parameters; }

private:
    HelmertParameters m_parameters;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
