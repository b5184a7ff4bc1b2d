#pragma once
// The long-section editor's bars: the tool bar of its tools on the left,
// the string bar on the right with the ground line rows, the family's
// cross-section window and three buttons, and the prompt bar across the
// top that shows the running tool's prompt.

#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_bar.h"
#include "platform/ui/toolbar.h"

class CImageList;
class CStringCrossWnd;
class CStringLSFrame;

class CStringLSToolBar : public CToolBar {
public:
    static constexpr UINT kResourceId = 10065;
    static constexpr int kButtonWidth = 16, kButtonHeight = 15;

    CStringLSToolBar();
    ~CStringLSToolBar() override;

    // The editor's buttons, painted, in their order with the separators.
    BOOL LoadButtons();
    // A button's tip; empty for any other id.
    static const char* Tip(UINT id);

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    std::unique_ptr<CImageList> m_images;
};

class CStringLSBar : public CDialogBar {
public:
    static constexpr UINT kResourceId = 10064;
    static constexpr int kRows = 5;
    // Row n's controls are these ids + n.
    static constexpr int kCheck = 1298, kSurface = 1341, kPen = 1370, kHeightLabel = 10384, kHeight = 1355;
    static constexpr int kCrossLabel = -1, kCrossFrame = 10343, kCrossWindow = 101;
    static constexpr int kMoreStrings = 10352, kUpdateDisplay = 10337, kClose = 10339;

    static const DlgTemplate& Template();

    CStringLSBar();
    ~CStringLSBar() override;

    BOOL Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) override;
    // The rows from the editor's ground line sets, the cross-section window
    // over its frame; tips on when the library's setting is.
    void Initialise(CStringLSFrame& frame);
    // Every row's pen, raise, enabled and surface into the editor's sets.
    void StoreSettings();
    CStringCrossWnd* CrossWindow() const { return m_cross.get(); }
    // The row's controls but the check box follow the check box.
    void EnableRow(int row);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;
    CStringLSFrame* m_frame = nullptr;
    std::unique_ptr<Controls> m_controls;
    std::unique_ptr<CStringCrossWnd> m_cross;
};

class CStringPromptBar : public CDialogBar {
public:
    static constexpr UINT kResourceId = 10082;
    static constexpr int kPrompt = 10338;

    static const DlgTemplate& Template();

    BOOL Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) override;
    // The prompt field is cleared and from now on shows what it is given.
    void Initialise();
    // The field across a bar that wide.
    void Stretch(int width);
    // Nothing before the bar is initialised.
    void SetPrompt(const char* text);
    bool IsInitialised() const { return m_initialised; }

private:
    CEdit m_edit;
    bool m_initialised = false;
};
