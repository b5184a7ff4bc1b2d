// The query-by-example form's tool bar 12989 (fifteen buttons of 16 by 15
// pixels, each picture a few pen strokes), its commands run from the frame
// and the buttons the form sets after a record change.

#include "qbe_tool_bar.h"

#include <array>

#include "map/database/recordset_generic.h"
#include "map/editing/qbe_dlg.h"
#include "map/records/record_tool_pictures.h"

namespace {

using D = CQBEDlg;
using Strokes = std::vector<std::vector<CPoint>>;

// The text for each button, matched to it by command id, so its order need not follow the picture
// table below.
constexpr DlgCommandText kTexts[] = {
    {D::kRecordFirst, "Move to first record"},
    {D::kRecordLast, "Move to last record"},
    {D::kRecordNext, "Move to next record"},
    {D::kRecordPrev, "Move to previous record"},
    {D::kPrint, "Print"},
    {D::kSynchronise, "Syncronize the record on the form with the view"},
    {D::kQueryByExample, "Query by example"},
    {D::kRevert, "Revert to original table data"},
    {D::kClearForm, "Clear the entries on the form"},
    {D::kHighlightAll, "Highlight all in current Query"},
    {D::kEditSQL, "Edit SQL for query"},
    {D::kSelectFields, "Select Fields to display"},
    {D::kEditRecord, "Edit Record"},
    {D::kMultimedia, "Display multimedia associated with record"},
    {D::kCopyToNewTheme, "Make a new theme from Selection"},
};

// Buttons in the order the bar holds them. Each inner list is one pen stroke, a run of joined
// points in the 16 by 15 picture: kRecordFirst is an upright line at x = 3 and an arrow head with
// its tip at (5, 7). The array's length is fixed, so a new button needs the count raised, and also
// a line in kTexts and in kCommands.
const std::array<DlgToolBarButton, 15> kButtons = {{
    {D::kSynchronise, Strokes{{{2, 4}, {12, 4}, {9, 1}}, {{13, 10}, {3, 10}, {6, 13}}}},
    {D::kQueryByExample, Strokes{{{1, 1}, {9, 1}, {9, 12}, {1, 12}, {1, 1}}, {{3, 4}, {7, 4}}, {{3, 7}, {6, 7}},
                                 {{10, 8}, {12, 10}}, {{12, 10}, {14, 14}}}},
    {D::kRevert, Strokes{{{4, 2}, {1, 5}, {4, 8}}, {{1, 5}, {10, 5}, {13, 8}, {13, 11}, {10, 13}, {5, 13}}}},
    {D::kClearForm, Strokes{{{1, 1}, {13, 1}, {13, 13}, {1, 13}, {1, 1}}, {{4, 4}, {10, 10}}, {{10, 4}, {4, 10}}}},
    {D::kEditSQL, Strokes{{{5, 2}, {1, 2}, {1, 7}, {5, 7}, {5, 12}, {1, 12}}, {{7, 2}, {7, 12}, {10, 12}},
                          {{12, 2}, {12, 12}, {14, 12}}}},
    {D::kHighlightAll, Strokes{{{2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}}, {{9, 2}, {13, 2}, {13, 6}, {9, 6}, {9, 2}},
                               {{2, 9}, {6, 9}, {6, 13}, {2, 13}, {2, 9}}, {{9, 9}, {13, 9}, {13, 13}, {9, 13}, {9, 9}}}},
    {D::kRecordFirst, Strokes{{{3, 2}, {3, 12}}, {{11, 2}, {5, 7}, {11, 12}}}},
    {D::kRecordPrev, Strokes{{{10, 2}, {4, 7}, {10, 12}}}},
    {D::kRecordNext, Strokes{{{4, 2}, {10, 7}, {4, 12}}}},
    {D::kRecordLast, Strokes{{{11, 2}, {11, 12}}, {{3, 2}, {9, 7}, {3, 12}}}},
    {D::kEditRecord, dlgEditRecordPicture()},
    {D::kSelectFields, dlgSelectFieldsPicture()},
    {D::kPrint, dlgPrintPicture()},
    {D::kMultimedia, dlgMultimediaPicture()},
    {D::kCopyToNewTheme, dlgNewThemePicture()},
}};

// Pairs a button's id with the form's method that serves it. The handlers take no arguments and
// return nothing, so each one checks for itself whether it can run and tells the user if not.
struct tCommand {
    UINT id;
    void (CQBEDlg::*handler)();
};

// In the message map's order.
constexpr tCommand kCommands[] = {
    {D::kRecordFirst, &CQBEDlg::OnRecordFirst},
    {D::kRecordLast, &CQBEDlg::OnRecordLast},
    {D::kRecordNext, &CQBEDlg::OnRecordNext},
    {D::kRecordPrev, &CQBEDlg::OnRecordPrev},
    {D::kPrint, &CQBEDlg::OnPrint},
    {D::kSynchronise, &CQBEDlg::OnSynchronise},
    {D::kQueryByExample, &CQBEDlg::OnQueryByExample},
    {D::kRevert, &CQBEDlg::OnRevert},
    {D::kClearForm, &CQBEDlg::OnClearForm},
    {D::kHighlightAll, &CQBEDlg::OnHighlightAll},
    {D::kEditSQL, &CQBEDlg::OnEditSQL},
    {D::kSelectFields, &CQBEDlg::OnSelectFields},
    {D::kEditRecord, &CQBEDlg::OnEditRecord},
    {D::kMultimedia, &CQBEDlg::OnMultimedia},
    {D::kCopyToNewTheme, &CQBEDlg::OnCopyToNewTheme},
};

}  // namespace

