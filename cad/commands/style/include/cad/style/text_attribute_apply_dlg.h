#pragma once
// The "Attributes to Apply" dialog (`CWinGetWhatDefaultsDlg`): which
// attributes of a text default go to the selected texts. "&All" sets every
// flag and greys the other ten boxes; OK writes the eleven flags back.

#include <array>
#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

struct tTextApplyFlags;

class CAD_EXPORT CWinGetWhatDefaultsDlg : public CDialog {
public:
    static constexpr int IDD = 152;
    static constexpr int kAll = 101;  // then 102 height ... 111 frame text, in the flags' order
    static constexpr int kFlagCount = 11;

    CWinGetWhatDefaultsDlg(tTextApplyFlags& flags, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    void ShowFlags();

    tTextApplyFlags& m_caller;
    std::array<std::int16_t, kFlagCount> m_flags{};
};
