/*
 * Lays a one-line editor over a grid cell and hands its text back to the parent grid. The
 * constructor fills and places the control, then keys, characters and focus loss arrive through
 * the handlers. Whichever of them finishes first goes through EndEdit, whose m_ended flag makes
 * the grid hear of it once.
 */
#include "platform/grid/in_place_edit.h"

#include <QLineEdit>

#include "grid_ctrl_impl.h"
#include "platform/grid/grid_ctrl.h"
#include "window_impl.h"

namespace {

std::string Utf8Of(UINT character) {
    // The value is taken as one code point, so 0xE9 becomes the two bytes C3 A9.
    const char32_t code = character;
    return QString::fromUcs4(&code, 1).toStdString();
}

}  // namespace

CInPlaceEdit::CInPlaceEdit(CWnd* parent, const CRect& rect, DWORD style, UINT id, int row, int col,
                           const std::string& initText, UINT firstChar)
    : m_row(row), m_col(col), m_typed(firstChar >= 0x20 && firstChar != 0x7F) {
    if (!CreateControl(*this, DlgKind::Edit, nullptr, style | WS_CHILD, rect, parent, id)) {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Data().widget.data())) {
        edit->setFrame(false);
    }
    // A printable first key replaces the old text: 0x41 starts the edit with "A", while 0 keeps
    // initText.
    SetWindowText(m_typed ? Utf8Of(firstChar) : initText);
    const int end = GetWindowTextLength();
    SetSel(end, end);
    tvgridctrl::PlaceEditor(*this, parent, rect);
}

void CInPlaceEdit::EndEdit(UINT lastKey, bool cancel) {
    if (m_ended) {
        return;
    }
    // Set before the grid is called, so a focus loss during that call returns at once.
    m_ended = true;
    std::string text;
    GetWindowText(text);
    const bool shift = (tvgridctrl::ModifiersOf(*this) & Qt::ShiftModifier) != 0;
    if (auto* grid = dynamic_cast<CGridCtrl*>(GetParent())) {
        grid->EndInPlaceEdit(text, lastKey, shift, cancel);
    }
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    switch (key) {
        case VK_ESCAPE:
            EndEdit(0, true);
            return;
        case VK_RETURN:
        case VK_TAB:
        case VK_UP:
        case VK_DOWN:
            EndEdit(key);
            return;
        case VK_LEFT:
        case VK_RIGHT:
            // After a typed start these arrows end the edit; otherwise they go to the text
            // control.
            if (m_typed) {
                EndEdit(key);
                return;
            }
            break;
        default:
            break;
    }
    if (!m_ended) {
        CEdit::OnKeyDown(key, repeatCount, flags);
    }
}

void CInPlaceEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (m_ended || character == '\t' || character == '\r' || character == '\n' || character == 0x1B) {
        return;
    }
    CEdit::OnChar(character, repeatCount, flags);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWnd) {
    CEdit::OnKillFocus(newWnd);
    EndEdit();
}
