#include "survey/exchange/settings_list.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

// The value whole: the buffer grows until the value leaves room in it.
std::string ReadWhole(const char* section, const char* key) {
    std::vector<char> buffer(256);
    for (;;) {
        coreGetDefault(section, key, "", buffer.data(), static_cast<int>(buffer.size()));
        if (std::strlen(buffer.data()) + 1 < buffer.size())
            return buffer.data();
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

SettingsList::SettingsList(const char* section, const char* key) : m_text(ReadWhole(section, key)) {}

std::optional<long long> SettingsList::Field(int n) const {
    // A default no number can be, to tell a missing field from an empty one.
    static const char kMissing[] = "\x01";
    std::vector<char> text(m_text.size() + sizeof kMissing);
    coreGetField(m_text.c_str(), kMissing, text.data(), static_cast<int>(text.size()), n, ',');
    if (std::strcmp(text.data(), kMissing) == 0)
        return std::nullopt;
    // As atoi reads it, but a number too long for an int is refused, not wrapped.
    return std::strtoll(text.data(), nullptr, 10);
}

int SettingsList::Integer(int n, int defaultValue, int low, int high) const {
    const std::optional<long long> value = Field(n);
    return value && *value >= low && *value <= high ? static_cast<int>(*value) : defaultValue;
}

bool SettingsList::Flag(int n, bool defaultValue) const {
    const std::optional<long long> value = Field(n);
    return value ? *value != 0 : defaultValue;
}

double SettingsList::Number(int n, double defaultValue, double limit) const {
    const double value = coreGetFieldDouble(m_text.c_str(), defaultValue, n, ',');
    return std::isfinite(value) && std::fabs(value) <= limit ? value : defaultValue;
}

std::string surveyJoinSettings(std::span<const int> numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += ',';
        text += std::to_string(number);
    }
    return text;
}
