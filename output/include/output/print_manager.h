#pragma once
// CPrintManager: the "Print Manager" dialog a report window shows before a
// report. It works on that window's settings directly and stores them under
// the window's section when confirmed; a cancel puts back what the window held.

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
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void EnablePrinterGroup();
    void EnableFileGroup();
    void ChooseFile();
    void SaveSettings() const;

    COutputWnd* m_wnd;
    COutputWnd::Settings m_saved;  // the window's settings as they were shown
    CIntEdit m_pageNumber;
};
