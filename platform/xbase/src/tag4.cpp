#include <strings.h>

#include "dbf_call.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

FIELD4St* FieldNamed(DATA4St* data, const std::string& name) {
    for (auto& field : data->fields) {
        if (::strcasecmp(field->name.c_str(), name.c_str()) == 0)
            return field.get();
    }
    return nullptr;
}

// The field a tag name stands for: a tag named by d4create, else a field's own.
FIELD4St* KeyField(DATA4St* data, const char* name) {
    for (const auto& [tagName, fieldName] : data->namedTags) {
        if (::strcasecmp(tagName.c_str(), name) == 0)
            return FieldNamed(data, fieldName);
    }
    return FieldNamed(data, name);
}

}  // namespace

namespace tvxbase {

void BuildTag(DATA4St* data, TAG4St& tag) {
    tag.keys.clear();
    const long count = RecordCount(data);
    DbfCall call(data->path);
    for (long n = 1; n <= count; ++n) {
        const char* tuple = DBFReadTuple(data->dbf, static_cast<int>(n - 1));
        if (tuple)
            tag.keys.emplace(
                std::string(tuple + tag.field->offset, static_cast<std::size_t>(tag.field->width)), n);
    }
}

void IndexRecord(DATA4St* data, long n, const std::string& oldRecord) {
    for (auto& tag : data->tags) {
        if (!oldRecord.empty())
            tag->keys.erase({oldRecord.substr(static_cast<std::size_t>(tag->field->offset),
                                              static_cast<std::size_t>(tag->field->width)),
                             n});
        tag->keys.emplace(FieldText(data, *tag->field), n);
    }
}

}  // namespace tvxbase

FIELD4St* d4field(DATA4St* data, const char* name) {
    return data && name ? FieldNamed(data, name) : nullptr;
}

TAG4St* d4tag(DATA4St* data, const char* name) {
    if (!data || !name)
        return nullptr;
    for (auto& tag : data->tags) {
        if (::strcasecmp(tag->name.c_str(), name) == 0)
            return tag.get();
    }
    FIELD4St* field = KeyField(data, name);
    if (!field)
        return nullptr;
    // Reading the keys must not lose the current record's unwritten change.
    if (tvxbase::WriteCurrent(data) != r4success)
        return nullptr;
    auto tag = std::make_unique<TAG4St>(TAG4St{name, field, {}});
    tvxbase::BuildTag(data, *tag);
    data->tags.push_back(std::move(tag));
    return data->tags.back().get();
}

void d4tagSelect(DATA4St* data, TAG4St* tag) {
    if (data)
        data->selected = tag;
}
