#pragma once
// "Orientation from <station>": a double polar station's orientation,
// either none or the correction worked from a reading to an observed
// station of known place. OK answers the correction (radians) only once one
// has been calculated; an edit of the observed station or reading forgets
// it. A correction typed over the calculated one is taken as typed.

#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CDPolarOrientDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 110;
    static constexpr int kNone = 1105, kCalculate = 1106, kStation = 1107, kReading = 1108, kWorkOut = 1109;
    static constexpr int kJoin = 1320, kDistance = 1321, kCorrection = 1110;
    static constexpr int kStationLabel = 1315, kReadingLabel = 1316, kJoinLabel = 1317, kDistanceLabel = 1318;
    static constexpr int kCorrectionLabel = 1319;

    // The occupied station's name and place.
    CDPolarOrientDlg(CWnd* parent, const char* station, double y, double x);
    ~CDPolarOrientDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // Radians; 0 without an orientation.
    double GetOrientation() const { return m_correction; }

private:
    // Forgets a calculated correction: the join, distance and correction shown go.
    void Forget();
    // "No orientation correction" or "Calculate orientation correction" clicked.
    void Choose(bool calculate);
    // "Calculate": the join to the observed station less its reading.
    void WorkOut();

    std::string m_station;
    double m_y, m_x;
    double m_correction = 0;
    bool m_calculated = false;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
