#pragma once
// A number edit read when a dialog is confirmed: a value out of range is put
// back into range with the edit's own message, and the caller keeps the
// dialog open.

#include <cstdlib>
#include <string>
#include <type_traits>

#include "core/number_edit.h"

template <typename T>
bool TakeCheckedNumber(CNumberEdit<T>& edit, T& value) {
    std::string text;
    edit.GetWindowText(text);
    T typed{};
    if constexpr (std::is_integral_v<T>)
        typed = static_cast<T>(std::atoi(text.c_str()));
    else
        typed = static_cast<T>(std::atof(text.c_str()));
    value = edit.GetValue();
    return typed == value;
}
