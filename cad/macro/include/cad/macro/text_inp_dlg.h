#pragma once
// The "Text Input" dialog (148): the text input of a question when the prompt
// bar is not shown. Captioned with the prompt, it offers the text in edit 102;
// OK copies at most 149 characters back.

#include <string>
#include <utility>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CTextInpDlg : public CDialog {
public:
    static constexpr int IDD = 148;
    static constexpr int kTextEdit = 102;
    static constexpr int kLabel = 101;
    static constexpr std::size_t kLongestText = 149;

    // The prompt and the text buffer, which receives the answer on OK.
    CTextInpDlg(std::pair<const char*, std::string*> promptAndText, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const char* m_prompt;
    std::string* m_text;
};

// The text input through the dialog: 0 after OK, 1 after Cancel.
CAD_EXPORT int cadTextInputDialog(const char* prompt, std::string& text);
