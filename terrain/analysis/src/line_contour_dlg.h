#pragma once
// "Contour Details": the surface whose line model is contoured, every level
// at an interval or one single level, and whether the project's polyfences
// leave parts of the surface out.

#include <memory>

#include "platform/ui/dialog.h"

struct ContourFamily;

class CLineContourDlg : public CDialog {
public:
    static constexpr int kResourceId = 120;
    static constexpr int kSurface = 1006, kByInterval = 1200, kInterval = 1201, kSingle = 1202,
                         kSingleHeight = 1203, kExclusions = 1204;

    // settings is shown, and on OK changed and written to the job.
    CLineContourDlg(CWnd* parent, ContourFamily& settings);
    ~CLineContourDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableEdits();

    ContourFamily& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
