#include "survey/conversions/point_name_field.h"

#include "core/string_functions.h"
#include "core/utf8_text.h"

namespace {

// The most bytes a character takes.
constexpr std::size_t kCharacterBytes = 4;

}  // namespace

std::string surveyPointNameField(const std::string& line, int characters) {
    // Room for the whole line, so the cut counts characters, not bytes.
    std::string field(line.size() + 1, '\0');
    coreGetField(line.c_str(), "", field.data(), static_cast<int>(field.size()), 1, ',');
    field.resize(field.find('\0'));
    std::string name = coreUtf8Prefix(field, characters);
    // Bytes that continue no character count as none: the name keeps no more
    // bytes than so many characters can hold, a letter cut there going whole.
    const std::size_t most = static_cast<std::size_t>(characters) * kCharacterBytes;
    if (name.size() > most) {
        const std::string between = coreUtf8Within(name, most);
        name = most - between.size() < kCharacterBytes ? between : name.substr(0, most);
    }
    return name;
}
