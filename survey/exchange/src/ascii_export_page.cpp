#include "survey/exchange/ascii_export_page.h"

CAsciiExportPage::CAsciiExportPage(const DlgTemplate& table, const char* topic) : CSurveyPropertyPage(table, topic) {}

LRESULT CAsciiExportPage::OnWizardBack() {
    Tell(kAsciiExportBack);
    return -1;
}

LRESULT CAsciiExportPage::OnWizardNext() {
    Tell(kAsciiExportNext);
    return -1;
}

BOOL CAsciiExportPage::OnWizardFinish() {
    Tell(kAsciiExportFinish);
    return FALSE;
}

void CAsciiExportPage::OnCancel() {
    Tell(kAsciiExportCancel);
}

void CAsciiExportPage::Tell(UINT message) {
    // Posted, so that the button's click has ended before the dialog moves
    // the pages or ends.
    if (CPropertySheet* sheet = GetParentSheet())
        if (CWnd* dialog = sheet->GetParent())
            dialog->PostMessage(message);
}
