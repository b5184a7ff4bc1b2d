#include <strings.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <memory>

#include "appended_records.h"
#include "dbf_call.h"
#include "dbf_layout.h"
#include "index_file.h"
#include "kept_tags.h"
#include "platform/win/paths.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

using tvxbase::Fail;
using tvxbase::Report;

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
            FIELD4St{data.get(), f.name, f.type, f.width, f.decimals, f.offset, std::string()}));
    return data;
}

DATA4St* Register(CODE4* code, std::unique_ptr<DATA4St> data) {
    tvxbase::Enlist(data.get());
    data->next = code->tables;
    code->tables = data.release();
    return code->tables;
}

DATA4St* OpenTable(CODE4* code, const std::string& path) {
    // The records another handle gathered are read as the file's.
    tvxbase::WriteAppendedOfFile(path);
    tvxbase::DbfLayout layout;
    std::string problem;
    if (!tvxbase::ReadDbfLayout(path, layout, problem)) {
        const bool exists = std::filesystem::exists(path);
        Fail(code, exists ? e4data : e4open, path + ": " + (exists ? problem : "not found"), Report::Open);
        return nullptr;
    }
    auto data = MakeTable(code, path, layout);
    tvxbase::DbfCall call(path);
    data->dbf = DBFOpenLL(path.c_str(), "rb+", tvxbase::DbfCall::Hooks());
    if (!data->dbf) {
        Fail(code, e4open, path + ": " + (call.Message().empty() ? "cannot be opened" : call.Message()),
             Report::Open);
        return nullptr;
    }
    tvxbase::KnowFile(data.get());
    return Register(code, std::move(data));
}

bool ValidFields(const FIELD4INFO* fields) {
    if (!fields || !fields->name)
        return false;
    for (const FIELD4INFO* f = fields; f->name; ++f) {
        const std::size_t length = std::strlen(f->name);
        const bool number = f->type == 'N' || f->type == 'F';
        // Dates (D, eight digits) are carried as their text, so that a table
        // holding one can be made again when it is upgraded.
        const bool typeOk = number || f->type == 'C' || f->type == 'L' || f->type == 'D';
        const int widest = f->type == 'C' ? 254 : number ? 20 : f->type == 'D' ? 8 : 1;
        if (length == 0 || length > 10 || !typeOk || f->len < 1 || f->len > widest || f->dec < 0 ||
            (f->dec > 0 && (!number || f->dec > f->len - 1)))
            return false;
    }
    return true;
}

// The table the fields make, in memory only, for checking tag expressions.
std::unique_ptr<DATA4St> Planned(CODE4* code, const FIELD4INFO* fields) {
    tvxbase::DbfLayout layout;
    int offset = 1;
    for (const FIELD4INFO* f = fields; f->name; ++f) {
        layout.fields.push_back({f->name, f->type, f->len, f->dec, offset});
        offset += f->len;
    }
    layout.recordLength = offset;
    return MakeTable(code, std::string(), layout);
}

bool ValidTags(CODE4* code, const FIELD4INFO* fields, const std::vector<tvxbase::TagDefinition>& tags,
               std::string& problem) {
    auto planned = Planned(code, fields);
    for (const tvxbase::TagDefinition& tag : tags) {
        if (!tvxbase::MakeTag(planned.get(), nullptr, tag, problem))
            return false;
    }
    return true;
}

// Writes the empty table to the path; false with the reason.
bool WriteEmptyTable(const std::string& path, const FIELD4INFO* fields, std::string& problem) {
    tvxbase::DbfCall call(path);
    DBFHandle dbf = DBFCreateLL(path.c_str(), nullptr, tvxbase::DbfCall::Hooks());
    bool ok = dbf != nullptr;
    for (const FIELD4INFO* f = fields; ok && f->name; ++f)
        ok = DBFAddNativeFieldType(dbf, f->name, f->type, f->len, f->dec) >= 0;
    if (dbf) {
        tvxbase::StampToday(dbf);
        DBFUpdateHeader(dbf);
        DBFClose(dbf);
    }
    if (ok && !call.Failed())
        return true;
    problem = call.Message().empty() ? "cannot be made" : call.Message();
    return false;
}

}  // namespace

