#pragma once
// "Sight distance check": the settings of a sight check edited in the
// caller's record (not owned) and written back as the project's
// [Vazuv] SightDist line on OK. Mode 0 serves the check itself, mode 1 the
// sight distance profile (the measurement interval shown, the envelope and
// sight distance controls hidden).

#include <memory>

#include "platform/ui/dialog.h"

struct SightDistSettings;

class CVerSightDistDlg : public CDialog {
public:
    static constexpr int kResourceId = 268;
    static constexpr int kCheckPicture = 270, kProfilePicture = 277;
    static constexpr int kPicture = 1797;
    static constexpr int kEyeHeight = 1735, kObjectHeight = 1732, kSightDistance = 1733;
    static constexpr int kEyeOffset = 1746, kObjectOffset = 1745;
    static constexpr int kBaseLayer = 1748, kBatterLayer = 1747;
    static constexpr int kIntervalLabel = 1793, kInterval = 1794;
    static constexpr int kLeftReserve = 1756, kRightReserve = 1755;
    static constexpr int kPenGroup = 1792, kAscendingLabel = 1795, kDescendingLabel = 1796;
    static constexpr int kAscendingPen = 1734, kDescendingPen = 1371;
    static constexpr int kToCad = 1753, kCadLayer = 1754, kShowInVertical = 1881;
    static constexpr int kCheckOn = 1739, kChainDirection = 1740;

    CVerSightDistDlg(CWnd* parent, int dual, SightDistSettings* settings, int mode);
    ~CVerSightDistDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
    int m_dual;
    SightDistSettings* m_settings;
    int m_mode;
};

// Registers the dialog's two pictures as bitmap resources "#270" (the check)
// and "#277" (the profile) unless they are there.
void verRegisterSightPictures();
