#pragma once
// The modeless "Tiling Progress" dialog shown while a tile file is built:
// three lines of text, a bar with its percentage and a Cancel button. It has
// no message loop of its own: every bar update and cancel poll first handles
// the waiting window messages. Its owner is disabled while it exists.

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CProgressDlg : public CDialog {
public:
    static constexpr int kTemplate = 102, kCaption = 103;
    static constexpr int kBar = 1003, kPercent = 1004, kLine1 = 1005, kLine2 = 1006, kLine3 = 1007;

    explicit CProgressDlg(int captionId = 0);
    ~CProgressDlg() override;

    BOOL Open(CWnd* parent);
    void SetLine1(const std::string& text) { SetDlgItemText(kLine1, text.c_str()); }
    void SetLine2(const std::string& text) { SetDlgItemText(kLine2, text.c_str()); }
    void SetLine3(const std::string& text) { SetDlgItemText(kLine3, text.c_str()); }
    void EnableCancel(bool on);
    int SetBarPos(int position);
    int MoveBarBy(int delta);
    void SetBarStep(int step);
    int StepBar();
    void SetBarRange(int lower, int upper);
    bool PollCancel();

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { m_cancelled = true; }
    BOOL DestroyWindow() override;

private:
    void DrainMessages();
    void ShowPercent(int position);
    void RestoreOwner();

    CProgressCtrl m_bar;
    int m_captionId;
    int m_lower = 0, m_upper = 100, m_step = 2;
    bool m_cancelled = false;
    bool m_ownerDisabled = false;
    CWnd* m_owner = nullptr;
};