// The resource is a function-local static, made on the first call and shared by later ones, so
// callers may keep the reference.
const DlgToolBarResource& mapQBEToolBar() {
    static const DlgToolBarResource resource{D::kToolBar, 16, 15, kButtons, kTexts};
    return resource;
}

// The form's own table is tried first, and the base class sees only what RunCommand did not take.
// Without that fallback the dialog's remaining commands would go unanswered.
BOOL CQBEDlg::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    return RunCommand(*this, kCommands, id, code, handlerInfo) || CDialogEx::OnCmdMsg(id, code, extra, handlerInfo);
}

// Disabling a button keeps it disabled through the frame's updates; enabling
// lets it follow the form's handlers again.
void CQBEDlg::EnableToolBar() {
    // The form can change records before its bar exists; there is nothing to set then.
    if (!ToolBarMade())
        return;
    // Everything is enabled first and the two conditional buttons are set after; the other way
    // round this loop would switch them on again. It also enables the previous and next buttons,
    // so UpdateNavigation has to run after this method for its limits to hold.
    for (const DlgToolBarButton& button : kButtons)
        if (button.id != 0)
            ToolBar().EnableButton(button.id, TRUE);
    // Matches the test in OnMultimedia, which returns silently on an empty value.
    ToolBar().EnableButton(kMultimedia, m_multimediaValue.empty() ? FALSE : TRUE);
    // OnCopyToNewTheme refuses to run without a current subset, so the button follows the same
    // flag.
    ToolBar().EnableButton(kCopyToNewTheme, m_subsetCurrent ? TRUE : FALSE);
}

// Greys the previous and next buttons at the two ends of the record set. It needs both the bar and
// an open set, and leaves the buttons as they are otherwise.
void CQBEDlg::UpdateNavigation() {
    if (!ToolBarMade() || m_recordSet == nullptr)
        return;
    // The record index in the status counts from 0, so 0 is the first record and has none before
    // it.
    CRecordsetStatus status;
    m_recordSet->GetStatus(status);
    ToolBar().EnableButton(kRecordPrev, status.m_lCurrentRecord != 0 ? TRUE : FALSE);
    // The rows reached so far: all of them once the end has been seen.
    const long reached = m_recordSet->CRecordset::GetRecordCount();
    // Next goes grey only when the total is known and the current record is the last: with 10 rows
    // and index 9, 9 + 1 equals 10. While the count is not final, index 3 with 4 rows reached
    // still leaves the button on, because a fifth row may follow.
    ToolBar().EnableButton(kRecordNext,
                           !status.m_bRecordCountFinal || status.m_lCurrentRecord + 1 != reached ? TRUE : FALSE);
}
