#include "survey/conversions/point_name_field.h"

#include "core/string_functions.h"
#include "core/utf8_text.h"

std::string surveyPointNameField(const std::string& line, int characters) {
    // Room for the whole line, so the cut counts characters, not bytes.
    std::string field(line.size() + 1, '\0');
    coreGetField(line.c_str(), "", field.data(), static_cast<int>(field.size()), 1, ',');
    field.resize(field.find('\0'));
    return coreUtf8Prefix(field, characters);
}
