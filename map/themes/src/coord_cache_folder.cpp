// The cache files' names and their cleaning.

#include "coord_cache_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cad/base/all_paths.h"
#include "core/ini_list.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "platform/win/folders.h"

namespace {

std::string Escaped(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c == '%')
            out += "%25";
        else if (c == '/')
            out += "%2F";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string mapCoordCachePath(const std::string& dsn, const std::string& table) {
    char folder[MAX_PATH];
    const DWORD length = GetTempPath(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder)
        return {};
    mapCleanCoordCachesOnce(folder);
    return folder + std::string("{VlG}") + Escaped(dsn) + Escaped(table) + ".tmp";
}

void mapCleanCoordCachesOnce(const std::string& tempFolder) {
    AllPaths* paths = cadFindAllPaths();
    INI_LIST* settings = paths != nullptr ? paths->Settings() : nullptr;
    if (settings == nullptr)
        return;
    const char* login = paths->loginName.c_str();
    if (settings->GetInt("MAPClean", login, 0) != 0)
        return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(tempFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("{VlG}", 0) == 0)
            std::filesystem::remove(entry.path(), error);
    }
    settings->SetInt("MAPClean", login, 1);
}

void mapRemoveCoordCache(const std::string& table) {
    const std::string path = mapCoordCachePath(mapGetDatabase()->GetDSN(), table);
    if (!path.empty())
        std::remove(path.c_str());
}
