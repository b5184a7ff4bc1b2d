#pragma once
// "Grade Line Details": where a grade line starts and is tracked, the suffix
// of its points, the grade it holds, and the fence that may bound it (shown
// in the CAD window while it is chosen).

#include <memory>

#include "platform/ui/dialog.h"

struct GradeLineSettings;

class CGradeLineDlg : public CDialog {
public:
    static constexpr int kResourceId = 346;
    static constexpr int kStartSurface = 1001, kExtractionSurface = 1002, kSuffix = 1003, kGrade = 1004,
                         kTrackToFence = 1005, kFence = 1006;

    // settings is shown and, on OK, changed and written to the job.
    CGradeLineDlg(CWnd* parent, GradeLineSettings& settings);
    ~CGradeLineDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void ShowChosenFence();
    void HideOutline();
    void EnableFenceList();
    bool Tracking() const;

    GradeLineSettings& m_settings;
    bool m_outlineShown = false;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