DATA4St* d4open(CODE4* code, const char* name) {
    if (!code || !code->started)
        return nullptr;
    if (!name || !*name) {
        Fail(code, e4open, "no table name", Report::Open);
        return nullptr;
    }
    DATA4St* data = OpenTable(code, TablePath(name));
    if (!data) {
        tvxbase::DropKeptTags(code);
        return nullptr;
    }
    tvxbase::TakeKeptTags(data);
    if (!code->autoOpen)
        return data;
    const std::string production = tvxbase::ProductionIndexPath(data->path);
    // Projects made before hold their production indexes as another engine
    // wrote them; the table opens without those tags until an index is made.
    if (std::filesystem::exists(production) && !tvxbase::IsDbaseIndexFile(production) &&
        !tvxbase::OpenIndex(data, production)) {
        const int error = code->errorCode;
        const std::string message = code->errorMessage;
        d4close(data);
        Fail(code, error, message);
        return nullptr;
    }
    return data;
}

DATA4St* d4create(CODE4* code, const char* name, const FIELD4INFO* fields, const TAG4INFO* tags) {
    if (!code || !code->started)
        return nullptr;
    tvxbase::DropKeptTags(code);
    const std::string shown = name ? name : "";
    std::vector<tvxbase::TagDefinition> definitions;
    std::string problem;
    if (!name || !*name || !ValidFields(fields)) {
        Fail(code, e4field, shown + ": the fields cannot be made", Report::Create);
        return nullptr;
    }
    if (!tvxbase::TagDefinitions(tags, definitions, problem) ||
        !ValidTags(code, fields, definitions, problem)) {
        Fail(code, e4field, shown + ": " + problem, Report::Create);
        return nullptr;
    }
    const std::string path = TablePath(name);
    const std::string index = tvxbase::ProductionIndexPath(path);
    for (const std::string& file : {path, index}) {
        if (code->safety && std::filesystem::exists(file) && (tags || file == path)) {
            Fail(code, e4create, file + ": the file exists", Report::Create);
            return nullptr;
        }
    }
    // Made beside the table and renamed over it once complete, so a failure
    // leaves a replaced table as it was.
    const std::string made = path + ".new";
    std::error_code error;
    if (WriteEmptyTable(made, fields, problem)) {
        std::filesystem::rename(made, path, error);
        if (error)
            problem = "cannot take the name";
    }
    if (!problem.empty()) {
        std::filesystem::remove(made, error);
        Fail(code, e4create, path + ": " + problem, Report::Create);
        return nullptr;
    }
    // The index of the table replaced would not match the new one.
    if (!tags)
        std::filesystem::remove(index, error);
    DATA4St* data = OpenTable(code, path);
    if (!data || !tags)
        return data;
    if (!tvxbase::CreateIndex(data, index, definitions)) {
        const std::string message = code->errorMessage;
        d4close(data);
        std::filesystem::remove(path, error);
        Fail(code, e4create, message, Report::Create);
        return nullptr;
    }
    return data;
}

int d4close(DATA4St* data) {
    if (!data)
        return e4init;
    CODE4* code = data->code;
    int result = tvxbase::WriteChanges(data);
    tvxbase::CheckFileKnown(data);
    {
        tvxbase::DbfCall call(data->path);
        if (data->dbf)
            DBFClose(data->dbf);
        if (call.Failed() && result == r4success)
            result = Fail(code, e4write, data->path + ": " + call.Message());
    }
    if (data->lock >= 0)
        ::close(data->lock);
    if (result == r4success)
        tvxbase::KeepTags(data);
    for (DATA4St** link = &code->tables; *link; link = &(*link)->next) {
        if (*link == data) {
            *link = data->next;
            break;
        }
    }
    tvxbase::Unlist(data);
    delete data;
    return result;
}
