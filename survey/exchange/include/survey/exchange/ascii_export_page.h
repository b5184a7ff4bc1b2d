#pragma once
// What the pages of the "Survey Export" dialog share: their wizard buttons
// and Cancel are posted to the dialog the wizard lies in, which decides
// which page follows and when the dialog ends; each page opens its own part
// of the export's help page.

#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_page.h"

// The messages the pages post to the export dialog.
inline constexpr UINT kAsciiExportCancel = WM_USER;
inline constexpr UINT kAsciiExportBack = WM_USER + 1;
inline constexpr UINT kAsciiExportNext = WM_USER + 2;
inline constexpr UINT kAsciiExportFinish = WM_USER + 3;

class CAsciiExportPage : public CSurveyPropertyPage {
public:
    // topic: the help page with the page's anchor.
    CAsciiExportPage(const DlgTemplate& table, const char* topic);

    // Each posts its message and leaves the page where it is.
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;

private:
    void Tell(UINT message);
};
