// The point-names table: a DBF table of one field NAME beside the work copy
// of the point database, with its own engine context.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_names.h"
#include "database/points/database_app.h"
#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"

namespace {

constexpr int kNameWidth = 17;

struct NamesTable {
    CODE4 code;
    DATA4St* table = nullptr;
};

std::unique_ptr<NamesTable> g_names;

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

bool Qualifies(const char* name) {
    if (name[0] == '\0' || name[0] == '[')
        return false;
    if (dfile4recCount(g_names->table) >= coreGetDefaultInt("Survey", "NamesListMax", 200))
        return false;
    return coreGetDefaultInt("Survey", "NamesListNum", 0) != 0 || std::atoi(name) == 0;
}

}  // namespace

bool dbfCreateNamesDb(const char* workName) {
    dbfCloseNamesDb(workName);
    auto names = std::make_unique<NamesTable>();
    code4initLow(&names->code, 6401, 1300);
    names->code.safety = 0;
    const FIELD4INFO fields[] = {{"NAME", 'C', kNameWidth, 0}, {nullptr, 0, 0, 0}};
    const TAG4INFO tags[] = {{"NAME", "NAME"}, {nullptr, nullptr}};
    names->table = d4create(&names->code, WithExtension(workName, "dtn").c_str(), fields, tags);
    dbfSetNamesOld(1);
    if (!names->table) {
        code4initUndo(&names->code);
        return false;
    }
    d4tagSelect(names->table, d4tag(names->table, "NAME"));
    g_names = std::move(names);
    return true;
}

void dbfCloseNamesDb(const char* workName) {
    if (g_names) {
        code4initUndo(&g_names->code);
        g_names.reset();
    }
    if (workName && workName[0])
        RemoveFiles(workName);
}

DATA4St* dbfNamesDbPtr() {
    return g_names ? g_names->table : nullptr;
}

int dbfUpdateNamesDb(char* name) {
    if (!g_names || !Qualifies(name))
        return 0;
    CCadWindow* cad = dbfCadWindow();
    if (cad)
        cad->gsCursorWait(true);
    char padded[kNameWidth + 1];
    std::snprintf(padded, sizeof padded, "%-*.*s", kNameWidth, kNameWidth, name);
    int added = 0;
    if (d4seek(g_names->table, padded) != r4success && d4appendBlank(g_names->table) == r4success) {
        f4assign(d4field(g_names->table, "NAME"), padded);
        added = 1;
    }
    if (cad)
        cad->gsCursorWait(false);
    return added;
}
