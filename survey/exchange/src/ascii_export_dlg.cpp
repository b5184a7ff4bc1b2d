/*
 * Hosts the export wizard as a child sheet inside a dialog and decides itself which page comes
 * next. The pages answer their buttons by posting a message to the dialog, and WindowProc turns it
 * into a page change, a finish or a cancel. Next only checks the type page; Finish takes the
 * options and the shown layout page, stores what is to be kept and ends with IDOK.
 * surveyAsciiExportDialog loads the stored settings beforehand and copies the results out.
 */
#include "survey/exchange/ascii_export_dlg.h"

#include <cmath>

#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_dialog_help.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/ascii_column_dlg.h"
#include "survey/exchange/ascii_delimiter_dlg.h"
#include "survey/exchange/ascii_etype_dlg.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"

namespace {

using D = CAsciiExportDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Survey Export",
    {
        {D::kSheetFrame, DlgKind::Static, "", nullptr, 7, 7, 1, 1},
    },
    120,
    40,
};

// Any one constant within 1e-12 of zero is enough: multiplying by 1, 1 and 0 would wipe every
// elevation. With Add, or with the constants off, the result is false.
bool MultipliesByZero(const ASCII_OPTIONS& o) {
    const auto zero = [](double constant) { return std::fabs(constant) <= 1e-12; };
    return o.constants && !o.add && (zero(o.constantY) || zero(o.constantX) || zero(o.constantZ));
}

HWND MainFrame() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

}  // namespace

CAsciiExportDlg::CAsciiExportDlg(CWnd* parent, const ASCII_LAYOUT& layout, const ASCII_OPTIONS& options)
    : CDialog(kTemplate, parent), m_layout(layout), m_options(options), m_sheet("", this) {}

CAsciiExportDlg::~CAsciiExportDlg() = default;

BOOL CAsciiExportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_type = std::make_unique<CAsciiETypeDlg>(m_options);
    m_delimited = std::make_unique<AsciiDelimiterDlg>(m_layout);
    m_fixed = std::make_unique<AsciiColumnDlg>(m_layout);
    // The order of adding gives the page numbers, which have to agree with kTypePage,
    // kDelimitedPage and kFixedPage.
    m_sheet.AddPage(m_type.get());
    m_sheet.AddPage(m_delimited.get());
    m_sheet.AddPage(m_fixed.get());
    m_sheet.SetWizardMode();
    // Without a sheet there is nothing to show, so the dialog ends as cancelled.
    if (!m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The wizard keeps its own size at the frame's corner, the dialog a
    // margin as wide round it.
    RECT place{};
    GetDlgItem(kSheetFrame)->GetWindowRect(&place);
    ScreenToClient(&place);
    RECT sheet{}, window{}, client{};
    m_sheet.GetWindowRect(&sheet);
    const int width = sheet.right - sheet.left, height = sheet.bottom - sheet.top;
    m_sheet.MoveWindow(place.left, place.top, width, height);
    GetWindowRect(&window);
    GetClientRect(&client);
    // Border plus two margins plus sheet. With a window 126 wide, a client area of 120, a margin
    // of 10 and a sheet of 300, the new width is 6 + 20 + 300 = 326.
    MoveWindow(window.left, window.top,
               (window.right - window.left) - (client.right - client.left) + 2 * place.left + width,
               (window.bottom - window.top) - (client.bottom - client.top) + 2 * place.top + height);
    ShowPage(kTypePage);
    return TRUE;
}

void CAsciiExportDlg::ShowPage(int page) {
    m_sheet.SetActivePage(page);
    m_sheet.SetWizardButtons(page == kTypePage ? PSWIZB_NEXT : PSWIZB_BACK | PSWIZB_FINISH);
}

LRESULT CAsciiExportDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kAsciiExportCancel:
            EndDialog(IDCANCEL);
            return 0;
        case kAsciiExportBack:
            ShowPage(kTypePage);
            return 0;
        case kAsciiExportNext:
            Next();
            return 0;
        case kAsciiExportFinish:
            Finish();
            return 0;
        default:
            return CDialog::WindowProc(message, wParam, lParam);
    }
}

void CAsciiExportDlg::Next() {
    // A scratch copy: Next only wants to know that the numbers stand, and Finish takes them again
    // into m_options.
    ASCII_OPTIONS checked;
    if (ShownPage() != kTypePage || !m_type->TakeOptions(checked))
        return;
    ShowPage(m_type->CommaDelimited() ? kDelimitedPage : kFixedPage);
}

void CAsciiExportDlg::Finish() {
    const int shown = ShownPage();
    if (shown == kTypePage || !m_type->TakeOptions(m_options))
        return;
    // Stored on every Finish, whatever the type page's own box says.
    surveyWriteExportOptions(m_options);
    if (MultipliesByZero(m_options)) {
        ErrorMessage("Multiplying by a constant of 0 will destroy data\nPlease respecify", MainFrame());
        ShowPage(kTypePage);
        return;
    }
    CAsciiLayoutPage& page =
        shown == kDelimitedPage ? static_cast<CAsciiLayoutPage&>(*m_delimited) : *m_fixed;
    // Fills only the shown page's half of m_layout, fields or columns; the other half stays as it
    // was loaded.
    if (!page.TakeLayout(m_layout))
        return;
    if (page.SaveAsDefaults()) {
        // The same section and keys that surveyAsciiExportDialog reads, so a saved layout returns
        // at the next export.
        if (shown == kDelimitedPage)
            surveyWriteLayoutFields(m_layout, "SurveyImport", "Delimited");
        else
            surveyWriteLayoutColumns(m_layout, "SurveyImport", "Fixed");
    }
    EndDialog(IDOK);
}

void CAsciiExportDlg::OnOK() {
    // Replaces the base class's closing with IDOK, so Enter goes through the same checks as the
    // wizard's buttons.
    PostMessage(ShownPage() == kTypePage ? kAsciiExportNext : kAsciiExportFinish);
}

BOOL CAsciiExportDlg::OnHelpInfo(void* /*helpInfo*/) {
    if (auto* page = static_cast<CSurveyPropertyPage*>(m_sheet.GetActivePage()))
        surveyShowDialogHelp(m_hWnd, page->HelpTopic());
    return TRUE;
}

// Looks from the inside out: shown page, sheet, dialog. An id found on the shown page wins over
// the same id further out.
CWnd* CAsciiExportDlg::ScriptItem(int id) const {
    if (CPropertyPage* page = m_sheet.GetActivePage(); page != nullptr && page->m_hWnd != nullptr)
        if (CWnd* control = page->GetDlgItem(id))
            return control;
    if (m_sheet.m_hWnd != nullptr)
        if (CWnd* control = m_sheet.GetDlgItem(id))
            return control;
    return CDialog::ScriptItem(id);
}

int surveyAsciiExportDialog(ASCII_LAYOUT& layout) {
    ASCII_OPTIONS& options = surveyImportState().options;
    surveyReadExportOptions(options);
    surveyReadLayoutFields(layout, "SurveyImport", "Delimited");
    surveyReadLayoutColumns(layout, "SurveyImport", "Fixed");
    return RunSurveyDialogCopyBack<CAsciiExportDlg>(
        [&](const CAsciiExportDlg& dialog) {
            layout = dialog.Layout();
            options = dialog.Options();
        },
        layout, options);
}
