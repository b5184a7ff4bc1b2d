#pragma once
// "Line of Sight Details": the height the tracking line runs at, the surface
// seen and how far, and the surface and name of the points the tracking
// makes.

#include <memory>

#include "platform/ui/dialog.h"

struct LineOfSightSettings;

class CLOSDetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 345;
    static constexpr int kElevation = 1001, kTrackSurface = 1002, kDistance = 1003, kResultSurface = 1004,
                         kResultName = 1005;

    // settings is shown and, on OK, changed and written to the job and the
    // program settings (the sweep step, not shown).
    CLOSDetailDlg(CWnd* parent, LineOfSightSettings& settings);
    ~CLOSDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LineOfSightSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
