/*
 * Lets the user pick a grid cell's value from a fixed drop-down list. The constructor loads the
 * entries before it selects one, and from then on keys, typed letters and clicks move the
 * selection, drop the list or call EndEdit. EndEdit reads the selected entry and passes it to the
 * parent grid once, guarded by m_ended, along with the key that ended the edit.
 */
#include "platform/grid/in_place_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <cctype>

#include "grid_ctrl_impl.h"
#include "platform/grid/grid_ctrl.h"
#include "window_impl.h"

CInPlaceList::CInPlaceList(CWnd* parent, const CRect& rect, DWORD style, UINT id, int row, int col,
                           const std::vector<std::string>& items, const std::string& initText, UINT firstChar)
    : m_row(row), m_col(col) {
    if (!CreateControl(*this, DlgKind::ComboDropList, nullptr, style | WS_CHILD, rect, parent, id)) {
        return;
    }
    for (const std::string& item : items) {
        AddString(item.c_str());
    }
    SetCurSel(FindStringExact(-1, initText.c_str()));
    // Runs after the entries are loaded, since OnChar searches them; a matching first letter
    // overrides the selection made from initText.
    if (firstChar >= 0x20 && firstChar != 0x7F) {
        OnChar(firstChar, 1, 0);
    }
    if (auto* combo = qobject_cast<QComboBox*>(Data().widget.data())) {
        // An entry chosen from the dropped list ends the edit with it.
        QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
            if (index >= 0) {
                // EndEdit reads the current selection, so the index has to be set first.
                SetCurSel(index);
                EndEdit();
            }
        });
    }
    tvgridctrl::PlaceEditor(*this, parent, rect);
}

void CInPlaceList::EndEdit(UINT lastKey, bool cancel) {
    if (m_ended) {
        return;
    }
    m_ended = true;
    std::string text;
    // Without a selection the text stays empty.
    if (GetCurSel() >= 0) {
        GetLBText(GetCurSel(), text);
    }
    const bool shift = (tvgridctrl::ModifiersOf(*this) & Qt::ShiftModifier) != 0;
    if (auto* grid = dynamic_cast<CGridCtrl*>(GetParent())) {
        grid->EndInPlaceEdit(text, lastKey, shift, cancel);
    }
}

void CInPlaceList::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (m_ended) {
        return;
    }
    switch (key) {
        case VK_ESCAPE:
            EndEdit(0, true);
            return;
        case VK_RETURN:
        case VK_TAB:
            EndEdit(key);
            return;
        case VK_UP:
        case VK_DOWN:
            if (tvgridctrl::ModifiersOf(*this) & Qt::AltModifier) {
                break;  // drops the list
            }
            // An empty list would give std::clamp an upper bound of -1, below its lower one, which
            // is undefined.
            if (GetCount() > 0) {
                const int step = key == VK_UP ? -1 : 1;
                // With three entries, Down on index 2 stays at 2; with none selected (-1), either
                // key lands on 0.
                SetCurSel(std::clamp(GetCurSel() + step, 0, GetCount() - 1));
            }
            return;
        case VK_F4:  // drops the list
        case VK_SPACE:
            break;
        default:
            return;  // letters pick entries through their characters
    }
    CComboBox::OnKeyDown(key, repeatCount, flags);
}

void CInPlaceList::OnChar(UINT character, UINT /*repeatCount*/, UINT /*flags*/) {
    if (m_ended || character < 0x20 || character >= 0x80) {
        return;
    }
    const int wanted = std::tolower(static_cast<int>(character));
    for (int index = 0; index < GetCount(); ++index) {
        std::string text;
        GetLBText(index, text);
        // The search starts at 0 each time, so typing b again finds the same first entry. The cast
        // keeps bytes above 0x7F from reaching tolower as negative values.
        if (!text.empty() && std::tolower(static_cast<unsigned char>(text[0])) == wanted) {
            SetCurSel(index);
            return;
        }
    }
}

void CInPlaceList::OnKillFocus(CWnd* newWnd) {
    CComboBox::OnKillFocus(newWnd);
    // The dropped list takes the focus while it is open; that ends nothing.
    auto* combo = qobject_cast<QComboBox*>(Data().widget.data());
    if (combo != nullptr && combo->view() != nullptr && combo->view()->isVisible()) {
        return;
    }
    EndEdit();
}
