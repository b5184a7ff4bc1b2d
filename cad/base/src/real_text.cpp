#include "cad/base/real_text.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

void ParseReals(const char* text, double* values[], int count) {
    if (text == nullptr)
        return;
    const char* at = SkipBlanks(text);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            const char* separator = std::strpbrk(at, " \t,");
            if (separator == nullptr)
                return;
            at = SkipBlanks(separator + 1);
        }
        *values[i] = std::atof(at);
    }
}

}  // namespace

double cadAtof(const char* text) {
    return text != nullptr ? std::atof(text) : 0.0;
}

void cadAtofTo(const char* text, double& value) {
    value = cadAtof(text);
}

void cadParseTwoReals(const char* text, double& first, double& second) {
    double* values[] = {&first, &second};
    ParseReals(text, values, 2);
}

void cadParseThreeReals(const char* text, double& first, double& second, double& third) {
    double* values[] = {&first, &second, &third};
    ParseReals(text, values, 3);
}
