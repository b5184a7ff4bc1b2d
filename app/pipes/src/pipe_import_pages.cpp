// What the wizard's pages share: the wizard they lie in, their buttons and
// help, and the names of the field kinds.

#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "pipe_import_pages.h"
#include "pipes/pipe_import_main.h"

CPipeImportPage::CPipeImportPage(const DlgTemplate& pageTemplate, const char* helpTopic)
    : CPropertyPage(pageTemplate), m_helpTopic(helpTopic) {}

CPipeImportMain& CPipeImportPage::Wizard() const {
    return *static_cast<CPipeImportMain*>(GetParentSheet());
}

void CPipeImportPage::ShowButtons(DWORD buttons) {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(buttons);
}

BOOL CPipeImportPage::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_helpTopic);
    return TRUE;
}

std::string pipeImportKindMenuText(int kind) {
    switch (kind) {
        case 0:
            return "Ignore";
        case 1:
            return "Name";
        case 4:
            return "Inv-Start";
        case 7:
            return "Inv-End";
        case 8:
            return "Type";
        case 9:
            return "Width / Diam";
        case 10:
            return "Height";
        default: {
            // The coordinates take the project's short axis names.
            char text[64];
            std::snprintf(text, sizeof text, "%s %s", dbfShortAxisName(kind == 2 || kind == 5 ? 0 : 1),
                          kind <= 3 ? "Start" : "End");
            return text;
        }
    }
}

std::string pipeImportKindHeading(int kind) {
    switch (kind) {
        case 0:
            return "";
        case 9:
            return "Size 1";
        case 10:
            return "Size 2";
        default:
            return pipeImportKindMenuText(kind);
    }
}
