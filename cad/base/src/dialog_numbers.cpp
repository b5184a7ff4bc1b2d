#include "cad/base/dialog_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/ui/wnd.h"

namespace {

constexpr int kFieldChars = 100;
constexpr int kGeneralDigits = 6;

template <typename T>
void WriteGeneral(CWnd& dialog, int control, T value) {
    char text[64] = {};
    const auto result =
        std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, kGeneralDigits);
    *result.ptr = '\0';
    dialog.SetDlgItemText(control, text);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

double cadGetDlgItemDouble(const CWnd& dialog, int control) {
    char text[kFieldChars + 1] = {};
    dialog.GetDlgItemText(control, text, sizeof text);
    const char* first = text;
    while (IsBlank(*first))
        ++first;
    if (first[0] == '+' && first[1] != '-')
        ++first;
    const char* last = first;
    while (*last != '\0')
        ++last;
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

void cadSetDlgItemDouble(CWnd& dialog, int control, double value) {
    WriteGeneral(dialog, control, value);
}

// Beyond single precision's range the value becomes an infinity rather than
// leave the conversion undefined.
void cadSetDlgItemFloat(CWnd& dialog, int control, double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    float single = 0;
    if (std::isnan(value))
        single = std::numeric_limits<float>::quiet_NaN();
    else if (value > kLargest)
        single = std::numeric_limits<float>::infinity();
    else if (value < -kLargest)
        single = -std::numeric_limits<float>::infinity();
    else
        single = static_cast<float>(value);
    WriteGeneral(dialog, control, single);
}
