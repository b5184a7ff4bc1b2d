#include <strings.h>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "dbf_call.h"
#include "dbf_layout.h"
#include "platform/win/paths.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

// The file of a table name: ".dbf" added when the name has no extension.
std::string TablePath(const char* name) {
    std::string path = winLocalPath(name);
    if (std::filesystem::path(path).extension().empty())
        path = winLocalPath(std::string(name) + ".dbf");
    return path;
}

std::unique_ptr<DATA4St> MakeTable(CODE4* code, const std::string& path, const tvxbase::DbfLayout& layout) {
    auto data = std::make_unique<DATA4St>();
    data->code = code;
    data->path = path;
    data->headerLength = layout.headerLength;
    data->recordLength = layout.recordLength;
    for (const tvxbase::FieldLayout& f : layout.fields)
        data->fields.push_back(std::make_unique<FIELD4St>(
            FIELD4St{data.get(), f.name, f.type, f.width, f.offset, std::string()}));
    return data;
}

DATA4St* Register(CODE4* code, std::unique_ptr<DATA4St> data) {
    data->next = code->tables;
    code->tables = data.release();
    return code->tables;
}

DATA4St* Open(CODE4* code, const std::string& path) {
    tvxbase::DbfLayout layout;
    std::string problem;
    if (!tvxbase::ReadDbfLayout(path, layout, problem)) {
        const bool exists = std::filesystem::exists(path);
        tvxbase::Fail(code, exists ? e4data : e4open, path + ": " + (exists ? problem : "not found"));
        return nullptr;
    }
    auto data = MakeTable(code, path, layout);
    tvxbase::DbfCall call(path);
    data->dbf = DBFOpenLL(path.c_str(), "rb+", tvxbase::DbfCall::Hooks());
    if (!data->dbf) {
        tvxbase::Fail(code, e4open,
                      path + ": " + (call.Message().empty() ? "cannot be opened" : call.Message()));
        return nullptr;
    }
    return Register(code, std::move(data));
}

bool ValidFields(const FIELD4INFO* fields) {
    if (!fields || !fields->name)
        return false;
    for (const FIELD4INFO* f = fields; f->name; ++f) {
        const std::size_t length = std::strlen(f->name);
        const bool typeOk = f->type == 'C' || f->type == 'N' || f->type == 'L';
        if (length == 0 || length > 10 || !typeOk || f->len < 1 || f->len > (f->type == 'C' ? 254 : 20) ||
            f->dec < 0 || (f->dec > 0 && (f->type != 'N' || f->dec >= f->len - 1)))
            return false;
    }
    return true;
}

bool ValidTags(const FIELD4INFO* fields, const TAG4INFO* tags) {
    for (const TAG4INFO* t = tags; t && t->name; ++t) {
        bool found = false;
        for (const FIELD4INFO* f = fields; f->name && !found; ++f)
            found = t->expression && ::strcasecmp(t->expression, f->name) == 0;
        if (!found || !*t->name)
            return false;
    }
    return true;
}

}  // namespace

DATA4St* d4open(CODE4* code, const char* name) {
    if (!code || !code->started)
        return nullptr;
    if (!name || !*name) {
        tvxbase::Fail(code, e4open, "no table name");
        return nullptr;
    }
    return Open(code, TablePath(name));
}

DATA4St* d4create(CODE4* code, const char* name, const FIELD4INFO* fields, const TAG4INFO* tags) {
    if (!code || !code->started)
        return nullptr;
    if (!name || !*name || !ValidFields(fields) || !ValidTags(fields, tags)) {
        tvxbase::Fail(code, e4field, std::string(name ? name : "") + ": the fields or tags cannot be made");
        return nullptr;
    }
    const std::string path = TablePath(name);
    if (code->safety && std::filesystem::exists(path)) {
        tvxbase::Fail(code, e4create, path + ": the file exists");
        return nullptr;
    }
    {
        tvxbase::DbfCall call(path);
        DBFHandle dbf = DBFCreateLL(path.c_str(), nullptr, tvxbase::DbfCall::Hooks());
        bool ok = dbf != nullptr;
        for (const FIELD4INFO* f = fields; ok && f->name; ++f) {
            const DBFFieldType type = f->type == 'C'   ? FTString
                                      : f->type == 'N' ? (f->dec ? FTDouble : FTInteger)
                                                       : FTLogical;
            ok = DBFAddField(dbf, f->name, type, f->len, f->dec) >= 0;
        }
        if (dbf) {
            const std::time_t now = std::time(nullptr);
            std::tm today{};
            localtime_r(&now, &today);
            DBFSetLastModifiedDate(dbf, today.tm_year, today.tm_mon + 1, today.tm_mday);
            DBFUpdateHeader(dbf);
            DBFClose(dbf);
        }
        if (!ok || call.Failed()) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            tvxbase::Fail(code, e4create,
                          path + ": " + (call.Message().empty() ? "cannot be made" : call.Message()));
            return nullptr;
        }
    }
    DATA4St* data = Open(code, path);
    if (!data)
        return nullptr;
    for (const TAG4INFO* t = tags; t && t->name; ++t)
        data->namedTags.emplace_back(t->name, t->expression);
    return data;
}

int d4close(DATA4St* data) {
    if (!data)
        return e4init;
    CODE4* code = data->code;
    int result = tvxbase::WriteCurrent(data);
    {
        tvxbase::DbfCall call(data->path);
        if (data->dbf)
            DBFClose(data->dbf);
        if (call.Failed() && result == r4success)
            result = tvxbase::Fail(code, e4write, data->path + ": " + call.Message());
    }
    for (DATA4St** link = &code->tables; *link; link = &(*link)->next) {
        if (*link == data) {
            *link = data->next;
            break;
        }
    }
    delete data;
    return result;
}
