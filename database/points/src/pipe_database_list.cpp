#include "database/points/pipe_database_list.h"

#include <functional>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "core/string_functions.h"

namespace {

constexpr std::size_t kNameLength = 24;
constexpr std::size_t kPathLength = 259;

std::vector<PipeDatabaseEntry> ReadList(const std::function<std::string(const char* key)>& read) {
    std::vector<PipeDatabaseEntry> list;
    for (int n = 1; n <= kMaxPipeDatabases; ++n) {
        const std::string key = "Line" + std::to_string(n);
        const std::string value = read(key.c_str());
        if (value.empty())
            break;
        char name[kNameLength + 1] = "";
        char path[kPathLength + 1] = "";
        coreGetField(value.c_str(), "", name, sizeof name, 1, ',');
        coreGetField(value.c_str(), "", path, sizeof path, 2, ',');
        list.push_back({name, path});
    }
    return list;
}

}  // namespace

std::vector<PipeDatabaseEntry> dbfPipeDatabaseList() {
    return ReadList([](const char* key) {
        char value[1024] = "";
        coreGetJobDefault("PipeDatabase", key, "", value, sizeof value);
        return std::string(value);
    });
}

std::vector<PipeDatabaseEntry> dbfPipeDatabaseList(TINIFile& project) {
    return ReadList(
        [&project](const char* key) { return std::string(project.ReadString("PipeDatabase", key, "")); });
}

std::string dbfPipeDatabaseListedName(const std::string& name) {
    return coreStripComma(name.substr(0, kNameLength));
}

std::string dbfPipeDatabaseValue(const std::string& name, const std::string& path) {
    return coreStripComma(name) + "," + coreStripComma(path);
}
