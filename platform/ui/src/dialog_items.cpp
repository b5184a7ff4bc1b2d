/*
 * Reads and sets the controls of a window by control id. The calls look the control up afresh with
 * GetDlgItem and then work on its window object or Qt button, so no state is kept here between
 * them. Numbers travel as text through the text functions, and the radio functions share the
 * helpers of the single-button ones. An id without a matching control is tolerated: setters do
 * nothing, and getters give an empty, zero or unchecked result.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "window_impl.h"

void CWnd::SetDlgItemText(int id, LPCSTR text) {
    if (CWnd* item = GetDlgItem(id)) {
        item->SetWindowText(text);
    }
}

int CWnd::GetDlgItemText(int id, LPSTR buffer, int maxCount) const {
    CWnd* item = GetDlgItem(id);
    if (item == nullptr) {
        if (buffer != nullptr && maxCount > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return item->GetWindowText(buffer, maxCount);
}

void CWnd::GetDlgItemText(int id, std::string& text) const {
    text.clear();
    if (CWnd* item = GetDlgItem(id)) {
        item->GetWindowText(text);
    }
}

// Returns 0 both for a real zero and for text that can't be converted, so only translated tells
// them apart. It starts as FALSE and turns TRUE once the whole text has passed.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    if (translated != nullptr) {
        *translated = FALSE;
    }
    std::string text;
    GetDlgItemText(id, text);
    const char* start = text.c_str();
    while (*start == ' ' || *start == '\t') {
        ++start;
    }
    if (*start == '\0' || (!isSigned && *start == '-')) {
        return 0;
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so a value left from an earlier call
    // would reject a good number.
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    while (end != nullptr && (*end == ' ' || *end == '\t')) {
        ++end;
    }
    // Parsing in 64 bits lets the range be checked before narrowing: unsigned 4294967295 passes,
    // 4294967296 fails.
    const bool fits =
        isSigned ? value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                 : value >= 0 && value <= static_cast<long long>(std::numeric_limits<UINT>::max());
    if (errno != 0 || end == start || *end != '\0' || !fits) {
        return 0;
    }
    if (translated != nullptr) {
        *translated = TRUE;
    }
    // A signed -5 is returned as 4294967291; the caller casts it back to int.
    return static_cast<UINT>(value);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    const std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    SetDlgItemText(id, text.c_str());
}

namespace {
// Null when the control is missing or its widget is not a button, so callers need just one test.
QAbstractButton* ButtonOf(const CWnd* wnd, int id) {
    CWnd* item = wnd->GetDlgItem(id);
    return item != nullptr ? qobject_cast<QAbstractButton*>(item->Data().widget.data()) : nullptr;
}

// Sets a box without the exclusive group refusing to clear its checked member.
void SetChecked(QAbstractButton* button, bool checked) {
    QButtonGroup* group = button->group();
    const bool exclusive = group != nullptr && group->exclusive();
    if (exclusive) {
        group->setExclusive(false);
    }
    button->setChecked(checked);
    if (exclusive) {
        group->setExclusive(true);
    }
}
}  // namespace

void CWnd::CheckDlgButton(int id, UINT check) {
    if (QAbstractButton* button = ButtonOf(this, id)) {
        button->setCheckable(true);
        SetChecked(button, check != BST_UNCHECKED);
    }
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    QAbstractButton* button = ButtonOf(this, id);
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    // Clears the other buttons of the range itself, since SetChecked suspends the group's own
    // exclusion. With ids 10 to 12 and checkId 11, buttons 10 and 12 are cleared; a checkId
    // outside the range clears them all.
    for (int id = firstId; id <= lastId; ++id) {
        if (QAbstractButton* button = ButtonOf(this, id)) {
            SetChecked(button, id == checkId);
        }
    }
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED) {
            return id;
        }
    }
    return 0;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* item = parent != nullptr ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    // An object that already has a window is refused, as is the control's current object itself.
    if (item == nullptr || item == this || !item->Data().widget || m_hWnd != nullptr) {
        return FALSE;
    }
    QWidget* widget = item->Data().widget;
    tvui::AttachWidget(*this, widget, id, item->Data().style, false);
    // Runs after the attach, so an override already finds the widget in place.
    PreSubclassWindow();
    return TRUE;
}
