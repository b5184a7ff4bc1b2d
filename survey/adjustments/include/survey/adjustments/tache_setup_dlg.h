#pragma once
// "Station setup details": the station of a tacheometric set-up, its
// coordinates and instrument height, the orientation and index corrections,
// the distance corrections to apply, the suffix of the reduced points' names
// and the surface they go onto. The angles are shown and typed in D.MMSS.

#include <cstdint>
#include <memory>

#include "survey/adjustments/tache_setup.h"
#include "survey/entry/survey_dialog.h"

class CTacheSetupDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 156;
    static constexpr int kStation = 1113, kY = 1038, kX = 1039, kZ = 1040, kOrientation = 1110, kIndex = 1266,
                         kInstrumentHeight = 1267, kSuffix = 1268, kSurface = 1005, kTemperatureCheck = 1269,
                         kTemperature = 1222, kScaleCheck = 1270, kYConstant = 1271, kSeaLevelCheck = 1272;
    static constexpr int kYLabel = 1307, kXLabel = 1308, kZLabel = 1309;

    // suffix '\0' for none.
    CTacheSetupDlg(CWnd* parent, const TacheSetup& setup, char suffix, std::uint16_t surface);
    ~CTacheSetupDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // As given, or as OK took them.
    const TacheSetup& Setup() const { return m_setup; }
    char Suffix() const { return m_suffix; }
    std::uint16_t Surface() const { return m_surface; }

private:
    void EnableCorrectionFields();

    TacheSetup m_setup;
    char m_suffix;
    std::uint16_t m_surface;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
