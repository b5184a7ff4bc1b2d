#include "pipes/pipe_import_main.h"

#include "pipe_import_pages.h"
#include "pipes/pipe_db_spread.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"

CPipeImportMain::CPipeImportMain(const char* title, CWnd* parent, UINT selectPage)
    : CPropertySheet(title, parent, selectPage),
      m_setup(std::make_unique<CPipeImportSetupDlg>()),
      m_fix(std::make_unique<CPipeImportFixDlg>()),
      m_fields(std::make_unique<CPipeImportDLMDlg>()) {
    settings = pipeImportReadSettings();
    SetBreaks(pipeImportReadBreaks());
    AddPage(m_setup.get());
    AddPage(m_fix.get());
    AddPage(m_fields.get());
}

CPipeImportMain::~CPipeImportMain() = default;

void CPipeImportMain::SetList(INI_LIST& lines) {
    SetLines(pipeImportLines(lines));
}

std::string CPipeImportMain::FixedListText(int item) {
    std::string line;
    GetField(line, item + 1, -1);
    return line;
}

void CPipeImportMain::WriteRows() {
    if (m_sheet == nullptr)
        return;
    CPipeDbSpread& sheet = *m_sheet;
    int after = sheet.LastUsedRow();
    if (after > 1 && MessageBox(m_hWnd, "Do you want to Overwrite active database?", "Overwrite",
                                MB_YESNO | MB_ICONQUESTION) == IDYES) {
        sheet.ClearRows(1, after);
        after = 0;
    }
    sheet.StartLongOp();
    const int lines = static_cast<int>(Lines().size());
    // The sheet grows as rows come, so no line is left out.
    sheet.MakeRoomFor(after + lines);
    for (int line = 1; line <= lines; ++line) {
        const int row = after + line;
        for (int kind = 1; kind < kPipeImportKinds; ++kind)
            sheet.TextRC(row, kind, RowText(kind, line).c_str());
        sheet.TextRC(row, 11, "0");
    }
    sheet.EndLongOp();
}
