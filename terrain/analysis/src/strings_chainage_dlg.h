#pragma once
// "String to Chainage": the road layer that receives the levels of a line
// chain listed by chainage, and whether the chainages also go to a text file.

#include <memory>

#include "platform/ui/dialog.h"

struct LongSectionSettings;

class CStringChgDlg : public CDialog {
public:
    static constexpr int kResourceId = 10019;
    static constexpr int kRoadLayer = 1104, kSaveToAscii = 1111;

    // settings is shown and, on OK, changed and the layer written to the job.
    CStringChgDlg(CWnd* parent, LongSectionSettings& settings);
    ~CStringChgDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LongSectionSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
