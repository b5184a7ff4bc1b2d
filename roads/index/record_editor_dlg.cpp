/*
 * Steps through a road's chainage records for the editors derived from it. Buttons and scroll bar
 * both end in ShowRecord, which reads a record, moves the chainage edit and thumb to it and has
 * the derived class fill its fields through ShowFields. The record last read is the position that
 * Previous and Next work from, while Find goes by the typed text. The road's first and last
 * chainage, found at the start, scale the scroll bar.
 */
#include "index/record_editor_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "database/road/section_file.h"
#include "platform/ui/ui_defs.h"

namespace {

constexpr double kRecordChainageLimit = 10000000.0;

}  // namespace

CIXRecordEditDlg::CIXRecordEditDlg(const DlgTemplate& table, CWnd* parent, const char* helpTopic,
                                   std::span<const DbfToolTip> tips)
    : CRoadHelpDialog(table, parent, helpTopic, tips) {}

BOOL CIXRecordEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    roadNumberField(m_chainage, *this, kChainage, -kRecordChainageLimit, kRecordChainageLimit, 0.0);
    Scroll().SetScrollRange(0, kScrollEnd);
    // The search writes the chainage it finds back into its argument, which is how both ends are
    // obtained. They must be known before ShowRecord places the thumb.
    m_last = kNoChainage;
    dbfFindChainage(m_last, 1);
    m_first = kFirstChainage;
    const unsigned first = dbfFindChainage(m_first, 1);
    roadEnableDialogTips(*this);
    if (first != 0)
        ShowRecord(first);
    // Showing the record put the focus on its first field.
    return FALSE;
}

BOOL CIXRecordEditDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CRoadHelpDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case kFind:
            if (StepAllowed())
                ShowFound(TypedChainage());
            return TRUE;
        case kPrevious:
            if (StepAllowed())
                Step(false);
            return TRUE;
        case kNext: Step(true); return TRUE;
        default: return CRoadHelpDialog::OnCommand(wParam, lParam);
    }
}

void CIXRecordEditDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (bar != &Scroll())
        return;
    switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP:
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            // Arrow and page clicks are sent as button commands, so a step back passes the same
            // check as Previous.
            SendMessage(WM_COMMAND, MAKELONG(code == SB_LINEUP || code == SB_PAGEUP ? kPrevious : kNext, BN_CLICKED),
                        0);
            // Needed when the step was refused or had no neighbour: ShowRecord did not run then,
            // and the thumb has to be set from the edit.
            PlaceThumb(TypedChainage());
            return;
        case SB_THUMBPOSITION:
            // With ends 0 and 510, position 100 searches from 200 and shows the first record found
            // from there.
            ShowFound(m_first + (m_last - m_first) * static_cast<double>(pos) / kScrollEnd);
            return;
        default: return;
    }
}

void CIXRecordEditDlg::ShowFound(double chainage) {
    if (const unsigned number = dbfFindChainage(chainage, 1); number != 0)
        ShowRecord(number);
}

// Filling the fields replaces whatever was typed and not saved. When the read fails, the display
// stays as it was.
void CIXRecordEditDlg::ShowRecord(unsigned number) {
    if (dbfGrabChg(number, &m_record) == 0)
        return;
    m_chainage.SetValue(m_record.chainage);
    PlaceThumb(m_record.chainage);
    ShowFields();
}

void CIXRecordEditDlg::Step(bool forward) {
    // From the record shown, whatever chainage is typed.
    double chainage = m_record.chainage;
    // The neighbour calls go on from the chainage this search leaves in the variable, so it has to
    // come first.
    if (dbfFindChainage(chainage, 1) == 0)
        return;
    const unsigned number = forward ? dbfNextChainage(chainage, 1) : dbfPrevChainage(chainage, 1);
    if (number != 0)
        ShowRecord(number);
}

void CIXRecordEditDlg::PlaceThumb(double chainage) {
    // The minimum of 1 avoids dividing by zero when the road has a single chainage. With ends 0
    // and 1000, chainage 500 gives 127.5 and the thumb goes to 127; chainages beyond the ends stay
    // at 0 or 255.
    const double span = std::max(m_last - m_first, 1.0);
    const double place = std::clamp((chainage - m_first) / span * kScrollEnd, 0.0, double{kScrollEnd});
    Scroll().SetScrollPos(static_cast<int>(place));
}

// Reading the text directly leaves the edit's range check out of it; atof gives 0 for text that
// does not begin with a number.
double CIXRecordEditDlg::TypedChainage() {
    std::string text;
    m_chainage.GetWindowText(text);
    return std::atof(text.c_str());
}

CScrollBar& CIXRecordEditDlg::Scroll() {
    return *static_cast<CScrollBar*>(GetDlgItem(kScroll));
}
