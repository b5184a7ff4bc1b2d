// Renaming a string in its strings file, with its family's links to it, its
// sections, the file of a renamed family and the project's keys.

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/string_functions.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "string_messages.h"
#include "strings_engine.h"

namespace {

constexpr int kMostTerrainStrings = 64;
using Name = char[sizeof STR_HEADER::name];

// The sections behind a renamed block take names made from its new name.
void renameSections(CStringsFile& strings, std::uint32_t position, STR_HEADER header,
                    std::set<std::uint32_t>& visited) {
    Name base;
    std::memcpy(base, header.name, sizeof base);
    for (int number = 1; header.next[0] != '\0'; ++number) {
        STR_HEADER section;
        const std::uint32_t sectionPosition = strings.Find(header.next, section);
        if (sectionPosition == 0 || !visited.insert(sectionPosition).second)
            return;
        dbfGetSectionName(header.next, base, number, false);
        std::memcpy(section.name, header.next, sizeof section.name);
        std::memcpy(section.previous, header.name, sizeof section.previous);
        if (!strings.WriteHeaderAt(position, header) || !strings.WriteHeaderAt(sectionPosition, section))
            return;
        position = sectionPosition;
        header = section;
    }
}

// Renames oldName in the header of name and then in its children's, depth
// first; true when a string of oldName took newName.
bool renameInFamily(CStringsFile& strings, const char* name, const char* oldName, const char* newName,
                    std::set<std::uint32_t>& visited) {
    STR_HEADER header;
    const std::uint32_t position = strings.Find(name, header);
    if (position == 0 || !visited.insert(position).second)
        return false;
    Name children[2];
    std::memcpy(children[0], header.child1, sizeof children[0]);
    std::memcpy(children[1], header.child2, sizeof children[1]);
    bool renamed = false;
    bool changed = false;
    for (char* field : {header.name, header.child1, header.child2}) {
        if (std::strcmp(field, oldName) == 0) {
            coreStrncpy(field, newName, sizeof header.name);
            renamed = renamed || field == header.name;
            changed = true;
        }
    }
    if (changed && !strings.WriteHeaderAt(position, header))
        renamed = false;
    else if (renamed)
        renameSections(strings, position, header, visited);
    for (const Name& child : children) {
        if (child[0] != '\0')
            renamed = renameInFamily(strings, child, oldName, newName, visited) || renamed;
    }
    return renamed;
}

// The names of the strings in the file (their head blocks).
std::vector<std::string> stringNames(CStringsFile& strings) {
    std::vector<std::string> names;
    STR_HEADER block;
    for (std::uint32_t k = 0; strings.ReadHeader(dbfBlockPosition(k), block); ++k) {
        if (block.previous[0] == '\0' && std::strcmp(block.name, kFreeBlockName) != 0)
            names.emplace_back(block.name, strnlen(block.name, sizeof block.name));
    }
    return names;
}

// The project's list of terrain strings and the family's plot settings
// follow the new name; a renamed family's section moves with its other
// strings' lines and its surface. Only a family's head is listed: a child
// named like another family's head leaves that family's slot alone.
void renameProjectKeys(const char* head, const char* oldName, const char* newName, bool headRenamed,
                       const std::vector<std::string>& family) {
    for (int i = 1; headRenamed && i <= kMostTerrainStrings; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", i);
        char listed[64];
        coreGetJobDefault("TerrainStrings", key, "", listed, sizeof listed);
        if (std::strcmp(listed, oldName) == 0)
            coreSetJobDefault("TerrainStrings", key, newName);
    }
    char section[64];
    coreSnprintf(section, sizeof section, "StrLines_%s", head);
    char settings[256];
    coreGetJobDefault(section, oldName, "", settings, sizeof settings);
    if (headRenamed) {
        std::vector<std::pair<std::string, std::string>> carried;
        std::vector<std::string> keys = family;
        keys.emplace_back("Surf");
        for (const std::string& key : keys) {
            char value[256];
            coreGetJobDefault(section, key.c_str(), "", value, sizeof value);
            if (value[0] != '\0' && key != oldName)
                carried.emplace_back(key, value);
        }
        coreDeleteJobSection(section);
        coreSnprintf(section, sizeof section, "StrLines_%s", newName);
        coreSetJobDefaultInt(section, "Plot", 1);
        for (const auto& [key, value] : carried)
            coreSetJobDefault(section, key.c_str(), value.c_str());
    }
    coreDeleteJobItem(section, oldName);
    coreSetJobDefault(section, newName, settings);
}

}  // namespace

int dbfRenameString(const char* oldName, const char* newName, const char* path) {
    STR_FILEHEADER fileHeader;
    FILE* file = viewStringOpenFile(path, fileHeader);
    if (file == nullptr)
        return 0;
    CStringsFile& strings = dbfStringsEngine(file, path);
    STR_HEADER header;
    Name head = "";
    if (strings.ReadHeader(dbfBlockPosition(0), header))
        std::memcpy(head, header.name, sizeof head);
    const bool isHead = std::strcmp(oldName, head) == 0;
    char newFileName[MAX_PATH] = "";
    Name safeName;
    coreStrncpy(safeName, newName, sizeof safeName);
    dbfTerrainStringsFileName(safeName, newFileName);

    bool renamed = false;
    if (strings.Find(newName, header) != 0) {
        dbfShowAlreadyDefined(newName);
    } else if (!(isHead && dbfStringNameExists(newName))) {
        std::set<std::uint32_t> visited;
        renamed = renameInFamily(strings, head, oldName, newName, visited);
    }
    const std::vector<std::string> family =
        renamed && isHead ? stringNames(strings) : std::vector<std::string>{};
    dbfStringsClose();
    viewRoadClose(file);
    if (!renamed)
        return 0;

    const bool fileMoved = isHead && coreFileCopy(path, newFileName);
    if (fileMoved) {
        coreFileDelete(path);
        // The selected string is marked in its block, which moved with the file.
        char selected[MAX_PATH];
        coreGetJobDefault("TerrainStrings", "Selected", "", selected, sizeof selected);
        if (std::strcmp(selected, path) == 0)
            coreSetJobDefault("TerrainStrings", "Selected", newFileName);
    }
    renameProjectKeys(head, oldName, newName, isHead, family);
    return 1;
}
