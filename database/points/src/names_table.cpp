// The point-names table: a DBF table of one field NAME beside the work copy
// of the point database, in the library's engine context.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/file_names.h"
#include "database/points/database_app.h"
#include "database/points/names_table.h"
#include "database/points/point_records.h"
#include "platform/xbase/xbase.h"
#include "wait_cursor.h"

namespace {

constexpr int kNameWidth = 17;

DATA4St* g_names = nullptr;

std::string WithExtension(const char* workName, const char* extension) {
    char path[1024];
    std::snprintf(path, sizeof path, "%s", workName);
    coreChangeFileExt(path, extension);
    return path;
}

void RemoveFiles(const char* workName) {
    std::remove(WithExtension(workName, "dtn").c_str());
    std::remove(WithExtension(workName, "mdx").c_str());
}

bool Qualifies(const char* name, const tNamesListRules& rules) {
    if (name[0] == '\0' || name[0] == '[')
        return false;
    if (dfile4recCount(g_names) >= rules.most)
        return false;
    return rules.numeric != 0 || std::atoi(name) == 0;
}

}  // namespace

bool dbfCreateNamesDb(const char* workName) {
    dbfCloseNamesDb(workName);
    CODE4* code = dbfCodeBase();
    const FIELD4INFO fields[] = {{"NAME", 'C', kNameWidth, 0}, {nullptr, 0, 0, 0}};
    const TAG4INFO tags[] = {{"NAME", "NAME"}, {nullptr, nullptr}};
    // The table is made afresh with each work copy: a stale one is replaced.
    const int safety = code->safety;
    code->safety = 0;
    g_names = d4create(code, WithExtension(workName, "dtn").c_str(), fields, tags);
    code->safety = safety;
    dbfSetNamesOld(1);
    if (!g_names)
        return false;
    d4tagSelect(g_names, d4tag(g_names, "NAME"));
    return true;
}

void dbfCloseNamesDb(const char* workName) {
    if (g_names) {
        d4close(g_names);
        g_names = nullptr;
    }
    if (workName && workName[0])
        RemoveFiles(workName);
}

DATA4St* dbfNamesDbPtr() {
    return g_names;
}

tNamesListRules dbfReadNamesListRules() {
    return {coreGetDefaultInt("Survey", "NamesListMax", 200), coreGetDefaultInt("Survey", "NamesListNum", 0)};
}

int dbfUpdateNamesDb(char* name) {
    return dbfUpdateNamesDb(name, dbfReadNamesListRules());
}

int dbfUpdateNamesDb(char* name, const tNamesListRules& rules) {
    if (!g_names || !Qualifies(name, rules))
        return 0;
    const tDbfWaitCursor wait;
    char padded[kNameWidth + 1];
    std::snprintf(padded, sizeof padded, "%-*.*s", kNameWidth, kNameWidth, name);
    int added = 0;
    if (d4seek(g_names, padded) != r4success && d4appendBlank(g_names) == r4success) {
        f4assign(d4field(g_names, "NAME"), padded);
        added = 1;
    }
    return added;
}

void dbfPackNamesDb() {
    if (!g_names)
        return;
    // Marked once the walk is over: a removal cannot tell whether another
    // point carries the name, nor learn of a name listed again afterwards.
    const long count = dfile4recCount(g_names);
    std::vector<char> carried(static_cast<std::size_t>(count) + 1, 0);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if (d4seek(g_names, rec.name) == r4success)
            carried[static_cast<std::size_t>(d4recNo(g_names))] = 1;
    for (long record = 1; record <= count; ++record) {
        d4go(g_names, record);
        if (carried[static_cast<std::size_t>(record)])
            d4recall(g_names);
        else
            d4delete(g_names);
    }
    d4pack(g_names);
}
