#pragma once
// "Mean Heighting": the base station whose height is wanted and the known
// stations with the height differences measured from the base to them,
// each added to a list whose known station is looked up as it is added. OK
// looks the base and the listed stations up again into the caller's
// observations, as many as they hold; it closes without a result when the
// base is refused and stays open while no listed station is found.

#include <memory>
#include <span>

#include "survey/adjustments/heighting_records.h"
#include "survey/entry/survey_dialog.h"

class CListBox;

class CMeanHeightDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 133;
    static constexpr int kBase = 1159, kKnown = 1004, kDifference = 1072;
    static constexpr int kAdd = 1117, kList = 1195, kDelete = 1186;

    CMeanHeightDlg(CWnd* parent, std::span<MeanHeightObservation> observations);
    ~CMeanHeightDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // After OK: the base and how many observations were filled.
    const MeanHeightInput& Input() const { return m_input; }

private:
    CListBox& List() const;
    void OnAdd();
    void OnDelete();
    void EnableListButtons();
    void ReturnToKnown();

    std::span<MeanHeightObservation> m_observations;
    MeanHeightInput m_input;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
