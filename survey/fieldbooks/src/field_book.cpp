#include "survey/fieldbooks/field_book.h"

#include <algorithm>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "platform/ui/message_box.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr const char* kHelpFile = "Tevan6";

bool AnswersSave() {
    return MessageBox(surveyFieldBookOwner(), "Data has been modified!\nSave", "Save",
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

bool surveyBeginFieldBookCommand() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    return dbfTerrainIsOpen() != 0;
}

HWND surveyFieldBookOwner() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

bool CFieldBook::BeginBookCommand() {
    if (!surveyBeginFieldBookCommand())
        return false;
    m_escape = 0;
    if (!m_loaded) {
        ErrorMessage("No fieldbook loaded", surveyFieldBookOwner());
        return false;
    }
    return true;
}

void CFieldBook::New() {
    if (surveyBeginFieldBookCommand())
        StartBook();
}

// The offer to save the old book, the settings read afresh and the sheet
// emptied or made; false when there is no window, or when the old book was
// to be saved and was not (it stays open, its edits kept).
bool CFieldBook::StartBook() {
    if (m_window != nullptr && m_window->Modified() != 0 && AnswersSave() && !SaveBook())
        return false;
    m_kind.readSettings();
    // The settings' row count sizes the sheet.
    int& rows = m_kind.rowCount();
    rows = std::clamp(rows, 1, kFieldBookMostRows);
    m_loaded = false;
    m_escape = 0;
    if (m_window != nullptr) {
        m_window->StartLongOp();
        // Rows below a blank row are part of the sheet too.
        if (const int last = m_window->LastFilledRow(); last > 0)
            m_window->DeleteRows(1, last);
        m_window->EndLongOp();
        m_window->ShowWindow(SW_SHOW);
        m_window->StartLongOp();
    } else {
        m_window = createSpreadFrame(m_kind.title, kHelpFile, m_kind.helpTopic);
        if (m_window == nullptr)
            return false;
        dbfDispStatus("Setting up data spreadsheet", 4);
        SetUpWindow();
    }
    for (const FieldBookFormat& format : m_kind.formats)
        m_window->NumberFormat(format.firstColumn, format.lastColumn, format.pattern);
    m_window->Modified(0);
    m_window->EndLongOp();
    dbfDispStatus(nullptr, 5);
    m_loaded = true;
    return true;
}

void CFieldBook::SetUpWindow() {
    m_window->SetCloseHook(m_kind.closeHook);
    m_window->StartLongOp();
    m_window->MaxRow(m_kind.rowCount());
    m_window->MaxCol(static_cast<int>(m_kind.columns.size()));
    int column = 1;
    for (const FieldBookColumn& c : m_kind.columns) {
        m_window->ColText(column, c.heading);
        m_window->ColWidth(column, c.width);
        ++column;
    }
}

void CFieldBook::Save() {
    if (surveyBeginFieldBookCommand() && !QuietWithoutBook())
        SaveBook();
}

bool CFieldBook::QuietWithoutBook() const {
    return !m_loaded && m_kind.quietWithoutBook;
}

void CFieldBook::CloseHook() {
    if (m_window == nullptr)
        return;
    // Edits the user wanted kept but could not be written stay in the
    // window, unless it is being destroyed.
    if (m_window->Modified() != 0 && AnswersSave() && !SaveBook() && m_window->KeepOpen())
        return;
    // The window calls it on closing and again on being destroyed.
    m_window->SetCloseHook(nullptr);
    m_window->SetEditHook(nullptr);
    m_window = nullptr;
    m_loaded = false;
}
