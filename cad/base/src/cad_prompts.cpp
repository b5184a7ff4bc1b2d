#include "cad/base/cad_prompts.h"

#include <cstdio>
#include <cstdlib>

namespace {

// An answer read as numbers in order, blanks or commas between; those missing stay.
void ReadNumbers(const std::string& text, double* values, int count, bool integral) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        while (*p == ' ' || *p == ',')
            ++p;
        char* end = nullptr;
        const double value = integral ? static_cast<double>(std::strtol(p, &end, 10)) : std::strtod(p, &end);
        if (end == p)
            return;
        values[i] = value;
        p = end;
    }
}

}  // namespace

std::string cadProposedNumber(double value, bool integral) {
    char text[64];
    std::snprintf(text, sizeof text, integral ? "%.0f" : "%.15g", value);
    return text;
}

int tCadPrompts::AskNumbers(const char* prompt, double* values, int count, bool integral) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + cadProposedNumber(values[i], integral);
    if (AskString(prompt, text, 255) != 0)
        return -1;
    ReadNumbers(text, values, count, integral);
    return 0;
}

int tCadPrompts::AskTwoDoubles(const char* prompt, double& a, double& b) {
    double values[2] = {a, b};
    const int result = AskNumbers(prompt, values, 2, false);
    a = values[0];
    b = values[1];
    return result;
}

int tCadPrompts::AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b) {
    double values[2] = {static_cast<double>(a), static_cast<double>(b)};
    const int result = AskNumbers(prompt, values, 2, true);
    a = cadCutTo<std::int32_t>(values[0]);
    b = cadCutTo<std::int32_t>(values[1]);
    return result;
}
