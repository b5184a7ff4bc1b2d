#include <strings.h>
#include <filesystem>

#include "index_file.h"
#include "kept_tags.h"
#include "platform/win/paths.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace tvxbase {
namespace {

// The file of an index name: ".mdx" added when the name has no extension.
std::string IndexPath(DATA4St* data, const char* name) {
    if (!name)
        return ProductionIndexPath(data->path);
    std::string path = winLocalPath(name);
    if (std::filesystem::path(path).extension().empty())
        path = winLocalPath(std::string(name) + ".mdx");
    return path;
}

bool NameTaken(DATA4St* data, const std::vector<std::unique_ptr<TAG4St>>& made, const std::string& name) {
    for (const auto& tag : made) {
        if (::strcasecmp(tag->definition.name.c_str(), name.c_str()) == 0)
            return true;
    }
    return d4tag(data, name.c_str()) != nullptr;
}

// The tags of the definitions for the index, none when any cannot be made
// or its name is taken (problem says which).
bool MakeTags(DATA4St* data, INDEX4St* index, const std::vector<TagDefinition>& definitions,
              std::vector<std::unique_ptr<TAG4St>>& made, std::string& problem) {
    if (index->tags.size() + definitions.size() > kMostTags) {
        problem = "more than " + std::to_string(kMostTags) + " tags";
        return false;
    }
    for (const TagDefinition& definition : definitions) {
        auto tag = MakeTag(data, index, definition, problem);
        if (tag && NameTaken(data, made, definition.name))
            problem = "tag " + definition.name + " is there already";
        if (!tag || NameTaken(data, made, definition.name))
            return false;
        made.push_back(std::move(tag));
    }
    return true;
}

std::vector<TagDefinition> Definitions(const INDEX4St& index) {
    std::vector<TagDefinition> definitions;
    for (const auto& tag : index.tags)
        definitions.push_back(tag->definition);
    return definitions;
}

INDEX4St* Adopt(DATA4St* data, std::unique_ptr<INDEX4St> index, std::vector<std::unique_ptr<TAG4St>> tags) {
    std::vector<TAG4St*> built;
    for (auto& tag : tags) {
        if (!UseKeptKeys(data, tag.get()))
            built.push_back(tag.get());
    }
    BuildTags(data, built);
    for (auto& tag : tags)
        index->tags.push_back(std::move(tag));
    data->indexes.push_back(std::move(index));
    return data->indexes.back().get();
}

}  // namespace

INDEX4St* OpenIndex(DATA4St* data, const std::string& path) {
    for (auto& open : data->indexes) {
        if (open->path == path)
            return open.get();
    }
    std::vector<TagDefinition> definitions;
    std::string problem;
    if (!ReadTagList(path, definitions, problem)) {
        const bool exists = std::filesystem::exists(path);
        Fail(data->code, exists ? e4index : e4open, path + ": " + (exists ? problem : "not found"),
             Report::Open);
        return nullptr;
    }
    auto index = std::make_unique<INDEX4St>(INDEX4St{data, path, {}});
    std::vector<std::unique_ptr<TAG4St>> tags;
    if (!MakeTags(data, index.get(), definitions, tags, problem)) {
        Fail(data->code, e4index, path + ": not an index of " + data->path + ": " + problem, Report::Open);
        return nullptr;
    }
    return Adopt(data, std::move(index), std::move(tags));
}

INDEX4St* CreateIndex(DATA4St* data, const std::string& path, const std::vector<TagDefinition>& definitions) {
    auto index = std::make_unique<INDEX4St>(INDEX4St{data, path, {}});
    std::vector<std::unique_ptr<TAG4St>> tags;
    std::string problem;
    if (!MakeTags(data, index.get(), definitions, tags, problem)) {
        Fail(data->code, e4field, path + ": " + problem, Report::Create);
        return nullptr;
    }
    if (data->code->safety && std::filesystem::exists(path)) {
        Fail(data->code, e4create, path + ": the file exists", Report::Create);
        return nullptr;
    }
    if (!WriteTagList(path, definitions, problem)) {
        Fail(data->code, e4create, path + ": " + problem, Report::Create);
        return nullptr;
    }
    return Adopt(data, std::move(index), std::move(tags));
}

}  // namespace tvxbase

INDEX4St* i4open(DATA4St* data, const char* name) {
    return data ? tvxbase::OpenIndex(data, tvxbase::IndexPath(data, name)) : nullptr;
}

INDEX4St* i4create(DATA4St* data, const char* name, const TAG4INFO* tags) {
    if (!data)
        return nullptr;
    const std::string path = tvxbase::IndexPath(data, name);
    std::vector<tvxbase::TagDefinition> definitions;
    std::string problem;
    if (!tags || !tvxbase::TagDefinitions(tags, definitions, problem)) {
        tvxbase::Fail(data->code, e4field, path + ": " + (tags ? problem : "no tag list"),
                      tvxbase::Report::Create);
        return nullptr;
    }
    return tvxbase::CreateIndex(data, path, definitions);
}

TAG4INFO* i4tagInfo(INDEX4St* index) {
    if (!index)
        return nullptr;
    const long size = static_cast<long>((index->tags.size() + 1) * sizeof(TAG4INFO));
    auto* info = static_cast<TAG4INFO*>(u4allocFreeDefault(index->data->code, size));
    if (!info)
        return nullptr;
    for (std::size_t i = 0; i < index->tags.size(); ++i) {
        const tvxbase::TagDefinition& tag = index->tags[i]->definition;
        info[i] = TAG4INFO{tag.name.c_str(), tag.expression.c_str(),
                           tag.filter.empty() ? nullptr : tag.filter.c_str(), tag.unique, tag.descending};
    }
    info[index->tags.size()] = TAG4INFO{nullptr, nullptr};
    return info;
}

int i4tagAdd(INDEX4St* index, const TAG4INFO* tags) {
    if (!index)
        return e4init;
    DATA4St* data = index->data;
    std::vector<tvxbase::TagDefinition> definitions;
    std::vector<std::unique_ptr<TAG4St>> made;
    std::string problem;
    if (!tvxbase::TagDefinitions(tags, definitions, problem) ||
        !tvxbase::MakeTags(data, index, definitions, made, problem))
        return tvxbase::Fail(data->code, e4field, index->path + ": " + problem);
    std::vector<tvxbase::TagDefinition> all = tvxbase::Definitions(*index);
    all.insert(all.end(), definitions.begin(), definitions.end());
    if (!tvxbase::WriteTagList(index->path, all, problem))
        return tvxbase::Fail(data->code, e4write, index->path + ": " + problem);
    std::vector<TAG4St*> built;
    for (auto& tag : made)
        built.push_back(tag.get());
    tvxbase::BuildTags(data, built);
    for (auto& tag : made)
        index->tags.push_back(std::move(tag));
    return r4success;
}
