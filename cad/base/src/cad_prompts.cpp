#include "cad/base/cad_prompts.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Reads up to count numbers separated by blanks or commas; those missing keep
// their values.
void ReadNumbers(const std::string& text, double* values, int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        while (*p == ' ' || *p == ',')
            ++p;
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p)
            return;
        values[i] = value;
        p = end;
    }
}

}  // namespace

int tCadPrompts::AskTwoDoubles(const char* prompt, double& a, double& b) {
    char proposed[64];
    std::snprintf(proposed, sizeof proposed, "%g %g", a, b);
    std::string text = proposed;
    if (AskString(prompt, text, 255) != 0)
        return -1;
    double values[2] = {a, b};
    ReadNumbers(text, values, 2);
    a = values[0];
    b = values[1];
    return 0;
}

int tCadPrompts::AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b) {
    double x = a, y = b;
    const int result = AskTwoDoubles(prompt, x, y);
    a = static_cast<std::int32_t>(x);
    b = static_cast<std::int32_t>(y);
    return result;
}
