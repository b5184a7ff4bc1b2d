#pragma once
// The base of the library's property pages, in a sheet or a wizard: F1 opens
// the page's own help topic, and each control's tool tip, which may depend
// on whether the control is enabled, comes from the page while the library's
// tool-tip setting is on.

#include "platform/ui/property_sheet.h"

class CSurveyPropertyPage : public CPropertyPage {
public:
    // topic: the page's help page under "Survey/Dialogs/" with its anchor
    // ("Survey_Export_Dialog.htm#Survey_Export_Dialog_Main_Page"); it must
    // outlive the page.
    CSurveyPropertyPage(const DlgTemplate& table, const char* topic);

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    const char* HelpTopic() const { return m_topic; }

protected:
    // The tip of the page's control id, by whether it is enabled; null for none.
    virtual const char* ToolTip(int id, bool enabled) const = 0;

private:
    const char* m_topic;
};
