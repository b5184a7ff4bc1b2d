/*
 * Runs the text import wizard: a frame dialog with the buttons, showing one step at a time as a
 * child page. The pages edit the wizard's options, column breaks and field assignments, so these
 * outlast the page that shows them. Next has the page store its values and then picks the
 * following step, with the breaks step shown just for fixed-width files. OnOK writes the layout,
 * the defaults ticked for saving and the shared import state; until then the wizard works on its
 * own copy of the options.
 */
#include "survey/exchange/text_import_dlg.h"

#include <array>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_dialog_help.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using D = CTextImportDlg;

// The steps lie over the hidden page area, below the instruction.
const DlgTemplate kTemplate{
    D::kResourceId,
    kPointImportKind.caption,
    {
        {D::kInstruction, DlgKind::Static, "", nullptr, 7, 5, 320, 9, SS_CENTER},
        {D::kPageArea, DlgKind::Static, "", nullptr, 7, 17, 320, 200, DLG_HIDDEN},
        {D::kBack, DlgKind::PushButton, "< Back", nullptr, 112, 224, 50, 14, WS_DISABLED},
        {D::kNext, DlgKind::PushButton, "Next >", nullptr, 162, 224, 50, 14, WS_DISABLED},
        {D::kFinish, DlgKind::DefPushButton, "Finish", nullptr, 220, 224, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 277, 224, 50, 14},
    },
    334,
    245,
};

constexpr std::array<DbfToolTip, 1> kTips{{{D::kInstruction, "Information"}}};

}  // namespace

CTextImportDlg::CTextImportDlg(CWnd* parent, const ASCII_LAYOUT& layout, const TextImportKind& kind)
    : CSurveyDialog(surveyTextImportTemplate(kTemplate, kind, kind.frameId), parent, nullptr, kTips),
      m_kind(kind),
      m_layout(layout),
      m_options(surveyImportState().options),
      m_dmmss(surveyImportState().dmmss),
      m_fileName(importCommandSettings().userFile),
      m_fields(kind) {}

CTextImportDlg::~CTextImportDlg() = default;

BOOL CTextImportDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    std::optional<TextImportPreview> preview = surveyReadImportPreview(m_fileName);
    // Without a preview the dialog ends before a page exists, so the handlers below test m_page
    // before using it.
    if (!preview) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_preview = std::move(*preview);
    // Has to come before ShowStep, because the first page fills its controls from m_options as it
    // is created.
    if (m_kind.PointOptions())
        surveyDetectDelimiter(m_preview, m_options);
    m_breaks.Set(surveyReadColumnBreaks(m_kind.section));
    ShowStep(kOptionsStep);
    return TRUE;
}

// The page's window is destroyed while the wizard's still exists, and the reset keeps later calls
// from reaching the dead page.
void CTextImportDlg::OnDestroy() {
    if (m_page) {
        m_page->DestroyWindow();
        m_page.reset();
    }
    CSurveyDialog::OnDestroy();
}

// Replaces the page: the old window is destroyed before its object is released, and the new page
// is built afresh from the wizard's values, also when going back.
void CTextImportDlg::ShowStep(Step step) {
    if (m_page) {
        m_page->DestroyWindow();
        m_page.reset();
    }
    m_step = step;
    switch (step) {
        case kOptionsStep:
            m_page = std::make_unique<CTextImportPage1>(*this);
            break;
        case kBreaksStep:
            m_page = std::make_unique<CTextImportPage2>(*this);
            break;
        case kFieldsStep:
            m_page = std::make_unique<CTextImportPage3>(*this);
            break;
    }
    // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    RECT area{};
    GetDlgItem(kPageArea)->GetWindowRect(&area);
    ScreenToClient(&area);
    m_page->CreateIn(area);
}

void CTextImportDlg::Next() {
    if (!m_page->TakeValues())
        return;
    // Asked after TakeValues, since the options step may just have changed the file type. Fixed
    // width goes options, breaks, fields; a delimited file goes from options straight to fields.
    const bool fixedWidth = FileType() == TextFileType::kFixedWidth;
    ShowStep(m_step == kOptionsStep && fixedWidth ? kBreaksStep : kFieldsStep);
}

