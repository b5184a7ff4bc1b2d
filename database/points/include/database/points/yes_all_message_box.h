#pragma once
// The question box with "&Yes", "&No" and "Yes to &All" behind
// dbfYesToAllMessagebox. "&Yes" and "Yes to &All" end with IDOK (the latter
// with m_yesToAll set); "&No" and closing end with IDCANCEL.

#include <string>

#include "platform/ui/dialog.h"

class CYessAllMessageBox : public CDialog {
public:
    static constexpr int kResourceId = 10197;
    static constexpr int kYesToAll = 9088, kText = 9089, kPicture = 9090;
    static constexpr int kQuestionBitmap = 9091;

    explicit CYessAllMessageBox(CWnd* parent = nullptr);
    CYessAllMessageBox(const char* prompt, const char* caption, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    std::string m_prompt = "Prompt";    // at most 255 characters
    std::string m_caption = "Caption";  // at most 63 characters
    bool m_yesToAll = false;
};
