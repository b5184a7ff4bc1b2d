#include <strings.h>
#include <climits>
#include <cmath>
#include <cstring>

#include "number_text.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace tvxbase {

double FieldValue(FIELD4St* field) {
    const std::string_view text = FieldText(field->data, *field);
    if (field->type == 'L')
        return std::strchr("TtYy", text[0]) ? 1.0 : 0.0;
    return TextNumber(text);
}

}  // namespace tvxbase

namespace {

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether two names can be the same by their first letters (any other than
// ASCII compared whole, as the locale may pair them).
bool MaySameStart(char a, char b) {
    return AsciiUpper(a) == AsciiUpper(b) || ((static_cast<unsigned char>(a) | static_cast<unsigned char>(b)) & 0x80);
}

}  // namespace

// Callers look fields up by name for every record: the first letter tells
// most fields apart before the whole name is compared.
FIELD4St* d4field(DATA4St* data, const char* name) {
    if (!data || !name)
        return nullptr;
    for (auto& field : data->fields) {
        if (MaySameStart(field->name[0], name[0]) && ::strcasecmp(field->name.c_str(), name) == 0)
            return field.get();
    }
    tvxbase::Fail(data->code, e4field, data->path + ": no field " + name, tvxbase::Report::FieldName);
    return nullptr;
}

int d4numFields(DATA4St* data) {
    return data ? static_cast<int>(data->fields.size()) : 0;
}

FIELD4St* d4fieldJ(DATA4St* data, int j) {
    if (!data || j < 1 || j > static_cast<int>(data->fields.size()))
        return nullptr;
    return data->fields[static_cast<std::size_t>(j - 1)].get();
}

FIELD4INFO* d4fieldInfo(DATA4St* data) {
    if (!data)
        return nullptr;
    const long size = static_cast<long>((data->fields.size() + 1) * sizeof(FIELD4INFO));
    auto* info = static_cast<FIELD4INFO*>(u4allocFreeDefault(data->code, size));
    if (!info)
        return nullptr;
    for (std::size_t i = 0; i < data->fields.size(); ++i) {
        const FIELD4St& f = *data->fields[i];
        info[i] = FIELD4INFO{f.name.c_str(), f.type, f.width, f.decimals};
    }
    info[data->fields.size()] = FIELD4INFO{nullptr, 0, 0, 0};
    return info;
}

const char* f4str(FIELD4St* field) {
    if (!field)
        return "";
    field->text.assign(tvxbase::FieldText(field->data, *field));
    return field->text.c_str();
}

unsigned f4len(FIELD4St* field) {
    return field ? static_cast<unsigned>(field->width) : 0;
}

const char* f4name(FIELD4St* field) {
    return field ? field->name.c_str() : "";
}

int f4decimals(FIELD4St* field) {
    return field ? field->decimals : 0;
}

int f4type(FIELD4St* field) {
    return field ? field->type : 0;
}

char f4char(FIELD4St* field) {
    return field ? tvxbase::FieldText(field->data, *field)[0] : '\0';
}

double f4double(FIELD4St* field) {
    return field ? tvxbase::FieldValue(field) : 0.0;
}

long f4long(FIELD4St* field) {
    const double value = std::trunc(f4double(field));
    if (value >= static_cast<double>(LONG_MAX))
        return LONG_MAX;
    return value <= static_cast<double>(LONG_MIN) ? LONG_MIN : static_cast<long>(value);
}

int f4int(FIELD4St* field) {
    const long value = f4long(field);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

int c4trimN(char* text, int size) {
    if (!text || size <= 0)
        return 0;
    int length = 0;
    while (length < size - 1 && text[length] != '\0')
        ++length;
    while (length > 0 && text[length - 1] == ' ')
        --length;
    text[length] = '\0';
    return length;
}