// Mirrors Next but does not call TakeValues, so a page's unfinished input cannot hold the user
// back.
void CTextImportDlg::Back() {
    const bool fixedWidth = FileType() == TextFileType::kFixedWidth;
    ShowStep(m_step == kFieldsStep && fixedWidth ? kBreaksStep : kOptionsStep);
}

BOOL CTextImportDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && m_page) {
        const int id = LOWORD(wParam);
        if (id == kNext && m_step != kFieldsStep) {
            Next();
            return TRUE;
        }
        if (id == kBack && m_step != kOptionsStep) {
            Back();
            return TRUE;
        }
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CTextImportDlg::OnHelpInfo(void* /*helpInfo*/) {
    if (m_page)
        surveyShowDialogHelp(m_hWnd, m_page->HelpPage());
    return TRUE;
}

void CTextImportDlg::SetInstruction(const char* text) {
    SetDlgItemText(kInstruction, text);
}

void CTextImportDlg::EnableButtons(bool back, bool next, bool finish) {
    GetDlgItem(kBack)->EnableWindow(back);
    GetDlgItem(kNext)->EnableWindow(next);
    GetDlgItem(kFinish)->EnableWindow(finish);
}

std::string CTextImportDlg::CellText(int line, int column) const {
    // A line outside the preview gives empty text instead of an index past the end.
    if (line < 0 || line >= m_preview.Count())
        return {};
    return surveyPreviewCell(m_preview.lines[static_cast<std::size_t>(line)], column, m_options,
                             m_breaks.Breaks());
}

std::string CTextImportDlg::FixedListText(int item) {
    return CellText(item, -1);
}

// True just when a break was added; a full list is the one refusal that shows a message.
bool CTextImportDlg::AddColumnBoundary(int position) {
    const ColumnBreakList::Added added = m_breaks.Add(position);
    if (added == ColumnBreakList::Added::kFull)
        ErrorMessage("Exceeded maximum column count", m_hWnd);
    return added == ColumnBreakList::Added::kAdded;
}

bool CTextImportDlg::RemoveColumnBoundary(int position) {
    return m_breaks.Remove(position);
}

void CTextImportDlg::OnOK() {
    // Enter reaches here from every step; only the last one finishes, and
    // only once the values it needs are assigned.
    if (m_step != kFieldsStep || !GetDlgItem(kFinish)->IsWindowEnabled())
        return;
    const bool fixedWidth = FileType() == TextFileType::kFixedWidth;
    // Built on the layout passed in, so whatever the fields do not set is carried over.
    m_layout = m_fields.Layout(m_layout, fixedWidth, m_breaks.Breaks());
    const char* section = m_kind.section;
    // The coordinate format is handed over for geographic imports only; the other kinds pass no
    // value.
    if (m_saving.options)
        surveyWriteImportOptions(m_options, section,
                                 m_kind.Geographic() ? std::optional<bool>(m_dmmss) : std::nullopt);
    if (m_saving.breaks)
        surveyWriteColumnBreaks(m_breaks.Breaks(), section, !m_kind.PointOptions());
    if (m_saving.fields)
        surveyWriteColumnFields(m_fields.ItemColumns(), section);
    // Kept even if no save box is ticked, so the next wizard's constructor starts from these
    // options.
    surveyImportState().options = m_options;
    if (m_kind.Geographic())
        surveyImportState().dmmss = m_dmmss;
    CSurveyDialog::OnOK();
}

// The steps' controls are children of the page, not of the wizard, so the page is searched first
// and the frame's own controls after it.
CWnd* CTextImportDlg::ScriptItem(int id) const {
    if (m_page && m_page->m_hWnd != nullptr)
        if (CWnd* item = m_page->GetDlgItem(id))
            return item;
    return CSurveyDialog::ScriptItem(id);
}
