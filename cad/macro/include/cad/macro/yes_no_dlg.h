#pragma once
// The yes/no dialogs of the questions the user answers: "YesNo", which every
// yes/no question runs when no macro answers it, and dialog 153
// (`CYesNoDlg`). Both have the buttons 1 "&Yes" and 101 "&No"; with no as the
// default they read "&NO" and "&YES", so that button 1 always gives the
// default answer.

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CYesNoDlg : public CDialog {
public:
    static constexpr int IDD = 153;
    static constexpr int kOtherAnswer = 101;

    // defaultYes: 1 yes, 0 no.
    CYesNoDlg(short defaultYes, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Button 101 ends the dialog with its number.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    CYesNoDlg(const DlgTemplate& dialogTemplate, short defaultYes, CWnd* parent);

    short m_default;
    POINT m_savedMouse{};  // where the mouse was when the dialog opened
};

// The "YesNo" dialog of a question: as dialog 153, captioned with the
// question and moved, keeping its size, to the top-left corner of corner (the
// prompt window, else the CAD window) when there is one, with the mouse on
// button 1 until an answer puts it back. 1 for yes, 0 for no;
// Cancel is no; unanswered without a screen it takes the default.
CAD_EXPORT int cadYesNoDialog(const char* question, int defaultYes, CWnd* corner);
