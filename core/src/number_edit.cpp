#include "core/number_edit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/ui/message_box.h"

namespace {

bool IsAsciiLetter(UINT c) {
    return c < 128 && std::isalpha(static_cast<int>(c)) != 0;
}
bool IsAsciiPunctuation(UINT c) {
    return c < 128 && std::ispunct(static_cast<int>(c)) != 0;
}

// "nan" converts to a NaN, which no range check stops: it is no number, so 0.
double ParseNumber(const std::string& text, double) {
    const double value = text.empty() ? 0.0 : std::atof(text.c_str());
    return std::isnan(value) ? 0.0 : value;
}
// Digits beyond the int's range must not wrap into it (4294967301 is not 5):
// they stand at the int's end, where the range check takes them.
int ParseNumber(const std::string& text, int) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// A control used before its format was set shows plain numbers rather than failing.
const char* FormatOr(const char* format, double) {
    return format != nullptr ? format : "%g";
}
const char* FormatOr(const char* format, int) {
    return format != nullptr ? format : "%d";
}

void RefuseKey() {
    MessageBeep(MB_ICONINFORMATION);
}

}  // namespace

template <typename T>
void CNumberEdit<T>::SetValue(T value) {
    char text[128];
    std::snprintf(text, sizeof text, FormatOr(m_format, T{}), value);
    SetWindowText(text);
}

template <typename T>
T CNumberEdit<T>::GetValue() {
    std::string text;
    GetWindowText(text);
    T value = ParseNumber(text, T{});
    const char* correction = nullptr;
    if (value < m_min) {
        correction = "Value out of range\nSetting to minimum allowable";
        value = m_min;
    } else if (value > m_max) {
        correction = "Value out of range\nSetting to maximum allowable";
        value = m_max;
    }
    SetValue(value);
    m_corrected = m_corrected || correction != nullptr;
    if (correction != nullptr) {
        // The box takes the focus from the field; that focus loss must not check again.
        m_checking = true;
        MessageBox(m_hWnd, correction, "Error", MB_OK | MB_ICONERROR);
        m_checking = false;
        SetSel(0, -1);
    }
    return value;
}

template <typename T>
void CNumberEdit<T>::ChangeAmount(int count) {
    T value = GetValue() + static_cast<T>(count) * m_step;
    if (value > m_max) {
        value = m_max;
    } else if (value < m_min) {
        value = m_min;
    }
    SetValue(value);
}

template <typename T>
void CNumberEdit<T>::OnKillFocus(CWnd* newWnd) {
    if (!m_checking) {
        GetValue();
    }
    CEdit::OnKillFocus(newWnd);
}

template <typename T>
void CNumberEdit<T>::OnSetFocus(CWnd* oldWnd) {
    m_corrected = false;
    CEdit::OnSetFocus(oldWnd);
}

template <typename T>
void CNumberEdit<T>::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (!AcceptsChar(character)) {
        RefuseKey();
        return;
    }
    CEdit::OnChar(character, repeatCount, flags);
}

template class CNumberEdit<double>;
template class CNumberEdit<int>;

bool CFloatEdit::IsAcceptedChar(UINT c) {
    return !IsAsciiLetter(c) && (!IsAsciiPunctuation(c) || c == '-' || c == '.');
}

bool CIntEdit::IsAcceptedChar(UINT c) {
    return !IsAsciiLetter(c) && (!IsAsciiPunctuation(c) || c == '-');
}

bool CHexEdit::IsAcceptedChar(UINT c) {
    return !IsAsciiPunctuation(c) && (!IsAsciiLetter(c) || std::isxdigit(static_cast<int>(c)) != 0);
}

void CHexEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (!IsAcceptedChar(character)) {
        RefuseKey();
        return;
    }
    CEdit::OnChar(character, repeatCount, flags);
}
