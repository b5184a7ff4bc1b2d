#include <cstring>
#include <string>

#include "platform/xbase/xbase.h"
#include "table.h"

void f4assign(FIELD4St* field, const char* text) {
    if (!field)
        return;
    DATA4St* data = field->data;
    if (data->recNo < 1 || data->recNo > tvxbase::RecordCount(data))
        return;
    const std::size_t width = static_cast<std::size_t>(field->width);
    std::string value = text ? std::string(text, strnlen(text, width)) : std::string();
    // dBASE numbers stand at the right of their field.
    if (field->type == 'N' || field->type == 'F')
        value.insert(0, width - value.size(), ' ');
    value.resize(width, ' ');
    const std::string old = data->record;
    data->record.replace(static_cast<std::size_t>(field->offset), width, value);
    data->changed = true;
    tvxbase::IndexRecord(data, data->recNo, old);
}

const char* f4str(FIELD4St* field) {
    if (!field)
        return "";
    field->text = tvxbase::FieldText(field->data, *field);
    return field->text.c_str();
}

unsigned f4len(FIELD4St* field) {
    return field ? static_cast<unsigned>(field->width) : 0;
}
