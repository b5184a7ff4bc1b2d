#pragma once
// "Mean Heighting": the base station whose height is wanted and the known
// stations with the height differences measured from the base to them,
// each added to a list whose known station is looked up as it is added. OK
// looks the base and the listed stations up again into the caller's
// observations, as many as they hold; it closes without a result when the
// base is refused and stays open while no listed station is found.

#include <span>

#include "survey/adjustments/height_difference_list_dlg.h"
#include "survey/adjustments/heighting_records.h"

class CMeanHeightDlg : public CHeightDifferenceListDlg {
public:
    static constexpr int kResourceId = 133;
    static constexpr int kBase = kFirst, kKnown = kStation;

    CMeanHeightDlg(CWnd* parent, std::span<MeanHeightObservation> observations);

    void OnOK() override;

    // After OK: the base and how many observations were filled.
    const MeanHeightInput& Input() const { return m_input; }

private:
    std::optional<std::string> ListedName(const char* typed) override;

    std::span<MeanHeightObservation> m_observations;
    MeanHeightInput m_input;
};
