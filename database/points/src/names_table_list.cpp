#include "names_table_list.h"

#include <algorithm>

#include "core/string_functions.h"
#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"

std::vector<std::string> NamesTableList(unsigned limit) {
    std::vector<std::string> names;
    DATA4St* table = dbfNamesDbPtr();
    if (table == nullptr) {
        return names;
    }
    FIELD4St* field = d4field(table, "NAME");
    const long count = std::min<long>(static_cast<long>(limit), dfile4recCount(table));
    if (field == nullptr || count <= 0) {
        return names;
    }
    d4goBof(table);
    for (long i = 0; i < count; ++i) {
        std::string name = f4str(field);
        names.emplace_back(coreTrimStr(name.data()));
        d4skip(table, 1);
    }
    return names;
}
