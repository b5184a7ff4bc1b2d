#include <strings.h>
#include <cctype>
#include <filesystem>

#include "record_scan.h"
#include "platform/win/paths.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace tvxbase {
namespace {

constexpr int kWidestKey = 100;
constexpr std::size_t kLongestExpression = 255;

bool PlainText(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 10)
        return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '_')
            return false;
    }
    return true;
}

bool Included(const TAG4St& tag, std::string_view record) {
    return !tag.filter || tag.filter->IsTrue(record);
}

}  // namespace

std::unique_ptr<TAG4St> MakeTag(DATA4St* data, INDEX4St* index, const TagDefinition& definition,
                                std::string& problem) {
    const std::string& name = definition.name;
    if (!ValidName(name)) {
        problem = "the tag name \"" + name + "\" cannot be made";
        return nullptr;
    }
    if (definition.expression.size() > kLongestExpression || definition.filter.size() > kLongestExpression ||
        !PlainText(definition.expression) || !PlainText(definition.filter)) {
        problem = "tag " + name + ": an expression too long or holding control characters";
        return nullptr;
    }
    if ((definition.unique != 0 && definition.unique != r4uniqueContinue) ||
        (definition.descending != 0 && definition.descending != r4descending)) {
        problem = "tag " + name + ": unknown unique or descending option";
        return nullptr;
    }
    auto key = Expression::Parse(data->fields, definition.expression, problem);
    if (key && key->Type() == ExprType::Logical)
        problem = "a logical key";
    else if (key && key->KeyWidth() > kWidestKey)
        problem = "a key wider than " + std::to_string(kWidestKey);
    if (!key || key->Type() == ExprType::Logical || key->KeyWidth() > kWidestKey) {
        problem = "tag " + name + ": " + problem;
        return nullptr;
    }
    std::unique_ptr<Expression> filter;
    if (definition.filter.find_first_not_of(' ') != std::string::npos) {
        filter = Expression::Parse(data->fields, definition.filter, problem);
        if (filter && filter->Type() != ExprType::Logical)
            problem = "a filter that is not logical";
        if (!filter || filter->Type() != ExprType::Logical) {
            problem = "tag " + name + ": " + problem;
            return nullptr;
        }
    }
    const auto width = static_cast<std::size_t>(key->KeyWidth());
    return std::make_unique<TAG4St>(
        TAG4St{index, definition, std::move(key), std::move(filter), TagKeys(width, definition.descending != 0)});
}

bool TagDefinitions(const TAG4INFO* tags, std::vector<TagDefinition>& definitions, std::string& problem) {
    definitions.clear();
    for (const TAG4INFO* t = tags; t && t->name; ++t) {
        if (!t->expression) {
            problem = std::string("tag ") + t->name + ": no key expression";
            return false;
        }
        definitions.push_back({t->name, t->expression, t->filter ? t->filter : "", t->unique, t->descending});
    }
    return true;
}

TagBuild::TagBuild(std::vector<TAG4St*> tags, long records, long keptBelow) : m_tags(std::move(tags)) {
    for (TAG4St* tag : m_tags) {
        if (keptBelow > 0)
            tag->keys.RestartBelow(keptBelow);
        else
            tag->keys.Clear();
        tag->keys.Reserve(static_cast<std::size_t>(records));
    }
}

void TagBuild::Add(std::string_view record, long n) {
    for (TAG4St* tag : m_tags) {
        if (!Included(*tag, record))
            continue;
        m_key.clear();
        tag->key->AppendKey(record, m_key);
        tag->keys.Add(m_key, n);
    }
}

void TagBuild::Finish() {
    for (TAG4St* tag : m_tags)
        tag->keys.Finish(tag->definition.unique != 0);
}

std::vector<TAG4St*> AllTags(DATA4St* data) {
    std::vector<TAG4St*> tags;
    for (auto& index : data->indexes) {
        for (auto& tag : index->tags)
            tags.push_back(tag.get());
    }
    return tags;
}

// The tags built in one pass over the records: a table's tags are many and
// its records long, so each record is read once for all of them.
void BuildTags(DATA4St* data, const std::vector<TAG4St*>& tags) {
    TagBuild build(tags, RecordCount(data));
    if (!tags.empty())
        ScanRecords(data, [&](long n, std::string_view record) { build.Add(record, n); });
    build.Finish();
}

void BuildTags(DATA4St* data) {
    BuildTags(data, AllTags(data));
}

void IndexRecord(DATA4St* data, long n, const std::string& oldRecord) {
    // Every record appended or changed comes here: its keys are made in
    // buffers kept from one to the next.
    thread_local std::string key, oldKey;
    for (auto& index : data->indexes) {
        for (auto& tag : index->tags) {
            const bool included = Included(*tag, data->record);
            key.clear();
            tag->key->AppendKey(data->record, key);
            if (!oldRecord.empty()) {
                oldKey.clear();
                tag->key->AppendKey(oldRecord, oldKey);
                // Most changes leave a tag's key as it was: nothing moves.
                if (oldKey == key && Included(*tag, oldRecord) == included)
                    continue;
                tag->keys.Erase(oldKey, n);
            }
            if (included)
                tag->keys.Insert(key, n, tag->definition.unique != 0);
        }
    }
}

std::string ProductionIndexPath(const std::string& tablePath) {
    return winLocalPath(std::filesystem::path(tablePath).replace_extension(".mdx").string());
}

}  // namespace tvxbase

TAG4St* d4tag(DATA4St* data, const char* name) {
    if (!data || !name)
        return nullptr;
    for (auto& index : data->indexes) {
        for (auto& tag : index->tags) {
            if (::strcasecmp(tag->definition.name.c_str(), name) == 0)
                return tag.get();
        }
    }
    return nullptr;
}

void d4tagSelect(DATA4St* data, TAG4St* tag) {
    if (data && (!tag || tag->index->data == data))
        data->selected = tag;
}

TAG4St* d4tagSelected(DATA4St* data) {
    return data ? data->selected : nullptr;
}

TAG4St* d4tagDefault(DATA4St* data) {
    if (!data)
        return nullptr;
    if (data->selected)
        return data->selected;
    for (auto& index : data->indexes) {
        if (!index->tags.empty())
            return index->tags.front().get();
    }
    return nullptr;
}

int d4reindex(DATA4St* data) {
    if (!data)
        return e4init;
    tvxbase::BuildTags(data);
    return r4success;
}
