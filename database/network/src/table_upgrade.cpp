#include "table_upgrade.h"

#include <strings.h>

#include <cstdio>
#include <utility>

#include "database/points/database_utilities.h"

namespace tableUpgrade {
namespace {

bool SameName(const char* a, const char* b) {
    return a && b && ::strcasecmp(a, b) == 0;
}

bool SameDefinition(const FIELD4INFO& a, const FIELD4INFO& b) {
    return a.type == b.type && a.len == b.len && a.dec == b.dec;
}

const FIELD4INFO* Find(const std::vector<FIELD4INFO>& fields, const char* name) {
    for (const FIELD4INFO& field : fields) {
        if (SameName(field.name, name))
            return &field;
    }
    return nullptr;
}

bool HasTag(const TAG4INFO* present, const char* name) {
    for (int i = 0; present && present[i].name; ++i) {
        if (SameName(present[i].name, name))
            return true;
    }
    return false;
}

}  // namespace

void Busy(const char* text) {
    dbfDispStatus(text, 4);
    dbfDispGraph(0, 100, nullptr);
}

void Done() {
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 5);
}

FieldList FileFields(DATA4St* table) {
    FieldList list;
    FIELD4INFO* info = d4fieldInfo(table);
    for (int i = 0; info && info[i].name; ++i) {
        list.names.emplace_back(info[i].name);
        list.fields.push_back(info[i]);
    }
    u4freeDefault(info);
    for (std::size_t i = 0; i < list.fields.size(); ++i)
        list.fields[i].name = list.names[i].c_str();
    return list;
}

bool Differs(const FieldList& file, const FIELD4INFO* expected) {
    for (int i = 0; expected[i].name; ++i) {
        const FIELD4INFO* found = Find(file.fields, expected[i].name);
        if (!found || !SameDefinition(*found, expected[i]))
            return true;
    }
    return false;
}

std::vector<FIELD4INFO> MergedFields(const FieldList& file, const FIELD4INFO* expected) {
    std::vector<FIELD4INFO> merged;
    for (int i = 0; expected[i].name; ++i)
        merged.push_back(expected[i]);
    const std::vector<FIELD4INFO> known(merged);
    for (const FIELD4INFO& field : file.fields) {
        if (!Find(known, field.name))
            merged.push_back(field);
    }
    merged.push_back({nullptr, 0, 0, 0});
    return merged;
}

bool CopyRecords(DATA4St* from, DATA4St* to) {
    std::vector<std::pair<FIELD4St*, FIELD4St*>> pairs;
    const FieldList fields = FileFields(from);
    for (const std::string& name : fields.names)
        pairs.emplace_back(d4field(to, name.c_str()), d4field(from, name.c_str()));
    const long count = dfile4recCount(from);
    for (long n = 1; n <= count; ++n) {
        if (d4go(from, n) != r4success || d4appendStart(to, 0) != r4success)
            return false;
        d4blank(to);
        for (const auto& [target, source] : pairs)
            f4assignField(target, source);
        if (d4deleted(from))
            d4delete(to);
        if (d4append(to) != r4success)
            return false;
        dbfDispGraph(static_cast<int>(n), static_cast<int>(count), nullptr);
    }
    // Appended records reach the file together: the copy is whole once they have.
    return d4flush(to) == r4success;
}

// Opening an index builds every tag from the records, so the tags are in line
// with the table once the missing ones are added.
bool AddMissingTags(INDEX4St* index, const TAG4INFO* tags) {
    TAG4INFO* present = i4tagInfo(index);
    bool added = true;
    for (int i = 0; added && tags[i].name; ++i) {
        if (HasTag(present, tags[i].name))
            continue;
        char text[80];
        std::snprintf(text, sizeof text, "Adding %s index...please wait", tags[i].name);
        Busy(text);
        const TAG4INFO one[] = {tags[i], {nullptr, nullptr}};
        added = i4tagAdd(index, one) == r4success;
    }
    u4freeDefault(present);
    return added;
}

}  // namespace tableUpgrade
