/*
 * Asks the user for the value of an SQL comparison: a number, a string, a LIKE pattern or an IN
 * list. The four dialogs share one layout and one base class, and differ in prompt, help page and
 * the function that turns the typed text into SQL. The base class shows m_text when the dialog
 * opens and replaces it on OK with that function's result.
 */
#include "map/records/sql_value_dlgs.h"

#include <span>

#include "platform/ui/controls.h"
#include "sql_value_text.h"

namespace {

// One prompt above the edit, OK and Cancel below; prompt lines of 8 units.
DlgTemplate ValueTemplate(int id, const char* caption, const char* prompt, int lines, int edit) {
    // Everything below the prompt moves with its line count: one line puts the edit at 19, the
    // buttons at 39 and the height at 60; seven lines give 73, 93 and 114.
    const int editTop = 10 + 9 * lines;
    return DlgTemplate{
        id,
        caption,
        {
            {-1, DlgKind::Static, prompt, nullptr, 7, 7, 226, 9 * lines},
            {edit, DlgKind::Edit, "", nullptr, 7, editTop, 226, 12},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 62, editTop + 20, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 128, editTop + 20, 50, 14},
        },
        240,
        editTop + 41,
    };
}

// Numbers and IN lists go into the SQL unchanged: the quotes in 'NY','NJ' separate values, and
// quoting the whole list again would make it one string.
std::string AsTyped(const std::string& typed) {
    return typed;
}

const DlgTemplate kNumeric = ValueTemplate(CSQLNumericEntryDlg::IDD, "Numeric Value",
                                           "Enter a numeric value for the comparison", 1,
                                           CSQLNumericEntryDlg::kValue);
const DlgTemplate kString = ValueTemplate(CSQLStringEntryDlg::IDD, "String Value",
                                          "Enter a string value for the comparison", 1, CSQLStringEntryDlg::kValue);
// The text has six lines; the count of 7 leaves room for the long last one to wrap.
const DlgTemplate kLike = ValueTemplate(CSQLLikeEntryDlg::IDD, "LIKE Value",
                                        "Enter the LIKE value to be used.\n"
                                        "To match a single character use _\n"
                                        "To match a number of characters use %\n"
                                        "To match any single character in a range use [ ]\n"
                                        "To match any single character not in a range use ^\n"
                                        "You must end the LIKE value with a % or you will find that the match does "
                                        "not work",
                                        7, CSQLLikeEntryDlg::kValue);
const DlgTemplate kIn = ValueTemplate(CSQLInEntryDlg::IDD, "IN Value",
                                      "Enter the IN list to be used.\n"
                                      "Values must be in single quotes and have commas between each value in the "
                                      "list.\n"
                                      "i.e. 'NY','NJ','LA'",
                                      4, CSQLInEntryDlg::kValue);

}  // namespace

CSQLValueEntryDlg::CSQLValueEntryDlg(const DlgTemplate& table, CWnd* parent, const char* page, int edit,
                                     MakeValue make)
    : CMapDialog(table, parent, page, std::span<const MapToolTip>()), m_edit(edit), m_make(make) {}

BOOL CSQLValueEntryDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    // The edit exists only once the base class has set up the dialog, so the text is filled in
    // after that call.
    SetDlgItemText(m_edit, m_text.c_str());
    return TRUE;
}

void CSQLValueEntryDlg::OnOK() {
    std::string typed;
    GetDlgItemText(m_edit, typed);
    // Converted before the base class ends the dialog, while the edit can still be read. O'Brien
    // in the string dialog is stored as 'O''Brien', New in the LIKE dialog as 'New%'.
    m_text = m_make(typed);
    CMapDialog::OnOK();
}

CSQLNumericEntryDlg::CSQLNumericEntryDlg(CWnd* parent)
    : CSQLValueEntryDlg(kNumeric, parent, "Numeric_Value_Dialog.htm", kValue, AsTyped) {}

CSQLStringEntryDlg::CSQLStringEntryDlg(CWnd* parent)
    : CSQLValueEntryDlg(kString, parent, "String_Value_Dialog.htm", kValue, mapSqlStringValue) {}

CSQLLikeEntryDlg::CSQLLikeEntryDlg(CWnd* parent)
    : CSQLValueEntryDlg(kLike, parent, "LIKE_Value_Dialog.htm", kValue, mapSqlLikeValue) {}

CSQLInEntryDlg::CSQLInEntryDlg(CWnd* parent)
    : CSQLValueEntryDlg(kIn, parent, "IN_Value_Dialog.htm", kValue, AsTyped) {}
