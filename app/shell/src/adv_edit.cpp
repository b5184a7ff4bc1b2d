/*
 * Runs an edit control that, by its mode, formats numbers, checks times of day or inserts texts
 * picked from a pop-up menu. Setting a number format or a time text switches that mode on, and
 * what the user typed is then checked or reformatted when the focus leaves the field. If both are
 * on, the number format wins. A menu works beside either mode, its choice coming back to the
 * control as a command.
 */
#include "shell/adv_edit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ui/message_box.h"
#include "platform/ui/popup_menu.h"

namespace {

std::string TextOf(const CWnd& edit, std::size_t limit) {
    std::string text;
    edit.GetWindowText(text);
    return text.substr(0, limit);
}

// Hours and minutes of "h", "h:m" or ":m"; false when the text is no time of day.
bool ParseTime(const std::string& text, int& hours, int& minutes) {
    // At most two characters may stand before the colon, so "123:00" is refused here and "24:00"
    // by the range check below. "7" reads as 07:00 and "7:5" as 07:05.
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos && colon > 2)
        return false;
    hours = std::atoi(text.substr(0, colon).c_str());
    minutes = 0;
    if (colon != std::string::npos && colon > 0)
        minutes = std::atoi(text.c_str() + colon + 1);
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

}  // namespace

void CAdvEdit::SetNumberFormat(int width, int decimals, bool showZero) {
    m_numberFormat = true;
    m_width = width;
    m_decimals = decimals;
    m_showZero = showZero;
    Normalise();
}

void CAdvEdit::SetDouble(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    m_value = value;
    SetWindowText(text);
    Normalise();
}

double CAdvEdit::GetDouble() const {
    return std::atof(TextOf(*this, 30).c_str());
}

bool CAdvEdit::IsValueChanged() const {
    // The tolerance is half a unit in the last shown place, so rounding for display is no change:
    // with two decimals 1.23456 shows as 1.23, which is 0.00456 off and under 0.005.
    return m_numberFormat && std::fabs(GetDouble() - m_value) > 0.5 * std::pow(10.0, -m_decimals);
}

// The format may be set before the window exists, and then nothing is done yet. An empty field
// stays empty, and a zero is blanked unless m_showZero is set.
void CAdvEdit::Normalise() {
    if (!m_numberFormat || m_hWnd == nullptr)
        return;
    const std::string text = TextOf(*this, 127);
    if (text.empty())
        return;
    const double value = std::atof(text.c_str());
    char shown[160] = "";
    if (value != 0 || m_showZero) {
        if (m_width > 0)
            std::snprintf(shown, sizeof shown, "%*.*f", m_width, m_decimals, value);
        else
            std::snprintf(shown, sizeof shown, "%.*f", m_decimals, value);
    }
    if (text != shown)
        SetWindowText(shown);
}

bool CAdvEdit::SetTimeText(const char* text) {
    m_timeMode = true;
    // The field is blanked before the text is checked, so a refused text leaves it empty and
    // m_lastTime as it was.
    SetWindowText("");
    const std::string time = text != nullptr ? text : "";
    if (time.empty()) {
        m_lastTime.clear();
        return true;
    }
    int hours = 0, minutes = 0;
    if (!ParseTime(time, hours, minutes))
        return false;
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d:%02d", hours, minutes);
    SetWindowText(shown);
    m_lastTime = shown;
    return true;
}

void CAdvEdit::GetEscapedText(char* buffer, std::size_t size) const {
    if (buffer == nullptr || size == 0)
        return;
    std::string text = TextOf(*this, size - 1);
    // Each replacement swaps two characters for two, so the text stays within the size - 1
    // characters read and the end mark still fits.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        text.replace(at, 2, "\\n");
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

void CAdvEdit::SetEscapedText(const char* text) {
    std::string shown = text != nullptr ? text : "";
    for (std::size_t at = 0; (at = shown.find("\\n", at)) != std::string::npos; at += 2)
        shown.replace(at, 2, "\r\n");
    SetWindowText(shown.c_str());
}

void CAdvEdit::OnKillFocus(CWnd* newWnd) {
    CEdit::OnKillFocus(newWnd);
    if (m_numberFormat) {
        Normalise();
        return;
    }
    if (!m_timeMode)
        return;
    const std::string typed = TextOf(*this, 127);
    const std::string previous = m_lastTime;
    if (SetTimeText(typed.c_str()))
        return;
    MessageBox(GetParent() != nullptr ? GetParent()->m_hWnd : nullptr, "Improper field value (hh:mm)!",
               "Terravane", MB_OK | MB_ICONEXCLAMATION);
    SetWindowText(previous.c_str());
    m_lastTime = previous;
    SetFocus();
}

void CAdvEdit::OnRButtonUp(UINT flags, CPoint point) {
    if (m_menu == nullptr) {
        CEdit::OnRButtonUp(flags, point);
        return;
    }
    CPoint at = point;
    ClientToScreen(&at);
    // TPM_RETURNCMD makes the call give back the chosen id, 0 when the menu is dismissed; sending
    // it on as a command brings it to OnCommand.
    const int chosen = m_menu->TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, this);
    if (chosen != 0)
        SendMessage(WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

BOOL CAdvEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (m_menu == nullptr || id < kFirstMenuText || id > kLastMenuText)
        return CEdit::OnCommand(wParam, lParam);
    std::string text;
    m_menu->GetMenuString(id, text, MF_BYCOMMAND);
    // In place of the selection; the caret ends behind the text.
    ReplaceSel(text.c_str(), TRUE);
    return TRUE;
}
