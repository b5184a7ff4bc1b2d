/*
 * Lists the open book to the output window: the heading, then each row whose letter the book
 * keeps, until a blank row or Esc ends it.
 */
#include <string>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/field_book.h"

void CFieldBook::List() {
    // A book marked quiet ends the command without the message that none is loaded.
    if (QuietWithoutBook()) {
        if (surveyBeginFieldBookCommand())
            m_escape = 0;
        return;
    }
    if (!BeginBookCommand())
        return;
    COutputWnd* output = surveyState().output;
    if (output == nullptr)
        return;
    // What the print manager answers does not stop the listing.
    output->Setup(TRUE);
    if (!m_kind.listHeading(*output))
        return;
    dbfDispStatus(m_kind.listStatus != nullptr ? m_kind.listStatus : "Listing fieldbook (Esc to cancel)", 4);
    int r = 1;
    bool escaped = false;
    for (char code = '\0'; !escaped && m_kind.readCode(r, code) != 0; ++r) {
        if (Keeps(code))
            m_kind.listRow(r, *output);
        escaped = dbfCheckEscape(m_escape, 1) != 0;
    }
    // A blank row ends the book; the rows the sheet holds below it are named.
    if (!escaped && r <= m_window->LastFilledRow()) {
        const std::string stop = "  Listing stopped at the blank row " + std::to_string(r) +
                                 "; the rows below it are not part of the book";
        output->NewLine();
        output->Add(stop.c_str());
    }
    output->NewLine();
    dbfDispStatus(nullptr, 5);
}
