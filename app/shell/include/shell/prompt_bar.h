#pragma once
// CPromptBar: the one-line dialog bar at the top of the main frame in which
// the CAD library shows its prompts, values and menus and reads typed
// command lines. Its prompt field (control 1005) is drawn on yellow.

#include <memory>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/dialog_bar.h"

class CToolTipCtrl;

inline constexpr int kPromptFieldId = 1005;
inline constexpr const char* kPromptBarTip = "Main Command and Prompt Bar";

// The dialog template "PROMPT": 338 x 25 units holding the prompt field.
const DlgTemplate& PromptTemplate();

class CPromptBar : public CDialogBar {
public:
    CPromptBar();
    ~CPromptBar() override;

    // The base creation, then the bar's tool tip; FALSE when either fails.
    BOOL Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) override;
    // Puts the bar's font on the prompt field.
    void SetupFont();

    CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
    CFont& GetPromptFont() { return m_font; }

    BOOL PreTranslateMessage(MSG* msg) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnSize(UINT type, int cx, int cy) override;
    // Controls without a command handler stay enabled.
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

private:
    std::unique_ptr<CToolTipCtrl> m_toolTip;
    CFont m_font;
    int m_firstWidth = 0;
    int m_height = 0;  // the height the bar had at its first width
};
