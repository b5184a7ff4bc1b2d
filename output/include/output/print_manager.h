#pragma once
// CPrintManager: the "Print Manager" dialog a report window shows before a
// report. It works on that window's settings directly and stores them under
// the window's section when confirmed. Values read by an OK the user did not
// confirm stay in the window after a cancel, unsaved.

#include "core/number_edit.h"
#include "output/output_wnd.h"
#include "platform/ui/dialog.h"

class CPrintManager : public CDialog {
public:
    explicit CPrintManager(COutputWnd* wnd);

    // The dialog resource (2000).
    static const DlgTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void EnablePrinterGroup();
    void EnableFileGroup();
    void ChooseFile();
    void SaveSettings() const;

    COutputWnd* m_wnd;
    CIntEdit m_pageNumber;
};
